#pragma once
// The game's persistent store on a desktop: one SQLite file in the user's data folder.
// WAL with synchronous=FULL and one transaction per write, so a write that returned survives a crash
// of the process or of the machine. Only a file that is shown to be damaged is moved aside (under a
// timestamped name) for a fresh one; a file that is sound but cannot be written now (full disk,
// read-only folder, locked) or belongs to another program is left exactly as it is, and the run goes
// on from memory. Nothing is ever overwritten without a trace, and nothing throws.
#include <filesystem>
#include <functional>

#include "engine/platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hm {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "settings.db";
    // UserFolders::Data() / FILE_NAME.
    static std::filesystem::path DefaultPath();

    // Opens or creates the store at `file`, creating its folder (0700) when missing. A corrupt file
    // (or a folder or an unreadable file in its place) is set aside and a fresh one is made. When the
    // store cannot be kept on disk the store lives in memory for this run and says so in one error
    // line: a sound file that cannot be written (read-only, full disk, I/O error) lends its contents
    // to the run; a locked file, another program's database or an unreachable folder gives an empty
    // store. A write that fails later (the disk filled up) turns the store into such a memory store,
    // with the values written so far, and says so once.
    explicit SqliteKeyValueStore(std::filesystem::path file);
    // A store in memory on the bytes of a store file, checked as a file is when it opens (SQLite's
    // integrity check, a kv table of ours): a sound store of ours lends its values; anything else
    // is one error line naming `name` and an empty store. Nothing is read from or written to disk.
    SqliteKeyValueStore(const std::string& image, const std::string& name);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool HasKey(const std::string& key) override;
    // A value of the other type reads as absent, as does an integer outside 32 bits.
    std::optional<std::string> GetString(const std::string& key) override;
    std::optional<int32_t> GetInt(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int32_t value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() override;

    // False when writes do not reach a file (see the constructor).
    bool IsPersistent() const { return persistent; }
    const std::filesystem::path& FilePath() const { return file; }
    // Where an unusable file found at opening was moved; empty when none was.
    const std::filesystem::path& SetAsidePath() const { return setAside; }
    // SQLite's own consistency check of the open file: "ok" when sound.
    std::string IntegrityCheck();

private:
    // Why a file could not serve as the store; decides whether it is moved aside or left alone.
    enum class OpenResult { Ok, Damaged, Busy, ReadOnly, Unavailable, Foreign, NoAccess };
    void open();
    OpenResult openFile(std::string& error);
    OpenResult openImage(const std::string& image, std::string& error);
    // Whether the open database is sound and ours (adding our table to an empty one): the checks
    // before anything is written, shared by a file and an image.
    OpenResult checkContents(std::string& error);
    OpenResult classify(int code, const std::string& step, std::string& error);
    // Ends with a memory store; `copy` gives it the contents of the file when they can be read.
    void openMemory(bool copy, std::string& copyError);
    bool prepareStatements(std::string& error);
    void closeDb();
    bool moveAside(std::string& error);
    void write(sqlite3_stmt* SqliteKeyValueStore::*which, const std::string& key,
               const std::function<void(sqlite3_stmt*)>& bind, const char* what);
    sqlite3_stmt* lookup(const std::string& key);

    std::filesystem::path file;
    std::filesystem::path setAside;
    bool persistent = false;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectStmt = nullptr;
    sqlite3_stmt* upsertStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* deleteAllStmt = nullptr;
};

}  // namespace hm
