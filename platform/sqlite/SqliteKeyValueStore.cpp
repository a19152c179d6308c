#include "platform/sqlite/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>

#include "core/Log.h"
#include "platform/UserFolders.h"

namespace hm {
namespace {

// [SECTION] Helpers

constexpr int BUSY_TIMEOUT_MS = 2000;

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// A lock held by another running copy of the game is not damage: such a file must stay where it is.
bool isBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs a statement whose single result row must be one text; gives that text, or "" with `code` set.
std::string singleText(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* stmt = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    std::string result;
    if (code == SQLITE_OK) {
        code = sqlite3_step(stmt);
        if (code == SQLITE_ROW) {
            if (const unsigned char* text = sqlite3_column_text(stmt, 0))
                result = reinterpret_cast<const char*>(text);
            code = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK
                                                     : SQLITE_CORRUPT;  // more than one row: problems
        }
    }
    sqlite3_finalize(stmt);
    return result;
}

}  // namespace

// [SECTION] Opening

std::filesystem::path SqliteKeyValueStore::DefaultPath() {
    return UserFolders::Data() / FILE_NAME;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path path) : file(std::move(path)) {
    std::string error;
    OpenResult result = openAt(file.string(), error);
    if (result == OpenResult::BadFile) {
        std::string moveError;
        if (!moveAside(moveError)) {
            Log::Error("Store file " + file.string() + " is unusable (" + error +
                       ") and could not be moved aside (" + moveError + "); left it untouched");
        } else {
            Log::Error("Store file " + file.string() + " was unusable (" + error + "); moved it to " +
                       setAside.string() + " and started an empty store");
            result = openAt(file.string(), error);
            if (result != OpenResult::Ok)
                Log::Error("A fresh store file at " + file.string() + " cannot be made either (" + error +
                           ")");
        }
    } else if (result == OpenResult::ReadOnly) {
        Log::Error("Store file " + file.string() + " is read-only; its values are kept for this run only");
        persistent = false;
        if (openAt(":memory:", error, file.string()) == OpenResult::Ok) return;
        Log::Error("Cannot copy the read-only store: " + error);
    } else if (result == OpenResult::Busy) {
        Log::Error("Store file " + file.string() + " is in use by another process (" + error + ")");
    } else if (result == OpenResult::NoFolder) {
        Log::Error("Store file " + file.string() + " cannot be used (" + error + ")");
    }
    if (result == OpenResult::Ok) {
        persistent = true;
        return;
    }
    Log::Error("Settings and progress of this run will not be kept");
    if (openAt(":memory:", error) != OpenResult::Ok) Log::Error("In-memory store failed too: " + error);
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    closeDb();
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::openAt(const std::string& where, std::string& error,
                                                            const std::string& copyFrom) {
    closeDb();
    const bool inMemory = where == ":memory:";
    if (!inMemory) {
        if (!UserFolders::EnsurePrivate(file.parent_path().empty() ? "." : file.parent_path(), error))
            return OpenResult::NoFolder;
        // Creating the file ourselves gives it (and SQLite's -wal and -shm, which copy its mode) 0600.
        int fd = ::open(where.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            // The new name must survive a power cut as well as the first write does.
            const std::string folder = file.parent_path().empty() ? "." : file.parent_path().string();
            int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dir >= 0) {
                ::fsync(dir);
                ::close(dir);
            }
        }
    }

    int code = sqlite3_open_v2(where.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](const char* step) {
        error = std::string(step) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        const bool busy = isBusy(code) || (db && isBusy(sqlite3_extended_errcode(db)));
        closeDb();
        return busy ? OpenResult::Busy : OpenResult::BadFile;
    };
    if (code != SQLITE_OK) return fail("open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    if (inMemory && !copyFrom.empty()) {
        sqlite3* source = nullptr;
        code = sqlite3_open_v2(copyFrom.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_backup* backup = sqlite3_backup_init(db, "main", source, "main");
            code = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(db);
            if (backup) sqlite3_backup_finish(backup);
            if (code == SQLITE_DONE) code = SQLITE_OK;
        }
        sqlite3_close_v2(source);
        if (code != SQLITE_OK) {
            error = std::string("copy: ") + sqlite3_errstr(code);
            closeDb();
            return OpenResult::BadFile;
        }
    }

    // Nothing is written before the file has shown itself sound and ours, so a file that is set aside
    // is exactly the file that was found. The first read of the header is where a file that is not a
    // database fails.
    std::string check = singleText(db, "PRAGMA integrity_check", code);
    if (code != SQLITE_OK) return fail("integrity check");
    if (check != "ok") {
        error = "integrity check: " + check;
        closeDb();
        return OpenResult::BadFile;
    }
    // A sound file we may not write is not damage: it stays where it is, untouched.
    if (!inMemory && sqlite3_db_readonly(db, "main") == 1) {
        closeDb();
        return OpenResult::ReadOnly;
    }
    code = sqlite3_exec(
        db, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail("create table");

    // A table of the same name with other columns (some other program's file) fails here.
    const struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&selectStmt, "SELECT value FROM kv WHERE key = ?1"},
        {&upsertStmt,
         "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&deleteStmt, "DELETE FROM kv WHERE key = ?1"},
        {&deleteAllStmt, "DELETE FROM kv"},
    };
    for (const auto& s : statements)
        if ((code = sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr)) !=
            SQLITE_OK)
            return fail("prepare");

