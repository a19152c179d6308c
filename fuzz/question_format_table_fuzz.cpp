// Any bytes as the table of plate layouts ("Questions/question_formats").
#include "FuzzInput.h"
#include "questions/QuestionFormatTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::fuzz::JsonOrRefusal(
        data, size, [](const nlohmann::json& j) { hm::QuestionFormatTables::ParseFormatTable(j, "fuzz"); });
    return 0;
}
