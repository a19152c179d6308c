// Any bytes as the table of question types ("Questions/question_type_to_format").
#include "FuzzInput.h"
#include "questions/QuestionFormatTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::fuzz::JsonOrRefusal(
        data, size, [](const nlohmann::json& j) { hm::QuestionFormatTables::ParseTypeTable(j, "fuzz"); });
    return 0;
}
