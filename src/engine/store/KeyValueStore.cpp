/*
 * Keeps typed values under string keys in one SQLite table, each value in the column of its kind.
 * Open tries the file for writing, moves a corrupt one aside and starts afresh, falls back to
 * reading only, and ends with a database in memory. Gets and sets share three prepared statements
 * that live and die with the connection. Transact counts nesting in depth_, and txFailed_ carries
 * a failure at any level out to the outermost one, which rolls back. Opens, closes, writes and
 * rollbacks bump generation_, so a changed number means stored values may differ.
 */
#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " ival INTEGER, fval REAL, sval TEXT)";

// Local time to the second, so two calls within one second give the same text; MoveAside adds a
// counter for that.
std::string Stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Corruption is the only verdict that lets a file be moved aside: anything else (locked, full
// disk, no permission) says nothing about the progress inside it.
bool IsCorruption(int code) {
    // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xff = 11,
    // SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}
}  // namespace

KeyValueStore::~KeyValueStore() { Close(); }

KeyValueStore& KeyValueStore::Shared() {
    static KeyValueStore store;
    return store;
}

void KeyValueStore::SetBusyTimeout(int milliseconds) {
    busyTimeoutMs_ = milliseconds;
    if (db_) sqlite3_busy_timeout(db_, busyTimeoutMs_);
}

// The corrupt flag only ever turns on here, so a caller can set it beforehand for damage the code
// does not show. The message arrives as its own string because Close ends the connection that
// sqlite3_errmsg points into.
bool KeyValueStore::Fail(OpenFailure& failure, int code, std::string message) {
    failure.code = code;
    failure.message = std::move(message);
    failure.corrupt = failure.corrupt || IsCorruption(code);
    Close();
    return false;
}

bool KeyValueStore::OpenFile(const fs::path& file, OpenFailure& failure) {
    ++generation_;
    // SQLite would block for ever reading a FIFO or a device put in the save's place.
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as present and is
    // refused, while a link to a regular file passes. A missing file passes too, to be created,
    // and a directory is left for SQLite to reject.
    if (file != ":memory:" && fs::exists(fs::symlink_status(file, ec)) && !fs::is_regular_file(file, ec) &&
        !fs::is_directory(file, ec))
        return Fail(failure, SQLITE_CANTOPEN, "it is not a regular file");
    int rc = sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(failure, rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db_, 1);
    // Set before the first statement, since the setup below can already meet another connection's
    // lock.
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    // WAL with full sync: a write is on disk when the call returns, and a killed process or a
    // power cut after it loses nothing. A read-only file keeps its journal mode and still reads.
    const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchema,
                           "SELECT count(*) FROM kv"};
    // Order matters: the table must exist before it is counted, and the count makes SQLite really
    // read the file, which opening alone does not.
    for (const char* sql : setup) {
        char* msg = nullptr;
        rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
        std::string text = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        if (rc == SQLITE_OK) continue;
        // Only the journal mode may fail as read-only. If the table is missing from such a file,
        // creating it fails and so does the open.
        if ((rc & 0xff) == SQLITE_READONLY && sql == setup[0]) continue;
        return Fail(failure, rc, text);
    }
    // A file with a malformed page opens and then loses keys on reads: check it whole once.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return Fail(failure, rc, sqlite3_errmsg(db_));
    // A sound file gives the single row "ok"; otherwise the first row describes a problem and
    // becomes the reason. The text is copied because it belongs to the statement finalized below.
    std::string verdict;
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
        if (const unsigned char* t = sqlite3_column_text(check, 0)) verdict = reinterpret_cast<const char*>(t);
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return Fail(failure, rc, sqlite3_errmsg(db_));
    if (verdict != "ok") {
        failure.corrupt = true;
        return Fail(failure, SQLITE_CORRUPT, "quick check: " + verdict);
    }
    // A table of the right name but the wrong shape is as unusable as a broken file.
    if (!Prepare()) {
        // A missing column is reported as a plain SQL error, which IsCorruption does not count, so
        // the flag is set by hand.
        failure.corrupt = true;
        return Fail(failure, sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
    }
    // SQLite quietly opens a write-protected file read-only although READWRITE was asked for. That
    // still counts as opened; later writes are refused one by one.
    if (sqlite3_db_readonly(db_, "main") == 1)
        Log::Error("save file ", file.string(), " is read-only: progress made now will not be saved");
    return true;
}

// Expects the connection to be closed already, as Fail leaves it. If the main rename fails,
// nothing has moved and movedAside_ stays empty.
bool KeyValueStore::MoveAside(const fs::path& file, std::string& error) {
    // Unique name: a second breakage within the same second must not replace the first copy.
    std::error_code ec;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".broken-" + Stamp() + (n > 1 ? "-" + std::to_string(n) : "");
        // A leftover journal under the candidate name counts as taken, because this file's own
        // journal may be renamed onto it below.
        bool taken = fs::exists(aside, ec) || fs::exists(fs::path(aside) += "-wal", ec);
        if (!taken) break;
    }
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The journal belongs to the broken file; a fresh file must not pick it up.
    for (const char* suffix : {"-wal", "-shm"}) {
        // SQLite finds these by adding the suffix to the full file name, so they follow the copy
        // under its new name and still pair with it.
        fs::path side = file;
        side += suffix;
        if (fs::exists(side, ec)) fs::rename(side, fs::path(aside) += suffix, ec);
    }
    movedAside_ = aside;
    return true;
}

