/*
 * Checks the SQLite key-value store from plain reads and writes down to files it cannot use. The
 * first part puts the memory and SQLite stores through the same tests. The rest prepares a file or
 * folder in some state, opens a store on it, and looks at three things: whether the store is
 * persistent, what it logged, and whether the old bytes are still there. A damaged file is moved
 * aside and replaced, while one that is locked, read-only, foreign or on a full disk stays where
 * it is and the run goes on from memory. Cases that need fewer rights or a size limit run in a
 * forked child, which reports back as text.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <memory>
#include <set>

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
    // Gets the path of the database file. The memory store ignores it, so both kinds can be made
    // by the same call.
    std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path&)> Make;
};

// GoogleTest finds this through the argument's namespace and uses it to show the parameter.
// Without it the struct would be printed as raw bytes.
void PrintTo(const StoreFactory& f, std::ostream* os) {
    *os << f.Name;
}

class KeyValueStoreSemantics : public ::testing::TestWithParam<StoreFactory> {
protected:
    // The folder is a fixture member, so it outlives the store a test body holds, and the database
    // is closed before its folder goes.
    std::unique_ptr<KeyValueStore> Make() { return GetParam().Make(folder / "s.db"); }
    TempFolder folder;
};

TEST_P(KeyValueStoreSemantics, TextAndIntRoundTripWithPresence) {
    auto store = Make();
    // The length 3 is needed: built from the literal alone, the string would stop at the zero byte
    // and hold just "a".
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
    // All writes come before the first read, so a write that spoils another key's value is caught
    // too.
    for (const auto& t : texts) store->SetString(t.key, t.value);
    for (const auto& i : ints) store->SetInt(i.key, i.value);
    for (const auto& t : texts) {
        EXPECT_TRUE(store->HasKey(t.key)) << t.key;
        EXPECT_EQ(store->GetString(t.key), t.value) << t.key;
        // A value keeps the type it was written with. Asking for the other type gives nullopt,
        // though HasKey is true, and nothing is converted.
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
    // A key holds one value of one type: writing text over the int 2 must remove the int, not
    // leave it beside the text.
    store->SetString("COUNTER", "now text");
    EXPECT_EQ(store->GetString("COUNTER"), "now text");
    EXPECT_EQ(store->GetInt("COUNTER"), std::nullopt);

    store->DeleteKey("SOUND");
    EXPECT_FALSE(store->HasKey("SOUND"));
    EXPECT_TRUE(store->HasKey("COUNTER"));
    // Deleting a key that does not exist is allowed and changes nothing.
    store->DeleteKey("NEVER_WRITTEN");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("COUNTER"));
    store->SetInt("AFTER", 5);
    EXPECT_EQ(store->GetInt("AFTER"), 5);
}

// Each TEST_P above runs once per factory. Name becomes the end of the test's name, so it must be
// unique and made of letters, digits or underscores.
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
        // This has to be checked while the store is open, because SQLite normally deletes the WAL
        // file when the last connection closes.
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
    // Written with plain SQL because SetInt takes no more than 32 bits. 4294967296 is 2 to the
    // power of 32, whose low 32 bits are all zero, so a reader that just cut the number down would
    // return 0 instead of nullopt.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO kv VALUES ('BIG', 4294967296)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    SqliteKeyValueStore store(path);
    EXPECT_TRUE(store.HasKey("BIG"));
    EXPECT_EQ(store.GetInt("BIG"), std::nullopt);
}

// Opening for both reading and writing keeps the existing content, so only the bytes from `at`
// onwards are replaced. That mode fails when the file does not exist, and the second open then
// creates it.
void writeBytes(const std::filesystem::path& p, const std::string& bytes, std::streamoff at = 0) {
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    if (!f) f.open(p, std::ios::out | std::ios::binary);
    f.seekp(at);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder gives a fixed text, so the Folder case can compare before and after the move in the
// same way as real files.
std::string readAll(const std::filesystem::path& p) {
    if (std::filesystem::is_directory(p)) return "(a folder)";
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The ASSERT macros need a function returning void, and a failure leaves only this helper: the
// calling test is marked as failed but goes on.
void execSql(const std::filesystem::path& p, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct BadFile {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;
    const char* Reason = "";  // a part of SQLite's own words the log line must carry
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

    // Capturing starts after Make, which may open stores of its own, so the lines counted below
    // come from the store under test.
    LogCapture log;
    {
        SqliteKeyValueStore store(path);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("LANGUAGE"));
        // An ASSERT, since the next checks take this path apart and read the file behind it.
        ASSERT_FALSE(store.SetAsidePath().empty());
        EXPECT_EQ(store.SetAsidePath().parent_path(), folder.Path());
        // Searching backwards from position 0 can match only at the very start, so the result 0
        // means the name begins with this text.
        EXPECT_EQ(store.SetAsidePath().filename().string().rfind("settings.db.unusable-", 0), 0u);
        // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
        EXPECT_TRUE(readAll(store.SetAsidePath()) == before) << "the old file must be kept as it was";
        ASSERT_EQ(log.CountErrorsStartingWith("Store file " + path.string() + " was unusable"), 1);
        // "not an error" is SQLite's text for SQLITE_OK. It would turn up if the message were
        // fetched after a later call had already replaced the real failure.
        EXPECT_EQ(log.Errors()[0].find("not an error"), std::string::npos)
            << "the reason must be SQLite's own: " << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(GetParam().Reason), std::string::npos) << log.Errors()[0];
        store.SetString("LANGUAGE", "JAPANESE");
    }
    // A second opening shows that the replacement is a sound file: it kept the new value and is
    // not moved aside in its turn.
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
                                      // 400 values of 50 bytes make at least 20000 bytes, more
                                      // than the 4096 skipped plus the 8192 overwritten below, so
                                      // the damage falls inside the file. The inner block closes
                                      // the store first, which brings the WAL's content into the
                                      // main file.
                                      SqliteKeyValueStore store(p);
                                      for (int i = 0; i < 400; ++i)
                                          store.SetString("KEY" + std::to_string(i), std::string(50, 'x'));
                                  }
                                  // Page 2 onwards hold the table's b-tree; scribble over them, keep the
                                  // header.
                                  writeBytes(p, std::string(8192, '\x5a'), 4096);
                              }},
                      BadFile{"KeysOutOfOrder",
                              [](const auto& p) {
                                  {
                                      // Counting from 100 gives every key six characters, so one
                                      // key can be swapped for another without moving any byte
                                      // around it.
                                      SqliteKeyValueStore store(p);
                                      for (int i = 100; i < 400; ++i)
                                          store.SetString("KEY" + std::to_string(i), std::string(50, 'x'));
                                  }
                                  // Every page still reads; only the check sees that one key is wrong.
                                  const std::string bytes = readAll(p);
                                  // KEY150 becomes KEY999 in place and now stands between KEY149
                                  // and KEY151. The lengths still fit, but the order of the
                                  // primary key is broken.
                                  writeBytes(p, "KEY999", static_cast<std::streamoff>(bytes.find("KEY150")));
                              },
                              "integrity check: row not in PRIMARY KEY order"},
                      BadFile{"Folder", [](const auto& p) { std::filesystem::create_directory(p); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SqliteKeyValueStore, TwoBadFilesInOneSecondGetTwoNames) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    std::filesystem::path first, second;
    LogCapture log;
    writeBytes(path, "garbage one");
    // The store is a temporary that closes at the end of this statement, after its path has been
    // copied, so the file can be removed on the next line.
    first = SqliteKeyValueStore(path).SetAsidePath();
    // A fresh database now lies at this path. writeBytes would replace only its first 11 bytes,
    // and the file set aside would then not read back as exactly "garbage two".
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
    // A second connection in this process plays the other program, since SQLite locks connections
    // against each other even within one process. The new file is still in rollback-journal mode,
    // where BEGIN EXCLUSIVE shuts out readers too; in WAL mode they would get in.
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
    // With the lock gone the same file opens normally. It still has KEEP, and what the earlier run
    // wrote to memory was not carried over to it.
    SqliteKeyValueStore store(path);
    EXPECT_EQ(store.GetString("KEEP"), "me");
    EXPECT_FALSE(store.HasKey("RUN_ONLY"));
}

// Root may write any file, so the file is made immutable instead of read-only when tests run as root.
bool makeUnwritable(const std::filesystem::path& p) {
    if (geteuid() != 0) return chmod(p.c_str(), 0400) == 0;
    // Not every file system supports the immutable flag, so the command's exit status is the
    // answer, and false makes the test skip.
    return std::system(("chattr +i '" + p.string() + "' 2>/dev/null").c_str()) == 0;
}

void makeWritable(const std::filesystem::path& p) {
    // The flag goes first, because an immutable file refuses a change of mode, even from root.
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
    // Read after the store has closed, when the WAL's content is in the main file, so these bytes
    // are the complete saved state.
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
    // The checks above are EXPECTs, so this line is reached even when one fails. An immutable file
    // could not be deleted along with its folder.
    makeWritable(path);
    EXPECT_TRUE(readAll(path) == before);
    SqliteKeyValueStore again(path);
    // The 5 written during the read-only run lived in memory alone, so the file still gives 4.
    EXPECT_EQ(again.GetInt("APP_START_COUNTER"), 4);
}

// A header that asks for a newer writer (write version above 2) opens read-only, and a page copy of
// it into memory is read-only too: the run must still keep what it writes until it ends.
TEST(SqliteKeyValueStore, FileForANewerWriterLendsItsValuesAndTheRunKeepsItsWrites) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    {
        SqliteKeyValueStore store(path);
        store.SetString("LANGUAGE", "JAPANESE");
        store.SetInt("APP_START_COUNTER", 4);
    }
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(18);  // the write version; the read version beside it stays one this SQLite reads
        f.put(static_cast<char>(32));
    }
    const std::string before = readAll(path);
    {
        LogCapture log;
        SqliteKeyValueStore store(path);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(store.SetAsidePath().empty());
        EXPECT_EQ(log.CountErrorsStartingWith("Store file " + path.string() + " is read-only"), 1);
        EXPECT_EQ(store.GetString("LANGUAGE"), "JAPANESE");
        // Both kinds of write are tried: replacing a value that came from the file, and below it
        // adding a key the file never had.
        store.SetInt("APP_START_COUNTER", 5);
        EXPECT_EQ(store.GetInt("APP_START_COUNTER"), 5);
        store.SetString("PLAYER", "P_PLAYER_2");
        EXPECT_EQ(store.GetString("PLAYER"), "P_PLAYER_2");
    }
    EXPECT_TRUE(readAll(path) == before);
}

TEST(SqliteKeyValueStore, UnusableFolderFallsBackToMemory) {
    TempFolder folder;
    writeBytes(folder / "blocker", "a file where the folder should be");
    LogCapture log;
    // The parent of this path is an ordinary file, so the folder can neither be found nor created.
    SqliteKeyValueStore store(folder / "blocker" / "settings.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_GE(log.CountErrorsStartingWith("Store file"), 1);
    store.SetString("LANGUAGE", "ENGLISH");
    EXPECT_EQ(store.GetString("LANGUAGE"), "ENGLISH");
    EXPECT_EQ(readAll(folder / "blocker"), "a file where the folder should be");
}

// [SECTION] Files that are not ours to move

// Runs `body` in a forked child and gives what it returned: "" when every check in it held. With
// `unprivileged` a root test drops to nobody first, since root passes every permission check.
std::string inChild(const std::function<std::string()>& body, bool unprivileged = false) {
    // The pipe carries the result back, because a failed EXPECT in the child would be recorded
    // only in the child's copy of the test program.
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        close(fds[0]);
        std::string result;
        // The order matters: groups, then group id, then user id. Once setuid has given up root,
        // the other two calls would be refused.
        if (unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            result = "cannot drop to nobody";
        if (result.empty()) {
            // An exception that left this function would carry the child on into the parent's test
            // code, so it is turned into a failure text.
            try {
                result = body();
            } catch (const std::exception& e) {
                result = std::string("threw: ") + e.what();
            }
        }
        if (write(fds[1], result.data(), result.size()) < 0) _exit(2);
        // _exit skips the exit handlers and the flushing of output buffers copied from the parent,
        // which would otherwise be printed twice.
        _exit(0);
    }
    // The parent has to close its own writing end, or the read loop below would never see the end
    // of the data.
    close(fds[1]);
    std::string result;
    char buf[512];
    // Read to the end before waiting: a child with more text than the pipe can hold blocks in
    // write, and waiting for it first would leave both stuck.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) result.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that crashed may have sent nothing, which would look like success, so its exit
    // status is checked as well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child ended with status " + std::to_string(status) + " " + result;
    return result;
}

// Gives the tree to nobody, so an unprivileged child meets it as its owner would.
void giveToNobody(const std::filesystem::path& root) {
    // Without root the child runs as the same user who made the files, so there is nothing to hand
    // over.
    if (geteuid() != 0) return;
    // The child must be able to pass through the parent folder. Otherwise it would fail there,
    // whatever mode the test gives the tree itself.
    chmod(root.parent_path().c_str(), 0755);
    chown(root.c_str(), 65534, 65534);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        chown(entry.path().c_str(), 65534, 65534);
}

// A set, because a directory is listed in no particular order and callers compare whole listings.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// What the child checks of a store that must run from memory and say so in exactly one line.
std::string checkMemoryStore(SqliteKeyValueStore& store, const LogCapture& log, const std::string& line,
                             std::optional<std::string> language) {
    // Failures are gathered as text, not reported with EXPECT, so the same checks work in a forked
    // child and in the test process. An empty result means that all of them held.
    std::string failures;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) failures += what + "; ";
    };
    expect(!store.IsPersistent(), "persistent");
    expect(store.SetAsidePath().empty(), "moved aside to " + store.SetAsidePath().string());
    expect(log.Errors().size() == 1, "error lines: " + std::to_string(log.Errors().size()));
    expect(log.CountErrorsStartingWith(line) == 1, "no line starting '" + line + "'");
    expect(log.Errors().empty() || log.Errors()[0].find("will not be kept") != std::string::npos,
           "the line does not say progress is lost");
    // With nullopt as `language` the key must be absent, which shows that nothing was taken from
    // the file.
    expect(store.GetString("LANGUAGE") == language,
           "LANGUAGE is " + store.GetString("LANGUAGE").value_or("absent"));
    store.SetInt("RUN_ONLY", 7);
    expect(store.GetInt("RUN_ONLY") == 7, "the run cannot write to memory");
    // Counted again after the write: the notice given at opening must stay the only one.
    expect(log.Errors().size() == 1, "later writes log again");
    if (!failures.empty())
        for (const auto& e : log.Errors()) failures += "[" + e + "] ";
    return failures;
}

struct FolderCase {
    const char* Name;
    // The mode is set on the folder; the file inside keeps its own.
    mode_t Mode;
    const char* Line;  // after "Store file <path>"
    // True when the file can still be read, so its LANGUAGE must be found during the run.
    bool ValuesServeTheRun;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.Name;
}

class SqliteFolderWithoutPermission : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SqliteFolderWithoutPermission, FileIsLeftAloneAndTheRunGoesOnFromMemory) {
    TempFolder folder;
    const auto home = folder / "home";
    const auto path = home / "settings.db";
    { SqliteKeyValueStore(path).SetString("LANGUAGE", "JAPANESE"); }
    // Names and bytes are recorded before the mode changes, since a folder with mode 0000 can no
    // longer be listed by an ordinary user.
    const std::set<std::string> before = namesIn(home);
    const std::string bytes = readAll(path);
    giveToNobody(home);
    chmod(home.c_str(), GetParam().Mode);

    const std::string failures = inChild(
        [&] {
            LogCapture log;
            SqliteKeyValueStore store(path);
            return checkMemoryStore(
                store, log, "Store file " + path.string() + GetParam().Line,
                GetParam().ValuesServeTheRun ? std::optional<std::string>("JAPANESE") : std::nullopt);
        },
        true);
    // Access comes back before the checks, which have to list the folder and read the file again.
    chmod(home.c_str(), 0700);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(namesIn(home), before);
    EXPECT_TRUE(readAll(path) == bytes);
}

// Mode 0000 bars the way to the file altogether, so no value can be served. Mode 0555 lets the
// child enter and read but create nothing in the folder, so the values are there while writing is
// not possible.
INSTANTIATE_TEST_SUITE_P(Folders, SqliteFolderWithoutPermission,
                         ::testing::Values(FolderCase{"CannotBeSearched", 0000, " cannot be reached", false},
                                           FolderCase{"ReadOnly", 0555, " is read-only", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Uses the same parameter type as SqliteBadFile but expects the opposite: these files stay in
// place and no new store is started.
class SqliteForeignDatabase : public ::testing::TestWithParam<BadFile> {};

TEST_P(SqliteForeignDatabase, IsLeftAloneAndGetsNoTableOfOurs) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    GetParam().Make(path);
    const std::string bytes = readAll(path);
    LogCapture log;
    {
        SqliteKeyValueStore store(path);
        EXPECT_EQ(checkMemoryStore(store, log, "Store file " + path.string() + " belongs to another program",
                                   std::nullopt),
                  "");
    }
    EXPECT_TRUE(readAll(path) == bytes);
    // One name left in the folder also means that no WAL, journal or set-aside copy was left
    // behind.
    EXPECT_EQ(namesIn(folder.Path()), std::set<std::string>{"settings.db"});
}

// Both files are sound databases, so only their tables tell them from a store: one has no kv at
// all, the other a kv with three columns in place of key and value.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteForeignDatabase,
    ::testing::Values(BadFile{"NoKvTable",
                              [](const auto& p) {
                                  execSql(p, "CREATE TABLE notes (t); INSERT INTO notes VALUES ('mine')");
                              }},
                      BadFile{"KvWithOtherColumns",
                              [](const auto& p) { execSql(p, "CREATE TABLE kv (a, b, c)"); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// [SECTION] A full disk

// The child may write no file beyond `bytes`; the kernel's EFBIG stands in for a full disk.
void limitFileSize(rlim_t bytes) {
    // By default this signal ends the process. When it is ignored, the write fails with EFBIG, an
    // error the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Lowering the hard limit too means an ordinary process cannot raise it again, so this belongs
    // in a child. The limit covers regular files and not the pipe that carries the result.
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Looks for the same name part that SqliteBadFile expects of a moved file; an empty list means
// nothing was set aside.
std::vector<std::string> setAsideFiles(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& name : namesIn(folder))
        if (name.find(".unusable-") != std::string::npos) found.push_back(name);
    return found;
}

TEST(SqliteFullDisk, AtStartTheIntactFileServesTheRunAndIsNotMoved) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    {
        SqliteKeyValueStore store(path);
        store.SetString("LANGUAGE", "JAPANESE");
        for (int i = 0; i < 50; ++i) store.SetInt("RECORD" + std::to_string(i), i);
    }
    // Started three times on the same file, so harm done by one start would show in the next.
    for (int start = 0; start < 3; ++start) {
        EXPECT_EQ(inChild([&] {
                      limitFileSize(0);
                      LogCapture log;
                      SqliteKeyValueStore store(path);
                      std::string failures = checkMemoryStore(
                          store, log, "Store file " + path.string() + " cannot be written now", "JAPANESE");
                      if (store.GetInt("RECORD49") != 49) failures += "records missing; ";
                      return failures;
                  }),
                  "")
            << "start " << start;
    }
    EXPECT_TRUE(setAsideFiles(folder.Path()).empty());
    LogCapture log;
    // The limit ended with the children. Here the same file must open as persistent again, with
    // all its records and nothing logged.
    SqliteKeyValueStore freed(path);
    EXPECT_TRUE(freed.IsPersistent());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(freed.GetInt("RECORD49"), 49);
    EXPECT_EQ(freed.GetString("LANGUAGE"), "JAPANESE");
}

TEST(SqliteFullDisk, DuringARunKeepsWhatWasWrittenAndSaysSoOnce) {
    TempFolder folder;
    const auto path = folder / "settings.db";
    EXPECT_EQ(inChild([&] {
                  LogCapture log;
                  SqliteKeyValueStore store(path);
                  if (!store.IsPersistent()) return std::string("not persistent at start");
                  for (int i = 0; i < 20; ++i) store.SetInt("BEFORE" + std::to_string(i), i);
                  // The 20 values are already written, and the limit is the WAL's present size, so
                  // it cannot grow by another byte and the writes that follow run into the limit.
                  limitFileSize(std::filesystem::file_size(path.string() + "-wal"));
                  for (int i = 0; i < 20; ++i) store.SetInt("AFTER" + std::to_string(i), i);
                  std::string failures;
                  if (store.IsPersistent()) failures += "still persistent; ";
                  if (log.CountErrorsStartingWith("Store file " + path.string() +
                                                  " cannot be written any more") != 1 ||
                      log.Errors().size() != 1)
                      failures += "not said exactly once; ";
                  // Values from before and after the failure must both be readable, so the switch
                  // to memory has to bring the earlier ones along.
                  if (store.GetInt("BEFORE19") != 19 || store.GetInt("AFTER19") != 19)
                      failures += "the run lost values; ";
                  if (!failures.empty())
                      for (const auto& e : log.Errors()) failures += "[" + e + "] ";
                  return failures;
              }),
              "");
    SqliteKeyValueStore again(path);
    EXPECT_TRUE(again.IsPersistent());
    EXPECT_EQ(again.IntegrityCheck(), "ok");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(again.GetInt("BEFORE" + std::to_string(i)), i);
    // AFTER0 was the first write past the limit: it served the run from memory but must not be in
    // the file.
    EXPECT_FALSE(again.HasKey("AFTER0"));
    EXPECT_TRUE(setAsideFiles(folder.Path()).empty());
}

// [SECTION] Where the file lives

class ScopedEnv final {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // Copied into a string, because the pointer from getenv may no longer be valid once the
        // variable is changed. `previous` stays empty if the variable was not set, and the
        // destructor then unsets it instead of writing an empty value.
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
    // Only the pointer is kept, so the name must outlive the object; the callers here pass
    // literals. The value may be a temporary, since setenv copies it.
    const char* name;
    std::optional<std::string> previous;
};

mode_t modeOf(const std::filesystem::path& p) {
    struct stat st {};
    EXPECT_EQ(stat(p.c_str(), &st), 0) << p;
    // The mask drops the file type bits and leaves the permissions, such as 0700 or 0600.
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
        // This folder did not exist either: every level created on the way must be private, not
        // just the last one.
        EXPECT_EQ(modeOf(folder / "xdg"), 0700u);
        EXPECT_EQ(modeOf(folder / "xdg" / "data" / "hatchmath"), 0700u);
        EXPECT_EQ(modeOf(store.FilePath()), 0600u);
        // Fresh writes go to the WAL first, so it holds the same data as the main file and needs
        // the same mode.
        EXPECT_EQ(modeOf(store.FilePath().string() + "-wal"), 0600u);
    }
    ScopedEnv home("HOME", folder.Path().c_str());
    // Only an absolute path counts as a data folder. Unset, empty and relative values all lead to
    // the default below HOME.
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
    // Set separately because the umask may take bits away when the folder is created.
    chmod((folder / "shared").c_str(), 0755);
    std::string error;
    EXPECT_TRUE(UserFolders::EnsurePrivate(folder / "shared" / "mine", error)) << error;
    EXPECT_EQ(modeOf(folder / "shared"), 0755u);
    // Only the folder made by the call becomes 0700; the one that was already there keeps 0755.
    EXPECT_EQ(modeOf(folder / "shared" / "mine"), 0700u);
    writeBytes(folder / "file", "x");
    EXPECT_FALSE(UserFolders::EnsurePrivate(folder / "file" / "sub", error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace hm
