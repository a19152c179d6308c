#include "questions/QuestionGenerator.h"

namespace hm {

void QuestionGenerator::genQ_TimesTable([[maybe_unused]] int multiply_number) {}
void QuestionGenerator::genQ_MultiplicationByZero() {}
void QuestionGenerator::genQ_2DigitTimes1Digit() {}
void QuestionGenerator::genQ_2DigitTimes1Digit10s() {}
void QuestionGenerator::genQ_3Digit10sTimes1Digit() {}
void QuestionGenerator::genQ_1DigitTimes1DigitTimes1Digit() {}
void QuestionGenerator::genQ_ColumnNDigitTimes1Digit([[maybe_unused]] int n_digit, [[maybe_unused]] bool with_carry_up) {}
void QuestionGenerator::genQ_ColumnNDigitTimes2Digit([[maybe_unused]] int n_digit) {}
void QuestionGenerator::genQ_DivisionBy1DigitWoRemainder([[maybe_unused]] int div_num) {}
void QuestionGenerator::genQ_DivisionBy1DigitWRemainder([[maybe_unused]] int div_num) {}
void QuestionGenerator::genQ_DivisionOfZero() {}
void QuestionGenerator::genQ_DivisionByOne() {}

}  // namespace hm
