// First-grade questions: small sums and differences, making ten, bridging ten, three-number chains.
// Every routine offers the answer and three wrong choices on a four-button keypad.
#include "questions/QuestionGenerator.h"

namespace hm {
namespace {

// The UTF-8 bytes are written as escapes, so the pictures do not depend on the source file's
// encoding. Each symbol takes three bytes, so a picture string's length is not its number of
// symbols.
const char* const COUNTER = "\xE2\x97\x8B";            // ○, one counter of a picture hint
const char* const GAP_COUNTER = "\xE2\x96\xB3";        // △, a counter still missing
const char* const IDEOGRAPHIC_SPACE = "\xE3\x80\x80";  // an empty cell of the ten frame

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// "○ ○ ○ +" style: `left` counters, the operator, then `right` counters (leading space each).
std::string counterPicture(int left, const std::string& op, int right, const std::string& rightCounter) {
    // Text hints pass the scope "G" to addHint as an argument; pictures go straight to
    // hints.AddText, so the scope is written into the string here. Two counters, "+" and three
    // counters give "G:○ ○ + ○ ○ ○".
    return "G:" + repeat(std::string(COUNTER) + " ", left) + op + repeat(" " + rightCounter, right);
}

int ones(int x) {
    return x % 10;
}

}  // namespace

// Draws the sum first and then splits it, so no redraw is needed. The sum may equal max_number,
// which must be at least 2. For s = 5 the first addend is 1 to 3 and the second 4 down to 2.
void QuestionGenerator::genQ_AdditionLessThan(int max_number) {
    const int s = U(2, max_number);
    // The first addend stops at s - 2 so that "+ 1" only ever appears as 1 + 1.
    const int a = s >= 3 ? U(1, s - 2) : 1;
    ins.push_back(text(a));
    ins.push_back(text(s - a));
    outs.push_back(text(s));
    addAnswerChoices(text(s), [] { return text(U(1, 9)); });
    hints.AddText(counterPicture(a, "+", s - a, COUNTER));
    addHint("G", "HINT_ADD_NUMBERS");
}

// Builds the question backwards from its difference, which keeps the minuend within max_number and
// the answer at 0 or more. With max_number 10 and d = 7, b is 1 to 3 and m is 8 to 10.
void QuestionGenerator::genQ_SubtractionLessThan(int max_number) {
    const int d = U(0, max_number - 1);
    const int b = U(1, max_number - d);
    const int m = d + b;
    ins.push_back(text(m));
    ins.push_back(text(b));
    outs.push_back(text(d));
    addAnswerChoices(text(d), [] { return text(U(1, 9)); });
    hints.AddText(counterPicture(m, "-", b, COUNTER));
    addHint("G", "HINT_SUBTRACT_NUMBERS", m, b);
    // The whole amount is taken away, as in 4 - 4; this hint comes on top of the general one.
    if (d == 0) addHint("G", "HINT_SUBTRACT_FROM_02");
}

void QuestionGenerator::genQ_AddUpTo10() {
    const int a = U(1, 9);
    ins.push_back(text(a));
    // The second given number is the total, not an addend: the child fills the gap in 7 + ? = 10,
    // and the picture shows that gap as three triangles.
    ins.push_back(text(10));
    outs.push_back(text(10 - a));
    addAnswerChoices(text(10 - a), [] { return text(U(1, 9)); });
    hints.AddText(counterPicture(a, "+", 10 - a, GAP_COUNTER));
    addHint("G", "HINT_ADD_UP_TO_10", a);
}

void QuestionGenerator::genQ_AdditionOn10th() {
    const int a = U(1, 9);
    // The upper bound keeps the sum at 19 or less, so the ones never carry. For a = 4, b is 10 to
    // 15.
    const int b = U(10, 19 - a);
    const int s = a + b;
    ins.push_back(text(b));
    ins.push_back(text(a));
    outs.push_back(text(s));
    addAnswerChoices(text(s), [] { return text(U(8, 19)); });
    // A ten frame: a full row of ten, then the ones of the sum with empty cells after them.
    std::string picture = "G:" + repeat(std::string(COUNTER) + " ", 10) + "\n";
    // s - 10 lies between 1 and 9, so this row has at least one counter and one empty cell. A sum
    // of 17 gives seven counters and three empty cells.
    for (int i = 0; i < 10; ++i)
        picture += i < s - 10 ? std::string(COUNTER) + " " : std::string(IDEOGRAPHIC_SPACE) + " ";
    picture += " ";
    hints.AddText(picture);
    // With b = 10 there are no ones to add to a, so the picture stands alone.
    if (b != 10) {
        addHint("G", "HINT_ADDITION_ON_10TH_01", ones(b), a);
        addHint("G", "HINT_ADDITION_ON_10TH_02", ones(b), a);
    }
}

void QuestionGenerator::genQ_SubtractionOn10th() {
    const int d = U(10, 18);
    // Both m and d stay between 10 and 19, so the subtrahend never exceeds the ones of m and no
    // ten is broken. For 17 - 5 the hints work on 7 and 5, leaving the ten untouched.
    const int m = U(d + 1, 19);
    ins.push_back(text(m));
    ins.push_back(text(m - d));
    outs.push_back(text(d));
    addAnswerChoices(text(d), [] { return text(U(8, 19)); });
    addHint("G", "HINT_SUBTRACTION_ON_10TH_01", ones(m), m - d);
    addHint("G", "HINT_SUBTRACTION_ON_10TH_02", ones(m), m - d);
}

void QuestionGenerator::genQ_SubtractFrom(int src_number) {
    const int a = U(1, src_number);
    const int d = src_number - a;
    ins.push_back(text(src_number));
    ins.push_back(text(a));
    outs.push_back(text(d));
    addAnswerChoices(text(d), [] { return text(U(1, 9)); });
    // Here the zero hint replaces the usual one, unlike in genQ_SubtractionLessThan, where it is
    // added to it.
    if (d != 0)
        addHint("G", "HINT_SUBTRACT_FROM_01", a, src_number);
    else
        addHint("G", "HINT_SUBTRACT_FROM_02");
}

// The total is fixed before the loop and only the addends are redrawn until they fit it.
// max_number must be at least 3; the limit max_number - 2 is the largest addend possible when the
// other two are 1.
void QuestionGenerator::genQ_ThreeNumberAddition(int max_number) {
    const int s = U(3, max_number);
    int p, q, r;
    do {
        p = U(1, max_number - 2);
        q = U(1, max_number - 2);
        r = U(1, max_number - 2);
    } while (p + q + r != s);
    ins.push_back(text(p));
    ins.push_back(text(q));
    ins.push_back(text(r));
    outs.push_back(text(s));
    addAnswerChoices(text(s), [] { return text(U(1, 9)); });
    addHint("G", "HINT_THREE_NUMBER_ADDITION_01", p, q);
    addHint("G", "HINT_THREE_NUMBER_ADDITION_02", p, q, p + q, r);
}

// The minuend stays fixed while the other numbers are redrawn. As d and r are at least 1, both the
// answer and the intermediate m - q stay above 0; m = 3 allows only 3 - 1 - 1.
void QuestionGenerator::genQ_ThreeNumberSubtraction(int max_number) {
    const int m = U(3, max_number);
    int d, q, r;
    do {
        d = U(1, max_number - 2);
        q = U(1, max_number - 2);
        r = U(1, max_number - 2);
    } while (d != m - r - q);
    ins.push_back(text(m));
    ins.push_back(text(q));
    ins.push_back(text(r));
    outs.push_back(text(d));
    addAnswerChoices(text(d), [] { return text(U(1, 9)); });
    addHint("G", "HINT_THREE_NUMBER_SUBTRACTION_01", m, q);
    addHint("G", "HINT_THREE_NUMBER_SUBTRACTION_02", m, q, m - q, r);
}

// The first step may not pass 10, whatever max_number is, and the result is at least 1. A draw
// such as 6 + 3 - 4 = 5 is kept, while 7 + 5 - 4 is redrawn.
void QuestionGenerator::genQ_ThreeNumberAdditionAndSubtraction(int max_number) {
    int v, p, q, r;
    do {
        v = U(1, max_number);
        p = U(1, max_number - 1);
        q = U(1, max_number - 1);
        r = U(1, max_number - 1);
    } while (!(p + q <= 10 && v == p + q - r));
    ins.push_back(text(p));
    ins.push_back(text(q));
    ins.push_back(text(r));
    outs.push_back(text(v));
    addAnswerChoices(text(v), [] { return text(U(1, 9)); });
    addHint("G", "HINT_THREE_NUMBER_ADD_SUB_01", p, q);
    addHint("G", "HINT_THREE_NUMBER_ADD_SUB_02", p, q, p + q, r);
}

// p >= q keeps the first step from going negative, though it may reach 0, as in 4 - 4 + 3.
void QuestionGenerator::genQ_ThreeNumberSubtractionAndAddition(int max_number) {
    int v, p, q, r;
    do {
        v = U(1, max_number);
        p = U(1, max_number - 1);
        q = U(1, max_number - 1);
        r = U(1, max_number - 1);
    } while (!(p >= q && v == p - q + r));
    ins.push_back(text(p));
    ins.push_back(text(q));
    ins.push_back(text(r));
    outs.push_back(text(v));
    addAnswerChoices(text(v), [] { return text(U(1, 9)); });
    addHint("G", "HINT_THREE_NUMBER_SUB_ADD_01", p, q);
    addHint("G", "HINT_THREE_NUMBER_SUB_ADD_02", p, q, p - q, r);
}

void QuestionGenerator::genQ_ThreeNumberAdditionWith10() {
    const int a = U(1, 9);
    const int b = U(1, 9);
    ins.push_back(text(a));
    // The second addend completes the first to ten, so the answer is simply 10 + b: 7 + 3 + 4 =
    // 14.
    ins.push_back(text(10 - a));
    ins.push_back(text(b));
    outs.push_back(text(10 + b));
    addAnswerChoices(text(10 + b), [] { return text(U(1, 19)); });
    addHint("G", "HINT_THREE_NUMBER_ADD_W_10_01", a, 10 - a);
    addHint("G", "HINT_THREE_NUMBER_ADD_W_10_02", a, 10 - a, 10, b);
}

// t is the total taken away, split into two parts of at least 1. With t = 7 and a = 3 the question
// is 10 - 3 - 4, and the answer 10 - t is 3; t = 10 gives 0.
void QuestionGenerator::genQ_ThreeNumberSubtractionFrom10() {
    const int t = U(2, 10);
    const int a = U(1, t - 1);
    ins.push_back(text(10));
    ins.push_back(text(a));
    ins.push_back(text(t - a));
    outs.push_back(text(10 - t));
    addAnswerChoices(text(10 - t), [] { return text(U(1, 9)); });
    addHint("G", "HINT_THREE_NUMBER_SUB_FROM_10_01", 10, a, 10 - a, t - a);
    addHint("G", "HINT_THREE_NUMBER_SUB_FROM_10_02", a, t - a, t, t - a);
}

void QuestionGenerator::genQ_CarryUpTo10th(int max_number_to_add) {
    const int a = U(2, max_number_to_add);
    // The lower bound makes the sum at least 11, so ten is always crossed. a starts at 2 because a
    // = 1 would need b = 10.
    const int b = U(11 - a, 9);
    const int s = a + b;
    ins.push_back(text(b));
    ins.push_back(text(a));
    outs.push_back(text(s));
    addAnswerChoices(text(s), [s] { return text(U(s - 5, s + 4)); });
    // The hints split a so that part of it fills b up to ten. For 8 + 5, 8 lacks 2, 5 splits into
    // 2 and 3, and 10 + 3 is 13.
    addHint("G", "HINT_CARRY_UP_TO_10TH_01", b, 10 - b);
    addHint("G", "HINT_CARRY_UP_TO_10TH_02", a, 10 - b, s - 10);
    addHint("G", "HINT_CARRY_UP_TO_10TH_03", s - 10);
}

void QuestionGenerator::genQ_CarryDownFrom10th(int max_number_to_subtract) {
    const int a = U(2, max_number_to_subtract);
    // As a + b is at least 11 and b at most 9, the ones of m are smaller than a and the ten must
    // be broken.
    const int b = U(11 - a, 9);
    const int m = a + b;
    ins.push_back(text(m));
    ins.push_back(text(a));
    outs.push_back(text(b));
    // Near misses around the answer; they may be 0 or negative.
    addAnswerChoices(text(b), [b] { return text(U(b - 5, b + 4)); });
    // The hints subtract from the ten and add back the ones. For 13 - 7, 13 is 10 and 3, 10 - 7
    // leaves 3, and 3 + 3 is 6.
    addHint("G", "HINT_CARRY_DOWN_FROM_10TH_01", m, m - 10);
    addHint("G", "HINT_CARRY_DOWN_FROM_10TH_02", a, 10 - a);
    addHint("G", "HINT_CARRY_DOWN_FROM_10TH_03", 10 - a, m - 10);
}

void QuestionGenerator::genQ_ThreeNumberAdditionWithCarryUpTo10th() {
    int p, q, r;
    do {
        p = U(1, 9);
        q = U(1, 9);
        r = U(1, 9);
    } while (!(10 <= p + q + r && p + q + r <= 19));
    const int s = p + q + r;
    ins.push_back(text(p));
    ins.push_back(text(q));
    ins.push_back(text(r));
    outs.push_back(text(s));
    addAnswerChoices(text(s), [] { return text(U(7, 19)); });
    const char* const key = "HINT_THREE_NUMBER_ADD_W_CARRY_UP_TO_10TH";
    // Each pair that makes ten gets its own hint, with that pair first and the remaining number
    // last. 4 + 3 + 6 is hinted as 4, 6, 3, and 5 + 5 + 5 passes all three tests. The
    // left-to-right hints follow in any case.
    if (q + p == 10) addHint("G", key, p, q, r);
    if (q + r == 10) addHint("G", key, q, r, p);
    if (r + p == 10) addHint("G", key, p, r, q);
    addHint("G", "HINT_THREE_NUMBER_ADDITION_01", p, q);
    addHint("G", "HINT_THREE_NUMBER_ADDITION_02", p, q, p + q, r);
}

void QuestionGenerator::genQ_ThreeNumberSubtractionWithCarryDownFrom10th() {
    int m, q, r;
    do {
        m = U(11, 19);
        q = U(1, 9);
        r = U(1, 9);
    } while (!(0 <= m - q - r && m - q - r <= 9));
    ins.push_back(text(m));
    ins.push_back(text(q));
    ins.push_back(text(r));
    outs.push_back(text(m - q - r));
    addAnswerChoices(text(m - q - r), [] { return text(U(0, 13)); });
    const char* const key = "HINT_THREE_NUMBER_SUB_W_CARRY_DOWN_FROM_10TH";
    if (m - q == 10) addHint("G", key, m, q, r);
    // Subtracting r first lands on ten: 14 - 3 - 4 is hinted as 14 - 4 = 10, then 3 more.
    if (m - r == 10) addHint("G", key, m, r, q);
    addHint("G", "HINT_THREE_NUMBER_SUBTRACTION_01", m, q);
    addHint("G", "HINT_THREE_NUMBER_SUBTRACTION_02", m, q, m - q, r);
}

void QuestionGenerator::genQ_ZeroAdditionOrSubtraction(bool is_addition) {
    const int t = U(1, 9);
    const int u = U(1, 9);
    const int n = 10 * t + u;
    std::vector<std::string> given{text(n), text(0)};
    // Only addition may swap the numbers; 0 - n would no longer have n as its answer.
    if (is_addition) random->Shuffle(given);
    ins.insert(ins.end(), given.begin(), given.end());
    outs.push_back(text(n));
    // For n = 47 the candidates are a number from 41 to 49, one from 1 to 99, or the tens digit 4
    // alone.
    addAnswerChoices(text(n), [t] {
        const int k = U(1, 3);
        if (k == 2) return text(10 * t + U(1, 9));
        if (k == 1) return text(U(1, 99));
        return text(t);
    });
    addHint("G", is_addition ? "HINT_ZERO_ADDITION" : "HINT_ZERO_SUBTRACTION");
}

}  // namespace hm
