/*
 * Pins down how the loaders of the two question tables treat bad, sparse and shipped input. A
 * parameterised test writes one faulty text at a time in place of a table and demands a DataError
 * whose message starts with the resource name and contains the path of the faulty key. Separate
 * tests check the values that absent fields receive, and that the shipped tables load and are
 * parsed once while the file stays the same.
 */
#include <gtest/gtest.h>

#include "QuestionDataFixture.h"
#include "core/Resources.h"
#include "questions/QuestionFormatTables.h"

namespace hm {
namespace {

// One faulty table and the error it must cause. The pointers are not copied, so the texts must
// outlive the test run; literals and the constant string below do.
struct MalformedCase {
    // Becomes the last part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // True sends the text through the type table and its loader, false through the format table.
    bool typeTable;
    const char* text;
    const char* expected;  // part of the error message: the file and the key
};

class MalformedTable : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTable, IsADataErrorNamingFileAndKey) {
    const MalformedCase& c = GetParam();
    testing::TempDataDir data("tables_malformed");
    // The same flag picks the file here and the loader below. If the two disagreed, the faulty
    // text would be written to one table while the other was loaded.
    const std::string resource =
        c.typeTable ? QuestionFormatTables::TYPE_TABLE : QuestionFormatTables::FORMAT_TABLE;
    data.Write(resource + ".json", c.text);
    try {
        if (c.typeTable)
            QuestionFormatTables::LoadTypeTable();
        else
            QuestionFormatTables::LoadFormatTable();
        // Reached only when the loader returned normally. An exception other than DataError passes
        // the handler below and is reported by the test framework as a failure.
        FAIL() << "accepted " << c.text;
    } catch (const DataError& e) {
        const std::string message = e.what();
        // Position 0 means that the message has to begin with the resource name, not just contain
        // it.
        EXPECT_EQ(message.rfind(resource, 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// One column is written out and the loop adds 64 more, for i from 1 to 64, which makes 65. The
// string lives at namespace scope because a test case keeps the pointer from its c_str().
const std::string SIXTY_FIVE_COLUMNS = [] {
    std::string text = R"({"Entries": [{"FormatName": "A", "X_Spacings": [{"s": 1})";
    for (int i = 1; i < 65; ++i) text += R"(, {"s": 1})";
    return text + "]}]}";
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTable,
    ::testing::Values(
        MalformedCase{"NotJson", false, "{\"Entries\": [", "malformed JSON"},
        MalformedCase{"NoEntries", false, R"({"Name": "x"})", "Entries: missing"},
        MalformedCase{"EntriesNotAList", true, R"({"Entries": {}})", "Entries: expected a list"},
        MalformedCase{"NoFormatName", false, R"({"Entries": [{"X_Spacings": []}]})",
                      "Entries[0].FormatName: missing"},
        MalformedCase{"SpacingWithoutValue", false,
                      R"({"Entries": [{"FormatName": "A", "X_Spacings": [{"s": 1}, {}]}]})",
                      "Entries[0](\"A\").X_Spacings[1].s: missing"},
        MalformedCase{
            "CarryIndexNotANumber", false,
            R"({"Entries": [{"FormatName": "A"}, {"FormatName": "B", "CarryFormats": [{"Name": "CARRY1", "X_Index": "two", "Y_Index": 0}]}]})",
            "Entries[1](\"B\").CarryFormats[0].X_Index: expected a whole number"},
        MalformedCase{"TriggerNotAString", false,
                      R"({"Entries": [{"FormatName": "A", "TriggerLinks": [{"Trigger": 1}]}]})",
                      "TriggerLinks[0].Trigger: expected a string"},
        MalformedCase{
            "OptionFlagNotABool", false,
            R"({"Entries": [{"FormatName": "A", "FormatOptions": [{"Key": "OUT1", "SkipWhenZero": "yes"}]}]})",
            "FormatOptions[0].SkipWhenZero: expected true or false"},
        MalformedCase{
            "ShapeWithoutEndPoint", false,
            R"({"Entries": [{"FormatName": "A", "ShapeFormats": [{"Key": "L", "Shape": "line", "X1": 0, "Y1": 0, "X2": 1, "Width": 1}]}]})",
            "ShapeFormats[0].Y2: missing"},
        MalformedCase{"TimingLinkWithoutKey", false,
                      R"({"Entries": [{"FormatName": "A", "AppearTimingLinks": [{"Target": "IN1"}]}]})",
                      "AppearTimingLinks[0].LinkedKey: missing"},
        MalformedCase{
            "CalcLoadAsText", true,
            R"({"Entries": [{"QuestionType": "T", "QuestionFormat": "F", "AnswerInputType": "K", "CalcLoad": "3"}]})",
            "Entries[0](\"T\").CalcLoad: expected a whole number"},
        MalformedCase{"TypeWithoutFormat", true, R"({"Entries": [{"QuestionType": "T"}]})",
                      "Entries[0](\"T\").QuestionFormat: missing"},
        // Numbers the parser cannot hold, and numbers no play can carry out.
        MalformedCase{
            "NumberBeyondDouble", true,
            R"({"Entries": [{"QuestionType": "T", "QuestionFormat": "F", "AnswerInputType": "K", "CalcLoad": 1e400}]})",
            "question_type_to_format.json at Entries[0].CalcLoad: "},
        MalformedCase{"NegativeBeyondDouble", false,
                      R"({"Entries": [{"FormatName": "A", "X_Spacings": [{"s": 1}, {"s": -1e400}]}]})",
                      "question_formats.json at Entries[0].X_Spacings[1].s: "},
        MalformedCase{
            "CalcLoadBeyondInt", true,
            R"({"Entries": [{"QuestionType": "T", "QuestionFormat": "F", "AnswerInputType": "K", "CalcLoad": 4294967297}]})",
            "Entries[0](\"T\").CalcLoad: 4294967297 is out of range"},
        MalformedCase{
            "CalcLoadOfABillion", true,
            R"({"Entries": [{"QuestionType": "T", "QuestionFormat": "F", "AnswerInputType": "K", "CalcLoad": 1000000000}]})",
            "Entries[0](\"T\").CalcLoad: 1000000000 is outside"},
        MalformedCase{"SpacingBeyondFloat", false,
                      R"({"Entries": [{"FormatName": "A", "Y_Spacings": [{"s": 1e39}]}]})",
                      "Entries[0](\"A\").Y_Spacings[0].s: 1e+39 is out of range"},
        MalformedCase{"NegativeSpacing", false,
                      R"({"Entries": [{"FormatName": "A", "X_Spacings": [{"s": -2}]}]})",
                      "Entries[0](\"A\").X_Spacings[0].s: -2 is outside"},
        MalformedCase{"PlateOfAMillionColumns", false, SIXTY_FIVE_COLUMNS.c_str(), "X_Spacings: 65 entries"},
        MalformedCase{
            "CarryFarOffThePlate", false,
            R"({"Entries": [{"FormatName": "A", "CarryFormats": [{"Name": "CARRY1", "X_Index": 1000000, "Y_Index": 0}]}]})",
            "Entries[0](\"A\").CarryFormats[0].X_Index: 1000000 is outside"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// Parses JSON text directly, without a file, and gives only part of the fields. Absent lists come
// out empty, absent texts as "", absent flags as false and the offset as 0, while RelSize becomes
// 1.
TEST(QuestionFormatTables, AbsentFieldsTakeTheirDefaults) {
    const auto table =
        QuestionFormatTables::ParseFormatTable(nlohmann::json::parse(R"({"Entries": [{"FormatName": "A",
        "TriggerLinks": [{"Trigger": "OUT1"}],
        "FormatOptions": [{"Key": "DEFAULT"}],
        "CarryFormats": [{"Name": "CARRY1", "X_Index": 2, "Y_Index": 1}]}]})"),
                                               "test");
    // Stops the test before Entries[0] is read from an empty list.
    ASSERT_EQ(table.Entries.size(), 1u);
    const QuestionEntry& e = table.Entries[0];
    EXPECT_TRUE(e.X_Spacings.empty());
    EXPECT_TRUE(e.ShapeFormats.empty());
    EXPECT_EQ(e.TriggerLinks[0].Preprocess, "");
    EXPECT_EQ(e.TriggerLinks[0].ShootFrom, "");
    EXPECT_EQ(e.TriggerLinks[0].ShootTo, "");
    EXPECT_FALSE(e.FormatOptions[0].SkipWhenZero);
    EXPECT_FALSE(e.FormatOptions[0].SuppressSymbolParticle);
    EXPECT_EQ(e.FormatOptions[0].FitOption, "");
    const CarryFormat& c = e.CarryFormats[0];
    EXPECT_EQ(c.Replace, "");
    EXPECT_EQ(c.Next, "");
    EXPECT_EQ(c.X_Index, 2);
    EXPECT_EQ(c.X_Offset, 0.0f);
    EXPECT_EQ(c.RelSize, 1.0f);
}

TEST(QuestionFormatTables, ShippedTablesLoad) {
    const auto types = QuestionFormatTables::LoadTypeTable();
    const auto formats = QuestionFormatTables::LoadFormatTable();
    // Lower bounds rather than exact counts, so the shipped tables can grow without a change here.
    EXPECT_GE(types->Entries.size(), 100u);
    EXPECT_GE(formats->Entries.size(), 40u);
    // An unchanged file gives the same parse back.
    EXPECT_EQ(QuestionFormatTables::LoadFormatTable().get(), formats.get());
}

}  // namespace
}  // namespace hm
