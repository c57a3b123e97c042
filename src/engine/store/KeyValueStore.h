#pragma once
// The persistent key-value store of integers, floats and texts, one row per key in SQLite.
// Every write is its own transaction and is on disk when the call returns. A read of a missing
// key, or of a key stored with another kind, gives the caller's default.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class StoreKind { Int = 0, Float = 1, Text = 2 };

class KeyValueStore {
public:
    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The store the game uses. Until Open is called on it, it lives in memory only.
    static KeyValueStore& Shared();

    // Opens (or creates) the database file. A file that is not a readable database is moved
    // aside next to it, kept, and a fresh one made; that is logged as an error.
    bool Open(const std::filesystem::path& file);
    void OpenInMemory();
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }
    // Where a broken file was moved on the last Open, or empty.
    const std::filesystem::path& movedAside() const { return movedAside_; }

    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::optional<StoreKind> KindOf(const std::string& key);
    std::vector<std::string> Keys();

private:
    bool OpenFile(const std::filesystem::path& file, std::string& error);
    bool Prepare();
    void Finalize();
    void EnsureOpen();
    void Write(const std::string& key, StoreKind kind, long long i, double f, const std::string* text);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::filesystem::path file_;
    std::filesystem::path movedAside_;
};

}  // namespace engine
