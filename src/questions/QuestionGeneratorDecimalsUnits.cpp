#include "questions/QuestionGenerator.h"

namespace hm {

void QuestionGenerator::genQ_UnitCalculation([[maybe_unused]] const std::string& large_unit, [[maybe_unused]] const std::string& small_unit, [[maybe_unused]] int unit_ratio, [[maybe_unused]] bool with_carry) {}
void QuestionGenerator::genQ_UnitComparison([[maybe_unused]] const std::string& large_unit, [[maybe_unused]] const std::string& small_unit, [[maybe_unused]] int unit_ratio) {}
void QuestionGenerator::genQ_NumberComparisonWithAddition() {}
void QuestionGenerator::genQ_DecimalFractionAddition([[maybe_unused]] bool with_carry_up) {}
void QuestionGenerator::genQ_DecimalFractionSubtraction([[maybe_unused]] bool with_carry_down) {}
void QuestionGenerator::genQ_IntegerAndDecimalFractionAddition() {}
void QuestionGenerator::genQ_IntegerAndDecimalFractionSubtraction() {}
void QuestionGenerator::genQ_FractionAdditionWCommonDenominator() {}
void QuestionGenerator::genQ_FractionSubtractionWCommonDenominator() {}
void QuestionGenerator::genQ_FractionSubtractionFromOne() {}

}  // namespace hm
