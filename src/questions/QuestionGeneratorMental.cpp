// Horizontal sums and differences with two- and three-digit numbers, worked out in the head.
// The first four routines offer four choices; the rest have the answer typed on ten keys.
#include "questions/QuestionGenerator.h"

namespace hm {
namespace {

int ones(int x) {
    return x % 10;
}
int tens(int x) {
    return (x / 10) % 10;
}

}  // namespace

// [SECTION] Four-choice routines

void QuestionGenerator::genQ_2DigitPlus1Digit() {
    int t, u, a;
    // The ones may total at most 9, so nothing carries and the tens digit stays t, as in 34 + 5 =
    // 39.
    do {
        t = U(1, 9);
        u = U(1, 9);
        a = U(1, 9);
    } while (u + a > 9);
    ins.push_back(text(10 * t + u));
    ins.push_back(text(a));
    const std::string answer = text(10 * t + u + a);
    outs.push_back(answer);
    // Candidates for the choices: the right tens with random ones, any number from 1 to 99, or the
    // added digit put in front of the tens digit. For 34 + 5 the last is 53. A candidate can equal
    // the answer, since nothing is filtered here.
    addAnswerChoices(answer, [t, a] {
        const int k = U(1, 3);
        if (k == 2) return text(10 * t + U(1, 9));
        if (k == 1) return text(U(1, 99));
        return text(10 * a + t);
    });
    addHint("G", "HINT_2_DIGIT_PLUS_1_DIGIT", t, u, a);
}

void QuestionGenerator::genQ_2DigitMinus1Digit() {
    int t, u, a;
    // With u at least a there is no borrow. Equal digits are allowed, so 45 - 5 = 40 can come up.
    do {
        t = U(1, 9);
        u = U(1, 9);
        a = U(1, 9);
    } while (u < a);
    ins.push_back(text(10 * t + u));
    ins.push_back(text(a));
    const std::string answer = text(10 * t + u - a);
    outs.push_back(answer);
    addAnswerChoices(answer, [t, a] {
        const int k = U(1, 3);
        if (k == 2) return text(10 * t + U(1, 9));
        if (k == 1) return text(U(1, 99));
        return text(10 * a + t);
    });
    addHint("G", "HINT_2_DIGIT_MINUS_1_DIGIT", t, u, a);
}

void QuestionGenerator::genQ_2Digit10sPlus2Digit10s() {
    int c, b;
    do {
        c = U(1, 9);
        b = U(1, 9);
    } while (10 * c + 10 * b > 90);
    ins.push_back(text(10 * c));
    ins.push_back(text(10 * b));
    const std::string answer = text(10 * (c + b));
    outs.push_back(answer);
    // Half the candidates are random whole tens; the other half forget the zero, such as 7 for 30
    // + 40.
    addAnswerChoices(answer, [c, b] {
        if (U(1, 2) == 1) return text(10 * U(1, 9));
        return text(c + b);
    });
    addHint("G", "HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_01");
    addHint("G", "HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_02", c, b);
    addHint("G", "HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_03", c, b, c + b);
}

void QuestionGenerator::genQ_2Digit10sMinus2Digit10s() {
    int c, b;
    // Built backwards from the answer: b is the result and c + b the number subtracted from, so
    // the difference is never zero or negative. c = 3 and b = 4 give 70 - 30 = 40.
    do {
        c = U(1, 9);
        b = U(1, 9);
    } while (10 * c + 10 * b > 90);
    ins.push_back(text(10 * (c + b)));
    ins.push_back(text(10 * c));
    const std::string answer = text(10 * b);
    outs.push_back(answer);
    addAnswerChoices(answer, [b] {
        if (U(1, 2) == 1) return text(10 * U(1, 9));
        return text(b);
    });
    addHint("G", "HINT_2_DIGIT_10S_MINUS_2_DIGIT_10S_01", c + b, c);
    addHint("G", "HINT_2_DIGIT_10S_MINUS_2_DIGIT_10S_02", c + b, c, b);
}

// [SECTION] Ten-key routines

void QuestionGenerator::genQ_2DigitPlus1DigitWCarry() {
    int x, y;
    // The ones must reach 10 while the sum stays in two digits, as in 47 + 5 = 52. Numbers ending
    // in 0 never pass, because y is at most 9.
    do {
        x = U(11, 98);
        y = U(1, 9);
    } while (!(x + y < 100 && ones(x) + y >= 10));
    ins.push_back(text(x));
    ins.push_back(text(y));
    outs.push_back(text(x + y));
    addTenKeyAnss();
    addHint("G", "HINT_2DIGIT_PLUS_1DIGIT_W_CARRY_01", 10 * tens(x), ones(x), y);
    addHint("G", "HINT_2DIGIT_PLUS_1DIGIT_W_CARRY_02", 10 * tens(x), ones(x), y);
}

void QuestionGenerator::genQ_2DigitMinus1DigitWCarry() {
    int x, y;
    // Accepts only pairs that need a borrow. The hints then take one ten apart: for 52 - 7 they
    // receive 40, 12 and 7.
    do {
        x = U(11, 98);
        y = U(1, 9);
    } while (!(ones(x) < y));
    ins.push_back(text(x));
    ins.push_back(text(y));
    outs.push_back(text(x - y));
    addTenKeyAnss();
    addHint("G", "HINT_2DIGIT_MINUS_1DIGIT_W_CARRY_01", 10 * tens(x) - 10, ones(x) + 10, y);
    addHint("G", "HINT_2DIGIT_MINUS_1DIGIT_W_CARRY_02", 10 * tens(x) - 10, ones(x) + 10, y);
}

void QuestionGenerator::genQ_2DigitPlus2Digit10sWoCarry() {
    int u, t, w;
    // In effect t + w is at most 9, so the tens do not carry. The shuffle below changes just the
    // order shown, not the values given to the hint.
    do {
        u = U(1, 9);
        t = U(1, 9);
        w = U(1, 9);
    } while (10 * t + u + 10 * w > 99);
    std::vector<std::string> given{text(10 * t + u), text(10 * w)};
    random->Shuffle(given);
    ins.insert(ins.end(), given.begin(), given.end());
    outs.push_back(text(10 * t + u + 10 * w));
    addTenKeyAnss();
    addHint("G", "HINT_2DIGIT_PLUS_2DIGIT_10S_WO_CARRY", u, t, w);
}

void QuestionGenerator::genQ_2DigitMinus10sDigitWoCarry() {
    int u, t, w;
    // Equal tens are allowed, so 47 - 40 = 7 is a possible one-digit answer.
    do {
        u = U(1, 9);
        t = U(1, 9);
        w = U(1, 9);
    } while (t < w);
    ins.push_back(text(10 * t + u));
    ins.push_back(text(10 * w));
    outs.push_back(text(10 * (t - w) + u));
    addTenKeyAnss();
    addHint("G", "HINT_2DIGIT_MINUS_2DIGIT_10S_WO_CARRY", u, t, w);
}

void QuestionGenerator::genQ_3DigitMinus2Digit10sLessThan200() {
    int c, w;
    // c and w count tens. The result must be at most 9 tens, so the subtraction always drops below
    // 100, as in 130 - 50 = 80. That is also why c stops at 18: with 19 even w = 9 would leave 10.
    do {
        c = U(10, 18);
        w = U(1, 9);
    } while (c - w > 9);
    ins.push_back(text(10 * c));
    ins.push_back(text(10 * w));
    outs.push_back(text(10 * (c - w)));
    addTenKeyAnss();
    addHint("G", "HINT_3DIGIT_MINUS_2DIGIT_10S_LESS_THAN_200_01", c, w);
    addHint("G", "HINT_3DIGIT_MINUS_2DIGIT_10S_LESS_THAN_200_02", c, w);
}

void QuestionGenerator::genQ_3DigitMinus3Digit100s() {
    int c, w;
    do {
        // c can be 10, so 1000 - 300 occurs; c must exceed w, which keeps the answer at 100 or
        // more.
        c = U(1, 10);
        w = U(1, 9);
    } while (c <= w);
    ins.push_back(text(100 * c));
    ins.push_back(text(100 * w));
    outs.push_back(text(100 * (c - w)));
    addTenKeyAnss();
    addHint("G", "HINT_3DIGIT_MINUS_3DIGIT_100S", c, w);
}

void QuestionGenerator::genQ_3DigitPlus2Digit10s() {
    const int h = U(1, 9);
    const int w = U(1, 9);
    std::vector<std::string> given{text(100 * h), text(10 * w)};
    random->Shuffle(given);
    ins.insert(ins.end(), given.begin(), given.end());
    outs.push_back(text(100 * h + 10 * w));
    addTenKeyAnss();
    addHint("G", "HINT_3DIGIT_PLUS_2DIGIT_10S_01", h, w);
    // Here both numbers are counted in tens: 300 + 40 passes 30 and 4.
    addHint("G", "HINT_3DIGIT_PLUS_2DIGIT_10S_02", 10 * h, w);
}

void QuestionGenerator::genQ_3DigitPlus3Digit100s() {
    int c, w;
    do {
        c = U(1, 9);
        w = U(1, 9);
    } while (c + w > 9);
    ins.push_back(text(100 * c));
    ins.push_back(text(100 * w));
    outs.push_back(text(100 * (c + w)));
    addTenKeyAnss();
    addHint("G", "HINT_3DIGIT_PLUS_3DIGIT_100S", c, w);
}

void QuestionGenerator::genQ_2DigitPlus2DigitWCarry() {
    // Each draw is used as it comes. Sums without a carry, such as 23 + 14, appear too, and the
    // largest sum is 99 + 99 = 198.
    const int a = U(11, 99);
    const int b = U(11, 99);
    ins.push_back(text(a));
    ins.push_back(text(b));
    outs.push_back(text(a + b));
    addTenKeyAnss();
    addHint("G", "HINT_2DIGIT_PLUS_2DIGIT_W_CARRY_01", ones(a), ones(b), 10 * tens(a), 10 * tens(b));
    addHint("G", "HINT_2DIGIT_PLUS_2DIGIT_W_CARRY_02", ones(a), ones(b), ones(a) + ones(b), 10 * tens(a),
            10 * tens(b), 10 * (tens(a) + tens(b)));
}

void QuestionGenerator::genQ_3DigitPlus2Digit10sWCarry() {
    int c, w;
    // Both numbers are whole tens from 110 to 980, and the limit keeps the sum in three digits.
    // The hint gets them counted in tens.
    do {
        c = U(11, 98);
        w = U(11, 98);
    } while (10 * c + 10 * w > 990);
    ins.push_back(text(10 * c));
    ins.push_back(text(10 * w));
    outs.push_back(text(10 * (c + w)));
    addTenKeyAnss();
    addHint("G", "HINT_3_DIGIT_PLUS_2_DIGIT_10S", c, w);
}

void QuestionGenerator::genQ_2DigitMinus2DigitWCarry() {
    int a, b;
    do {
        a = U(11, 99);
        b = U(11, 99);
    } while (b >= a);
    ins.push_back(text(a));
    ins.push_back(text(b));
    outs.push_back(text(a - b));
    addTenKeyAnss();
    // Since a > b, a smaller ones digit means a larger tens digit, so tens(a) - 1 never falls
    // below tens(b). For 52 - 37 the hints pass 4 and 3 for the tens, 12 and 7 for the ones.
    if (ones(a) < ones(b)) {
        addHint("G", "HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_01", 1, ones(a), ones(b));
        // The key suffixes do not follow the order in which the hints are added: the tens step,
        // 04, comes before the ones step, 02.
        addHint("G", "HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_03", 10);
        addHint("G", "HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_04", 10, tens(a) - 1, tens(b));
        addHint("G", "HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_02", 10, 1, ones(a) + 10, ones(b));
    } else {
        addHint("G", "HINT_2_DIGIT_MINUS_2_DIGIT_WO_CARRY_01", ones(a), ones(b), tens(a), tens(b));
        addHint("G", "HINT_2_DIGIT_MINUS_2_DIGIT_WO_CARRY_02", 10, tens(a), tens(b), 1, ones(a), ones(b));
    }
}

void QuestionGenerator::genQ_3DigitMinus2Digit10sWCarry() {
    int c, w;
    // Equal numbers are redrawn as well, so the answer is at least 10.
    do {
        c = U(11, 98);
        w = U(11, 98);
    } while (c <= w);
    ins.push_back(text(10 * c));
    ins.push_back(text(10 * w));
    outs.push_back(text(10 * (c - w)));
    addTenKeyAnss();
    addHint("G", "HINT_3_DIGIT_MINUS_2_DIGIT_10S", c, w);
}

}  // namespace hm
