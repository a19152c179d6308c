#pragma once
// Reads the two question tables: which layout, keypad and energy-ball count each question type
// uses, and the layouts themselves. Bad input is a DataError naming the file and the key.
//
// The list builder reads both tables for every play. Parsing the layout table is the costly part
// of building a list, so a read whose file text equals the previous read of the same file reuses
// that parse: an edited file is always picked up, an unchanged one is not parsed again.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "questions/QuestionEntry.h"

namespace hm {

class QuestionFormatTables final {
public:
    static constexpr const char* TYPE_TABLE = "Questions/question_type_to_format";
    static constexpr const char* FORMAT_TABLE = "Questions/question_formats";

    // What a play can carry out. A number outside these is refused where the table is read, so that
    // no table can ask for a billion energy balls or a plate of a million cells.
    static constexpr int MAX_CALC_LOAD = 100;        // energy balls of one solved question
    static constexpr int MAX_GRID_CELLS = 64;        // columns or rows of a plate
    static constexpr float MAX_SPACING = 100.0f;     // one column's or row's relative size
    static constexpr float MAX_CARRY_OFFSET = 8.0f;  // cells a carry mark may be moved
    static constexpr float MAX_REL_SIZE = 8.0f;      // a carry mark against its cell
    static constexpr float MAX_LINE_WIDTH = 4.0f;    // in cells
    static constexpr float MAX_PLAY_TIME = 3600.0f;  // seconds

    // `resourceName` only names the source in error messages.
    static QuestionTypeToFormat ParseTypeTable(const nlohmann::json& root, const std::string& resourceName);
    static QuestionFormat ParseFormatTable(const nlohmann::json& root, const std::string& resourceName);

    // Reads the resource from the data folder now.
    static std::shared_ptr<const QuestionTypeToFormat> LoadTypeTable(
        const std::string& resourceName = TYPE_TABLE);
    static std::shared_ptr<const QuestionFormat> LoadFormatTable(
        const std::string& resourceName = FORMAT_TABLE);
};

}  // namespace hm
