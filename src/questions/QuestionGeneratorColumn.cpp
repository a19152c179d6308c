#include "questions/QuestionGenerator.h"

namespace hm {

void QuestionGenerator::genQ_ColumnAddition2DigitPlus1Digit([[maybe_unused]] bool with_carry_up) {}
void QuestionGenerator::genQ_ColumnAddition2DigitPlus2Digit([[maybe_unused]] bool with_carry_up) {}
void QuestionGenerator::genQ_ColumnAddition3DigitPlus2Digit([[maybe_unused]] bool with_carry_up) {}
void QuestionGenerator::genQ_ColumnAddition2DigitPlus2DigitPlus2Digit() {}
void QuestionGenerator::genQ_ColumnAdditionNDigitPlusMDigit([[maybe_unused]] int n_digit, [[maybe_unused]] int m_digit) {}
void QuestionGenerator::genQ_ColumnSubtractionNDigitMinusMDigit([[maybe_unused]] int n_digit, [[maybe_unused]] int m_digit, [[maybe_unused]] bool with_carry_down) {}

}  // namespace hm
