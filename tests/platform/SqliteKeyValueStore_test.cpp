#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <fstream>
#include <memory>

#include "TempFolder.h"
#include "core/Log.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "platform/UserFolders.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

namespace hm {
namespace {

using test::TempFolder;

// [SECTION] Semantics shared by every store

struct StoreFactory {
    const char* Name;
    std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path&)> Make;
};

void PrintTo(const StoreFactory& f, std::ostream* os) {
    *os << f.Name;
}

class KeyValueStoreSemantics : public ::testing::TestWithParam<StoreFactory> {
protected:
    std::unique_ptr<KeyValueStore> Make() { return GetParam().Make(folder / "s.db"); }
    TempFolder folder;
};

TEST_P(KeyValueStoreSemantics, TextAndIntRoundTripWithPresence) {
    auto store = Make();
    const std::string withNul("a\0b", 3);
    const struct {
        std::string key;
        std::string value;
    } texts[] = {{"LANGUAGE", "JAPANESE"},
                 {"PLAYER1_NAME", "はなこ"},
                 {"EMPTY", ""},
                 {"NUL", withNul},
                 {"", "empty key"}};
    const struct {
        std::string key;
        int32_t value;
    } ints[] = {{"ZERO", 0}, {"NEG", -1}, {"MIN", INT32_MIN}, {"MAX", INT32_MAX}, {"PLAYER1_九", 99}};
    for (const auto& t : texts) store->SetString(t.key, t.value);
    for (const auto& i : ints) store->SetInt(i.key, i.value);
    for (const auto& t : texts) {
        EXPECT_TRUE(store->HasKey(t.key)) << t.key;
        EXPECT_EQ(store->GetString(t.key), t.value) << t.key;
        EXPECT_EQ(store->GetInt(t.key), std::nullopt) << "a text is not an int: " << t.key;
    }
    for (const auto& i : ints) {
        EXPECT_TRUE(store->HasKey(i.key)) << i.key;
        EXPECT_EQ(store->GetInt(i.key), i.value) << i.key;
        EXPECT_EQ(store->GetString(i.key), std::nullopt) << "an int is not a text: " << i.key;
    }
    EXPECT_FALSE(store->HasKey("ABSENT"));
    EXPECT_EQ(store->GetString("ABSENT"), std::nullopt);
    EXPECT_EQ(store->GetInt("ABSENT"), std::nullopt);
    EXPECT_FALSE(store->HasKey("language")) << "keys are case-sensitive";
}

TEST_P(KeyValueStoreSemantics, OverwriteDeleteAndDeleteAll) {
    auto store = Make();
    store->SetInt("COUNTER", 1);
    store->SetInt("COUNTER", 2);
    EXPECT_EQ(store->GetInt("COUNTER"), 2);
    store->SetString("SOUND", "ON");
    store->SetString("SOUND", "OFF");
    EXPECT_EQ(store->GetString("SOUND"), "OFF");
    store->SetString("COUNTER", "now text");
    EXPECT_EQ(store->GetString("COUNTER"), "now text");
    EXPECT_EQ(store->GetInt("COUNTER"), std::nullopt);

    store->DeleteKey("SOUND");
    EXPECT_FALSE(store->HasKey("SOUND"));
    EXPECT_TRUE(store->HasKey("COUNTER"));
    store->DeleteKey("NEVER_WRITTEN");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("COUNTER"));
    store->SetInt("AFTER", 5);
    EXPECT_EQ(store->GetInt("AFTER"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, KeyValueStoreSemantics,
    ::testing::Values(StoreFactory{"Memory",
                                   [](const std::filesystem::path&) -> std::unique_ptr<KeyValueStore> {
                                       return std::make_unique<MemoryKeyValueStore>();
                                   }},
                      StoreFactory{"Sqlite",
                                   [](const std::filesystem::path& p) -> std::unique_ptr<KeyValueStore> {
                                       return std::make_unique<SqliteKeyValueStore>(p);
                                   }}),
    [](const auto& info) { return std::string(info.param.Name); });

// [SECTION] The file

TEST(SqliteKeyValueStore, ValuesSurviveReopeningAndFileUsesWal) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    {
        LogCapture log;
        SqliteKeyValueStore store(path);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(log.Errors().empty());
        store.SetString("LANGUAGE", "ENGLISH");
        store.SetInt("APP_START_COUNTER", 3);
        store.SetInt("GONE", 1);
        store.DeleteKey("GONE");
        EXPECT_TRUE(std::filesystem::exists(path.string() + "-wal"));
    }
    SqliteKeyValueStore again(path);
    EXPECT_EQ(again.GetString("LANGUAGE"), "ENGLISH");
    EXPECT_EQ(again.GetInt("APP_START_COUNTER"), 3);
    EXPECT_FALSE(again.HasKey("GONE"));
    EXPECT_EQ(again.IntegrityCheck(), "ok");
}

TEST(SqliteKeyValueStore, IntegerOutside32BitsReadsAsAbsent) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    { SqliteKeyValueStore store(path); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO kv VALUES ('BIG', 4294967296)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    SqliteKeyValueStore store(path);
    EXPECT_TRUE(store.HasKey("BIG"));
    EXPECT_EQ(store.GetInt("BIG"), std::nullopt);
}

void writeBytes(const std::filesystem::path& p, const std::string& bytes, std::streamoff at = 0) {
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    if (!f) f.open(p, std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readAll(const std::filesystem::path& p) {
    if (std::filesystem::is_directory(p)) return "(a folder)";
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void execSql(const std::filesystem::path& p, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct BadFile {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;
};

void PrintTo(const BadFile& f, std::ostream* os) {
    *os << f.Name;
}

class SqliteBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(SqliteBadFile, IsMovedAsideAndAnEmptyStoreStarts) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    GetParam().Make(path);
    const std::string before = readAll(path);

    LogCapture log;
    {
        SqliteKeyValueStore store(path);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("LANGUAGE"));
        ASSERT_FALSE(store.SetAsidePath().empty());
        EXPECT_EQ(store.SetAsidePath().parent_path(), folder.Path());
        EXPECT_EQ(store.SetAsidePath().filename().string().rfind("settings.db.unusable-", 0), 0u);
        EXPECT_TRUE(readAll(store.SetAsidePath()) == before) << "the old file must be kept as it was";
        ASSERT_EQ(log.CountErrorsStartingWith("Store file " + path.string() + " was unusable"), 1);
        store.SetString("LANGUAGE", "JAPANESE");
    }
    SqliteKeyValueStore again(path);
    EXPECT_EQ(again.GetString("LANGUAGE"), "JAPANESE");
    EXPECT_TRUE(again.SetAsidePath().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteBadFile,
    ::testing::Values(BadFile{"NotADatabase",
                              [](const auto& p) {
                                  writeBytes(p, "these are not the bytes of a database\n");
                              }},
                      BadFile{"DamagedPages",
                              [](const auto& p) {
                                  {
                                      SqliteKeyValueStore store(p);
                                      for (int i = 0; i < 400; ++i)
                                          store.SetString("KEY" + std::to_string(i), std::string(50, 'x'));
                                  }
                                  // Page 2 onwards hold the table's b-tree; scribble over them, keep the
                                  // header.
                                  writeBytes(p, std::string(8192, '\x5a'), 4096);
                              }},
                      BadFile{"ForeignTable", [](const auto& p) { execSql(p, "CREATE TABLE kv (a, b, c)"); }},
                      BadFile{"Folder", [](const auto& p) { std::filesystem::create_directory(p); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SqliteKeyValueStore, TwoBadFilesInOneSecondGetTwoNames) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    std::filesystem::path first, second;
    LogCapture log;
    writeBytes(path, "garbage one");
    first = SqliteKeyValueStore(path).SetAsidePath();
    std::filesystem::remove(path);
    writeBytes(path, "garbage two");
    second = SqliteKeyValueStore(path).SetAsidePath();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(readAll(first), "garbage one");
    EXPECT_EQ(readAll(second), "garbage two");
}

TEST(SqliteKeyValueStore, FileLockedByAnotherProcessIsLeftAloneAndRunStaysInMemory) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder,
                           "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                           "INSERT INTO kv VALUES ('KEEP', 'me'); BEGIN EXCLUSIVE;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    LogCapture log;
    {
        SqliteKeyValueStore store(path);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(store.SetAsidePath().empty());
        EXPECT_EQ(log.CountErrorsStartingWith("Store file " + path.string() + " is in use"), 1);
        store.SetInt("RUN_ONLY", 1);
        EXPECT_EQ(store.GetInt("RUN_ONLY"), 1) << "the run goes on with an in-memory store";
    }
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    SqliteKeyValueStore store(path);
    EXPECT_EQ(store.GetString("KEEP"), "me");
    EXPECT_FALSE(store.HasKey("RUN_ONLY"));
}

// Root may write any file, so the file is made immutable instead of read-only when tests run as root.
bool makeUnwritable(const std::filesystem::path& p) {
    if (geteuid() != 0) return chmod(p.c_str(), 0400) == 0;
    return std::system(("chattr +i '" + p.string() + "' 2>/dev/null").c_str()) == 0;
}

void makeWritable(const std::filesystem::path& p) {
    if (geteuid() == 0) std::system(("chattr -i '" + p.string() + "' 2>/dev/null").c_str());
    chmod(p.c_str(), 0600);
}

TEST(SqliteKeyValueStore, ReadOnlyFileIsLeftAloneAndItsValuesServeTheRun) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    {
        SqliteKeyValueStore store(path);
        store.SetString("LANGUAGE", "JAPANESE");
        store.SetInt("APP_START_COUNTER", 4);
    }
    const std::string before = readAll(path);
    if (!makeUnwritable(path)) GTEST_SKIP() << "this file system cannot make the file unwritable";
    {
        LogCapture log;
        SqliteKeyValueStore store(path);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(store.SetAsidePath().empty());
        EXPECT_EQ(log.CountErrorsStartingWith("Store file " + path.string() + " is read-only"), 1);
        EXPECT_EQ(store.GetString("LANGUAGE"), "JAPANESE");
        store.SetInt("APP_START_COUNTER", 5);
        EXPECT_EQ(store.GetInt("APP_START_COUNTER"), 5);
    }
    makeWritable(path);
    EXPECT_TRUE(readAll(path) == before);
    SqliteKeyValueStore again(path);
    EXPECT_EQ(again.GetInt("APP_START_COUNTER"), 4);
}

TEST(SqliteKeyValueStore, UnusableFolderFallsBackToMemory) {
    TempFolder folder;
    writeBytes(folder / "blocker", "a file where the folder should be");
    LogCapture log;
    SqliteKeyValueStore store(folder / "blocker" / "settings.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_GE(log.CountErrorsStartingWith("Store file"), 1);
    store.SetString("LANGUAGE", "ENGLISH");
    EXPECT_EQ(store.GetString("LANGUAGE"), "ENGLISH");
    EXPECT_EQ(readAll(folder / "blocker"), "a file where the folder should be");
}

// [SECTION] Where the file lives

class ScopedEnv final {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
};

mode_t modeOf(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
}

TEST(SqliteKeyValueStore, DefaultPathFollowsXdgAndFoldersArePrivate) {
    TempFolder folder;
    {
        ScopedEnv xdg("XDG_DATA_HOME", (folder / "xdg" / "data").c_str());
        EXPECT_EQ(SqliteKeyValueStore::DefaultPath(), folder / "xdg" / "data" / "hatchmath" / "settings.db");
        SqliteKeyValueStore store(SqliteKeyValueStore::DefaultPath());
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("APP_START_COUNTER", 1);
        EXPECT_EQ(modeOf(folder / "xdg"), 0700u);
        EXPECT_EQ(modeOf(folder / "xdg" / "data" / "hatchmath"), 0700u);
        EXPECT_EQ(modeOf(store.FilePath()), 0600u);
        EXPECT_EQ(modeOf(store.FilePath().string() + "-wal"), 0600u);
    }
    ScopedEnv home("HOME", folder.Path().c_str());
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        ScopedEnv env("XDG_DATA_HOME", xdg);
        EXPECT_EQ(SqliteKeyValueStore::DefaultPath(),
                  folder / ".local" / "share" / "hatchmath" / "settings.db")
            << (xdg ? xdg : "(unset)");
    }
}

TEST(UserFolders, ExistingFolderKeepsItsModeAndFileInTheWayFails) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "shared");
    chmod((folder / "shared").c_str(), 0755);
    std::string error;
    EXPECT_TRUE(UserFolders::EnsurePrivate(folder / "shared" / "mine", error)) << error;
    EXPECT_EQ(modeOf(folder / "shared"), 0755u);
    EXPECT_EQ(modeOf(folder / "shared" / "mine"), 0700u);
    writeBytes(folder / "file", "x");
    EXPECT_FALSE(UserFolders::EnsurePrivate(folder / "file" / "sub", error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace hm