// True means a file is in use, perhaps a fresh one or one opened for reading only; false means the
// store now runs in memory and unusableReason_ says why.
bool KeyValueStore::Open(const fs::path& file) {
    Close();
    movedAside_.clear();
    unusableReason_.clear();
    readOnlyReason_.clear();
    lastError_.clear();
    OpenFailure failure;
    if (OpenFile(file, failure)) {
        file_ = file;
        return true;
    }
    std::string reason = failure.message;
    if (failure.corrupt) {
        std::string moveError;
        if (MoveAside(file, moveError)) {
            Log::Error("save file ", file.string(), " is damaged (", reason, "); kept it as ", movedAside_.string(),
                       " and started a new one");
            // A new record, as the corrupt flag in the first would stick. There is one retry only;
            // if the fresh file fails too, memory takes over.
            OpenFailure again;
            if (OpenFile(file, again)) {
                file_ = file;
                return true;
            }
            reason = again.message;
        } else {
            Log::Error("save file ", file.string(), " is damaged (", reason, ") and could not be moved aside (",
                       moveError, "); it is left as it is");
        }
    } else {
        // A file that is there but cannot take writes (read-only folder, full disk) still holds
        // the player's progress: show it, save nothing. A lock held elsewhere is not that case:
        // reading past it could show a half-written state.
        int primary = failure.code & 0xff;
        // Works on primary codes, so SQLITE_BUSY_SNAPSHOT counts as locked too: 517 & 0xff = 5,
        // SQLITE_BUSY.
        bool locked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
        std::error_code ec;
        if (!locked && fs::is_regular_file(file, ec) && OpenReadOnly(file, reason)) return true;
        Log::Error("save file ", file.string(), " cannot be used (", reason, "); it is left as it is");
    }
    Log::Error("progress is kept in memory only until the save file can be used");
    unusableReason_ = reason;
    OpenInMemory();
    return false;
}

bool KeyValueStore::OpenReadOnly(const fs::path& file, const std::string& why) {
    // Read-only first, so a journal left by a killed run is still read; immutable when not even
    // the journal's index can be made beside the file.
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        // Drops the handle and any statements the previous attempt left behind.
        Close();
        std::string uri = "file:" + file.string() + query;
        int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) continue;
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, busyTimeoutMs_);
        // The write statements prepare even on a read-only connection; SQLite refuses them when
        // stepped, so sets return false through RefusedWrite.
        if (sqlite3_exec(db_, "SELECT count(*) FROM kv", nullptr, nullptr, nullptr) != SQLITE_OK || !Prepare()) continue;
        ++generation_;
        file_ = file;
        readOnlyReason_ = why;
        Log::Error("save file ", file.string(), " cannot be written (", why,
                   "); showing its progress read-only: nothing will be saved");
        return true;
    }
    Close();
    return false;
}

void KeyValueStore::OpenInMemory() {
    Close();
    OpenFailure failure;
    if (!OpenFile(":memory:", failure)) Log::Error("in-memory store failed: ", failure.message);
    file_.clear();
}

// Stops at the first failure; statements already made are released by the caller's Close. The
// upsert replaces all the value columns, so a key that changes kind keeps nothing of its old
// value.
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
    ++generation_;
    depth_ = 0;
    txFailed_ = false;
    // Statements go first: sqlite3_close_v2 keeps a connection alive while any of its statements
    // remain.
    Finalize();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::EnsureOpen() {
    if (!db_) OpenInMemory();
}

struct KeyValueStore::Row {
    bool found = false;
    StoreKind kind = StoreKind::Int;
    long long i = 0;
    double f = 0;
    std::string s;
};

