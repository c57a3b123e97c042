#pragma once
// The words of one console command, with typed access that fails with a message naming the
// command and the bad argument.
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandArgs {
public:
    CommandArgs(std::string command, std::vector<std::string> words)
        : command_(std::move(command)), words_(std::move(words)) {}

    const std::string& command() const { return command_; }
    size_t size() const { return words_.size(); }
    bool has(size_t i) const { return i < words_.size(); }
    const std::vector<std::string>& words() const { return words_; }

    const std::string& Str(size_t i, const char* what) const;
    int Int(size_t i, const char* what) const;
    float Float(size_t i, const char* what) const;
    // The remaining words from i, joined with single spaces.
    std::string Rest(size_t i) const;
    // Fails unless the count of words is within [min, max].
    void Expect(size_t min, size_t max, const char* usage) const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::string command_;
    std::vector<std::string> words_;
};

// Splits "a b; c 'd e'" into commands and words; quotes group words, ';' separates commands.
std::vector<std::vector<std::string>> SplitScript(const std::string& text);

}  // namespace engine
