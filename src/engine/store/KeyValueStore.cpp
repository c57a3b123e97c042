#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " ival INTEGER, fval REAL, sval TEXT)";

std::string Stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}
}  // namespace

KeyValueStore::~KeyValueStore() { Close(); }

KeyValueStore& KeyValueStore::Shared() {
    static KeyValueStore store;
    return store;
}

bool KeyValueStore::OpenFile(const fs::path& file, std::string& error) {
    int rc = sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // WAL with full sync: a write is on disk when the call returns, and a killed process or a
    // power cut after it loses nothing.
    const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema,
                           "SELECT count(*) FROM kv"};
    for (const char* sql : setup) {
        char* msg = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
            error = msg ? msg : "unknown error";
            sqlite3_free(msg);
            Close();
            return false;
        }
    }
    // A table of the right name but the wrong shape is as unusable as a broken file.
    if (!Prepare()) {
        error = sqlite3_errmsg(db_);
        Close();
        return false;
    }
    return true;
}

bool KeyValueStore::Open(const fs::path& file) {
    Close();
    movedAside_.clear();
    std::string error;
    if (OpenFile(file, error)) {
        file_ = file;
        return true;
    }
    // Keep the broken file (and its journal) for inspection, then start over.
    fs::path aside = file;
    aside += ".broken-" + Stamp();
    std::error_code ec;
    fs::rename(file, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file;
        side += suffix;
        if (fs::exists(side, ec)) {
            fs::path sideAside = aside;
            sideAside += suffix;
            fs::rename(side, sideAside, ec);
        }
    }
    Log::Error("save file ", file.string(), " could not be opened (", error, "); kept it as ", aside.string(),
               " and started a new one");
    movedAside_ = aside;
    if (OpenFile(file, error)) {
        file_ = file;
        return true;
    }
    Log::Error("save file ", file.string(), " cannot be created (", error, "); progress is kept in memory only");
    OpenInMemory();
    return false;
}

void KeyValueStore::OpenInMemory() {
    Close();
    std::string error;
    if (!OpenFile(":memory:", error)) Log::Error("in-memory store failed: ", error);
    file_.clear();
}

bool KeyValueStore::Prepare() {
    return sqlite3_prepare_v2(db_, "SELECT kind, ival, fval, sval FROM kv WHERE key = ?1", -1, &select_, nullptr) ==
               SQLITE_OK &&
           sqlite3_prepare_v2(db_,
                              "INSERT INTO kv(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
                              "ON CONFLICT(key) DO UPDATE SET kind = ?2, ival = ?3, fval = ?4, sval = ?5",
                              -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &remove_, nullptr) == SQLITE_OK;
}

void KeyValueStore::Finalize() {
    for (sqlite3_stmt** s : {&select_, &upsert_, &remove_}) {
        if (*s) sqlite3_finalize(*s);
        *s = nullptr;
    }
}

void KeyValueStore::Close() {
    Finalize();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::EnsureOpen() {
    if (!db_) OpenInMemory();
}

namespace {
struct Row {
    bool found = false;
    StoreKind kind = StoreKind::Int;
    long long i = 0;
    double f = 0;
    std::string s;
};

Row ReadRow(sqlite3_stmt* st, const std::string& key) {
    Row r;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) {
        r.found = true;
        r.kind = static_cast<StoreKind>(sqlite3_column_int(st, 0));
        r.i = sqlite3_column_int64(st, 1);
        r.f = sqlite3_column_double(st, 2);
        if (const unsigned char* t = sqlite3_column_text(st, 3))
            r.s.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, 3));
    }
    sqlite3_reset(st);
    return r;
}
}  // namespace

int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    EnsureOpen();
    Row r = ReadRow(select_, key);
    return r.found && r.kind == StoreKind::Int ? static_cast<int>(r.i) : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    EnsureOpen();
    Row r = ReadRow(select_, key);
    return r.found && r.kind == StoreKind::Float ? static_cast<float>(r.f) : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureOpen();
    Row r = ReadRow(select_, key);
    return r.found && r.kind == StoreKind::Text ? r.s : defaultValue;
}

bool KeyValueStore::HasKey(const std::string& key) {
    EnsureOpen();
    return ReadRow(select_, key).found;
}

std::optional<StoreKind> KeyValueStore::KindOf(const std::string& key) {
    EnsureOpen();
    Row r = ReadRow(select_, key);
    if (!r.found) return std::nullopt;
    return r.kind;
}

void KeyValueStore::Write(const std::string& key, StoreKind kind, long long i, double f, const std::string* text) {
    EnsureOpen();
    sqlite3_stmt* st = upsert_;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(kind));
    if (kind == StoreKind::Int) sqlite3_bind_int64(st, 3, i); else sqlite3_bind_null(st, 3);
    if (kind == StoreKind::Float) sqlite3_bind_double(st, 4, f); else sqlite3_bind_null(st, 4);
    if (text) sqlite3_bind_text(st, 5, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(st, 5);
    if (sqlite3_step(st) != SQLITE_DONE) Log::Error("saving \"", key, "\" failed: ", sqlite3_errmsg(db_));
    sqlite3_reset(st);
}

void KeyValueStore::SetInt(const std::string& key, int value) { Write(key, StoreKind::Int, value, 0, nullptr); }
void KeyValueStore::SetFloat(const std::string& key, float value) { Write(key, StoreKind::Float, 0, value, nullptr); }
void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Write(key, StoreKind::Text, 0, 0, &value);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    EnsureOpen();
    sqlite3_reset(remove_);
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(remove_) != SQLITE_DONE) Log::Error("deleting \"", key, "\" failed: ", sqlite3_errmsg(db_));
    sqlite3_reset(remove_);
}

void KeyValueStore::DeleteAll() {
    EnsureOpen();
    sqlite3_exec(db_, "DELETE FROM kv", nullptr, nullptr, nullptr);
}

std::vector<std::string> KeyValueStore::Keys() {
    EnsureOpen();
    std::vector<std::string> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key FROM kv ORDER BY key", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    return out;
}

}  // namespace engine
