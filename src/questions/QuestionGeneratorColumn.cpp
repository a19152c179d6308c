// Written (column) addition and subtraction. Given numbers and answers are stored one digit per key,
// ones digit first, so blanks are answered from the ones column leftwards; carry digits (addition)
// and reduced top digits (subtraction) go to CARRY for the plate's small marks.
#include "questions/QuestionGenerator.h"

namespace hm {
namespace {

int pow10(int exponent) {
    int p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

}  // namespace

void QuestionGenerator::addColumnAdditionHints(int x, int y, int num_columns) {
    int carryIn = 0;
    for (int k = 1; k <= num_columns; ++k) {
        const int p = pow10(k - 1);
        const int dx = extractDigit(x, k);
        const int dy = extractDigit(y, k);
        const std::string scope = columnScope(k);
        if (k > 1 && carryIn != 0)
            addHint(scope, "HINT_COLUM_ADD_W_CARRY_UP_02", p, carryIn, dx, dy);
        else if (dx + dy >= 10)
            addHint(scope, "HINT_COLUM_ADD_W_CARRY_UP_01", dx, dy);
        else
            addHint(scope, "HINT_COLUM_ADD_WO_CARRY_UP", p, dx, dy);
        carryIn = (dx + dy + carryIn) / 10;
    }
}

void QuestionGenerator::genQ_ColumnAddition2DigitPlus1Digit(bool with_carry_up) {
    int x, y, s;
    do {
        x = U(10, 98);
        y = U(1, 9);
        s = x + y;
    } while (!(s < 100 && ((extractDigit(s, 2) != extractDigit(x, 2)) == with_carry_up)));
    ins.push_back(text(extractDigit(x, 1)));
    ins.push_back(text(extractDigit(x, 2)));
    ins.push_back(text(y));
    outs.push_back(text(extractDigit(s, 1)));
    outs.push_back(text(extractDigit(s, 2)));
    if (with_carry_up) addToCarries(1);
    addTenKeyAnss();
    addColumnAdditionHints(x, y, 2);
}

void QuestionGenerator::genQ_ColumnAddition2DigitPlus2Digit(bool with_carry_up) {
    int x, s, y;
    do {
        x = U(11, 98);
        s = U(11, 98);
        y = s - x;
    } while (!(y >= 10 && ((extractDigit(x, 1) + extractDigit(y, 1) >= 10) == with_carry_up)));
    storeDigitSeparatelyWithFixedNumDigit(x, ins, 2);
    storeDigitSeparatelyWithFixedNumDigit(y, ins, 2);
    storeDigitSeparatelyWithFixedNumDigit(s, outs, 2);
    if (with_carry_up) addToCarries(1);
    addTenKeyAnss();
    addColumnAdditionHints(x, y, 2);
}

void QuestionGenerator::genQ_ColumnAddition3DigitPlus2Digit(bool with_carry_up) {
    // Only ever asked with carries out of both the ones and the tens column.
    (void)with_carry_up;
    int x, y, s;
    do {
        x = U(100, 998);
        y = U(10, 98);
        s = x + y;
    } while (!(s <= 999 && extractDigit(x, 1) + extractDigit(y, 1) >= 10 &&
               extractDigit(x, 2) + extractDigit(y, 2) + 1 >= 10));
    storeDigitSeparatelyWithFixedNumDigit(x, ins, 3);
    storeDigitSeparatelyWithFixedNumDigit(y, ins, 2);
    storeDigitSeparatelyWithFixedNumDigit(s, outs, 3);
    const int carry1 = (extractDigit(x, 1) + extractDigit(y, 1)) / 10;
    const int carry2 = (extractDigit(x, 2) + extractDigit(y, 2) + carry1) / 10;
    addToCarries(carry1);
    addToCarries(carry2);
    addTenKeyAnss();
    addColumnAdditionHints(x, y, 3);
}

void QuestionGenerator::genQ_ColumnAddition2DigitPlus2DigitPlus2Digit() {
    const int x = U(10, 99);
    const int y = U(10, 99);
    const int z = U(10, 99);
    fillColumnAddition3Numbers(x, y, z);
}

void QuestionGenerator::fillColumnAddition3Numbers(int x, int y, int z) {
    const int s = x + y + z;
    storeDigitSeparatelyWithFixedNumDigit(x, ins, 2);
    storeDigitSeparatelyWithFixedNumDigit(y, ins, 2);
    storeDigitSeparatelyWithFixedNumDigit(z, ins, 2);
    // Always three answer digits: a hundreds "0" is left for the layout to skip.
    storeDigitSeparatelyWithFixedNumDigit(s, outs, 3);
    const int carry1 = (extractDigit(x, 1) + extractDigit(y, 1) + extractDigit(z, 1)) / 10;
    const int carry2 = (extractDigit(x, 2) + extractDigit(y, 2) + extractDigit(z, 2) + carry1) / 10;
    addToCarries(carry1);
    addToCarries(carry2);
    addTenKeyAnss();
    const int carryIn[] = {0, carry1, carry2};
    for (int k = 1; k <= 3; ++k) {
        const int p = pow10(k - 1);
        const int dx = extractDigit(x, k), dy = extractDigit(y, k), dz = extractDigit(z, k);
        const int c = carryIn[k - 1];
        const std::string scope = columnScope(k);
        if (k > 1 && c != 0)
            addHint(scope, "HINT_3COLUM_ADD_W_CARRY_UP_02", p, c, dx, dy, dz);
        else if (dx + dy >= 10)
            addHint(scope, "HINT_3COLUM_ADD_W_CARRY_UP_01", dx, dy, dz);
        else
            addHint(scope, "HINT_3COLUM_ADD_WO_CARRY_UP", p, dx, dy, dz);
    }
}

void QuestionGenerator::genQ_ColumnAdditionNDigitPlusMDigit(int n_digit, int m_digit) {
    const int x = U(pow10(n_digit - 1) + 1, pow10(n_digit) - 2);
    const int y = U(pow10(m_digit - 1) + 1, pow10(m_digit) - 2);
    fillColumnAdditionNDigit(x, y);
}

void QuestionGenerator::fillColumnAdditionNDigit(int x, int y) {
    const int s = x + y;
    storeDigitSeparately(x, ins);
    storeDigitSeparately(y, ins);
    storeDigitSeparately(s, outs);
    int carry = 0;
    for (int k = 1; k <= getNumDigit(s) - 1; ++k) {
        carry = (carry + extractDigit(x, k) + extractDigit(y, k)) / 10;
        addToCarries(carry);
    }
    addTenKeyAnss();
    addColumnAdditionHints(x, y, static_cast<int>(outs.size()));
}

void QuestionGenerator::genQ_ColumnSubtractionNDigitMinusMDigit(int n_digit, int m_digit,
                                                                bool with_carry_down) {
    int x, y;
    for (;;) {
        x = U(pow10(n_digit - 1) + 1, pow10(n_digit) - 2);
        y = U(pow10(m_digit - 1) + 1, pow10(m_digit) - 2);
        if (y >= x || getNumDigit(x - y) < m_digit) continue;
        bool needsBorrow = false;
        for (int k = 1; k <= getNumDigit(x); ++k)
            if (extractDigit(x, k) < extractDigit(y, k)) needsBorrow = true;
        if (needsBorrow == with_carry_down) break;
    }
    fillColumnSubtraction(x, y, n_digit);
}

void QuestionGenerator::fillColumnSubtraction(int x, int y, int n_digit) {
    const int r = x - y;
    storeDigitSeparately(x, ins);
    storeDigitSeparately(y, ins);
    storeDigitSeparately(r, outs);
    // The digit above column k after lending is the ones digit of (answer digit + subtrahend digit).
    // borrowed[k]: column k took a ten from column k + 1. That includes a 0 which first became 10
    // and then lent on (its sum is 9, not 10 or more): the column to its left must then be hinted
    // with its reduced digit, or the hint would lead to an answer one too large (305 - 127).
    std::vector<bool> borrowed(static_cast<size_t>(n_digit) + 1, false);
    for (int k = 1; k <= n_digit; ++k) {
        const int t = extractDigit(r, k) + extractDigit(y, k);
        carries.push_back(text(t % 10));
        const bool lentToRight = k > 1 && borrowed[static_cast<size_t>(k - 1)];
        borrowed[static_cast<size_t>(k)] = extractDigit(x, k) - (lentToRight ? 1 : 0) < extractDigit(y, k);
    }
    addTenKeyAnss();
    const int numOuts = static_cast<int>(outs.size());
    for (int k = 1; k <= numOuts; ++k) {
        const int dx = extractDigit(x, k);
        const int dy = extractDigit(y, k);
        const std::string scope = columnScope(k);
        if (k > 1 && borrowed[static_cast<size_t>(k - 1)]) {
            addHint(scope, "HINT_COLUM_SUB_04", carries[static_cast<size_t>(k - 1)], dy);
        } else if (borrowed[static_cast<size_t>(k)]) {
            addHint(scope, "HINT_COLUM_SUB_02", dx, dy);
            addHint(scope, "HINT_COLUM_SUB_03", pow10(k), dx + 10, dy);
        } else {
            addHint(scope, "HINT_COLUM_SUB_01", pow10(k - 1), dx, dy);
        }
    }
}

}  // namespace hm
