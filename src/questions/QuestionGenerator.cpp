/*
 * Maps a question type string to a routine through a fixed table, runs that routine and packs what
 * it produced. The routines return nothing: they append texts to static lists, and
 * createDictionary moves on from those lists to the caller's params. Hence a strict order for each
 * question: set the random source, clear the lists, run one routine, pack. The digit, choice and
 * naming helpers in the second half are the pieces routines build their texts from. The lists are
 * shared by the whole class, so two questions cannot be generated at the same time.
 */
#include "questions/QuestionGenerator.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "core/Log.h"
#include "text/MenuStringManager.h"

namespace hm {

// Position matters in these lists: column routines append the ones digit first, then the tens and
// so on, one text per digit.
std::vector<std::string> QuestionGenerator::ins;
std::vector<std::string> QuestionGenerator::outs;
std::vector<std::string> QuestionGenerator::anss;
HintRecipes QuestionGenerator::hints;
std::vector<std::string> QuestionGenerator::signs;
std::vector<std::string> QuestionGenerator::units;
std::vector<std::string> QuestionGenerator::carries;
// Stays empty unless the running routine picks a layout itself; it reaches the caller through
// format_name, not through the params.
std::string QuestionGenerator::formatName;
// Borrowed from the caller and non-null only while GenerateQuestionParams runs, which U() asserts.
Random* QuestionGenerator::random = nullptr;

namespace {

// The type that stands for "no question here": it runs nothing and, unlike an unknown type, logs
// nothing, so placeholder entries in course data stay quiet.
const char* const SILENT_TYPE = "hhhhhhhhhhhhhhh";

}  // namespace

// [SECTION] Dispatch table

// The table needs the private routines, so a friend builds it.
struct QuestionGeneratorDispatch {
    // One row of the table. The callable takes no arguments, so bounds, units and flags for a type
    // are fixed inside its lambda.
    struct Entry {
        std::string type;
        std::function<void()> run;
    };
    static std::vector<Entry> Build();
};
using DispatchEntry = QuestionGeneratorDispatch::Entry;

std::vector<QuestionGeneratorDispatch::Entry> QuestionGeneratorDispatch::Build() {
    using G = QuestionGenerator;
    std::vector<DispatchEntry> t;
    auto add = [&t](const char* type, std::function<void()> run) { t.push_back({type, std::move(run)}); };

    // Addition and subtraction within 20
    add("AdditionLessThan5", [] { G::genQ_AdditionLessThan(5); });
    // The number passed is the routine's bound and need not equal the one in the type name: this
    // row passes 9, while the LessThan5 row passes 5.
    add("AdditionLessThan10", [] { G::genQ_AdditionLessThan(9); });
    add("AddUpTo10", [] { G::genQ_AddUpTo10(); });
    add("AdditionOn10th", [] { G::genQ_AdditionOn10th(); });
    add("SubtractionLessThan5", [] { G::genQ_SubtractionLessThan(5); });
    add("SubtractionLessThan10", [] { G::genQ_SubtractionLessThan(9); });
    // Types are matched by exact comparison, so this spelling is itself the key; changing it here
    // alone would turn the type into an unknown one for callers that use it.
    add("SubractFrom10", [] { G::genQ_SubtractFrom(10); });
    add("SubtractionOn10th", [] { G::genQ_SubtractionOn10th(); });
    add("ThreeNumberAdditionLessThan10", [] { G::genQ_ThreeNumberAddition(10); });
    add("ThreeNumberSubtractionLessThan10", [] { G::genQ_ThreeNumberSubtraction(10); });
    add("ThreeNumberAdditionAndSubtractionLessThan10", [] { G::genQ_ThreeNumberAdditionAndSubtraction(10); });
    add("ThreeNumberSubtractionAdditionLessThan10", [] { G::genQ_ThreeNumberSubtractionAndAddition(10); });
    add("ThreeNumberAdditionWith10", [] { G::genQ_ThreeNumberAdditionWith10(); });
    add("ThreeNumberSubtractionFrom10", [] { G::genQ_ThreeNumberSubtractionFrom10(); });
    add("CarryUpTo10thAddingLessThan5", [] { G::genQ_CarryUpTo10th(5); });
    add("CarryUpTo10thAddingLessThan10", [] { G::genQ_CarryUpTo10th(9); });
    add("ThreeNumberAdditionWithCarryUpTo10th", [] { G::genQ_ThreeNumberAdditionWithCarryUpTo10th(); });
    add("CarryDownFrom10thSubtractingLessThan5", [] { G::genQ_CarryDownFrom10th(5); });
    add("CarryDownFrom10thSubtractingLessThan10", [] { G::genQ_CarryDownFrom10th(9); });
    add("ThreeNumberSubtractionWithCarryDownFrom10th",
        [] { G::genQ_ThreeNumberSubtractionWithCarryDownFrom10th(); });
    add("AddingZero", [] { G::genQ_ZeroAdditionOrSubtraction(true); });
    add("SubtractingZero", [] { G::genQ_ZeroAdditionOrSubtraction(false); });

    // Two- and three-digit mental arithmetic
    add("2DigitPlus1Digit", [] { G::genQ_2DigitPlus1Digit(); });
    add("2Digit10sPlus2Digit10s", [] { G::genQ_2Digit10sPlus2Digit10s(); });
    add("2DigitMinus1Digit", [] { G::genQ_2DigitMinus1Digit(); });
    add("2Digit10sMinus2Digit10s", [] { G::genQ_2Digit10sMinus2Digit10s(); });
    add("2DigitPlus1DigitWCarry", [] { G::genQ_2DigitPlus1DigitWCarry(); });
    add("2DigitPlus2Digit10sWoCarry", [] { G::genQ_2DigitPlus2Digit10sWoCarry(); });
    add("3DigitPlus2Digit10s", [] { G::genQ_3DigitPlus2Digit10s(); });
    add("3DigitPlus3Digit100s", [] { G::genQ_3DigitPlus3Digit100s(); });
    add("2DigitMinus1DigitWCarry", [] { G::genQ_2DigitMinus1DigitWCarry(); });
    add("2DigitMinus10sDigitWoCarry", [] { G::genQ_2DigitMinus10sDigitWoCarry(); });
    add("3DigitMinus2Digit10sLessThan200", [] { G::genQ_3DigitMinus2Digit10sLessThan200(); });
    add("3DigitMinus3Digit100s", [] { G::genQ_3DigitMinus3Digit100s(); });
    add("2DigitPlus2DigitWCarry", [] { G::genQ_2DigitPlus2DigitWCarry(); });
    add("3DigitPlus2Digit10sWCarry", [] { G::genQ_3DigitPlus2Digit10sWCarry(); });
    add("2DigitMinus2DigitWCarry", [] { G::genQ_2DigitMinus2DigitWCarry(); });
    add("3DigitMinus2Digit10sWCarry", [] { G::genQ_3DigitMinus2Digit10sWCarry(); });

    // Column addition and subtraction
    add("Column2DigitPlus1DigitWoCarryUp", [] { G::genQ_ColumnAddition2DigitPlus1Digit(false); });
    // The flag makes the routine redraw until the tens digit of the sum differs from that of x.
    // With true, 27 + 5 = 32 is kept and 23 + 5 = 28 is drawn again; with false it is the reverse.
    add("Column2DigitPlus1DigitWCarryUp", [] { G::genQ_ColumnAddition2DigitPlus1Digit(true); });
    add("Column2DigitPlus2DigitWoCarryUp", [] { G::genQ_ColumnAddition2DigitPlus2Digit(false); });
    add("Column2DigitPlus2DigitWCarryUp", [] { G::genQ_ColumnAddition2DigitPlus2Digit(true); });
    // The routine ignores this argument and redraws until both the ones and the tens column carry,
    // as in 167 + 58: 7 + 8 = 15, then 6 + 5 + 1 = 12.
    add("Column3DigitPlus2DigitWCarryUp", [] { G::genQ_ColumnAddition3DigitPlus2Digit(true); });
    add("Column2DigitPlus2DigitPlus2DigitWCarryUp",
        [] { G::genQ_ColumnAddition2DigitPlus2DigitPlus2Digit(); });
    // The digit count is drawn inside the lambda, so it varies from question to question. Drawing
    // it while the table is built would fix one value for good, and could run with no random
    // source set, since AllTypes and IsKnownType also build the table.
    add("Column3DigitPlus1or2DigitWCarryUp", [] { G::genQ_ColumnAdditionNDigitPlusMDigit(3, G::U(1, 2)); });
    add("Column3DigitPlus3DigitWCarryUp", [] { G::genQ_ColumnAdditionNDigitPlusMDigit(3, 3); });
    add("Column4DigitPlus3DigitWCarryUp", [] { G::genQ_ColumnAdditionNDigitPlusMDigit(4, 3); });
    add("Column4DigitPlus4DigitWCarryUp", [] { G::genQ_ColumnAdditionNDigitPlusMDigit(4, 4); });
    add("Column2DigitMinus1DigitWoCarryDown",
        [] { G::genQ_ColumnSubtractionNDigitMinusMDigit(2, 1, false); });
    add("Column2DigitMinus1DigitWCarryDown", [] { G::genQ_ColumnSubtractionNDigitMinusMDigit(2, 1, true); });
    add("Column2DigitMinus2DigitWoCarryDown",
        [] { G::genQ_ColumnSubtractionNDigitMinusMDigit(2, 2, false); });
    // Besides the borrow condition, the routine rejects differences with fewer digits than the
    // subtrahend: 52 - 47 = 5 is redrawn, 82 - 47 = 35 is kept.
    add("Column2DigitMinus2DigitWCarryDown", [] { G::genQ_ColumnSubtractionNDigitMinusMDigit(2, 2, true); });
    add("Column3DigitMinus2DigitWCarryDown", [] { G::genQ_ColumnSubtractionNDigitMinusMDigit(3, 2, true); });
    add("Column3DigitMinus1or2DigitWCarryDown",
        [] { G::genQ_ColumnSubtractionNDigitMinusMDigit(3, G::U(1, 2), true); });
    // A borrow may pass through a zero. For 305 - 127 = 178 the stored reduced digits are 5, 9 and
    // 2: (8 + 7) % 10, (7 + 2) % 10 and (1 + 1) % 10.
    add("Column3DigitMinus3DigitWCarryDown", [] { G::genQ_ColumnSubtractionNDigitMinusMDigit(3, 3, true); });
    add("Column4DigitMinus3DigitWCarryDown", [] { G::genQ_ColumnSubtractionNDigitMinusMDigit(4, 3, true); });
    add("Column4DigitMinus4DigitWCarryDown", [] { G::genQ_ColumnSubtractionNDigitMinusMDigit(4, 4, true); });

    // Multiplication and division
    static const char* const TIMES_TABLE_TYPES[] = {"TimesTable1", "TimesTable2", "TimesTable3",
                                                    "TimesTable4", "TimesTable5", "TimesTable6",
                                                    "TimesTable7", "TimesTable8", "TimesTable9"};
    // m is captured by value because the lambda runs long after this loop has ended; a reference
    // would dangle.
    for (int m = 1; m <= 9; ++m) add(TIMES_TABLE_TYPES[m - 1], [m] { G::genQ_TimesTable(m); });
    add("MultiplicationBy0", [] { G::genQ_MultiplicationByZero(); });
    add("2DigitTimes1Digit", [] { G::genQ_2DigitTimes1Digit(); });
    add("2DigitTimes1Digit10s", [] { G::genQ_2DigitTimes1Digit10s(); });
    add("3Digit10sTimes1Digit", [] { G::genQ_3Digit10sTimes1Digit(); });
    add("1DigitTimes1DigitTimes1Digit", [] { G::genQ_1DigitTimes1DigitTimes1Digit(); });
    add("Column2DigitTimes1DigitWoCarryUp", [] { G::genQ_ColumnNDigitTimes1Digit(2, false); });
    add("Column2DigitTimes1DigitWCarryUp", [] { G::genQ_ColumnNDigitTimes1Digit(2, true); });
    add("Column3DigitTimes1DigitWoCarryUp", [] { G::genQ_ColumnNDigitTimes1Digit(3, false); });
    add("Column3DigitTimes1DigitWCarryUp", [] { G::genQ_ColumnNDigitTimes1Digit(3, true); });
    add("Column2DigitTimes2DigitWCarryUp", [] { G::genQ_ColumnNDigitTimes2Digit(2); });
    add("Column3DigitTimes2DigitWCarryUp", [] { G::genQ_ColumnNDigitTimes2Digit(3); });
    add("DivisionBy2or3", [] { G::genQ_DivisionBy1DigitWoRemainder(G::U(2, 3)); });
    add("DivisionBy4or5", [] { G::genQ_DivisionBy1DigitWoRemainder(G::U(4, 5)); });
    add("DivisionBy6or7", [] { G::genQ_DivisionBy1DigitWoRemainder(G::U(6, 7)); });
    add("DivisionBy8or9", [] { G::genQ_DivisionBy1DigitWoRemainder(G::U(8, 9)); });
    add("DivisionBy2to9", [] { G::genQ_DivisionBy1DigitWoRemainder(G::U(2, 9)); });
    add("DivisionWithRemainder", [] { G::genQ_DivisionBy1DigitWRemainder(G::U(2, 9)); });
    // One type covers two kinds of question, and a fresh draw picks between them on each run, so a
    // caller cannot ask for one kind in particular.
    add("DivisionTo0orby1", [] {
        if (G::U(1, 2) == 1)
            G::genQ_DivisionOfZero();
        else
            G::genQ_DivisionByOne();
    });

    // Units, comparisons, decimals and fractions
    add("LengthCalculationCmMWoCarry", [] { G::genQ_UnitCalculation("m", "cm", 100, false); });
    // Arguments are the large unit, the small unit and how many small units make one large, then
    // whether a carry or borrow is wanted. The type name puts the small unit first, the call puts
    // the large one first.
    add("LengthCalculationCmMWCarry", [] { G::genQ_UnitCalculation("m", "cm", 100, true); });
    add("LengthCalculationMmCmWoCarry", [] { G::genQ_UnitCalculation("cm", "mm", 10, false); });
    add("LengthCalculationMmCmWCarry", [] { G::genQ_UnitCalculation("cm", "mm", 10, true); });
    add("LiquidCalculationWoCarry", [] { G::genQ_UnitCalculation("L", "dL", 10, false); });
    add("LiquidCalculationWCarry", [] { G::genQ_UnitCalculation("L", "dL", 10, true); });
    add("LengthCalculationMKmWoCarry", [] { G::genQ_UnitCalculation("km", "m", 1000, false); });
    add("LengthCalculationMKmWCarry", [] { G::genQ_UnitCalculation("km", "m", 1000, true); });
    // The unit texts also select the relation hint, which is left out for a pair it does not know,
    // so their spelling has to agree with addUnitRelationHint.
    add("WeightCalculationWoCarry", [] { G::genQ_UnitCalculation("Kg", "g", 1000, false); });
    add("WeightCalculationWCarry", [] { G::genQ_UnitCalculation("Kg", "g", 1000, true); });
    add("LengthComparison_Cm_M", [] { G::genQ_UnitComparison("m", "cm", 100); });
    add("LengthComparison_Mm_Cm", [] { G::genQ_UnitComparison("cm", "mm", 10); });
    add("LiquidComparison", [] { G::genQ_UnitComparison("L", "dL", 10); });
    add("NumberComparisonWithAddition", [] { G::genQ_NumberComparisonWithAddition(); });
    add("DecimalFractionAdditionWoCarry", [] { G::genQ_DecimalFractionAddition(false); });
    add("DecimalFractionAdditionWCarry", [] { G::genQ_DecimalFractionAddition(true); });
    add("DecimalFractionSubtractionWoCarry", [] { G::genQ_DecimalFractionSubtraction(false); });
    add("DecimalFractionSubtractionWCarry", [] { G::genQ_DecimalFractionSubtraction(true); });
    add("IntegerAndDecimalFractionAddition", [] { G::genQ_IntegerAndDecimalFractionAddition(); });
    add("IntegerAndDecimalFractionSubtraction", [] { G::genQ_IntegerAndDecimalFractionSubtraction(); });
    add("FractionAdditionWCommonDenominator", [] { G::genQ_FractionAdditionWCommonDenominator(); });
    add("FractionSubtractionWCommonDenominator", [] { G::genQ_FractionSubtractionWCommonDenominator(); });
    add("FractionSubtractionFromOne", [] { G::genQ_FractionSubtractionFromOne(); });
    return t;
}

namespace {

const std::vector<DispatchEntry>& dispatchTable() {
    // Built on first use and constant afterwards, so the entry pointers handed out by findEntry
    // stay valid for the rest of the program.
    static const std::vector<DispatchEntry> table = QuestionGeneratorDispatch::Build();
    return table;
}

// A linear search in which the first match wins. Null covers both an unknown type and SILENT_TYPE,
// which has no row; the caller tells the two apart.
const DispatchEntry* findEntry(const std::string& type) {
    for (const auto& entry : dispatchTable())
        if (entry.type == type) return &entry;
    return nullptr;
}

}  // namespace

// [SECTION] Public entry point

QuestionParams QuestionGenerator::GenerateQuestionParams(const std::string& type, std::string& format_name,
                                                         Random& rng) {
    QuestionParams params;
    GenerateQuestionParams(type, format_name, rng, params);
    return params;
}

void QuestionGenerator::GenerateQuestionParams(const std::string& type, std::string& format_name, Random& rng,
                                               QuestionParams& params) {
    // This clear comes before the type is looked up, so type and format_name must not be the same
    // string object.
    format_name.clear();
    // Has to be set before the routine runs, because every draw made through U() goes to this
    // pointer.
    random = &rng;
    initNumberLists();
    if (const DispatchEntry* entry = findEntry(type)) {
        entry->run();
    } else if (type != SILENT_TYPE) {
        // Not fatal: the lists are still empty here, so the params are refilled with no values
        // instead of keeping those of an earlier question.
        Log::Error("Unknown type:" + type);
    }
    if (!formatName.empty()) format_name = formatName;
    createDictionary(params);
    // Drops the borrowed pointer so that a later stray draw hits the assert in U() rather than a
    // generator that may be gone.
    random = nullptr;
}

const std::vector<std::string>& QuestionGenerator::AllTypes() {
    static const std::vector<std::string> types = [] {
        std::vector<std::string> list;
        for (const auto& entry : dispatchTable()) list.push_back(entry.type);
        return list;
    }();
    return types;
}

bool QuestionGenerator::IsKnownType(const std::string& type) {
    return findEntry(type) != nullptr;
}

// [SECTION] Shared routines

void QuestionGenerator::initNumberLists() {
    // Each working list must be cleared here, or texts of the previous question would be packed
    // with the next one. clear() keeps a vector's capacity, so repeated questions reuse the
    // storage.
    ins.clear();
    outs.clear();
    anss.clear();
    hints.clear();
    signs.clear();
    units.clear();
    carries.clear();
    formatName.clear();
}

QuestionParams QuestionGenerator::createDictionary() {
    QuestionParams params;
    createDictionary(params);
    return params;
}

// Hands over all six value lists and the hints, empty ones included, and leaves the working lists
// as they are; the next question clears them.
void QuestionGenerator::createDictionary(QuestionParams& params) {
    // Packed in the map's own order of families; the map is built when the question is read.
    PackedParams& packed = params.RefillPacked();
    packed.AddValues(PackedParams::ANS, anss);
    packed.AddValues(PackedParams::CARRY, carries);
    packed.AddHints(hints);
    packed.AddValues(PackedParams::IN, ins);
    packed.AddValues(PackedParams::OUT, outs);
    packed.AddValues(PackedParams::SN, signs);
    packed.AddValues(PackedParams::UT, units);
}

// Zeros are stored too, which keeps each entry's position tied to its column: 111 + 222 gives "0",
// "0".
void QuestionGenerator::addToCarries(int carry_num) {
    carries.push_back(std::to_string(carry_num));
}

// Both count on the decimal text of the number (a "-" counts as a character), computed without
// building the text: column routines call them for every digit of every question.
int QuestionGenerator::getNumDigit(int input_digit) {
    int count = input_digit < 0 ? 2 : 1;
    // Widened to long long because negating the smallest int would overflow. 305 is divided twice
    // (30, 3), giving 3; -42 starts at 2 and is divided once, also giving 3; 0 gives 1.
    for (long long v = input_digit < 0 ? -static_cast<long long>(input_digit) : input_digit; v >= 10; v /= 10)
        ++count;
    return count;
}

// Position 1 is the ones digit. For 305, positions 1, 2 and 3 give 5, 0 and 3, and position 4
// gives 0, so column code can read past the shorter number without checking its length.
int QuestionGenerator::extractDigit(int input_digit, int digit_to_extract) {
    assert(input_digit >= 0 && "digits are taken of whole numbers only");
    // Without the lower bound, a position of 0 or less would skip the loop and return the ones
    // digit.
    if (digit_to_extract <= 0 || digit_to_extract > getNumDigit(input_digit)) return 0;
    int v = input_digit;
    for (int k = 1; k < digit_to_extract; ++k) v /= 10;
    return v % 10;
}

// Appends the digits 0 to 9 in order as the choices for questions answered digit by digit.
void QuestionGenerator::addTenKeyAnss() {
    for (int d = 0; d <= 9; ++d) anss.push_back(std::to_string(d));
}

void QuestionGenerator::storeDigitSeparately(int num_to_store, std::vector<std::string>& store_target) {
    storeDigitSeparatelyWithFixedNumDigit(num_to_store, store_target, getNumDigit(num_to_store));
}

// Writes exactly num_digit entries, ones first: 57 with three digits becomes "7", "5", "0". A
// smaller count than the number has would drop its leading digits.
void QuestionGenerator::storeDigitSeparatelyWithFixedNumDigit(int num_to_store,
                                                              std::vector<std::string>& store_target,
                                                              int num_digit) {
    for (int k = 1; k <= num_digit; ++k)
        store_target.push_back(std::to_string(extractDigit(num_to_store, k)));
}

// True when a and b share a factor of 2 or more: 6 and 9 meet at 3, while 4 and 9 have none. If
// either number is below 2 the loop does not run and the result is false.
bool QuestionGenerator::haveCommonDenominator(int a, int b) {
    const int smaller = std::min(a, b);
    for (int i = 2; i <= smaller; ++i)
        if (a % i == 0 && b % i == 0) return true;
    return false;
}

// "1200" gives 12. The text needs at least one non-zero digit, because std::stoi throws when
// nothing is left to convert.
int QuestionGenerator::stripRightZeros(const std::string& num_string) {
    const size_t keep = num_string.size() - static_cast<size_t>(countRightZeros(num_string));
    return std::stoi(num_string.substr(0, keep));
}

int QuestionGenerator::countRightZeros(const std::string& num_string) {
    int count = 0;
    for (auto it = num_string.rbegin(); it != num_string.rend() && *it == '0'; ++it) ++count;
    return count;
}

// Two long inputs get a two-line layout whose name depends only on the output, such as
// "Unit_Calc_2LINE_Long_OUT". Otherwise the name is joined from its parts: short, long, short
// gives "Unit_Short_IN_PLMN_Long_IN_EQ_Short_OUT".
std::string QuestionGenerator::getUnitCalculationFormatName(bool is_in1_short, bool is_in2_short,
                                                            bool is_out_short) {
    std::string name = "Unit_";
    if (!is_in1_short && !is_in2_short)
        return name + (is_out_short ? "Calc_2LINE_Short_OUT" : "Calc_2LINE_Long_OUT");
    name += is_in1_short ? "Short_IN_" : "Long_IN_";
    name += "PLMN_";
    name += is_in2_short ? "Short_IN_" : "Long_IN_";
    name += "EQ_";
    name += is_out_short ? "Short_OUT" : "Long_OUT";
    return name;
}

std::string QuestionGenerator::MenuHint(const std::string& scope, const std::string& key,
                                        std::span<const std::string> args) {
    std::string hint;
    // Only a head start against reallocation; a longer menu text simply grows the string.
    hint.reserve(scope.size() + 96);
    hint += scope;
    hint += ':';
    MenuStringManager::Instance().AppendString(hint, key, args);
    return hint;
}

// The candidate source must be able to yield at least three different texts besides the answer, or
// the loop does not end. With answer "7" and candidates 8, 7, 8, 5, 9 the choices become 7, 8, 5,
// 9.
void QuestionGenerator::addAnswerChoices(const std::string& answer,
                                         const std::function<std::string()>& candidate) {
    // An index rather than an iterator, since push_back may reallocate. Entries already in the
    // list are neither counted towards the four nor compared with new choices.
    const size_t first = anss.size();
    anss.push_back(answer);
    while (anss.size() - first < 4) {
        std::string choice = candidate();
        if (choice == answer) continue;
        if (std::find(anss.begin() + static_cast<std::ptrdiff_t>(first), anss.end(), choice) != anss.end())
            continue;
        anss.push_back(std::move(choice));
    }
}

// Expects a value of zero or more, as the remainder of a negative one would carry its own minus
// sign. 37 splits into 3 and 7 for "3.7"; 50 leaves no tenth and becomes "5".
std::string QuestionGenerator::decimalText(int tenths) {
    const int whole = tenths / 10;
    const int tenth = tenths % 10;
    if (tenth == 0) return std::to_string(whole);
    return std::to_string(whole) + "." + std::to_string(tenth);
}

}  // namespace hm