    if (!inMemory) {
        std::string mode = singleText(db, "PRAGMA journal_mode=WAL", code);
        if (code != SQLITE_OK) return fail("journal mode");
        if (mode != "wal") {
            error = "journal mode stays " + mode;
            closeDb();
            return OpenResult::BadFile;
        }
    }
    if ((code = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail("synchronous");
    return OpenResult::Ok;
}

void SqliteKeyValueStore::closeDb() {
    for (sqlite3_stmt** stmt : {&selectStmt, &upsertStmt, &deleteStmt, &deleteAllStmt}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

bool SqliteKeyValueStore::moveAside(std::string& error) {
    namespace fs = std::filesystem;
    const std::string base = file.string() + ".unusable-" + timestamp();
    fs::path target = base;
    for (int n = 2; fs::exists(fs::symlink_status(target)); ++n) target = base + "-" + std::to_string(n);
    if (std::rename(file.c_str(), target.c_str()) != 0) {
        error = std::string("rename: ") + std::strerror(errno);
        return false;
    }
    // The journal files belong to the damaged file: they go with it, keeping SQLite's naming so the
    // pair can still be opened for inspection.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path side = file.string() + suffix;
        if (fs::exists(fs::symlink_status(side)))
            std::rename(side.c_str(), (target.string() + suffix).c_str());
    }
    setAside = target;
    return true;
}

std::string SqliteKeyValueStore::IntegrityCheck() {
    if (!db) return "not open";
    int code = SQLITE_OK;
    std::string result = singleText(db, "PRAGMA integrity_check", code);
    return code == SQLITE_OK ? result : std::string(sqlite3_errstr(code));
}

// [SECTION] Reading and writing

sqlite3_stmt* SqliteKeyValueStore::lookup(const std::string& key) {
    if (!selectStmt) return nullptr;
    sqlite3_reset(selectStmt);
    sqlite3_bind_text(selectStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int code = sqlite3_step(selectStmt);
    if (code == SQLITE_ROW) return selectStmt;
    if (code != SQLITE_DONE)
        Log::Error("Store read failed for key: " + key + " (" + sqlite3_errmsg(db) + ")");
    sqlite3_reset(selectStmt);
    return nullptr;
}

bool SqliteKeyValueStore::HasKey(const std::string& key) {
    sqlite3_stmt* row = lookup(key);
    if (row) sqlite3_reset(row);
    return row != nullptr;
}

std::optional<std::string> SqliteKeyValueStore::GetString(const std::string& key) {
    sqlite3_stmt* row = lookup(key);
    if (!row) return std::nullopt;
    std::optional<std::string> result;
    if (sqlite3_column_type(row, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        result = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    }
    sqlite3_reset(row);
    return result;
}

std::optional<int32_t> SqliteKeyValueStore::GetInt(const std::string& key) {
    sqlite3_stmt* row = lookup(key);
    if (!row) return std::nullopt;
    std::optional<int32_t> result;
    if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 0);
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            result = static_cast<int32_t>(v);
    }
    sqlite3_reset(row);
    return result;
}

bool SqliteKeyValueStore::finishWrite(sqlite3_stmt* stmt, const std::string& key, const char* what) {
    const int code = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (code == SQLITE_DONE) return true;
    Log::Error(std::string("Store ") + what + " failed for key: " + key + " (" + sqlite3_errmsg(db) + ")");
    return false;
}

// Each write is one autocommit statement: its own transaction, synced to the WAL before it returns.
void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    if (!upsertStmt) return;
    sqlite3_bind_text(upsertStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsertStmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    finishWrite(upsertStmt, key, "write");
}

void SqliteKeyValueStore::SetInt(const std::string& key, int32_t value) {
    if (!upsertStmt) return;
    sqlite3_bind_text(upsertStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsertStmt, 2, value);
    finishWrite(upsertStmt, key, "write");
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    if (!deleteStmt) return;
    sqlite3_bind_text(deleteStmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    finishWrite(deleteStmt, key, "delete");
}

void SqliteKeyValueStore::DeleteAll() {
    if (deleteAllStmt) finishWrite(deleteAllStmt, "*", "delete");
}

// Rare (tools only), so the statement is prepared on the spot rather than kept.
std::vector<std::string> SqliteKeyValueStore::Keys() {
    std::vector<std::string> keys;
    if (!db) return keys;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key FROM kv ORDER BY key", -1, &stmt, nullptr) != SQLITE_OK) {
        Log::Error(std::string("Store listing failed (") + sqlite3_errmsg(db) + ")");
        return keys;
    }
    int code;
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        keys.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    if (code != SQLITE_DONE) Log::Error(std::string("Store listing failed (") + sqlite3_errmsg(db) + ")");
    sqlite3_finalize(stmt);
    return keys;
}

}  // namespace hm
