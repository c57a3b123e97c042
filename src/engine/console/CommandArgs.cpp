/*
 * Splits script text into commands and words, and converts single words to numbers on request.
 * SplitScript makes one pass over the characters and returns one word list per command, the
 * command's name still in front. CommandArgs holds the words after the name; its checks and
 * getters all end in Fail, which throws a CommandError, so a handler can use a returned value
 * without testing it.
 */
#include "engine/console/CommandArgs.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

void CommandArgs::Fail(const std::string& message) const { throw CommandError(command_ + ": " + message); }

void CommandArgs::Expect(size_t min, size_t max, const char* usage) const {
    if (words_.size() < min || words_.size() > max) Fail(std::string("usage: ") + usage);
}

const std::string& CommandArgs::Str(size_t i, const char* what) const {
    // Fail never returns, so the index below is in range. The reference points into words_ and
    // lives only as long as this object.
    if (i >= words_.size()) Fail(std::string("missing ") + what);
    return words_[i];
}

int CommandArgs::Int(size_t i, const char* what) const {
    const std::string& s = Str(i, what);
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    // strtol stops at the first character it can't use, so "12x" leaves end on the x. An empty
    // word would leave end on the terminator and pass as 0, hence its own test. The range test
    // matters where long is wider than 32 bits.
    if (s.empty() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        Fail(std::string(what) + " is not a whole number: \"" + s + "\"");
    return static_cast<int>(v);
}

float CommandArgs::Float(size_t i, const char* what) const {
    const std::string& s = Str(i, what);
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(s.c_str(), &end);
    // strtof also parses "inf" and "nan"; the isfinite test turns them away.
    if (s.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v))
        Fail(std::string(what) + " is not a number: \"" + s + "\"");
    return v;
}

std::string CommandArgs::Rest(size_t i) const {
    std::string out;
    for (size_t k = i; k < words_.size(); ++k) {
        if (k > i) out += ' ';
        out += words_[k];
    }
    return out;
}

std::vector<std::vector<std::string>> SplitScript(const std::string& text) {
    std::vector<std::vector<std::string>> commands(1);
    std::string word;
    bool inWord = false;
    char quote = 0;
    bool comment = false;
    auto endWord = [&] {
        // Testing inWord instead of word.empty() lets a quoted empty string count as a word.
        if (inWord) commands.back().push_back(word);
        word.clear();
        inWord = false;
    };
    for (char ch : text) {
        if (comment) {
            // The newline that ends a comment falls through, so it still ends the command.
            if (ch != '\n') continue;
            comment = false;
        }
        // Inside quotes, separators, '#' and the other quote mark are plain text. A closing quote
        // doesn't end the word: a'b c'd gives the one word "ab cd".
        if (quote) {
            if (ch == quote) quote = 0;
            else word += ch;
            continue;
        }
        if (ch == '"' || ch == '\'') {
            quote = ch;
            inWord = true;
        } else if (ch == ';' || ch == '\n') {
            endWord();
            commands.emplace_back();
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            endWord();
        } else if (ch == '#' && !inWord) {
            // A comment runs to the end of the line, ';' included; a '#' inside a word is text.
            comment = true;
        } else {
            word += ch;
            inWord = true;
        }
    }
    endWord();
    // Blank lines, comment lines and doubled separators leave empty commands; dropping them means
    // each result has at least a name.
    std::erase_if(commands, [](const std::vector<std::string>& c) { return c.empty(); });
    return commands;
}

}  // namespace engine
