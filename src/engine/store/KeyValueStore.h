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

    // Opens (or creates) the database file. Only a file SQLite calls corrupt or not a database
    // (or one failing its quick check) is moved aside under a unique name and a fresh one made.
    // Any other failure (locked, disk full, unreadable folder) leaves the file untouched and the
    // store runs in memory; both are logged as errors and Open returns false for the second.
    bool Open(const std::filesystem::path& file);
    void OpenInMemory();
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }
    // Where a broken file was moved on the last Open, or empty.
    const std::filesystem::path& movedAside() const { return movedAside_; }
    // Why the last Open could not use its file (the store is in memory then), or empty.
    const std::string& unusableReason() const { return unusableReason_; }
    // How long a locked file is waited for before a read or write gives up.
    void SetBusyTimeout(int milliseconds);

    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // Writes report failure (logged too): a full disk, a locked or read-only file.
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    std::optional<StoreKind> KindOf(const std::string& key);
    std::vector<std::string> Keys();
    // Changes with every write, delete, open and close through this store, so a caller that
    // reads one value often may keep it until the number moves.
    unsigned long long generation() const { return generation_; }

private:
    struct OpenFailure {
        int code = 0;
        std::string message;
        bool corrupt = false;  // the file itself is broken, not the way to it
    };
    bool OpenFile(const std::filesystem::path& file, OpenFailure& failure);
    bool Fail(OpenFailure& failure, int code, std::string message);
    bool Prepare();
    void Finalize();
    void EnsureOpen();
    bool MoveAside(const std::filesystem::path& file, std::string& error);
    bool Write(const std::string& key, StoreKind kind, long long i, double f, const std::string* text);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    std::string unusableReason_;
    int busyTimeoutMs_ = 3000;
    unsigned long long generation_ = 0;
};

}  // namespace engine
