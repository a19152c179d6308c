// Times tables, multiplying by zero, mental multiplication with tens and hundreds, three one-digit
// factors, column multiplication with partial products, and division with and without remainder.
#include "questions/QuestionGenerator.h"

namespace hm {
namespace {

int ones(int x) {
    return x % 10;
}
int tens(int x) {
    return (x / 10) % 10;
}

// An exponent of 0 gives 1, which the column routines rely on for the ones place. With a 32-bit
// int the exponent may be at most 9.
int pow10(int exponent) {
    int p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

// One menu text per fact of the times tables, such as "HINT_TIMES_TABLE_3x4".
std::string timesTableKey(int a, int b) {
    return "HINT_TIMES_TABLE_" + std::to_string(a) + "x" + std::to_string(b);
}

// The ones product may carry at most one, unless it is a whole ten.
bool onesProductIsEasy(int multiplier, int number) {
    const int product = multiplier * ones(number);
    return product < 20 || product % 10 == 0;
}

}  // namespace

// [SECTION] Four-choice routines

void QuestionGenerator::genQ_TimesTable(int multiply_number) {
    const int m = multiply_number;
    const int a = U(1, 9);
    ins.push_back(text(m));
    ins.push_back(text(a));
    outs.push_back(text(m * a));
    // The range ends just below ten times m, so it spans the whole table: for 7 the candidates run
    // from 1 to 69 and the largest answer is 63.
    addAnswerChoices(text(m * a), [m] { return text(U(1, 10 * m - 1)); });
    if (m == 1 || a == 1) addHint("G", "HINT_TIMES_TABLE_MULTIPLY_BY_1");
    if (m > 1) addHint("G", timesTableKey(m, a));
    if (a != m) addHint("G", "HINT_TIMES_TABLE_ORDER_CHANGE", a, m);
}

void QuestionGenerator::genQ_MultiplicationByZero() {
    const int a = U(1, 2) == 1 ? U(1, 9) : U(1, 99);
    std::vector<std::string> given{text(a), text(0)};
    random->Shuffle(given);
    ins.insert(ins.end(), given.begin(), given.end());
    outs.push_back(text(0));
    addAnswerChoices(text(0), [a] {
        const int k = U(1, 3);
        if (k == 2) return text(a);
        if (k == 1) return text(U(1, 10));
        return text(0);
    });
    addHint("G", "HINT_MULTIPLICATION_BY_ZERO");
}

// [SECTION] Ten-key routines

void QuestionGenerator::genQ_2DigitTimes1Digit() {
    int x, m;
    // Keeps the last addition of the split easy: 36 x 3 becomes 90 + 18. Numbers ending in 0 pass
    // as well, since their ones product is 0.
    do {
        x = U(11, 99);
        m = U(2, 9);
    } while (!onesProductIsEasy(m, x));
    ins.push_back(text(x));
    ins.push_back(text(m));
    outs.push_back(text(x * m));
    addTenKeyAnss();
    addHint("G", "HINT_2_DIGIT_TIMES_1_DIGIT_01", x, 10 * tens(x), ones(x));
    addHint("G", "HINT_2_DIGIT_TIMES_1_DIGIT_02", 10 * tens(x), ones(x), m);
    addHint("G", "HINT_2_DIGIT_TIMES_1_DIGIT_03", 10 * tens(x), ones(x), m, 10 * tens(x) * m, ones(x) * m);
}

void QuestionGenerator::genQ_2DigitTimes1Digit10s() {
    // Three forms: tens by tens (30 x 40), a two-digit number by tens (23 x 40), and tens by one
    // digit (30 x 4). Just the last is shown in either order.
    const int k = U(1, 3);
    int first = 0, second = 0;
    if (k == 1) {
        first = 10 * U(2, 9);
        second = 10 * U(2, 9);
        ins.push_back(text(first));
        ins.push_back(text(second));
    } else if (k == 2) {
        int c, v;
        do {
            c = U(11, 99);
            v = U(2, 9);
        } while (!(c % 10 != 0 && onesProductIsEasy(v, c)));
        first = c;
        second = 10 * v;
        ins.push_back(text(first));
        ins.push_back(text(second));
    } else {
        first = 10 * U(2, 9);
        second = U(2, 9);
        std::vector<std::string> given{text(first), text(second)};
        random->Shuffle(given);
        ins.insert(ins.end(), given.begin(), given.end());
    }
    outs.push_back(text(first * second));
    addTenKeyAnss();
    // Multiply without the trailing zeros, then append them: read from the texts as finally shown.
    addHint("G", "HINT_2_DIGIT_TIMES_1_DIGIT_10S_01", stripRightZeros(ins[0]), stripRightZeros(ins[1]),
            countRightZeros(ins[0]) + countRightZeros(ins[1]));
}

void QuestionGenerator::genQ_3Digit10sTimes1Digit() {
    int b, a;
    // Either hundreds by tens, such as 300 x 40, or a three-digit multiple of ten by one digit,
    // such as 230 x 4, so a is not always one digit.
    if (U(1, 2) == 1) {
        b = 100 * U(2, 9);
        a = 10 * U(2, 9);
    } else {
        int c;
        do {
            c = U(11, 99);
            a = U(2, 9);
        } while (!(c % 10 != 0 && onesProductIsEasy(a, c)));
        b = 10 * c;
    }
    ins.push_back(text(b));
    ins.push_back(text(a));
    outs.push_back(text(a * b));
    addTenKeyAnss();
    addHint("G", "HINT_2_DIGIT_TIMES_1_DIGIT_10S_01", stripRightZeros(ins[0]), stripRightZeros(ins[1]),
            countRightZeros(ins[0]) + countRightZeros(ins[1]));
}

void QuestionGenerator::genQ_1DigitTimes1DigitTimes1Digit() {
    int p, q, r;
    do {
        p = U(2, 9);
        q = U(2, 9);
        r = U(2, 9);
    } while (p * q * r >= 100);
    ins.push_back(text(p));
    ins.push_back(text(q));
    ins.push_back(text(r));
    outs.push_back(text(p * q * r));
    addTenKeyAnss();
    addHint("G", "HINT_1D_MUL_1D_MUL_1D_01", p, q, p * q, r);
    // Points out another order when it makes a whole ten: for 5 x 7 x 2, 5 and 2 give 10 first.
    // Both extra hints can apply, as with 5 x 5 x 2.
    if ((p * r) % 10 == 0) addHint("G", "HINT_1D_MUL_1D_MUL_1D_02", p, r, p * r, q);
    if ((r * q) % 10 == 0) addHint("G", "HINT_1D_MUL_1D_MUL_1D_02", q, r, q * r, p);
}

void QuestionGenerator::genQ_DivisionBy1DigitWoRemainder(int div_num) {
    const int d = div_num;
    const int q = U(1, 9);
    ins.push_back(text(d * q));
    ins.push_back(text(d));
    outs.push_back(text(q));
    // The answer first, then the digits: the keypad decides which of them it shows.
    anss.push_back(text(q));
    addTenKeyAnss();
    addHint("G", "HINT_DIV_BY_1_DIGIT_WO_REMAINDER_01", d, d * q);
    addHint("G", "HINT_DIV_BY_1_DIGIT_WO_REMAINDER_02", d, d * q);
    addHint("G", timesTableKey(d, q));
}

void QuestionGenerator::genQ_DivisionBy1DigitWRemainder(int div_num) {
    const int d = div_num;
    // div_num must be at least 2, or this range is empty. The dividend is built from quotient and
    // remainder, so r < d always holds: 7 * 4 + 3 = 31 gives 4 remainder 3.
    const int r = U(1, d - 1);
    const int q = U(1, 9);
    const int n = d * q + r;
    ins.push_back(text(n));
    ins.push_back(text(d));
    outs.push_back(text(q));
    outs.push_back(text(r));
    addTenKeyAnss();
    addHint("O1", "HINT_DIV_W_REMAINDER_01", n, d);
    addHint("O1", "HINT_DIV_W_REMAINDER_02", q, d - 1, q * (d - 1), d, q * d, n);
    addHint("O2", "HINT_DIV_W_REMAINDER_03", n, q, d, q * d);
}

void QuestionGenerator::genQ_DivisionOfZero() {
    const int d = U(1, 9);
    ins.push_back(text(0));
    ins.push_back(text(d));
    outs.push_back(text(0));
    addTenKeyAnss();
    addHint("G", "HINT_DIVIDING_0");
}

void QuestionGenerator::genQ_DivisionByOne() {
    const int a = U(1, 9);
    ins.push_back(text(a));
    ins.push_back(text(1));
    outs.push_back(text(a));
    addTenKeyAnss();
    addHint("G", "HINT_DIV_BY_1");
}

// [SECTION] Column multiplication

void QuestionGenerator::genQ_ColumnNDigitTimes1Digit(int n_digit, bool with_carry_up) {
    const int n = n_digit;
    int x, m;
    for (;;) {
        x = U(pow10(n - 1) + 1, pow10(n) - 1);
        m = U(2, 9);
        // Becomes true when some digit times m reaches 10. Without carries every digit product
        // must stay below 10, so 23 x 3 passes and 24 x 3 does not.
        bool big = false;
        for (int k = 1; k <= n; ++k)
            if (extractDigit(x, k) * m >= 10) big = true;
        if (with_carry_up ? (big && ones(x) != 0) : !big) break;
    }
    fillColumnTimes1Digit(x, m);
}

void QuestionGenerator::fillColumnTimes1Digit(int x, int m) {
    const int product = x * m;
    storeDigitSeparately(x, ins);
    ins.push_back(text(m));
    storeDigitSeparately(product, outs);
    int carry = 0;
    // One carry for each product digit except the leading one. For 347 x 6 = 2082 they are 42 / 10
    // = 4, then 28 / 10 = 2, then 20 / 10 = 2.
    for (int k = 1; k <= getNumDigit(product) - 1; ++k) {
        carry = (extractDigit(x, k) * m + carry) / 10;
        addToCarries(carry);
    }
    addTenKeyAnss();
    const int numCarries = static_cast<int>(carries.size());
    // Carries are numbered from 1, so carries must be empty before this question is filled. The
    // lambda captures nothing, which compiles only while carries is static.
    auto carryText = [](int k) { return carries[static_cast<size_t>(k - 1)]; };
    for (int k = 1; k <= static_cast<int>(outs.size()); ++k) {
        const int dx = extractDigit(x, k);
        const std::string scope = columnScope(k);
        // An incoming carry takes priority over an outgoing one. In 347 x 6 column 1 only passes a
        // carry on, while columns 2 to 4 take in 4, 2 and 2.
        if (k > 1 && carryText(k - 1) != "0")
            addHint(scope, "HINT_COL_MULTI_02", dx, m, carryText(k - 1));
        else if (k <= numCarries && carryText(k) != "0")
            addHint(scope, "HINT_COL_MULTI_03", dx, m);
        else
            addHint(scope, "HINT_COL_MULTI_01", pow10(k - 1), dx, m);
    }
}

void QuestionGenerator::genQ_ColumnNDigitTimes2Digit(int n_digit) {
    const int n = n_digit;
    int x, y;
    for (;;) {
        x = U(pow10(n - 1) + 1, pow10(n) - 1);
        y = U(11, 99);
        if (ones(x) == 0 || ones(y) == 0) continue;
        bool big = false;
        for (int k = 1; k <= n; ++k)
            if (extractDigit(x, k) * ones(y) >= 10 || extractDigit(x, k) * tens(y) >= 10) big = true;
        if (big) break;
    }
    fillColumnTimes2Digit(x, y, n);
}

void QuestionGenerator::fillColumnTimes2Digit(int x, int y, int n) {
    const int a = ones(y), b = tens(y);
    const int p1 = x * a, p2 = x * b, total = x * y;

    storeDigitSeparately(x, ins);
    ins.push_back(text(a));
    ins.push_back(text(b));

    // Fixed widths keep the blank numbers the same for every x and y. For 47 x 36 the rows 282 and
    // 141 fill blanks 1 to 3 and 4 to 6, and 1692 fills 7 to 10.
    storeDigitSeparatelyWithFixedNumDigit(p1, outs, n + 1);
    storeDigitSeparatelyWithFixedNumDigit(p2, outs, n + 1);
    storeDigitSeparatelyWithFixedNumDigit(total, outs, n + 2);

    // Stores n carries for the ones digit of y, then n for its tens digit; the sum adds n more
    // below. The hints find them by this order. 47 x 36 gives 4, 2 and then 2, 1.
    for (int multiplier : {a, b}) {
        int carry = 0;
        for (int k = 1; k <= n; ++k) {
            carry = (extractDigit(x, k) * multiplier + carry) / 10;
            addToCarries(carry);
        }
    }
    {
        int carry = 0;
        // The second partial product stands one place to the left, hence k - 1 for p2. Column 1
        // holds a digit of p1 alone and cannot carry, so counting starts at 2.
        for (int k = 2; k <= n + 1; ++k) {
            carry = (extractDigit(p1, k) + extractDigit(p2, k - 1) + carry) / 10;
            addToCarries(carry);
        }
    }
    // CARRYk by its 1-based number.
    auto carryText = [](int k) { return carries[static_cast<size_t>(k - 1)]; };

    // Partial-product rows: blank e of row j is OUT(rowStart + e).
    const int multipliers[] = {a, b};
    for (int j = 0; j < 2; ++j) {
        const int base = j * n;
        const int dj = multipliers[j];
        const int rowStart = 1 + j * (n + 1);
        for (int e = 0; e <= n; ++e) {
            const std::string scope = columnScope(rowStart + e);
            const int dx = extractDigit(x, e + 1);
            const std::string carryIn = e >= 1 ? carryText(base + e) : "0";
            // The leading blank has no carry out. Without the e < n test the index would run on
            // into the carries of the next group.
            const bool carryOut = e < n && carryText(base + e + 1) != "0";
            if (e == n && carryIn != "0")
                addHint(scope, "HINT_COL_MULTI_05", carryIn);
            else if (e >= 1 && carryIn != "0")
                addHint(scope, "HINT_COL_MULTI_02", dx, dj, carryIn);
            else if (carryOut)
                addHint(scope, "HINT_COL_MULTI_03", dx, dj);
            else
                addHint(scope, "HINT_COL_MULTI_04", dx, dj);
        }
    }
    // The sum row: blank t is OUT(2n + 3 + t).
    for (int t = 0; t <= n + 1; ++t) {
        const std::string scope = columnScope(2 * n + 3 + t);
        const int p = pow10(t);
        const int d1 = extractDigit(p1, t + 1);
        const int d2 = extractDigit(p2, t);
        // The sum's carries start at number 2n + 1, made by column t = 1. Column t therefore sends
        // out number 2n + t and takes in the one before it, which first exists for t = 2.
        const std::string carryIn = t >= 2 ? carryText(2 * n + t - 1) : "0";
        const bool carryOut = t >= 1 && t <= n && carryText(2 * n + t) != "0";
        if (t <= 1)
            addHint(scope, "HINT_COLUM_ADD_WO_CARRY_UP", p, d1, d2);
        else if (carryIn != "0")
            addHint(scope, "HINT_COLUM_ADD_W_CARRY_UP_02", p, carryIn, d1, d2);
        else if (carryOut)
            addHint(scope, "HINT_COLUM_ADD_W_CARRY_UP_01", d1, d2);
        else
            addHint(scope, "HINT_COLUM_ADD_WO_CARRY_UP", p, d1, d2);
    }
    addTenKeyAnss();
}

}  // namespace hm