// A failed read looks like a missing key to the caller, but Refused records it and dooms a running
// transaction.
KeyValueStore::Row KeyValueStore::Read(const std::string& key) {
    EnsureOpen();
    Row r;
    sqlite3_stmt* st = select_;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        r.found = true;
        // The enum's number is what the table stores, so renumbering StoreKind would change the
        // meaning of existing rows.
        r.kind = static_cast<StoreKind>(sqlite3_column_int(st, 0));
        r.i = sqlite3_column_int64(st, 1);
        r.f = sqlite3_column_double(st, 2);
        if (const unsigned char* t = sqlite3_column_text(st, 3))
            r.s.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(st, 3));
    } else if (rc != SQLITE_DONE) {
        // Inside a transaction a failed read must not turn into a write of the default.
        Refused("reading \"" + key + "\" failed: " + sqlite3_errmsg(db_));
    }
    // Ends the read; a statement left on its row would keep a read lock on the file.
    sqlite3_reset(st);
    return r;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    Row r = Read(key);
    if (!r.found || r.kind != StoreKind::Int) return defaultValue;
    // Values set through SetInt64 may not fit: 5000000000 comes back as 2147483647 instead of
    // wrapping.
    return static_cast<int>(std::clamp<long long>(r.i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

long long KeyValueStore::GetInt64(const std::string& key, long long defaultValue) {
    Row r = Read(key);
    return r.found && r.kind == StoreKind::Int ? r.i : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    Row r = Read(key);
    return r.found && r.kind == StoreKind::Float ? static_cast<float>(r.f) : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    Row r = Read(key);
    return r.found && r.kind == StoreKind::Text ? r.s : defaultValue;
}

// True for a value of any kind, so a getter for another kind may still return its default.
bool KeyValueStore::HasKey(const std::string& key) { return Read(key).found; }

std::optional<StoreKind> KeyValueStore::KindOf(const std::string& key) {
    Row r = Read(key);
    if (!r.found) return std::nullopt;
    return r.kind;
}

void KeyValueStore::Refused(const std::string& what) {
    lastError_ = what;
    Log::Error(what);
    if (depth_ > 0) txFailed_ = true;
}

// Listeners are told only outside a transaction; inside one, the false result of Transact is the
// signal.
void KeyValueStore::RefusedWrite(const std::string& what) {
    Refused(what);
    if (depth_ == 0) OnWriteRefused.Invoke(what);
}

bool KeyValueStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool KeyValueStore::Transact(const std::function<bool()>& body) {
    EnsureOpen();
    // A nested call joins the open transaction without a savepoint. If the outer body writes a
    // key, an inner body returns false and the outer returns true, txFailed_ still makes the outer
    // level roll everything back.
    if (depth_ > 0) {
        ++depth_;
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
            --depth_;
            txFailed_ = true;
            throw;
        }
        --depth_;
        if (!ok) txFailed_ = true;
        return ok && !txFailed_;
    }
    // IMMEDIATE takes the write lock now, so a busy save fails before body has run, not halfway
    // through it.
    if (!Exec("BEGIN IMMEDIATE")) {
        lastError_ = std::string("the save is busy or cannot be written: ") + sqlite3_errmsg(db_);
        Log::Error("saving failed before it began: ", lastError_);
        return false;
    }
    depth_ = 1;
    txFailed_ = false;
    bool ok = false;
    try {
        ok = body();
    } catch (...) {
        Exec("ROLLBACK");
        depth_ = 0;
        ++generation_;
        throw;
    }
    depth_ = 0;
    if (ok && !txFailed_) {
        if (Exec("COMMIT")) return true;
        Refused(std::string("saving failed at the end: ") + sqlite3_errmsg(db_));
    }
    // A failed COMMIT may leave the transaction open; whatever it wrote goes.
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    txFailed_ = false;
    // The rollback undid writes that had already bumped the number, so values read since then are
    // stale as well.
    ++generation_;
    return false;
}

bool KeyValueStore::Write(const std::string& key, StoreKind kind, long long i, double f, const std::string* text) {
    EnsureOpen();
    ++generation_;
    sqlite3_stmt* st = upsert_;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(kind));
    // Columns of the other kinds are set to null, so each row holds a value only under its own
    // kind.
    if (kind == StoreKind::Int) sqlite3_bind_int64(st, 3, i); else sqlite3_bind_null(st, 3);
    if (kind == StoreKind::Float) sqlite3_bind_double(st, 4, f); else sqlite3_bind_null(st, 4);
    if (text) sqlite3_bind_text(st, 5, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(st, 5);
    bool ok = sqlite3_step(st) == SQLITE_DONE;
    if (!ok) RefusedWrite("saving \"" + key + "\" failed: " + sqlite3_errmsg(db_));
    sqlite3_reset(st);
    return ok;
}

bool KeyValueStore::SetInt(const std::string& key, int value) { return Write(key, StoreKind::Int, value, 0, nullptr); }
bool KeyValueStore::SetInt64(const std::string& key, long long value) {
    return Write(key, StoreKind::Int, value, 0, nullptr);
}
// A float widens to double exactly, so a finite value comes back from GetFloat unchanged.
bool KeyValueStore::SetFloat(const std::string& key, float value) {
    return Write(key, StoreKind::Float, 0, value, nullptr);
}
bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
    return Write(key, StoreKind::Text, 0, 0, &value);
}

// Deleting an absent key succeeds, as a DELETE that matches no row still finishes normally.
bool KeyValueStore::DeleteKey(const std::string& key) {
    EnsureOpen();
    ++generation_;
    sqlite3_reset(remove_);
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool ok = sqlite3_step(remove_) == SQLITE_DONE;
    if (!ok) RefusedWrite("deleting \"" + key + "\" failed: " + sqlite3_errmsg(db_));
    sqlite3_reset(remove_);
    return ok;
}

bool KeyValueStore::DeleteAll() {
    EnsureOpen();
    ++generation_;
    bool ok = Exec("DELETE FROM kv");
    if (!ok) RefusedWrite(std::string("clearing the save failed: ") + sqlite3_errmsg(db_));
    return ok;
}

// Uses its own statement, leaving the shared ones alone. An empty list means either no keys or a
// query that could not be prepared; finalizing the null statement then does nothing.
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
