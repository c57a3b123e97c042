#pragma once
// Checks a JSON definition against the shape its reader expects and collects every problem as
// "file: path.key: what is wrong", so a broken data file is named before anything uses it.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class JsonChecker {
public:
    enum class Need { Optional, Required };

    explicit JsonChecker(std::string file) : file_(std::move(file)) {}

    // Every number under root must be finite and within ±limit (a float cannot hold 1e39).
    void NumbersWithin(const nlohmann::json& root, double limit, const std::string& at = "");

    // Each returns the value when it is present and right, or null (a problem is recorded when it
    // is present and wrong, or required and absent).
    const nlohmann::json* Number(const nlohmann::json& obj, const std::string& at, const char* key, double min,
                                 double max, Need need = Need::Optional);
    const nlohmann::json* Integer(const nlohmann::json& obj, const std::string& at, const char* key, long long min,
                                  long long max, Need need = Need::Optional);
    const nlohmann::json* Text(const nlohmann::json& obj, const std::string& at, const char* key,
                               Need need = Need::Optional, bool nonEmpty = false);
    const nlohmann::json* Bool(const nlohmann::json& obj, const std::string& at, const char* key,
                               Need need = Need::Optional);
    const nlohmann::json* Object(const nlohmann::json& obj, const std::string& at, const char* key,
                                 Need need = Need::Optional);
    const nlohmann::json* Array(const nlohmann::json& obj, const std::string& at, const char* key, size_t minSize,
                                size_t maxSize, Need need = Need::Optional);
    // [x, y] with both numbers in [min, max].
    const nlohmann::json* Vector(const nlohmann::json& obj, const std::string& at, const char* key, double min,
                                 double max, Need need = Need::Optional);
    // A list of [x, y] points, each number in [min, max].
    const nlohmann::json* Points(const nlohmann::json& obj, const std::string& at, const char* key, size_t minCount,
                                 size_t maxCount, double min, double max, Need need = Need::Optional);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)].
    const nlohmann::json* Color(const nlohmann::json& obj, const std::string& at, const char* key,
                                Need need = Need::Optional);
    // A list whose entries are all texts.
    const nlohmann::json* Texts(const nlohmann::json& obj, const std::string& at, const char* key, size_t maxCount,
                                Need need = Need::Optional);
    // A text that must be one of the choices.
    const nlohmann::json* Choice(const nlohmann::json& obj, const std::string& at, const char* key,
                                 const std::vector<std::string>& choices, Need need = Need::Optional);

    void Problem(const std::string& at, const std::string& message);
    static std::string Path(const std::string& at, const std::string& key);
    static std::string Path(const std::string& at, size_t index);

    const std::string& file() const { return file_; }
    const std::vector<std::string>& problems() const { return problems_; }
    bool ok() const { return problems_.empty(); }

private:
    bool VectorValue(const nlohmann::json& v, const std::string& path, double min, double max);
    const nlohmann::json* Find(const nlohmann::json& obj, const std::string& at, const char* key, Need need);

    std::string file_;
    std::vector<std::string> problems_;
};

}  // namespace engine
