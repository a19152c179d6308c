#pragma once
// The game's persistent store on a desktop: one SQLite file in the user's data folder.
// WAL with synchronous=FULL and one transaction per write, so a write that returned survives a crash
// of the process or of the machine. A file that cannot be used is moved aside under a timestamped
// name and the store starts empty; nothing is ever overwritten without a trace, and nothing throws.
#include <filesystem>

#include "engine/platform/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hm {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "settings.db";
    // UserFolders::Data() / FILE_NAME.
    static std::filesystem::path DefaultPath();

    // Opens or creates the store at `file`, creating its folder (0700) when missing. When the file is
    // corrupt or cannot be opened it is set aside and a fresh one is made; when even that fails (or
    // another process holds the file locked) the store lives in memory for this run. A sound file
    // that cannot be written is left alone and its contents are copied into memory for the run.
    explicit SqliteKeyValueStore(std::filesystem::path file);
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
    enum class OpenResult { Ok, BadFile, Busy, ReadOnly, NoFolder };
    // `copyFrom` (in-memory stores only): a store file whose contents the memory store starts with.
    OpenResult openAt(const std::string& where, std::string& error, const std::string& copyFrom = {});
    void closeDb();
    bool moveAside(std::string& error);
    bool finishWrite(sqlite3_stmt* stmt, const std::string& key, const char* what);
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
