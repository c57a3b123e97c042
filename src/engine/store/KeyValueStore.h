#pragma once
// The persistent key-value store of integers, floats and texts, one row per key in SQLite.
// A write outside Transact is its own transaction; writes inside Transact land together or not
// at all. Either way they are on disk when the call returns. A read of a missing key, or of a
// key stored with another kind, gives the caller's default.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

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
    // A file that can be read but not written (read-only folder, full disk) is opened read-only:
    // the progress shows, writes fail and readOnlyReason() says why. Any other failure (locked,
    // unreadable folder) leaves the file untouched and the store runs in memory. All are logged
    // as errors; Open returns false for the last two.
    bool Open(const std::filesystem::path& file);
    void OpenInMemory();
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }
    // Where a broken file was moved on the last Open, or empty.
    const std::filesystem::path& movedAside() const { return movedAside_; }
    // Why the last Open could not use its file (the store is in memory then), or empty.
    const std::string& unusableReason() const { return unusableReason_; }
    // Why the open file takes no writes, or empty when it does.
    const std::string& readOnlyReason() const { return readOnlyReason_; }
    // How long a locked file is waited for before a read or write gives up. Kept short by
    // default: the game writes on its frame, and a refused write is reported, never hidden.
    void SetBusyTimeout(int milliseconds);

    // Runs body with every write in it as one transaction, taking the write lock first (BEGIN
    // IMMEDIATE). It commits when body returns true and nothing in it failed; otherwise nothing
    // body wrote is kept. A Transact inside another joins the outer one. False when anything
    // failed or body said no; lastError() tells why a write was refused.
    bool Transact(const std::function<bool()>& body);
    bool inTransaction() const { return depth_ > 0; }
    // The reason the last refused write, read or transaction gave, or empty.
    const std::string& lastError() const { return lastError_; }
    // Raised with the reason when a write or delete outside Transact is refused; inside, the
    // transaction's false tells its caller.
    Event<const std::string&> OnWriteRefused;

    // Integers are stored in 64 bits; GetInt saturates what does not fit an int.
    int GetInt(const std::string& key, int defaultValue = 0);
    long long GetInt64(const std::string& key, long long defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // Writes report failure (logged too): a full disk, a locked or read-only file.
    bool SetInt(const std::string& key, int value);
    bool SetInt64(const std::string& key, long long value);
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
    bool OpenReadOnly(const std::filesystem::path& file, const std::string& why);
    bool Exec(const char* sql);
    void Refused(const std::string& what);
    void RefusedWrite(const std::string& what);
    bool Fail(OpenFailure& failure, int code, std::string message);
    bool Prepare();
    void Finalize();
    void EnsureOpen();
    bool MoveAside(const std::filesystem::path& file, std::string& error);
    struct Row;
    Row Read(const std::string& key);
    bool Write(const std::string& key, StoreKind kind, long long i, double f, const std::string* text);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    std::string unusableReason_;
    std::string readOnlyReason_;
    std::string lastError_;
    int busyTimeoutMs_ = 5;
    int depth_ = 0;            // nested Transact calls running
    bool txFailed_ = false;    // something inside the running transaction failed
    unsigned long long generation_ = 0;
};

}  // namespace engine
