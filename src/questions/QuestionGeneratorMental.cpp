#include "questions/QuestionGenerator.h"

namespace hm {

void QuestionGenerator::genQ_2DigitPlus1Digit() {}
void QuestionGenerator::genQ_2Digit10sPlus2Digit10s() {}
void QuestionGenerator::genQ_2DigitMinus1Digit() {}
void QuestionGenerator::genQ_2Digit10sMinus2Digit10s() {}
void QuestionGenerator::genQ_2DigitPlus1DigitWCarry() {}
void QuestionGenerator::genQ_2DigitPlus2Digit10sWoCarry() {}
void QuestionGenerator::genQ_3DigitPlus2Digit10s() {}
void QuestionGenerator::genQ_3DigitPlus3Digit100s() {}
void QuestionGenerator::genQ_2DigitMinus1DigitWCarry() {}
void QuestionGenerator::genQ_2DigitMinus10sDigitWoCarry() {}
void QuestionGenerator::genQ_3DigitMinus2Digit10sLessThan200() {}
void QuestionGenerator::genQ_3DigitMinus3Digit100s() {}
void QuestionGenerator::genQ_2DigitPlus2DigitWCarry() {}
void QuestionGenerator::genQ_3DigitPlus2Digit10sWCarry() {}
void QuestionGenerator::genQ_2DigitMinus2DigitWCarry() {}
void QuestionGenerator::genQ_3DigitMinus2Digit10sWCarry() {}

}  // namespace hm
