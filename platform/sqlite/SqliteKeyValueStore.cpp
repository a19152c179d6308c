#include "platform/sqlite/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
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
// A damaged file can report thousands of problems; the first few say enough.
constexpr int MAX_CHECK_LINES = 3;
constexpr const char* NOT_KEPT = "; settings and progress of this run will not be kept";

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

// The first column of every row of `sql`, joined with "; ". On failure `code` is set and `error`
// holds SQLite's message, read before the statement is finalized (which would reset it).
std::string allRows(sqlite3* db, const char* sql, int& code, std::string& error, int maxRows = 1000) {
    sqlite3_stmt* stmt = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    std::string result;
    int rows = 0;
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        code = sqlite3_step(stmt);
        if (code != SQLITE_ROW) break;
        if (++rows > maxRows) {
            result += "; …";
            code = SQLITE_DONE;
            break;
        }
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        if (rows > 1) result += "; ";
        result += text ? reinterpret_cast<const char*>(text) : "";
    }
    if (code == SQLITE_DONE) code = SQLITE_OK;
    if (code != SQLITE_OK) error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return result;
}

// A page-for-page copy keeps the file's header, and a header that asks for a newer writer than this
// SQLite (its write version above 2) makes the copy read-only too: the run could then not keep
// anything it writes even in memory. Such a copy hands its rows to a fresh memory store instead.
bool canWrite(sqlite3* db) {
    if (sqlite3_exec(db, "SAVEPOINT probe; CREATE TABLE probe (x); ROLLBACK TO probe; RELEASE probe", nullptr,
                     nullptr, nullptr) == SQLITE_OK)
        return true;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// A fresh memory store holding every row of `from`'s kv table; nullptr when that cannot be read.
sqlite3* rowsToFreshMemory(sqlite3* from, std::string& error) {
    sqlite3* fresh = nullptr;
    if (sqlite3_open_v2(":memory:", &fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(fresh, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = "no memory";
        sqlite3_close_v2(fresh);
        return nullptr;
    }
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* insert = nullptr;
    int code = sqlite3_prepare_v2(from, "SELECT key, value FROM kv", -1, &read, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(fresh, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1,
                                  &insert, nullptr);
    bool insertFailed = false;
    while (code == SQLITE_OK && (code = sqlite3_step(read)) == SQLITE_ROW) {
        sqlite3_bind_value(insert, 1, sqlite3_column_value(read, 0));
        sqlite3_bind_value(insert, 2, sqlite3_column_value(read, 1));
        insertFailed = sqlite3_step(insert) != SQLITE_DONE;
        code = insertFailed ? SQLITE_ERROR : SQLITE_OK;
        sqlite3_reset(insert);
    }
    if (code != SQLITE_DONE) error = sqlite3_errmsg(insertFailed ? fresh : from);
    sqlite3_finalize(read);
    sqlite3_finalize(insert);
    if (code != SQLITE_DONE) {
        sqlite3_close_v2(fresh);
        return nullptr;
    }
    return fresh;
}

// SQLite's URI form of a path, so the file can be opened read-only even where its journal files
// cannot be made.
std::string fileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + query;
}

bool pathAccess(const std::filesystem::path& p, int mode) {
    return ::access(p.c_str(), mode) == 0;
}

}  // namespace

// [SECTION] Opening

std::filesystem::path SqliteKeyValueStore::DefaultPath() {
    return UserFolders::Data() / FILE_NAME;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path path) : file(std::move(path)) {
    try {
        open();
    } catch (const std::exception& e) {
        // Nothing the store meets may stop the game from starting.
        Log::Error("Store file " + file.string() + " cannot be used (" + e.what() + ")" + NOT_KEPT);
        persistent = false;
        std::string ignored;
        openMemory(false, ignored);
    }
}

void SqliteKeyValueStore::open() {
    const std::string name = "Store file " + file.string();
    std::string error;
    const OpenResult result = openFile(error);
    std::string copyError;
    switch (result) {
        case OpenResult::Ok:
            persistent = true;
            return;
        case OpenResult::Damaged: {
            std::string moveError;
            if (!moveAside(moveError)) {
                Log::Error(name + " is unusable (" + error + ") and could not be moved aside (" + moveError +
                           "); left it untouched" + NOT_KEPT);
                break;
            }
            std::string freshError;
            if (openFile(freshError) == OpenResult::Ok) {
                Log::Error(name + " was unusable (" + error + "); moved it to " + setAside.string() +
                           " and started an empty store");
                persistent = true;
                return;
            }
            Log::Error(name + " was unusable (" + error + "); moved it to " + setAside.string() +
                       " but a fresh store cannot be made (" + freshError + ")" + NOT_KEPT);
            break;
        }
        case OpenResult::ReadOnly:
        case OpenResult::Unavailable:
            openMemory(true, copyError);
            Log::Error(name +
                       (result == OpenResult::ReadOnly ? " is read-only (" : " cannot be written now (") +
                       error + "); left it untouched" +
                       (copyError.empty() ? "; its values serve this run"
                                          : "; its values cannot be read either (" + copyError + ")") +
                       NOT_KEPT);
            return;
        case OpenResult::Busy:
            Log::Error(name + " is in use by another process (" + error + "); left it untouched" + NOT_KEPT);
            break;
        case OpenResult::Foreign:
            Log::Error(name + " belongs to another program (" + error + "); left it untouched" + NOT_KEPT);
            break;
        case OpenResult::NoAccess:
            Log::Error(name + " cannot be reached (" + error + "); left it untouched" + NOT_KEPT);
            break;
    }
    openMemory(false, copyError);
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    closeDb();
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::classify(int code, const std::string& step,
                                                              std::string& error) {
    if (error.empty()) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    error = step + ": " + error;
    closeDb();
    if (isBusy(code)) return OpenResult::Busy;
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return OpenResult::Damaged;
        case SQLITE_ERROR:
            // Reading the file's own contents failed for no outside reason ("unsupported file format"
            // from a header or schema no SQLite can read): that is damage too.
            return step == "integrity check" || step == "schema" ? OpenResult::Damaged
                                                                 : OpenResult::Unavailable;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return OpenResult::ReadOnly;
        default:
            // A full disk, an I/O error, no memory: the file may be perfectly sound, so it is never moved
            // for what may pass once space is freed.
            return OpenResult::Unavailable;
    }
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::openFile(std::string& error) {
    closeDb();
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (!UserFolders::EnsurePrivate(folder, error)) return OpenResult::NoAccess;

    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            // Typically a folder that cannot be searched: nothing in it can be looked at or moved.
            error = std::string("cannot look at it: ") + std::strerror(errno);
            return OpenResult::NoAccess;
        }
        // Creating the file ourselves gives it (and SQLite's -wal and -shm, which copy its mode) 0600.
        int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            error = std::string("cannot create it: ") + std::strerror(errno);
            return OpenResult::NoAccess;
        }
        if (fd >= 0) {
            ::close(fd);
            // The new name must survive a power cut as well as the first write does.
            int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dir >= 0) {
                ::fsync(dir);
                ::close(dir);
            }
        }
    } else if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return OpenResult::Damaged;
    } else if (!pathAccess(file, R_OK)) {
        error = "no permission to read it";
        return OpenResult::Damaged;
    }
    // SQLite needs to make its -wal and -shm files next to the store and to write the store itself.
    if (!pathAccess(folder, W_OK)) {
        error = "its folder cannot be written: " + std::string(std::strerror(errno));
        return OpenResult::ReadOnly;
    }
    if (!pathAccess(file, W_OK)) {
        error = std::string("cannot be written: ") + std::strerror(errno);
        return OpenResult::ReadOnly;
    }

    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) return classify(code, "open", error);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);

    // Nothing is written before the file has shown itself sound and ours, so a file that is set aside
    // is exactly the file that was found. The first read of the header is where a file that is not a
    // database fails.
    std::string check = allRows(db, "PRAGMA integrity_check", code, error, MAX_CHECK_LINES);
    if (code != SQLITE_OK) return classify(code, "integrity check", error);
    if (check != "ok") {
        error = "integrity check: " + check;
        closeDb();
        return OpenResult::Damaged;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = "opened read-only";
        closeDb();
        return OpenResult::ReadOnly;
    }

    // A file with tables but no store table of ours is some other program's database: adding ours
    // to it (or moving it away) would change a file we do not own.
    const std::string objects = allRows(db, "SELECT name FROM sqlite_schema", code, error);
    if (code != SQLITE_OK) return classify(code, "schema", error);
    if (!objects.empty()) {
        const std::string columns = allRows(db, "SELECT name FROM pragma_table_info('kv')", code, error);
        if (code != SQLITE_OK) return classify(code, "schema", error);
        if (columns != "key; value") {
            error = columns.empty() ? "it has no kv table" : "its kv table has the columns " + columns;
            closeDb();
            return OpenResult::Foreign;
        }
    } else if ((code = sqlite3_exec(
                    db, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                    nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return classify(code, "create table", error);
    }

    const std::string mode = allRows(db, "PRAGMA journal_mode=WAL", code, error);
    if (code != SQLITE_OK) return classify(code, "journal mode", error);
    if (mode != "wal") {
        error = "journal mode stays " + mode;
        closeDb();
        return OpenResult::Unavailable;
    }
    if ((code = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return classify(code, "synchronous", error);
    if (!prepareStatements(error)) return classify(sqlite3_extended_errcode(db), "prepare", error);
    return OpenResult::Ok;
}

bool SqliteKeyValueStore::prepareStatements(std::string& error) {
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
    for (const auto& s : statements) {
        if (sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

void SqliteKeyValueStore::openMemory(bool copy, std::string& copyError) {
    // The file is read through its own connection when one is open (its latest state, WAL included);
    // otherwise it is opened read-only, and as immutable when even its journal files cannot be made.
    sqlite3* source = db;
    db = nullptr;
    for (sqlite3_stmt** stmt : {&selectStmt, &upsertStmt, &deleteStmt, &deleteAllStmt}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    persistent = false;
    sqlite3* memory = nullptr;
    if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        copyError = "no memory";
        sqlite3_close_v2(memory);
        sqlite3_close_v2(source);
        return;
    }
    sqlite3_extended_result_codes(memory, 1);
    bool copied = false;
    auto copyFrom = [&](sqlite3* from) {
        if (!memory) return false;
        sqlite3_backup* backup = sqlite3_backup_init(memory, "main", from, "main");
        if (!backup) {
            copyError = sqlite3_errmsg(memory);
            return false;
        }
        const int code = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (code == SQLITE_DONE) {
            int check = SQLITE_OK;
            std::string error;
            const std::string sound = allRows(memory, "PRAGMA integrity_check", check, error, 1);
            const std::string columns =
                check == SQLITE_OK ? allRows(memory, "SELECT name FROM pragma_table_info('kv')", check, error)
                                   : "";
            if (sound == "ok" && columns == "key; value") {
                if (canWrite(memory)) return true;
                if (sqlite3* fresh = rowsToFreshMemory(memory, copyError)) {
                    sqlite3_close_v2(memory);
                    memory = fresh;
                    sqlite3_extended_result_codes(memory, 1);
                    return true;
                }
            } else {
                copyError = check != SQLITE_OK ? error
                            : sound != "ok"    ? "integrity check: " + sound
                                               : "no kv table";
            }
        } else {
            copyError = sqlite3_errstr(code);
        }
        // A copy that failed, half-way or into a schema nothing can read, must not serve the run: the
        // run starts from a fresh memory store instead.
        sqlite3_close_v2(memory);
        memory = nullptr;
        if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
            SQLITE_OK)
            sqlite3_extended_result_codes(memory, 1);
        return false;
    };
    if (copy && source) copied = copyFrom(source);
    sqlite3_close_v2(source);
    for (const char* query : {"mode=ro", "mode=ro&immutable=1"}) {
        if (!copy || copied) break;
        sqlite3* reader = nullptr;
        if (sqlite3_open_v2(fileUri(file.string(), query).c_str(), &reader,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
            copied = copyFrom(reader);
        else
            copyError = sqlite3_errmsg(reader);
        sqlite3_close_v2(reader);
    }
    if (copied) copyError.clear();
    db = memory;
    if (!db) {
        Log::Error("In-memory store failed too: no memory");
        return;
    }
    std::string error;
    if (sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT "
                     "ROWID",
                     nullptr, nullptr, nullptr) != SQLITE_OK ||
        !prepareStatements(error))
        Log::Error("In-memory store failed too: " + std::string(sqlite3_errmsg(db)));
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
    std::error_code ec;
    const std::string base = file.string() + ".unusable-" + timestamp();
    fs::path target = base;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        error = "cannot look for a free name: " + ec.message();
        return false;
    }
    if (std::rename(file.c_str(), target.c_str()) != 0) {
        error = std::string("rename: ") + std::strerror(errno);
        return false;
    }
    // The journal files belong to the damaged file: they go with it, keeping SQLite's naming so the
    // pair can still be opened for inspection.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path side = file.string() + suffix;
        if (fs::exists(fs::symlink_status(side, ec)))
            std::rename(side.c_str(), (target.string() + suffix).c_str());
    }
    setAside = target;
    return true;
}

std::string SqliteKeyValueStore::IntegrityCheck() {
    if (!db) return "not open";
    int code = SQLITE_OK;
    std::string error;
    std::string result = allRows(db, "PRAGMA integrity_check", code, error);
    return code == SQLITE_OK ? result : error;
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

void SqliteKeyValueStore::write(sqlite3_stmt* SqliteKeyValueStore::*which, const std::string& key,
                                const std::function<void(sqlite3_stmt*)>& bind, const char* what) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_stmt* stmt = this->*which;
        if (!stmt) return;
        bind(stmt);
        const int code = sqlite3_step(stmt);
        std::string message = code == SQLITE_DONE ? "" : sqlite3_errmsg(db);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (code == SQLITE_DONE) return;
        const int primary = code & 0xff;
        const bool fileGone = persistent && (primary == SQLITE_FULL || primary == SQLITE_IOERR ||
                                             primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN);
        if (!fileGone) {
            Log::Error(std::string("Store ") + what + " failed for key: " + key + " (" + message + ")");
            return;
        }
        // The disk filled up (or went away) under a running game: the run goes on from memory with
        // everything written so far, and the one line below is all the player's log sees of it.
        std::string copyError;
        openMemory(true, copyError);
        Log::Error("Store file " + file.string() + " cannot be written any more (" + message + ")" +
                   (copyError.empty() ? "" : "; its values cannot be read either (" + copyError + ")") +
                   NOT_KEPT);
    }
}

// Each write is one autocommit statement: its own transaction, synced to the WAL before it returns.
void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    write(
        &SqliteKeyValueStore::upsertStmt, key,
        [&](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        },
        "write");
}

void SqliteKeyValueStore::SetInt(const std::string& key, int32_t value) {
    write(
        &SqliteKeyValueStore::upsertStmt, key,
        [&](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 2, value);
        },
        "write");
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    write(
        &SqliteKeyValueStore::deleteStmt, key,
        [&](sqlite3_stmt* s) {
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        },
        "delete");
}

void SqliteKeyValueStore::DeleteAll() {
    write(
        &SqliteKeyValueStore::deleteAllStmt, "*", [](sqlite3_stmt*) {}, "delete");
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
