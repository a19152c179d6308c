#pragma once
#include <map>
#include <string>

namespace hm {

// Parameter key ("IN1", "OUT2", "HINT1", …) to text, made per question by QuestionGenerator.
using QuestionParams = std::map<std::string, std::string>;

}  // namespace hm
