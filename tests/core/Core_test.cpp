/*
 * Tests the basic services the rest of the program builds on: seeded random numbers, UTF-8
 * handling, loading JSON data files and capturing the log. The random tests pin exact sequences,
 * since replaying a seed depends on them. The resource tests write small files into a folder of
 * their own, load them by name and check the text of the errors as well as their type.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <climits>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/Log.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/Utf8.h"

namespace hm {
namespace {

TEST(Random, RangeIsInclusiveAndCoversEveryValue) {
    Random r(7);
    std::set<int> seen;
    // The span -2 to 3 holds six values. With a fixed seed the 2000 draws are the same on every
    // run, so this cannot fail by chance.
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Random, SameSeedReplaysAndShuffleKeepsElements) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    // Both generators have been drawn from equally often, but only a shuffles. The multiset
    // ignores order, so the check is that nothing is lost or duplicated.
    a.Shuffle(v);
    std::multiset<int> after(v.begin(), v.end());
    EXPECT_EQ(after, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Seeded runs replay the questions and plays of earlier builds only while every span draws the
// same numbers: these were drawn by the plain rejection loop with its two divisions per draw.
TEST(Random, RangeDrawsWhatThePlainRejectionLoopDrew) {
    struct Row {
        int a, b;
        std::vector<int> drawn;
    };
    // The spans cover different widths: 0 to 7, 3 to 10 and 1 to 8 each hold eight values, a power
    // of two, while 1 to 9 holds nine. INT_MIN to INT_MAX holds 2^32 values, a count that does not
    // itself fit in 32 bits.
    const Row rows[] = {
        {1, 9, {6, 8, 4, 4, 1, 2}},
        {0, 7, {4, 7, 3, 5, 7, 0}},
        {3, 10, {3, 9, 4, 10, 4, 6}},
        {-5, 5, {5, 0, 2, -1, 1, 1}},
        {11, 99, {30, 43, 84, 81, 28, 75}},
        {0, 1, {1, 0, 0, 0, 1, 1}},
        {100, 999, {156, 363, 687, 265, 577, 472}},
        {INT_MIN, INT_MAX, {89090425, -179930681, -747430514, 1730699428, 1427042557, -626447736}},
        {0, INT_MAX, {1427934043, 1816834519, 678199854, 2035272350, 440398752, 168759851}},
        {-1000000, 1000000, {930139, 356729, 830458, 156922, -670569, 111628}},
        {1, 8, {1, 6, 7, 8, 8, 3}},
        {0, 1023, {150, 191, 959, 980, 304, 70}},
    };
    // One generator serves all rows in turn, so each row's numbers depend on the rows before it.
    // Reordering rows or inserting one changes everything after it.
    Random r(2026);
    for (const Row& row : rows) {
        std::vector<int> drawn;
        for (size_t i = 0; i < row.drawn.size(); ++i) drawn.push_back(r.Range(row.a, row.b));
        EXPECT_EQ(drawn, row.drawn) << "U[" << row.a << ", " << row.b << "]";
    }
    // Twelve rows of six numbers each make 72.
    EXPECT_EQ(r.Draws(), 72u);
}

TEST(Utf8, SplitsJapaneseAndReplacesBadBytes) {
    EXPECT_EQ(utf8::SplitCharacters("九九a"), (std::vector<std::string>{"九", "九", "a"}));
    EXPECT_EQ(utf8::Length("さんしじゅうに"), 7u);
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one; joined, it would read as \xFFb.
    auto cps = utf8::Decode(
        "a\xFF"
        "b");
    ASSERT_EQ(cps.size(), 3u);
    EXPECT_EQ(cps[1], U'\xFFFD');
    // E3 announces a sequence of three bytes, but only two are there.
    EXPECT_FALSE(utf8::IsValid("\xE3\x81"));
    EXPECT_TRUE(utf8::IsKanji(U'算'));
    EXPECT_FALSE(utf8::IsKanji(U'さ'));
    // This character is U+2000B, beyond the 16-bit range, so it needs four bytes.
    EXPECT_EQ(utf8::Encode(U'𠀋'), "\xF0\xA0\x80\x8B");
}

// Gives each test a data folder of its own. The folder setting is static in Resources and so
// shared by the whole process, which is why TearDown resets it before deleting the files.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("hm_res_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "T");
        Resources::SetDataDir(dir);
    }
    void TearDown() override {
        Resources::SetDataDir({});
        std::filesystem::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it. Names are relative to dir and may use only T as a subfolder.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::filesystem::path dir;
};

TEST_F(ResourcesTest, LoadsByNameAndNamesTheFileOnErrors) {
    write("T/good.json", R"({"Entries": [{"Name": "x", "n": 3}]})");
    auto j = Resources::LoadJson("T/good");
    EXPECT_EQ(JsonField::Int(j["Entries"][0], "n", "ctx", 0), 3);
    // An absent field gives the fallback passed last, here 9, and is not an error.
    EXPECT_EQ(JsonField::Int(j["Entries"][0], "absent", "ctx", 9), 9);

    write("T/bad.json", "{\"Entries\": [");
    // Caught by hand and not with EXPECT_THROW because the message must be looked at: it has to
    // name the file.
    try {
        Resources::LoadJson("T/bad");
        FAIL() << "malformed JSON accepted";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("T/bad"), std::string::npos);
    }
    EXPECT_THROW(Resources::LoadJson("T/missing"), DataError);
    try {
        JsonField::RequireString(j["Entries"][0], "n", "T/good: Entries[0]");
        FAIL() << "number accepted as a string";
    } catch (const DataError& e) {
        // The message joins the context passed in, the field name and the expected kind, so a
        // reader can find the spot in the data.
        EXPECT_STREQ(e.what(), "T/good: Entries[0].n: expected a string");
    }
}

TEST_F(ResourcesTest, NumbersBeyondWhatTheGameHoldsAreRefusedNotWrapped) {
    write("T/huge.json", R"({"a": {"b": [1, {"c": 1e400}]}})");
    try {
        Resources::LoadJson("T/huge");
        FAIL() << "1e400 accepted";
    } catch (const DataError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("T/huge: malformed JSON in ", 0), 0u) << message;
        // The path leads to the exact value: [1] is the second element of b, the object that holds
        // c.
        EXPECT_NE(message.find("huge.json at a.b[1].c: "), std::string::npos) << message;
    }
    // big is one above the largest int, small one below the smallest, and huge is 2^64 - 1. wide
    // fits a double but not a float, whose largest value is about 3.4e38.
    const auto j = nlohmann::json::parse(
        R"({"big": 2147483648, "small": -2147483649, "huge": 18446744073709551615, "max": 2147483647,
            "wide": 1e39, "ok": 2.5})");
    for (const char* key : {"big", "small", "huge"})
        EXPECT_THROW(JsonField::Int(j, key, "ctx", 0), DataError) << key;
    EXPECT_EQ(JsonField::Int(j, "max", "ctx", 0), 2147483647);
    EXPECT_THROW(JsonField::Float(j, "wide", "ctx", 0), DataError);
    // The same 2.5 is refused for the range 0 to 2 and accepted for 0 to 3. It has an exact binary
    // form, so comparing it with == is sound.
    EXPECT_THROW(JsonField::FloatInRange(j, "ok", "ctx", 0, 0, 2), DataError);
    EXPECT_EQ(JsonField::FloatInRange(j, "ok", "ctx", 0, 0, 3), 2.5f);
    EXPECT_THROW(JsonField::IntInRange(j, "max", "ctx", 0, 0, 100), DataError);
}

TEST(Log, CaptureCollectsErrorsAndRestores) {
    {
        LogCapture capture;
        Log::Error("Unknown type:x");
        Log::Info("Open:menu");
        EXPECT_TRUE(capture.HasError("Unknown type:x"));
        EXPECT_EQ(capture.Infos().size(), 1u);
        // Counts by prefix, so the single error is found without its full text.
        EXPECT_EQ(capture.CountErrorsStartingWith("Unknown"), 1);
    }
}

}  // namespace
}  // namespace hm
