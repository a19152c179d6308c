// Upper-grade questions that are not plain whole-number arithmetic: amounts in two units, comparing
// amounts or a sum with a number, decimals in tenths, and fractions with a common denominator.
#include "questions/QuestionGenerator.h"

namespace hm {
namespace {

// For values held in tenths this is the digit after the point: 37 stands for 3.7, so ones gives 7
// and tens gives 3.
int ones(int x) {
    return x % 10;
}
int tens(int x) {
    return (x / 10) % 10;
}

// Small parts are whole tens of centimetres, whole hundreds of metres or grams: 10^(digits − 2).
int smallUnitStep(int unit_ratio) {
    int step = 1;
    // Counting starts at 2, so a ratio of 10 leaves step at 1, 100 gives 10 and 1000 gives 100.
    // With these ratios nine steps stay below one large unit.
    for (int i = 2; i < static_cast<int>(std::to_string(unit_ratio).size()); ++i) step *= 10;
    return step;
}

}  // namespace

// A zero part is left out together with its unit, so 3 and 0 become "3m". Two zero parts give an
// empty text, which is why both unit routines redraw amounts of zero.
std::string QuestionGenerator::amountText(int large, const std::string& large_unit, int small,
                                          const std::string& small_unit) {
    std::string out;
    if (large != 0) out += text(large) + large_unit;
    if (small != 0) out += text(small) + small_unit;
    return out;
}

// Both names must match a row exactly, including case, as in "Kg". A pair outside the table simply
// gets no hint.
void QuestionGenerator::addUnitRelationHint(const std::string& large_unit, const std::string& small_unit) {
    static const struct {
        const char* large;
        const char* small;
        const char* key;
    } RELATIONS[] = {{"m", "cm", "HINT_UNIT_M_CM"},
                     {"cm", "mm", "HINT_UNIT_CM_MM"},
                     {"L", "dL", "HINT_UNIT_L_DL"},
                     {"km", "m", "HINT_UNIT_KM_M"},
                     {"Kg", "g", "HINT_UNIT_KG_G"}};
    for (const auto& relation : RELATIONS)
        if (large_unit == relation.large && small_unit == relation.small) addHint("G", relation.key);
}

// [SECTION] Units

void QuestionGenerator::genQ_UnitCalculation(const std::string& large_unit, const std::string& small_unit,
                                             int unit_ratio, bool with_carry) {
    const int R = unit_ratio;
    const int step = smallUnitStep(R);
    const bool subtraction = U(0, 1) == 1;
    int L1, s1, L2, s2;
    for (;;) {
        L1 = U(0, 9);
        s1 = step * U(0, 9);
        if (U(0, 1) == 1) s1 = 0;
        const int A1 = R * L1 + s1;
        L2 = U(0, 9);
        s2 = step * U(0, 9);
        if (U(0, 1) == 1) s2 = 0;
        const int A2 = R * L2 + s2;
        if (A1 == 0 || A2 == 0) continue;
        // A difference must be above zero, because a zero result would leave no part to ask for.
        // In a sum the large parts total at most 9, so the answer's large part reaches at most 10
        // after a carry.
        if (subtraction ? !(A1 > A2) : L1 + L2 > 9) continue;
        if (unitRegroups(subtraction, R, s1, s2) == with_carry) break;
    }
    fillUnitCalculation(large_unit, small_unit, R, subtraction, with_carry, L1, s1, L2, s2);
}

// Used both to pick the numbers and to work out the answer, so the two cannot disagree. With ratio
// 100, 70 + 50 carries, and so does 40 + 60, which reaches the ratio exactly; 20 - 50 borrows.
bool QuestionGenerator::unitRegroups(bool subtraction, int unit_ratio, int s1, int s2) {
    return subtraction ? s1 - s2 < 0 : s1 + s2 >= unit_ratio;
}

void QuestionGenerator::fillUnitCalculation(const std::string& large_unit, const std::string& small_unit,
                                            int R, bool subtraction, bool with_carry, int L1, int s1, int L2,
                                            int s2) {
    // The answer's parts after borrowing from, or carrying into, the large unit.
    int Lr = subtraction ? L1 - L2 : L1 + L2;
    int Sr = subtraction ? s1 - s2 : s1 + s2;
    // 3m20cm - 1m50cm starts as 2 and -30, and borrowing turns it into 1 and 70. 1m40cm + 60cm
    // starts as 1 and 100 and becomes 2 and 0. Afterwards Sr lies between 0 and R - 1.
    if (unitRegroups(subtraction, R, s1, s2)) {
        Lr += subtraction ? -1 : 1;
        Sr += subtraction ? R : -R;
    }
    ins.push_back(amountText(L1, large_unit, s1, small_unit));
    ins.push_back(amountText(L2, large_unit, s2, small_unit));
    signs.push_back(subtraction ? "-" : "+");
    // Units and answers are skipped under the same tests and pushed in the same order, so they
    // stay paired. A result of 2m pushes just "m" and "2".
    if (Lr != 0) units.push_back(large_unit);
    if (Sr != 0) units.push_back(small_unit);
    if (Lr != 0) outs.push_back(text(Lr));
    if (Sr != 0) outs.push_back(text(Sr));
    // Each flag says that an amount, or the result, shows one unit only. They repeat the zero
    // tests of amountText and of the pushes above, so change them together.
    formatName = getUnitCalculationFormatName(L1 == 0 || s1 == 0, L2 == 0 || s2 == 0, Lr == 0 || Sr == 0);
    addTenKeyAnss();
    if (with_carry && subtraction) {
        addHint("G", "HINT_UNIT_CALCULATION_04", s1, small_unit, s2, R);
        addHint("G", "HINT_UNIT_CALCULATION_05", L1, large_unit, s1, small_unit, s2, L1 - 1, Sr, L2);
    } else if (with_carry) {
        addHint("G", "HINT_UNIT_CALCULATION_02", s1, small_unit, s2, R);
        addHint("G", "HINT_UNIT_CALCULATION_03", s1, small_unit, s2, 1, large_unit, Sr, L1, L2);
    } else {
        addHint("G", "HINT_UNIT_CALCULATION_01", large_unit, small_unit, L1, L2, s1, s2);
    }
    addUnitRelationHint(large_unit, small_unit);
}

// [SECTION] Comparisons

void QuestionGenerator::genQ_UnitComparison(const std::string& large_unit, const std::string& small_unit,
                                            int unit_ratio) {
    const int R = unit_ratio;
    const int step = smallUnitStep(R);
    auto drawAmount = [step](int& large, int& small) {
        large = U(0, 9);
        small = step * U(0, 9);
        const int k = U(0, 4);
        if (k == 2) large = 0;
        if (k == 1) small = 0;
    };
    int L1, s1, L2, s2, A1, A2;
    do {
        drawAmount(L1, s1);
        A1 = R * L1 + s1;
        drawAmount(L2, s2);
        A2 = R * L2 + s2;
    } while (A1 == A2 || A1 == 0 || A2 == 0);
    // Taken from the amounts as drawn; A1 and A2 are not updated when a small part is replaced
    // below. 30cm against 5m gives <, and 5cm against 5m still does.
    outs.push_back(A1 < A2 ? "<" : ">");
    // One amount only in the small unit, the other only in the large one: show the same number in
    // both (5cm against 5m) so the question is about the units alone. The relation stays true
    // because a small-unit-only amount is always below one large unit.
    bool sameNumberPair = false;
    // L2 cannot be zero here, since s2 is zero and A2 is not. The copied number is therefore 1 to
    // 9 and need not be a multiple of step.
    if (L1 == 0 && s2 == 0) {
        s1 = L2;
        sameNumberPair = true;
    } else if (s1 == 0 && L2 == 0) {
        s2 = L1;
        sameNumberPair = true;
    }
    ins.push_back(amountText(L1, large_unit, s1, small_unit));
    ins.push_back(amountText(L2, large_unit, s2, small_unit));
    anss.push_back(">");
    anss.push_back("<");
    addHint("G", "HINT_UNIT_COMPARISON_02");
    if (!sameNumberPair) addHint("G", "HINT_UNIT_COMPARISON_01");
    addUnitRelationHint(large_unit, small_unit);
}

void QuestionGenerator::genQ_NumberComparisonWithAddition() {
    const int order = U(0, 1);
    const int scale = U(0, 1) == 1 ? 10 : 1;
    int g, f, e;
    // The sum stays below 20 times scale and never equals e. When e is below the sum it must still
    // be at least as large as each addend: 8 + 5 against 10 passes, but against 7 it is redrawn,
    // because 8 alone would settle it.
    do {
        g = scale * U(1, 19);
        f = scale * U(1, 19);
        e = scale * U(1, 19);
    } while (!(g + f != e && g + f < 20 * scale && (e >= g + f || (g <= e && f <= e))));
    const std::string sum = text(g) + "+" + text(f);
    if (order == 1) {
        ins.push_back(sum);
        ins.push_back(text(e));
        outs.push_back(g + f < e ? "<" : ">");
    } else {
        ins.push_back(text(e));
        ins.push_back(sum);
        outs.push_back(e < g + f ? "<" : ">");
    }
    anss.push_back(">");
    anss.push_back("<");
    addHint("G", "HINT_NUMBER_COMPARISION_W_ADD_01");
    addHint("G", "HINT_NUMBER_COMPARISION_W_ADD_01");
}

// [SECTION] Decimals (all values in tenths)

void QuestionGenerator::genQ_DecimalFractionAddition(bool with_carry_up) {
    int x, y;
    // Both tenths digits are nonzero and may not total exactly 10, so the answer never ends in a
    // zero tenth. 2.7 + 1.5 is 27 + 15 = 42 with a carry; 2.7 + 1.3 is redrawn.
    do {
        x = U(1, 49);
        y = U(1, 29);
    } while (!(x % 10 != 0 && y % 10 != 0 && ones(x) + ones(y) != 10 &&
               (ones(x) + ones(y) >= 10) == with_carry_up));
    std::vector<std::string> given{decimalText(x), decimalText(y)};
    random->Shuffle(given);
    ins.insert(ins.end(), given.begin(), given.end());
    outs.push_back(decimalText(x + y));
    addTenKeyAnss();
    if (with_carry_up) {
        addHint("G", "HINT_DECIMAL_FRACTION_ADDITION_02", decimalText(ones(x)), decimalText(ones(y)),
                decimalText(ones(x) + ones(y)));
        addHint("G", "HINT_DECIMAL_FRACTION_ADDITION_03", tens(x), tens(y), tens(x) + tens(y),
                decimalText(ones(x)), decimalText(ones(y)), decimalText(ones(x) + ones(y)));
    } else {
        addHint("G", "HINT_DECIMAL_FRACTION_ADDITION_01", tens(x), tens(y), decimalText(ones(x)),
                decimalText(ones(y)));
    }
}

void QuestionGenerator::genQ_DecimalFractionSubtraction(bool with_carry_down) {
    int x, y;
    // Differing tenths digits rule out whole answers and x == y. When a borrow is wanted, x >= y
    // also forces a larger whole part: 3.2 - 1.5 is 32 - 15 = 17.
    do {
        x = U(1, 49);
        y = U(1, 29);
    } while (!(x >= y && x % 10 != 0 && y % 10 != 0 && ones(x) != ones(y) &&
               (ones(x) < ones(y)) == with_carry_down));
    ins.push_back(decimalText(x));
    ins.push_back(decimalText(y));
    outs.push_back(decimalText(x - y));
    addTenKeyAnss();
    if (with_carry_down)
        addHint("G", "HINT_DECIMAL_FRACTION_SUBTRACTION_02", decimalText(ones(x)), decimalText(ones(y)));
    else
        addHint("G", "HINT_DECIMAL_FRACTION_SUBTRACTION_01", tens(x), tens(y), decimalText(ones(x)),
                decimalText(ones(y)));
}

void QuestionGenerator::genQ_IntegerAndDecimalFractionAddition() {
    const int n = U(1, 9);
    const int a = U(1, 9);
    // The whole number is shown without a decimal point but counts as 10 * n tenths in the answer:
    // 4 + 0.3 is 40 + 3 = 43.
    std::vector<std::string> given{text(n), decimalText(a)};
    random->Shuffle(given);
    ins.insert(ins.end(), given.begin(), given.end());
    outs.push_back(decimalText(10 * n + a));
    addTenKeyAnss();
    addHint("G", "HINT_DECIMAL_FRACTION_ADDITION_01", n, 0, "0", decimalText(a));
}

void QuestionGenerator::genQ_IntegerAndDecimalFractionSubtraction() {
    if (U(1, 2) == 1) {
        int x, w;
        // The decimal keeps a nonzero tenths digit and is never below w, so the answer is at least
        // one tenth: 3.4 - 3 leaves 4 tenths.
        do {
            x = U(1, 99);
            w = U(1, 9);
        } while (!(x % 10 != 0 && x >= 10 * w));
        ins.push_back(decimalText(x));
        ins.push_back(text(w));
        outs.push_back(decimalText(x - 10 * w));
        addTenKeyAnss();
        addHint("G", "HINT_DECIMAL_FRACTION_SUBTRACTION_01", tens(x), w, decimalText(ones(x)), "0");
    } else {
        const int v = U(1, 10);
        const int a = U(1, 9);
        ins.push_back(text(v));
        ins.push_back(decimalText(a));
        outs.push_back(decimalText(10 * v - a));
        addTenKeyAnss();
        // v - 1 is the whole part left once one unit is split into tenths, as in 4 - 0.3, where 3
        // is left. For v == 1 no whole part remains and no hint is added.
        if (v != 1) addHint("G", "HINT_DECIMAL_FRACTION_SUBTRACTION_03", decimalText(a), v - 1);
    }
}

// [SECTION] Fractions (each given as denominator, then numerator)

void QuestionGenerator::genQ_FractionAdditionWCommonDenominator() {
    int d, s, a;
    // s is the numerator of the sum, split into a and s - a, both at least 1. A sum of one whole
    // is accepted at once; otherwise pairs that haveCommonDenominator reports are redrawn.
    do {
        d = U(2, 10);
        s = U(2, d);
        a = U(1, s - 1);
    } while (!(s == d || !haveCommonDenominator(d, s)));
    ins.push_back(text(d));
    ins.push_back(text(a));
    ins.push_back(text(d));
    ins.push_back(text(s - a));
    outs.push_back(text(d));
    outs.push_back(text(s));
    // A whole sum has a third answer: 2/5 + 3/5 stores 5, 5 and 1, while 1/5 + 2/5 stores just 5
    // and 3.
    if (s == d) outs.push_back(text(1));
    addTenKeyAnss();
    addHint("O1", "HINT_FRAC_ADD_W_COMMON_DENOMI_01");
    addHint("O1", "HINT_FRAC_ADD_W_COMMON_DENOMI_02", d, a, s - a);
    addHint("O2", "HINT_FRAC_ADD_W_COMMON_DENOMI_01");
    addHint("O2", "HINT_FRAC_ADD_W_COMMON_DENOMI_02", d, a, s - a);
    addHint("O3", "HINT_FRAC_ADD_W_COMMON_DENOMI_03");
}

void QuestionGenerator::genQ_FractionSubtractionWCommonDenominator() {
    int d, m, a, r;
    // d starts at 3 because m is drawn from 2 to d - 1, a range that would be empty for 2. With a
    // below m the answer stays above zero: 5/7 - 2/7 gives r = 3.
    do {
        d = U(3, 10);
        m = U(2, d - 1);
        a = U(1, m - 1);
        r = m - a;
    } while (haveCommonDenominator(d, r));
    ins.push_back(text(d));
    ins.push_back(text(m));
    ins.push_back(text(d));
    ins.push_back(text(a));
    outs.push_back(text(d));
    outs.push_back(text(r));
    addTenKeyAnss();
    addHint("G", "HINT_FRAC_SUB_W_COMMON_DENOMI_01");
    addHint("G", "HINT_FRAC_SUB_W_COMMON_DENOMI_02", d, m, a);
}

void QuestionGenerator::genQ_FractionSubtractionFromOne() {
    int d, a, r;
    do {
        d = U(2, 10);
        a = U(1, d - 1);
        r = d - a;
    } while (haveCommonDenominator(d, r));
    ins.push_back(text(1));
    ins.push_back(text(d));
    ins.push_back(text(a));
    outs.push_back(text(d));
    outs.push_back(text(r));
    addTenKeyAnss();
    addHint("G", "HINT_FRAC_SUB_FROM_ONE_01", d);
}

}  // namespace hm
