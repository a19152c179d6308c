// Properties of every question type over many seeds: the answer is the arithmetic of the given
// numbers, the numbers stay in the routine's ranges, the keypad labels are of the right kind, and
// the hints carry the keys and arguments the routine is meant to give.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "core/Log.h"
#include "questions/QuestionTestSupport.h"

namespace hm {
namespace {

using QG = QuestionGenerator;
using P = QuestionParams;

// Seeds per type; the at-scale run of these same checks raises it ($HM_PROPERTY_SEEDS) and asks
// for each type's slowest draw and most redrawn question ($HM_PROPERTY_REPORT=1).
double threadSeconds() {
    // The initialiser leaves both fields at zero should the clock call fail, so the function then
    // returns 0 and not a random value. A reading has meaning only as the difference to another
    // one taken on the same thread.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

uint64_t propertySeeds() {
    // An unset variable, a text that does not start with a number and a plain 0 all end as n == 0
    // and fall back to 300 seeds. The result is therefore at least 1, which the mean in the report
    // relies on when it divides by it.
    const char* env = std::getenv("HM_PROPERTY_SEEDS");
    const uint64_t n = env ? std::strtoull(env, nullptr, 10) : 0;
    return n > 0 ? n : 300;
}

// [SECTION] Reading parameters

int I(const P& p, const std::string& key) {
    auto it = p.find(key);
    // A missing key is recorded as a failure, but the check goes on. INT_MIN / 4 matches no
    // sensible value, and a sum of three such results still fits in an int.
    if (it == p.end()) {
        ADD_FAILURE() << "missing key " << key;
        return INT_MIN / 4;
    }
    // stoi reads the leading number and ignores what follows it; a text without a leading number
    // throws, which the test framework reports as a failure.
    return std::stoi(it->second);
}
std::string S(const P& p, const std::string& key) {
    // Unlike I, this records no failure of its own. The marker text simply differs from any
    // expected value, so the comparison that uses it fails and shows what was absent.
    auto it = p.find(key);
    return it == p.end() ? "<missing>" : it->second;
}
int ones(int x) {
    return x % 10;
}
int tens(int x) {
    return (x / 10) % 10;
}
int digit(int x, int k) {
    // Columns are counted from 1 at the ones digit: digit(347, 2) divides once to get 34 and
    // returns 4. A column past the last digit gives 0, so numbers of different length can be
    // worked through side by side without a length check.
    for (int i = 1; i < k; ++i) x /= 10;
    return k <= 0 ? 0 : x % 10;
}
int numDigits(int x) {
    // Zero counts as one digit, so an answer of 0 still has one blank.
    return static_cast<int>(std::to_string(x).size());
}
int pow10(int e) {
    // An exponent of 0 leaves the loop unentered and gives 1, the place value of the ones column.
    // An int holds the result up to an exponent of 9.
    int v = 1;
    while (e-- > 0) v *= 10;
    return v;
}

// The number written by `count` digit keys prefix<from>… , ones digit first.
int Digits(const P& p, const std::string& prefix, int from, int count) {
    // Goes from the highest key down, because the highest index holds the leading digit. With IN1
    // = 7 and IN2 = 4, from 1 and count 2, the value becomes 4 and then 47. A key that is not a
    // single digit is recorded as a failure and counted as 0.
    int value = 0;
    for (int i = count - 1; i >= 0; --i) {
        const std::string d = S(p, prefix + std::to_string(from + i));
        EXPECT_TRUE(d.size() == 1 && d[0] >= '0' && d[0] <= '9') << prefix << from + i << " = " << d;
        value = value * 10 + (d.size() == 1 ? d[0] - '0' : 0);
    }
    return value;
}

std::vector<std::string> DigitTexts(int value, int count) {
    // The counterpart of Digits: ones digit first, filled with zeros at the leading end up to
    // count. DigitTexts(47, 3) gives "7", "4", "0", which can be compared directly with a family
    // of keys in index order.
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k) out.push_back(std::to_string(digit(value, k)));
    return out;
}

// Tenths from a decimal text, checking its form: no point for a whole value, one tenths digit.
int Tenths(const std::string& text) {
    // Refuses texts such as "3.0", "03" and ".5". The decimal checks work in whole tenths, 2.5 as
    // 25 and 3 as 30, so no comparison depends on floating-point rounding.
    static const std::regex form(R"(^(0|[1-9][0-9]*)(\.[1-9])?$)");
    EXPECT_TRUE(std::regex_match(text, form)) << "decimal text " << text;
    const size_t dot = text.find('.');
    // The form check above does not stop the function, so a malformed text is still read as far as
    // possible and the caller's arithmetic may fail as well.
    if (dot == std::string::npos) return 10 * std::stoi(text);
    return 10 * std::stoi(text.substr(0, dot)) + (text[dot + 1] - '0');
}
std::string Dec(int tenths) {
    // Turns tenths back into the text form that Tenths accepts: 25 gives "2.5", 30 gives "3" and 7
    // gives "0.7".
    return tenths % 10 ? std::to_string(tenths / 10) + "." + std::to_string(tenths % 10)
                       : std::to_string(tenths / 10);
}

// An amount text such as 3m20cm: its large and small parts.
std::pair<int, int> Amount(const std::string& text, const std::string& large, const std::string& small) {
    // Each match is one run of digits with the letters after it, so 3m20cm splits into 3 with m
    // and 20 with cm.
    static const std::regex part(R"(([0-9]+)([A-Za-z]+))");
    // A part that is not written stays 0: 20cm with m and cm as units gives {0, 20}. A zero that
    // is written out is reported as a failure in the loop.
    int L = 0, s = 0;
    std::string rebuilt;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), part); it != std::sregex_iterator(); ++it) {
        const int v = std::stoi((*it)[1]);
        EXPECT_NE(v, 0) << "zero part written in " << text;
        if ((*it)[2] == large)
            L = v;
        else if ((*it)[2] == small)
            s = v;
        else
            ADD_FAILURE() << "unit " << (*it)[2] << " in " << text;
        rebuilt += it->str();
    }
    // The regular expression skips over characters that belong to no part. Joining the matches
    // again exposes them: "3m 20cm" would be rebuilt as "3m20cm" and differ.
    EXPECT_EQ(rebuilt, text);
    return {L, s};
}

// Builds an expected hint from mixed arguments. Texts are taken as they are and numbers go through
// to_string, so a check can pass 7 where the hint carries "7". With no arguments the pack is empty
// and the converter is not called, hence maybe_unused.
template <typename... A>
H h(const std::string& scope, const std::string& key, const A&... args) {
    [[maybe_unused]] auto t = [](const auto& v) {
        if constexpr (std::is_convertible_v<decltype(v), std::string>)
            return std::string(v);
        else
            return std::to_string(v);
    };
    return H{scope, key, {t(args)...}};
}

void Hints(const P& p, const std::vector<H>& expected) {
    // Compares complete lists, so a hint too many, one too few or a changed order fails. The
    // checks must therefore build their expected hints in the order in which the generator gives
    // them.
    EXPECT_EQ(MenuHints(p), expected);
}

std::string Counters(int n, const std::string& counter, bool spaceBefore) {
    // Puts the space on the outer side of each group: for two counters the left group is "○ ○ "
    // and the right one " ○ ○". With the sign between them the picture reads evenly. A count of 0
    // gives an empty text.
    std::string s;
    for (int i = 0; i < n; ++i) s += spaceBefore ? " " + counter : counter + " ";
    return s;
}
const std::string O = "\xE2\x97\x8B";  // ○
const std::string T = "\xE2\x96\xB3";  // △

// [SECTION] Column hint rules, restated from the arithmetic

std::vector<H> ColumnAddHints(int x, int y, int columns) {
    std::vector<H> out;
    // c is the carry into the current column. For 47 + 85 with three columns: column 1 has 7 + 5 =
    // 12 and gets the 01 hint, column 2 receives a carry of 1 and gets the 02 hint with 10, 1, 4,
    // 8, and column 3 gets 02 with 100, 1, 0, 0.
    int c = 0;
    for (int k = 1; k <= columns; ++k) {
        const int dx = digit(x, k), dy = digit(y, k);
        const std::string scope = Key("O", k);
        // An incoming carry is tested first, so such a column gets the 02 hint even when its own
        // digits also reach ten.
        if (k > 1 && c)
            out.push_back(h(scope, "HINT_COLUM_ADD_W_CARRY_UP_02", pow10(k - 1), c, dx, dy));
        else if (dx + dy >= 10)
            out.push_back(h(scope, "HINT_COLUM_ADD_W_CARRY_UP_01", dx, dy));
        else
            out.push_back(h(scope, "HINT_COLUM_ADD_WO_CARRY_UP", pow10(k - 1), dx, dy));
        // Updated after the hint is chosen, because the hint speaks of the carry that came in and
        // not of the one that leaves.
        c = (dx + dy + c) / 10;
    }
    return out;
}

std::vector<std::string> AddCarries(int x, int y, int count) {
    std::vector<std::string> out;
    // Collects the carry out of each column from the ones column on, with zeros kept so that the
    // list position still names the column. 47 + 85 with count 2 gives "1", "1".
    int c = 0;
    for (int k = 1; k <= count; ++k) {
        c = (digit(x, k) + digit(y, k) + c) / 10;
        out.push_back(std::to_string(c));
    }
    return out;
}

// Column subtraction by schoolbook borrowing: the top digit of each column after it lent to its
// right, and the hints for each answer column.
void CheckColumnSubtraction(const P& p, int x, int y, int n) {
    // Worked example, 52 - 27 with n = 2: column 1 has top 2, which is below 7, so it borrows;
    // column 2 has top 5 - 1 = 4. CARRY is then "2", "4". Column 1 gets the 02 hint with 2, 7 and
    // the 03 hint with 10, 12, 7, and column 2 gets the 04 hint with "4", 2.
    const int r = x - y;
    EXPECT_EQ(Family(p, "OUT"), DigitTexts(r, numDigits(r)));
    std::vector<std::string> tops;
    // Indexed by column number from 1, so entry 0 stays unused. It records which columns had to
    // borrow, and thereby which left neighbour lent a ten.
    std::vector<bool> tookTen(static_cast<size_t>(n) + 2, false);
    int lent = 0;
    for (int k = 1; k <= n; ++k) {
        const int top = digit(x, k) - lent;
        // A zero that has lent a ten has top -1, and adding 10 before the remainder turns it into
        // 9. In 403 - 127 column 1 borrows, column 2 becomes 0 - 1 = -1 and is written as 9, and
        // since -1 is below 2 it borrows from the hundreds in turn.
        tops.push_back(std::to_string((top + 10) % 10));
        lent = top < digit(y, k) ? 1 : 0;
        tookTen[static_cast<size_t>(k)] = lent;
    }
    EXPECT_EQ(Family(p, "CARRY"), tops);
    std::vector<H> expected;
    // Runs over the digits of the result and not over all n columns, because leading zeros of the
    // result have no blank and hence no hint.
    for (int k = 1; k <= numDigits(r); ++k) {
        const std::string scope = Key("O", k);
        const int dx = digit(x, k), dy = digit(y, k);
        // Having lent to the right takes precedence over borrowing. In 403 - 127 the tens column
        // does both and gets just the 04 hint, with its lowered top digit.
        if (k > 1 && tookTen[static_cast<size_t>(k - 1)]) {
            expected.push_back(h(scope, "HINT_COLUM_SUB_04", tops[static_cast<size_t>(k - 1)], dy));
        } else if (tookTen[static_cast<size_t>(k)]) {
            expected.push_back(h(scope, "HINT_COLUM_SUB_02", dx, dy));
            expected.push_back(h(scope, "HINT_COLUM_SUB_03", pow10(k), dx + 10, dy));
        } else {
            expected.push_back(h(scope, "HINT_COLUM_SUB_01", pow10(k - 1), dx, dy));
        }
    }
    Hints(p, expected);
}

std::vector<std::string> MulCarries(int x, int m, int count) {
    std::vector<std::string> out;
    // The carry joins the product before the division. For 47 times 6 with count 2, 42 carries 4,
    // then 24 + 4 = 28 carries 2, so the result is "4", "2".
    int c = 0;
    for (int k = 1; k <= count; ++k) {
        c = (digit(x, k) * m + c) / 10;
        out.push_back(std::to_string(c));
    }
    return out;
}

// [SECTION] The table of types

enum class Keys { Choices4, TenKeys, AnswerThenTenKeys, Comparison };

// Binds a question type to the labels its keypad must show and to the check of its numbers and
// hints. The type text must equal a name from AllTypes, since it is passed to the generator and
// also names the test.
struct TypeCheck {
    std::string type;
    Keys keys;
    // Receives the parameters of one generated question and reports through the test macros. An
    // ASSERT inside ends this function but not the seed loop that called it; the loop looks for
    // failures itself.
    std::function<void(const P&)> check;
    // Four-choice types: whether a wrong choice belongs to the routine's candidate values.
    std::function<bool(const P&, int)> candidate = nullptr;
};

std::function<bool(const P&, int)> Within(int lo, int hi) {
    // Both ends are included. The bounds are captured by value, because the returned function
    // outlives this call.
    return [lo, hi](const P&, int v) { return lo <= v && v <= hi; };
}

// Adds the four-choice types on small numbers. Each row recomputes the answer from the given
// numbers, tests their ranges, rebuilds the expected hints and names the values that a wrong
// choice may take.
void addWithin20(std::vector<TypeCheck>& t) {
    for (auto [type, max] : {std::pair{"AdditionLessThan5", 5}, std::pair{"AdditionLessThan10", 9}}) {
        t.push_back({type, Keys::Choices4,
                     [max](const P& p) {
                         const int a = I(p, "IN1"), b = I(p, "IN2"), s = I(p, "OUT1");
                         EXPECT_EQ(s, a + b);
                         // A second addend of 1 is accepted only in 1 + 1. So 1 + 3 passes, while
                         // 3 + 1 does not. The limit itself is allowed: a max of 5 admits a sum of
                         // 5.
                         EXPECT_TRUE(s >= 2 && s <= max && a >= 1 && (b >= 2 || s == 2)) << a << "+" << b;
                         EXPECT_EQ(S(p, "HINT1"), "G:" + Counters(a, O, false) + "+" + Counters(b, O, true));
                         Hints(p, {h("G", "HINT_ADD_NUMBERS")});
                     },
                     Within(1, 9)});
    }
    for (auto [type, max] : {std::pair{"SubtractionLessThan5", 5}, std::pair{"SubtractionLessThan10", 9}}) {
        t.push_back({type, Keys::Choices4,
                     [max](const P& p) {
                         const int m = I(p, "IN1"), b = I(p, "IN2"), d = I(p, "OUT1");
                         EXPECT_EQ(d, m - b);
                         EXPECT_TRUE(d >= 0 && b >= 1 && m <= max);
                         EXPECT_EQ(S(p, "HINT1"), "G:" + Counters(m, O, false) + "-" + Counters(b, O, true));
                         std::vector<H> e{h("G", "HINT_SUBTRACT_NUMBERS", m, b)};
                         // The extra hint about reaching zero comes after the general one and
                         // appears for equal numbers, as in 4 - 4.
                         if (d == 0) e.push_back(h("G", "HINT_SUBTRACT_FROM_02"));
                         Hints(p, e);
                     },
                     Within(1, 9)});
    }
    t.push_back({"AddUpTo10", Keys::Choices4,
                 [](const P& p) {
                     // The blank is the second addend here, not the sum: IN2 is the fixed total 10
                     // and OUT1 the missing part. For 3 the answer is 7, and the picture shows
                     // three circles and seven triangles.
                     const int a = I(p, "IN1");
                     EXPECT_EQ(I(p, "IN2"), 10);
                     EXPECT_EQ(I(p, "OUT1"), 10 - a);
                     EXPECT_TRUE(a >= 1 && a <= 9);
                     EXPECT_EQ(S(p, "HINT1"), "G:" + Counters(a, O, false) + "+" + Counters(10 - a, T, true));
                     Hints(p, {h("G", "HINT_ADD_UP_TO_10", a)});
                 },
                 Within(1, 9)});
    t.push_back({"AdditionOn10th", Keys::Choices4,
                 [](const P& p) {
                     const int b = I(p, "IN1"), a = I(p, "IN2"), s = I(p, "OUT1");
                     EXPECT_EQ(s, a + b);
                     // With IN1 at least 10 and the sum at most 19, the ones digits add up without
                     // a carry into the tens.
                     EXPECT_TRUE(b >= 10 && a >= 1 && s <= 19);
                     // The picture is a full row of ten circles and a second row of ten cells, of
                     // which s - 10 are circles. The others hold a wide blank, so the second row
                     // has ten cells whatever the sum is; for a sum of 13 it shows three circles
                     // and seven blanks.
                     std::string frame = "G:" + Counters(10, O, false) + "\n";
                     for (int i = 0; i < 10; ++i) frame += i < s - 10 ? O + " " : "\xE3\x80\x80 ";
                     EXPECT_EQ(S(p, "HINT1"), frame + " ");
                     // Both hints work on the ones digit of IN1. With exactly 10 that digit is 0,
                     // and no hint is expected.
                     if (b == 10)
                         Hints(p, {});
                     else
                         Hints(p, {h("G", "HINT_ADDITION_ON_10TH_01", ones(b), a),
                                   h("G", "HINT_ADDITION_ON_10TH_02", ones(b), a)});
                 },
                 Within(8, 19)});
    t.push_back({"SubractFrom10", Keys::Choices4,
                 [](const P& p) {
                     const int a = I(p, "IN2"), d = I(p, "OUT1");
                     EXPECT_EQ(I(p, "IN1"), 10);
                     EXPECT_EQ(d, 10 - a);
                     // Taking away all of 10 is allowed and leaves 0, which exchanges the usual
                     // hint for the one about zero. That 0 lies outside the candidates 1 to 9,
                     // which apply to the wrong choices alone.
                     EXPECT_TRUE(a >= 1 && a <= 10);
                     Hints(p, {d ? h("G", "HINT_SUBTRACT_FROM_01", a, 10) : h("G", "HINT_SUBTRACT_FROM_02")});
                 },
                 Within(1, 9)});
    t.push_back({"SubtractionOn10th", Keys::Choices4,
                 [](const P& p) {
                     const int m = I(p, "IN1"), x = I(p, "IN2"), d = I(p, "OUT1");
                     EXPECT_EQ(d, m - x);
                     // A difference of at least 10 means that the ten stays whole and just the
                     // ones digits are subtracted. For 17 - 4 both hints carry 7 and 4.
                     EXPECT_TRUE(d >= 10 && d <= 18 && m <= 19 && x >= 1);
                     Hints(p, {h("G", "HINT_SUBTRACTION_ON_10TH_01", ones(m), x),
                               h("G", "HINT_SUBTRACTION_ON_10TH_02", ones(m), x)});
                 },
                 Within(8, 19)});
    t.push_back({"ThreeNumberAdditionLessThan10", Keys::Choices4,
                 [](const P& p) {
                     const int a = I(p, "IN1"), b = I(p, "IN2"), c = I(p, "IN3"), s = I(p, "OUT1");
                     EXPECT_EQ(s, a + b + c);
                     // A total of exactly 10 is accepted. The limit of 8 on each number follows
                     // from the other two being at least 1.
                     EXPECT_TRUE(s <= 10 && a >= 1 && b >= 1 && c >= 1 && a <= 8 && b <= 8 && c <= 8);
                     Hints(p, {h("G", "HINT_THREE_NUMBER_ADDITION_01", a, b),
                               h("G", "HINT_THREE_NUMBER_ADDITION_02", a, b, a + b, c)});
                 },
                 Within(1, 9)});
    t.push_back({"ThreeNumberSubtractionLessThan10", Keys::Choices4,
                 [](const P& p) {
                     const int m = I(p, "IN1"), q = I(p, "IN2"), r = I(p, "IN3"), d = I(p, "OUT1");
                     EXPECT_EQ(d, m - q - r);
                     EXPECT_TRUE(m <= 10 && d >= 1 && d <= 8 && q >= 1 && r >= 1);
                     // The second hint repeats the first step with its result and then takes the
                     // third number: for 9 - 2 - 3 it carries 9, 2, 7, 3.
                     Hints(p, {h("G", "HINT_THREE_NUMBER_SUBTRACTION_01", m, q),
                               h("G", "HINT_THREE_NUMBER_SUBTRACTION_02", m, q, m - q, r)});
                 },
                 Within(1, 9)});
    t.push_back({"ThreeNumberAdditionAndSubtractionLessThan10", Keys::Choices4,
                 [](const P& p) {
                     const int a = I(p, "IN1"), b = I(p, "IN2"), c = I(p, "IN3"), v = I(p, "OUT1");
                     EXPECT_EQ(v, a + b - c);
                     // The bound on a + b keeps the intermediate sum within ten, not just the
                     // final value, because the hints work from left to right.
                     EXPECT_TRUE(a + b <= 10 && v >= 1 && v <= 10 && c >= 1 && c <= 9);
                     Hints(p, {h("G", "HINT_THREE_NUMBER_ADD_SUB_01", a, b),
                               h("G", "HINT_THREE_NUMBER_ADD_SUB_02", a, b, a + b, c)});
                 },
                 Within(1, 9)});
    t.push_back({"ThreeNumberSubtractionAdditionLessThan10", Keys::Choices4,
                 [](const P& p) {
                     const int a = I(p, "IN1"), b = I(p, "IN2"), c = I(p, "IN3"), v = I(p, "OUT1");
                     EXPECT_EQ(v, a - b + c);
                     // The first step may reach exactly 0, since a may equal b, but c is at least
                     // 1 and lifts the answer above 0.
                     EXPECT_TRUE(a >= b && a <= 9 && v >= 1 && v <= 10 && b >= 1 && c >= 1 && c <= 9);
                     Hints(p, {h("G", "HINT_THREE_NUMBER_SUB_ADD_01", a, b),
                               h("G", "HINT_THREE_NUMBER_SUB_ADD_02", a, b, a - b, c)});
                 },
                 Within(1, 9)});
    t.push_back({"ThreeNumberAdditionWith10", Keys::Choices4,
                 [](const P& p) {
                     const int a = I(p, "IN1"), b = I(p, "IN2"), c = I(p, "IN3");
                     // The first two numbers make exactly ten, so the answer is ten plus the third
                     // and lies between 11 and 19.
                     EXPECT_EQ(a + b, 10);
                     EXPECT_EQ(I(p, "OUT1"), 10 + c);
                     EXPECT_TRUE(a >= 1 && a <= 9 && c >= 1 && c <= 9);
                     Hints(p, {h("G", "HINT_THREE_NUMBER_ADD_W_10_01", a, b),
                               h("G", "HINT_THREE_NUMBER_ADD_W_10_02", a, b, 10, c)});
                 },
                 Within(1, 19)});
    t.push_back({"ThreeNumberSubtractionFrom10", Keys::Choices4,
                 [](const P& p) {
                     // tt is the amount taken away in both steps together. The first hint
                     // subtracts one number after the other, the second adds them first: for 10 -
                     // 3 - 4 the hints carry 10, 3, 7, 4 and 3, 4, 7, 4.
                     const int a = I(p, "IN2"), b = I(p, "IN3"), tt = a + b;
                     EXPECT_EQ(I(p, "IN1"), 10);
                     EXPECT_EQ(I(p, "OUT1"), 10 - a - b);
                     EXPECT_TRUE(a >= 1 && b >= 1 && tt <= 10);
                     Hints(p, {h("G", "HINT_THREE_NUMBER_SUB_FROM_10_01", 10, a, 10 - a, b),
                               h("G", "HINT_THREE_NUMBER_SUB_FROM_10_02", a, b, tt, b)});
                 },
                 Within(1, 9)});
    for (auto [type, max] :
         {std::pair{"CarryUpTo10thAddingLessThan5", 5}, std::pair{"CarryUpTo10thAddingLessThan10", 9}}) {
        t.push_back({type, Keys::Choices4,
                     [max](const P& p) {
                         const int b = I(p, "IN1"), a = I(p, "IN2"), s = I(p, "OUT1");
                         EXPECT_EQ(s, a + b);
                         // With IN1 at most 9 and a sum of at least 11, the addition has to pass
                         // ten.
                         EXPECT_TRUE(a >= 2 && a <= max && b <= 9 && s >= 11);
                         // The hints follow the way over ten. For 8 + 5: 8 lacks 2 to reach ten, 5
                         // splits into 2 and 3, and the 3 is left over, so the arguments are (8,
                         // 2), (5, 2, 3) and (3).
                         Hints(p, {h("G", "HINT_CARRY_UP_TO_10TH_01", b, 10 - b),
                                   h("G", "HINT_CARRY_UP_TO_10TH_02", a, 10 - b, s - 10),
                                   h("G", "HINT_CARRY_UP_TO_10TH_03", s - 10)});
                     },
                     [](const P& p, int v) { return v >= I(p, "OUT1") - 5 && v <= I(p, "OUT1") + 4; }});
    }
    for (auto [type, max] : {std::pair{"CarryDownFrom10thSubtractingLessThan5", 5},
                             std::pair{"CarryDownFrom10thSubtractingLessThan10", 9}}) {
        t.push_back({type, Keys::Choices4,
                     [max](const P& p) {
                         const int m = I(p, "IN1"), a = I(p, "IN2"), b = I(p, "OUT1");
                         EXPECT_EQ(b, m - a);
                         EXPECT_TRUE(a >= 2 && a <= max && b <= 9 && m >= 11);
                         // The ten is used first and the ones are added back. For 13 - 5: 13 is
                         // split with 3 left over, 10 - 5 is 5, and 5 + 3 gives 8, so the
                         // arguments are (13, 3), (5, 5) and (5, 3).
                         Hints(p, {h("G", "HINT_CARRY_DOWN_FROM_10TH_01", m, m - 10),
                                   h("G", "HINT_CARRY_DOWN_FROM_10TH_02", a, 10 - a),
                                   h("G", "HINT_CARRY_DOWN_FROM_10TH_03", 10 - a, m - 10)});
                     },
                     [](const P& p, int v) { return v >= I(p, "OUT1") - 5 && v <= I(p, "OUT1") + 4; }});
    }
    t.push_back({"ThreeNumberAdditionWithCarryUpTo10th", Keys::Choices4,
                 [](const P& p) {
                     const int a = I(p, "IN1"), b = I(p, "IN2"), c = I(p, "IN3"), s = I(p, "OUT1");
                     EXPECT_EQ(s, a + b + c);
                     EXPECT_TRUE(s >= 10 && s <= 19 && a <= 9 && b <= 9 && c <= 9);
                     std::vector<H> e;
                     const char* key = "HINT_THREE_NUMBER_ADD_W_CARRY_UP_TO_10TH";
                     // Each pair that makes ten adds a hint with that pair first and the remaining
                     // number last, in the order ab, bc, ca. For 4, 6, 4 the first two tests hold
                     // and give (4, 6, 4) and (6, 4, 4). The two general hints follow in every
                     // case.
                     if (a + b == 10) e.push_back(h("G", key, a, b, c));
                     if (b + c == 10) e.push_back(h("G", key, b, c, a));
                     if (c + a == 10) e.push_back(h("G", key, a, c, b));
                     e.push_back(h("G", "HINT_THREE_NUMBER_ADDITION_01", a, b));
                     e.push_back(h("G", "HINT_THREE_NUMBER_ADDITION_02", a, b, a + b, c));
                     Hints(p, e);
                 },
                 Within(7, 19)});
    t.push_back({"ThreeNumberSubtractionWithCarryDownFrom10th", Keys::Choices4,
                 [](const P& p) {
                     const int m = I(p, "IN1"), q = I(p, "IN2"), r = I(p, "IN3"), d = I(p, "OUT1");
                     EXPECT_EQ(d, m - q - r);
                     EXPECT_TRUE(m >= 11 && m <= 19 && d >= 0 && d <= 9 && q >= 1 && r >= 1);
                     std::vector<H> e;
                     const char* key = "HINT_THREE_NUMBER_SUB_W_CARRY_DOWN_FROM_10TH";
                     // The same idea for subtraction: a number that brings the start down to
                     // exactly ten is worth taking away first. In 14 - 4 - 4 both tests hold, so
                     // the hint appears twice ahead of the two general ones.
                     if (m - q == 10) e.push_back(h("G", key, m, q, r));
                     if (m - r == 10) e.push_back(h("G", key, m, r, q));
                     e.push_back(h("G", "HINT_THREE_NUMBER_SUBTRACTION_01", m, q));
                     e.push_back(h("G", "HINT_THREE_NUMBER_SUBTRACTION_02", m, q, m - q, r));
                     Hints(p, e);
                 },
                 Within(0, 13)});
    for (bool addition : {true, false}) {
        t.push_back({addition ? "AddingZero" : "SubtractingZero", Keys::Choices4,
                     [addition](const P& p) {
                         // Finds the side on which the zero stands. An addition may have it on
                         // either side, while in a subtraction it must be the number taken away.
                         // If there is no zero at all, IN2 is assumed and the test of its text
                         // below fails.
                         const std::string zeroKey = S(p, "IN1") == "0" ? "IN1" : "IN2";
                         const int n = I(p, zeroKey == "IN1" ? "IN2" : "IN1");
                         if (!addition) {
                             EXPECT_EQ(zeroKey, "IN2");
                         }
                         EXPECT_EQ(S(p, zeroKey), "0");
                         EXPECT_EQ(I(p, "OUT1"), n);
                         // The other number has two digits and does not end in 0, so the zero of
                         // the question is not confused with one inside the number.
                         EXPECT_TRUE(n >= 11 && n <= 99 && ones(n) != 0);
                         Hints(p, {h("G", addition ? "HINT_ZERO_ADDITION" : "HINT_ZERO_SUBTRACTION")});
                     },
                     [](const P& p, int v) {
                         const int n = I(p, "OUT1");
                         return (v >= 1 && v <= 99) || v == n / 10;
                     }});
    }
}

void addMental(std::vector<TypeCheck>& t) {
    auto sameTensOrAnyOrSwap = [](const P& p, int v) {
        // The range 1 to 99 already takes in the two special kinds of wrong choice: the same tens
        // digit with other ones, and the swapped digits, which for 34 and 5 are 53.
        const int x = I(p, "IN1"), a = I(p, "IN2");
        return (v >= 1 && v <= 99) || v == 10 * a + x / 10 || (v / 10 == x / 10 && ones(v) >= 1);
    };
    t.push_back({"2DigitPlus1Digit", Keys::Choices4,
                 [](const P& p) {
                     const int x = I(p, "IN1"), a = I(p, "IN2"), s = I(p, "OUT1");
                     EXPECT_EQ(s, x + a);
                     // The ones digits add up to 9 at most, so the tens digit stays as it is.
                     EXPECT_TRUE(x >= 11 && x <= 99 && ones(x) >= 1 && a >= 1 && ones(x) + a <= 9);
                     Hints(p, {h("G", "HINT_2_DIGIT_PLUS_1_DIGIT", tens(x), ones(x), a)});
                 },
                 sameTensOrAnyOrSwap});
    t.push_back({"2DigitMinus1Digit", Keys::Choices4,
                 [](const P& p) {
                     const int x = I(p, "IN1"), a = I(p, "IN2"), d = I(p, "OUT1");
                     EXPECT_EQ(d, x - a);
                     // The ones digit is at least as large as the number taken away, so nothing is
                     // borrowed. Equality is allowed, as in 34 - 4 = 30.
                     EXPECT_TRUE(x >= 11 && ones(x) >= a && a >= 1);
                     Hints(p, {h("G", "HINT_2_DIGIT_MINUS_1_DIGIT", tens(x), ones(x), a)});
                 },
                 sameTensOrAnyOrSwap});
    t.push_back(
        {"2Digit10sPlus2Digit10s", Keys::Choices4,
         [](const P& p) {
             // All hints count in tens: for 30 + 40 they carry 3, 4 and the result 7. A wrong
             // choice may be that bare 7, the answer without its zero, besides the round numbers
             // from 10 to 90.
             const int x = I(p, "IN1"), y = I(p, "IN2"), s = I(p, "OUT1");
             EXPECT_EQ(s, x + y);
             EXPECT_TRUE(x % 10 == 0 && y % 10 == 0 && x >= 10 && y >= 10 && s <= 90);
             Hints(p, {h("G", "HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_01"),
                       h("G", "HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_02", x / 10, y / 10),
                       h("G", "HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_03", x / 10, y / 10, s / 10)});
         },
         [](const P& p, int v) { return (v % 10 == 0 && v >= 10 && v <= 90) || v == I(p, "OUT1") / 10; }});
    t.push_back(
        {"2Digit10sMinus2Digit10s", Keys::Choices4,
         [](const P& p) {
             const int x = I(p, "IN1"), y = I(p, "IN2"), d = I(p, "OUT1");
             // The difference is at least 10, so two equal numbers are not an accepted question
             // here.
             EXPECT_EQ(d, x - y);
             EXPECT_TRUE(x % 10 == 0 && y % 10 == 0 && y >= 10 && d >= 10 && x <= 90);
             Hints(p, {h("G", "HINT_2_DIGIT_10S_MINUS_2_DIGIT_10S_01", x / 10, y / 10),
                       h("G", "HINT_2_DIGIT_10S_MINUS_2_DIGIT_10S_02", x / 10, y / 10, d / 10)});
         },
         [](const P& p, int v) { return (v % 10 == 0 && v >= 10 && v <= 90) || v == I(p, "OUT1") / 10; }});

    // Ten-key routines: (type, sign, range check, hints from the two given numbers)
    struct Row {
        const char* type;
        // 1 for addition and -1 for subtraction. It multiplies the second number, so one formula
        // checks the answer of every row.
        int sign;
        std::function<bool(int, int)> range;
        // Gets the two numbers in the order in which they are shown. Rows whose numbers may stand
        // either way round sort them out for themselves.
        std::function<std::vector<H>(int, int)> hints;
    };
    const Row rows[] = {
        {"2DigitPlus1DigitWCarry", 1,
         [](int x, int y) { return x >= 11 && x + y < 100 && ones(x) + y >= 10; },
         [](int x, int y) {
             // The first number is taken apart into its tens and ones. For 47 + 5 both hints carry
             // 40, 7 and 5, and 7 + 5 passes ten as the range demands.
             return std::vector<H>{h("G", "HINT_2DIGIT_PLUS_1DIGIT_W_CARRY_01", 10 * tens(x), ones(x), y),
                                   h("G", "HINT_2DIGIT_PLUS_1DIGIT_W_CARRY_02", 10 * tens(x), ones(x), y)};
         }},
        {"2DigitMinus1DigitWCarry", -1,
         [](int x, int y) { return x >= 11 && x <= 98 && ones(x) < y && y <= 9; },
         [](int x, int y) {
             // One ten moves over to the ones before subtracting: for 52 - 7 the arguments are 40,
             // 12 and 7.
             return std::vector<H>{
                 h("G", "HINT_2DIGIT_MINUS_1DIGIT_W_CARRY_01", 10 * tens(x) - 10, ones(x) + 10, y),
                 h("G", "HINT_2DIGIT_MINUS_1DIGIT_W_CARRY_02", 10 * tens(x) - 10, ones(x) + 10, y)};
         }},
        {"2DigitPlus2Digit10sWoCarry", 1,
         [](int x, int y) { return (x % 10 == 0) != (y % 10 == 0) && x + y <= 99 && std::min(x, y) >= 10; },
         [](int x, int y) {
             // The range lets exactly one of the two be a whole ten, and this finds out which. 34
             // + 20 and 20 + 34 thus expect the same arguments 4, 3, 2: ones, tens, and the tens
             // of the round number.
             const int n = x % 10 ? x : y, w = x % 10 ? y : x;
             return std::vector<H>{h("G", "HINT_2DIGIT_PLUS_2DIGIT_10S_WO_CARRY", ones(n), tens(n), w / 10)};
         }},
        {"2DigitMinus10sDigitWoCarry", -1,
         [](int x, int y) { return ones(x) >= 1 && y % 10 == 0 && tens(x) >= tens(y) && y >= 10; },
         [](int x, int y) {
             return std::vector<H>{h("G", "HINT_2DIGIT_MINUS_2DIGIT_10S_WO_CARRY", ones(x), tens(x), y / 10)};
         }},
        {"3DigitMinus2Digit10sLessThan200", -1,
         [](int x, int y) {
             // The difference stays between 10 and 90, so the hundred is broken up in each
             // question. Counted in tens, 130 - 50 becomes 13 and 5.
             return x % 10 == 0 && y % 10 == 0 && x >= 100 && x <= 180 && x - y >= 10 && x - y <= 90;
         },
         [](int x, int y) {
             return std::vector<H>{h("G", "HINT_3DIGIT_MINUS_2DIGIT_10S_LESS_THAN_200_01", x / 10, y / 10),
                                   h("G", "HINT_3DIGIT_MINUS_2DIGIT_10S_LESS_THAN_200_02", x / 10, y / 10)};
         }},
        {"3DigitMinus3Digit100s", -1,
         [](int x, int y) { return x % 100 == 0 && y % 100 == 0 && x <= 1000 && y >= 100 && x > y; },
         [](int x, int y) {
             return std::vector<H>{h("G", "HINT_3DIGIT_MINUS_3DIGIT_100S", x / 100, y / 100)};
         }},
        {"3DigitPlus2Digit10s", 1,
         [](int x, int y) {
             // Either number may come first. The hundreds number is at least 100 and the tens
             // number at most 90, so the larger of the two is the one with the hundreds.
             const int big = std::max(x, y), small = std::min(x, y);
             return big % 100 == 0 && big >= 100 && big <= 900 && small % 10 == 0 && small >= 10 &&
                    small <= 90;
         },
         [](int x, int y) {
             const int big = std::max(x, y), small = std::min(x, y);
             // For 300 + 40 the first hint counts 3 hundreds and 4 tens, the second 30 tens and 4
             // tens.
             return std::vector<H>{h("G", "HINT_3DIGIT_PLUS_2DIGIT_10S_01", big / 100, small / 10),
                                   h("G", "HINT_3DIGIT_PLUS_2DIGIT_10S_02", big / 10, small / 10)};
         }},
        {"3DigitPlus3Digit100s", 1,
         [](int x, int y) { return x % 100 == 0 && y % 100 == 0 && x + y <= 900 && y >= 100; },
         [](int x, int y) {
             return std::vector<H>{h("G", "HINT_3DIGIT_PLUS_3DIGIT_100S", x / 100, y / 100)};
         }},
        {"2DigitPlus2DigitWCarry", 1, [](int x, int y) { return x >= 11 && x <= 99 && y >= 11 && y <= 99; },
         [](int a, int b) {
             // For 47 + 38 the first hint carries 7, 8, 40, 30 and the second adds the partial
             // sums: 7, 8, 15, 40, 30, 70. The range of this row does not demand a carry, so the
             // hints have to hold without one too.
             return std::vector<H>{
                 h("G", "HINT_2DIGIT_PLUS_2DIGIT_W_CARRY_01", ones(a), ones(b), 10 * tens(a), 10 * tens(b)),
                 h("G", "HINT_2DIGIT_PLUS_2DIGIT_W_CARRY_02", ones(a), ones(b), ones(a) + ones(b),
                   10 * tens(a), 10 * tens(b), 10 * (tens(a) + tens(b)))};
         }},
        {"3DigitPlus2Digit10sWCarry", 1,
         [](int x, int y) {
             return x % 10 == 0 && y % 10 == 0 && x >= 110 && y >= 110 && x <= 980 && x + y <= 990;
         },
         [](int x, int y) {
             return std::vector<H>{h("G", "HINT_3_DIGIT_PLUS_2_DIGIT_10S", x / 10, y / 10)};
         }},
        {"2DigitMinus2DigitWCarry", -1, [](int a, int b) { return b >= 11 && b < a && a <= 99; },
         [](int a, int b) {
             // The ones digits decide between two sets of hints. For 52 - 27, 2 is below 7, and
             // the arguments in turn are (1, 2, 7), (10), (10, 4, 2) and (10, 1, 12, 7). The
             // expected order is 01, 03, 04, 02, not that of the key numbers.
             if (ones(a) < ones(b))
                 return std::vector<H>{
                     h("G", "HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_01", 1, ones(a), ones(b)),
                     h("G", "HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_03", 10),
                     h("G", "HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_04", 10, tens(a) - 1, tens(b)),
                     h("G", "HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_02", 10, 1, ones(a) + 10, ones(b))};
             return std::vector<H>{
                 h("G", "HINT_2_DIGIT_MINUS_2_DIGIT_WO_CARRY_01", ones(a), ones(b), tens(a), tens(b)),
                 h("G", "HINT_2_DIGIT_MINUS_2_DIGIT_WO_CARRY_02", 10, tens(a), tens(b), 1, ones(a), ones(b))};
         }},
        {"3DigitMinus2Digit10sWCarry", -1,
         [](int x, int y) { return x % 10 == 0 && y % 10 == 0 && y >= 110 && x <= 980 && x > y; },
         [](int x, int y) {
             return std::vector<H>{h("G", "HINT_3_DIGIT_MINUS_2_DIGIT_10S", x / 10, y / 10)};
         }},
    };
    // The rows are local to this function, so each check captures its own copy of a row. A
    // reference would dangle once the function has returned, long before the tests run.
    for (const Row& row : rows) {
        t.push_back({row.type, Keys::TenKeys, [row](const P& p) {
                         const int x = I(p, "IN1"), y = I(p, "IN2");
                         EXPECT_EQ(I(p, "OUT1"), x + row.sign * y);
                         EXPECT_TRUE(row.range(x, y)) << x << ", " << y;
                         Hints(p, row.hints(x, y));
                     }});
    }
}

// Adds the written calculations, in which each digit is a key of its own. The digits of the first
// number come first in the IN family, ones digit leading, followed directly by those of the second
// number. OUT holds the answer and CARRY the small helper digits in the same direction.
void addColumn(std::vector<TypeCheck>& t) {
    for (bool carry : {false, true}) {
        t.push_back({carry ? "Column2DigitPlus1DigitWCarryUp" : "Column2DigitPlus1DigitWoCarryUp",
                     Keys::TenKeys, [carry](const P& p) {
                         // For 47 + 5 the keys are IN1 = 7, IN2 = 4, IN3 = 5 and OUT1 = 2, OUT2 =
                         // 5.
                         const int x = Digits(p, "IN", 1, 2), y = I(p, "IN3");
                         EXPECT_EQ(Family(p, "IN").size(), 3u);
                         EXPECT_EQ(Family(p, "OUT"), DigitTexts(x + y, 2));
                         EXPECT_TRUE(x >= 10 && x <= 98 && y >= 1 && y <= 9 && x + y < 100);
                         // The sum stays below 100, so the ones column is the only one that can
                         // carry. That is why CARRY holds either a single "1" or nothing.
                         EXPECT_EQ(ones(x) + y >= 10, carry);
                         EXPECT_EQ(Family(p, "CARRY"),
                                   carry ? std::vector<std::string>{"1"} : std::vector<std::string>{});
                         Hints(p, ColumnAddHints(x, y, 2));
                     }});
        t.push_back({carry ? "Column2DigitPlus2DigitWCarryUp" : "Column2DigitPlus2DigitWoCarryUp",
                     Keys::TenKeys, [carry](const P& p) {
                         const int x = Digits(p, "IN", 1, 2), y = Digits(p, "IN", 3, 2);
                         EXPECT_EQ(Family(p, "IN").size(), 4u);
                         EXPECT_EQ(Family(p, "OUT"), DigitTexts(x + y, 2));
                         EXPECT_TRUE(x >= 11 && y >= 10 && x + y <= 98);
                         EXPECT_EQ(ones(x) + ones(y) >= 10, carry);
                         EXPECT_EQ(Family(p, "CARRY"),
                                   carry ? std::vector<std::string>{"1"} : std::vector<std::string>{});
                         Hints(p, ColumnAddHints(x, y, 2));
                     }});
    }
    t.push_back({"Column3DigitPlus2DigitWCarryUp", Keys::TenKeys, [](const P& p) {
                     const int x = Digits(p, "IN", 1, 3), y = Digits(p, "IN", 4, 2);
                     EXPECT_EQ(Family(p, "IN").size(), 5u);
                     EXPECT_EQ(Family(p, "OUT"), DigitTexts(x + y, 3));
                     EXPECT_TRUE(x >= 100 && y >= 10 && x + y <= 999);
                     // Both the ones and the tens column must carry. The limit of 999 on the sum
                     // keeps the hundreds from carrying, so there is no third entry.
                     EXPECT_EQ(Family(p, "CARRY"), (std::vector<std::string>{"1", "1"}));
                     Hints(p, ColumnAddHints(x, y, 3));
                 }});
    t.push_back({"Column2DigitPlus2DigitPlus2DigitWCarryUp", Keys::TenKeys, [](const P& p) {
                     const int x = Digits(p, "IN", 1, 2), y = Digits(p, "IN", 3, 2),
                               z = Digits(p, "IN", 5, 2);
                     EXPECT_EQ(Family(p, "IN").size(), 6u);
                     EXPECT_TRUE(x >= 10 && y >= 10 && z >= 10);
                     const int s = x + y + z;
                     EXPECT_EQ(Family(p, "OUT"), DigitTexts(s, 3));
                     // With three addends a carry can be 2. In 89 + 78 + 67 the ones make 24 and
                     // carry 2, the tens make 21 + 2 = 23 and carry 2, and the sum is 234.
                     const int c1 = (ones(x) + ones(y) + ones(z)) / 10,
                               c2 = (tens(x) + tens(y) + tens(z) + c1) / 10;
                     EXPECT_EQ(Family(p, "CARRY"),
                               (std::vector<std::string>{std::to_string(c1), std::to_string(c2)}));
                     std::vector<H> e;
                     // Entry k - 1 is the carry into column k. The leading 0 stands for the ones
                     // column, which receives none.
                     const int cin[] = {0, c1, c2};
                     for (int k = 1; k <= 3; ++k) {
                         const int dx = digit(x, k), dy = digit(y, k), dz = digit(z, k);
                         const std::string sc = Key("O", k);
                         if (k > 1 && cin[k - 1])
                             e.push_back(h(sc, "HINT_3COLUM_ADD_W_CARRY_UP_02", pow10(k - 1), cin[k - 1], dx,
                                           dy, dz));
                         else if (dx + dy >= 10)
                             e.push_back(h(sc, "HINT_3COLUM_ADD_W_CARRY_UP_01", dx, dy, dz));
                         else
                             e.push_back(h(sc, "HINT_3COLUM_ADD_WO_CARRY_UP", pow10(k - 1), dx, dy, dz));
                     }
                     Hints(p, e);
                 }});
    // n, m (0: one or two digits, read from the number of IN keys)
    const std::tuple<const char*, int, int> adds[] = {{"Column3DigitPlus1or2DigitWCarryUp", 3, 0},
                                                      {"Column3DigitPlus3DigitWCarryUp", 3, 3},
                                                      {"Column4DigitPlus3DigitWCarryUp", 4, 3},
                                                      {"Column4DigitPlus4DigitWCarryUp", 4, 4}};
    for (const auto& [type, n, mFixed] : adds) {
        t.push_back({type, Keys::TenKeys, [n = n, mFixed = mFixed](const P& p) {
                         // A fixed length of 0 means that the type draws one or two digits. The
                         // length then follows from the key count: with n = 3, four IN keys mean a
                         // second number of one digit and five keys one of two.
                         const int m = mFixed ? mFixed : static_cast<int>(Family(p, "IN").size()) - n;
                         EXPECT_TRUE(m >= 1 && m <= n);
                         EXPECT_EQ(static_cast<int>(Family(p, "IN").size()), n + m);
                         const int x = Digits(p, "IN", 1, n), y = Digits(p, "IN", n + 1, m);
                         // The bounds leave out the smallest and the largest number of each length
                         // and the one just below the largest: three digits run from 101 to 998, a
                         // single digit from 2 to 8.
                         EXPECT_TRUE(x >= pow10(n - 1) + 1 && x <= pow10(n) - 2 && y >= pow10(m - 1) + 1 &&
                                     y <= pow10(m) - 2)
                             << x << " + " << y;
                         const int s = x + y;
                         EXPECT_EQ(Family(p, "OUT"), DigitTexts(s, numDigits(s)));
                         // The sum may be one digit longer than the first number. There is one
                         // carry for each answer digit except the leading one: 587 + 634 = 1221
                         // has four digits and the carries 1, 1, 1.
                         EXPECT_EQ(Family(p, "CARRY"), AddCarries(x, y, numDigits(s) - 1));
                         Hints(p, ColumnAddHints(x, y, numDigits(s)));
                     }});
    }
    // Each row gives the digits of the first number, those of the second with 0 for one or two,
    // and whether a borrow must occur.
    const std::tuple<const char*, int, int, bool> subs[] = {
        {"Column2DigitMinus1DigitWoCarryDown", 2, 1, false},
        {"Column2DigitMinus1DigitWCarryDown", 2, 1, true},
        {"Column2DigitMinus2DigitWoCarryDown", 2, 2, false},
        {"Column2DigitMinus2DigitWCarryDown", 2, 2, true},
        {"Column3DigitMinus2DigitWCarryDown", 3, 2, true},
        {"Column3DigitMinus1or2DigitWCarryDown", 3, 0, true},
        {"Column3DigitMinus3DigitWCarryDown", 3, 3, true},
        {"Column4DigitMinus3DigitWCarryDown", 4, 3, true},
        {"Column4DigitMinus4DigitWCarryDown", 4, 4, true}};
    for (const auto& [type, n, mFixed, borrow] : subs) {
        t.push_back({type, Keys::TenKeys, [n = n, mFixed = mFixed, borrow = borrow](const P& p) {
                         const int m = mFixed ? mFixed : static_cast<int>(Family(p, "IN").size()) - n;
                         EXPECT_TRUE(m >= 1 && m <= n);
                         const int x = Digits(p, "IN", 1, n), y = Digits(p, "IN", n + 1, m);
                         EXPECT_EQ(static_cast<int>(Family(p, "IN").size()), n + m);
                         // The difference must have at least as many digits as the number taken
                         // away, for example 10 or more when that number has two digits.
                         EXPECT_TRUE(x >= pow10(n - 1) + 1 && x <= pow10(n) - 2 && y >= pow10(m - 1) + 1 &&
                                     y <= pow10(m) - 2 && y < x && x - y >= pow10(m - 1))
                             << x << " - " << y;
                         // Comparing the plain digits is enough, although a column may also borrow
                         // because it has lent a ten. Such a chain has to start in some column
                         // whose own digit is too small, and that column is found here.
                         bool needsBorrow = false;
                         for (int k = 1; k <= n; ++k) needsBorrow |= digit(x, k) < digit(y, k);
                         EXPECT_EQ(needsBorrow, borrow);
                         CheckColumnSubtraction(p, x, y, n);
                     }});
    }
}

// Adds the times tables, mental and written multiplication, and division.
void addMulDiv(std::vector<TypeCheck>& t) {
    for (int m = 1; m <= 9; ++m) {
        t.push_back({Key("TimesTable", m), Keys::Choices4,
                     [m](const P& p) {
                         const int a = I(p, "IN2");
                         EXPECT_EQ(I(p, "IN1"), m);
                         EXPECT_EQ(I(p, "OUT1"), m * a);
                         EXPECT_TRUE(a >= 1 && a <= 9);
                         std::vector<H> e;
                         // The order is fixed: the rule for 1, the table entry, the exchange of
                         // the factors. 3 times 1 gives all three, 3 times 3 just the table entry.
                         // The table of 1 has no entries of its own, so 1 times 5 gets the first
                         // and the last.
                         if (m == 1 || a == 1) e.push_back(h("G", "HINT_TIMES_TABLE_MULTIPLY_BY_1"));
                         if (m > 1) e.push_back(h("G", Key("HINT_TIMES_TABLE_", m) + Key("x", a)));
                         if (a != m) e.push_back(h("G", "HINT_TIMES_TABLE_ORDER_CHANGE", a, m));
                         Hints(p, e);
                     },
                     Within(1, 10 * m - 1)});
    }
    t.push_back({"MultiplicationBy0", Keys::Choices4,
                 [](const P& p) {
                     EXPECT_TRUE(S(p, "IN1") == "0" || S(p, "IN2") == "0");
                     // The zero may stand on either side. The other number, from 1 to 99, is also
                     // allowed as a wrong choice next to the values 1 to 10.
                     const int a = I(p, S(p, "IN1") == "0" ? "IN2" : "IN1");
                     EXPECT_TRUE(a >= 1 && a <= 99);
                     EXPECT_EQ(S(p, "OUT1"), "0");
                     Hints(p, {h("G", "HINT_MULTIPLICATION_BY_ZERO")});
                 },
                 [](const P& p, int v) {
                     const int a = I(p, S(p, "IN1") == "0" ? "IN2" : "IN1");
                     return (v >= 1 && v <= 10) || v == a;
                 }});
    // Keeps the mental additions simple: the product of the ones digits is below 20 or a whole
    // ten. 47 times 2 passes with 14 and 45 times 6 with 30, but 47 times 6 fails with 42.
    auto easyOnes = [](int m, int x) { return m * ones(x) < 20 || (m * ones(x)) % 10 == 0; };
    t.push_back({"2DigitTimes1Digit", Keys::TenKeys, [easyOnes](const P& p) {
                     const int x = I(p, "IN1"), m = I(p, "IN2");
                     EXPECT_EQ(I(p, "OUT1"), x * m);
                     EXPECT_TRUE(x >= 11 && x <= 99 && m >= 2 && m <= 9 && easyOnes(m, x));
                     // Splits the first factor by its digits. For 47 times 2 the hints carry 47,
                     // 40, 7, then 40, 7, 2, then the same three with the partial products 80 and
                     // 14.
                     Hints(p, {h("G", "HINT_2_DIGIT_TIMES_1_DIGIT_01", x, 10 * tens(x), ones(x)),
                               h("G", "HINT_2_DIGIT_TIMES_1_DIGIT_02", 10 * tens(x), ones(x), m),
                               h("G", "HINT_2_DIGIT_TIMES_1_DIGIT_03", 10 * tens(x), ones(x), m,
                                 10 * tens(x) * m, ones(x) * m)});
                 }});
    auto zerosHint = [](const P& p) {
        const std::string a = S(p, "IN1"), b = S(p, "IN2");
        // Cuts off trailing zeros and counts them; the size test keeps at least one character. 40
        // times 30 becomes 4, 3 and 2 zeros, and 250 times 4 becomes 25, 4 and 1 zero.
        auto strip = [](std::string s) {
            int z = 0;
            while (s.size() > 1 && s.back() == '0') s.pop_back(), ++z;
            return std::pair{std::stoi(s), z};
        };
        const auto [na, za] = strip(a);
        const auto [nb, zb] = strip(b);
        Hints(p, {h("G", "HINT_2_DIGIT_TIMES_1_DIGIT_10S_01", na, nb, za + zb)});
    };
    t.push_back({"2DigitTimes1Digit10s", Keys::TenKeys, [zerosHint, easyOnes](const P& p) {
                     const int x = I(p, "IN1"), y = I(p, "IN2");
                     EXPECT_EQ(I(p, "OUT1"), x * y);
                     // A question must have one of three shapes: two round numbers such as 40 x
                     // 30, a number not ending in 0 times a round one such as 47 x 20, or a round
                     // number and a single digit in either order.
                     const bool tensTimesTens =
                         x % 10 == 0 && y % 10 == 0 && x <= 90 && y <= 90 && x >= 20 && y >= 20;
                     const bool twoDigitTimesTens = x % 10 != 0 && x >= 11 && x <= 99 && y % 10 == 0 &&
                                                    y >= 20 && y <= 90 && easyOnes(y / 10, x);
                     const bool tensTimesOne = (x % 10 == 0 && x >= 20 && x <= 90 && y >= 2 && y <= 9) ||
                                               (y % 10 == 0 && y >= 20 && y <= 90 && x >= 2 && x <= 9);
                     EXPECT_TRUE(tensTimesTens || twoDigitTimesTens || tensTimesOne) << x << " x " << y;
                     zerosHint(p);
                 }});
    t.push_back({"3Digit10sTimes1Digit", Keys::TenKeys, [zerosHint, easyOnes](const P& p) {
                     const int b = I(p, "IN1"), a = I(p, "IN2");
                     EXPECT_EQ(I(p, "OUT1"), a * b);
                     const bool hundredsTimesTens =
                         b % 100 == 0 && b >= 200 && b <= 900 && a % 10 == 0 && a >= 20 && a <= 90;
                     // A round three-digit number that is not a whole hundred, times one digit, as
                     // in 250 x 6. The ones rule is applied to 25 and 6, where 5 times 6 gives 30
                     // and passes.
                     const bool tensTimesOne = b % 10 == 0 && (b / 10) % 10 != 0 && b >= 110 && b <= 990 &&
                                               a >= 2 && a <= 9 && easyOnes(a, b / 10);
                     EXPECT_TRUE(hundredsTimesTens || tensTimesOne) << b << " x " << a;
                     zerosHint(p);
                 }});
    t.push_back({"1DigitTimes1DigitTimes1Digit", Keys::TenKeys, [](const P& p) {
                     const int a = I(p, "IN1"), b = I(p, "IN2"), c = I(p, "IN3");
                     EXPECT_EQ(I(p, "OUT1"), a * b * c);
                     EXPECT_TRUE(a >= 2 && b >= 2 && c >= 2 && a * b * c < 100);
                     // The first hint multiplies from left to right. Further hints appear for a
                     // pair whose product ends in 0: in 4 x 3 x 5, the pair 4 and 5 makes 20,
                     // which gives 4, 5, 20, 3, while 5 and 3 make 15 and give none.
                     std::vector<H> e{h("G", "HINT_1D_MUL_1D_MUL_1D_01", a, b, a * b, c)};
                     if (a * c % 10 == 0) e.push_back(h("G", "HINT_1D_MUL_1D_MUL_1D_02", a, c, a * c, b));
                     if (c * b % 10 == 0) e.push_back(h("G", "HINT_1D_MUL_1D_MUL_1D_02", b, c, b * c, a));
                     Hints(p, e);
                 }});
    for (auto [n, carry] :
         {std::pair{2, false}, std::pair{2, true}, std::pair{3, false}, std::pair{3, true}}) {
        const std::string type = Key("Column", n) + "DigitTimes1Digit" + (carry ? "WCarryUp" : "WoCarryUp");
        t.push_back({type, Keys::TenKeys, [n = n, carry = carry](const P& p) {
                         EXPECT_EQ(static_cast<int>(Family(p, "IN").size()), n + 1);
                         // The first n keys are the digits of the long factor, and the next key is
                         // the one-digit factor.
                         const int x = Digits(p, "IN", 1, n), m = I(p, Key("IN", n + 1));
                         EXPECT_TRUE(x >= pow10(n - 1) + 1 && x <= pow10(n) - 1 && m >= 2 && m <= 9);
                         const int prod = x * m;
                         EXPECT_EQ(Family(p, "OUT"), DigitTexts(prod, numDigits(prod)));
                         const auto carries = MulCarries(x, m, numDigits(prod) - 1);
                         EXPECT_EQ(Family(p, "CARRY"), carries);
                         // Looks at the bare digit products without carries. That suffices,
                         // because as long as none of them reaches ten no carry arises that could
                         // push another one over.
                         bool big = false;
                         for (int k = 1; k <= n; ++k) big |= digit(x, k) * m >= 10;
                         EXPECT_EQ(big, carry);
                         if (carry) {
                             EXPECT_NE(ones(x), 0);
                         }
                         std::vector<H> e;
                         for (int k = 1; k <= numDigits(prod); ++k) {
                             const std::string sc = Key("O", k);
                             // The carries list starts at 0 while columns count from 1, so entry k
                             // - 2 enters column k and entry k - 1 leaves it. For 47 times 6,
                             // column 1 has no carry in but one out and gets the 03 hint with 7,
                             // 6; column 2 receives 4 and gets 02 with 4, 6, 4.
                             const std::string cin = k > 1 ? carries[static_cast<size_t>(k - 2)] : "0";
                             // The leading answer digit has no entry in the list, so the index has
                             // to be tested before the read.
                             const bool cout = k <= static_cast<int>(carries.size()) &&
                                               carries[static_cast<size_t>(k - 1)] != "0";
                             if (cin != "0")
                                 e.push_back(h(sc, "HINT_COL_MULTI_02", digit(x, k), m, cin));
                             else if (cout)
                                 e.push_back(h(sc, "HINT_COL_MULTI_03", digit(x, k), m));
                             else
                                 e.push_back(h(sc, "HINT_COL_MULTI_01", pow10(k - 1), digit(x, k), m));
                         }
                         Hints(p, e);
                     }});
    }
    // Written multiplication by two digits. IN n + 1 is the ones digit of the second factor and IN
    // n + 2 its tens digit, called a and b below.
    for (int n : {2, 3}) {
        t.push_back({Key("Column", n) + "DigitTimes2DigitWCarryUp", Keys::TenKeys, [n](const P& p) {
                         EXPECT_EQ(static_cast<int>(Family(p, "IN").size()), n + 2);
                         const int x = Digits(p, "IN", 1, n);
                         const int a = I(p, Key("IN", n + 1)), b = I(p, Key("IN", n + 2));
                         EXPECT_TRUE(x >= pow10(n - 1) + 1 && ones(x) != 0 && a >= 1 && b >= 1);
                         bool big = false;
                         for (int k = 1; k <= n; ++k) big |= digit(x, k) * a >= 10 || digit(x, k) * b >= 10;
                         EXPECT_TRUE(big);
                         // OUT holds three rows one after the other: x * a and x * b with n + 1
                         // digits each, and the full product with n + 2, all filled with leading
                         // zeros. For 47 x 36 they are 2, 8, 2, then 1, 4, 1, then 2, 9, 6, 1.
                         auto outs = DigitTexts(x * a, n + 1);
                         for (const auto& d : DigitTexts(x * b, n + 1)) outs.push_back(d);
                         for (const auto& d : DigitTexts(x * (10 * b + a), n + 2)) outs.push_back(d);
                         EXPECT_EQ(Family(p, "OUT"), outs);
                         EXPECT_EQ(static_cast<int>(outs.size()), 3 * n + 4);
                         // Partial products and the sum, each checked on its own digits.
                         EXPECT_EQ(Digits(p, "OUT", 2 * n + 3, n + 2),
                                   Digits(p, "OUT", 1, n + 1) + 10 * Digits(p, "OUT", n + 2, n + 1));
                         // Each of the two partial products and the sum contributes n carries,
                         // zeros included, so the position in the family alone tells which row a
                         // carry belongs to.
                         EXPECT_EQ(static_cast<int>(Family(p, "CARRY").size()), 3 * n);
                         auto carries = MulCarries(x, a, n);
                         for (const auto& c : MulCarries(x, b, n)) carries.push_back(c);
                         int c = 0;
                         // The second product stands one place to the left, so its digit k - 1
                         // meets digit k of the first. The ones column holds a single digit and
                         // cannot carry, hence the start at 2. For 78 x 69 the rows 702 and 468
                         // give 0 + 8, carry 0, then 7 + 6, carry 1.
                         for (int k = 2; k <= n + 1; ++k) {
                             c = (digit(x * a, k) + digit(x * b, k - 1) + c) / 10;
                             carries.push_back(std::to_string(c));
                         }
                         EXPECT_EQ(Family(p, "CARRY"), carries);
                         // One hint per blank: the partial-product rows, then the sum row.
                         auto C = [&carries](int k) { return carries[static_cast<size_t>(k - 1)]; };
                         std::vector<H> e;
                         for (int j = 0; j < 2; ++j) {
                             // base skips the carries of the first product when the second is
                             // examined: they are numbered 1 to n for row 0 and n + 1 to 2n for
                             // row 1.
                             const int base = j * n, dj = j == 0 ? a : b;
                             for (int pos = 0; pos <= n; ++pos) {
                                 // Blanks are numbered through all rows. With n = 2 the first
                                 // product takes O1 to O3, the second O4 to O6, and the sum starts
                                 // at O7.
                                 const std::string sc = Key("O", 1 + j * (n + 1) + pos);
                                 const std::string cin = pos >= 1 ? C(base + pos) : "0";
                                 const int dx = digit(x, pos + 1);
                                 // Past the top digit of x nothing is left to multiply, so the
                                 // digit written there is just the carry and has a hint of its
                                 // own. A zero carry there falls through to the last case.
                                 if (pos == n && cin != "0")
                                     e.push_back(h(sc, "HINT_COL_MULTI_05", cin));
                                 else if (pos >= 1 && cin != "0")
                                     e.push_back(h(sc, "HINT_COL_MULTI_02", dx, dj, cin));
                                 else if (pos < n && C(base + pos + 1) != "0")
                                     e.push_back(h(sc, "HINT_COL_MULTI_03", dx, dj));
                                 else
                                     e.push_back(h(sc, "HINT_COL_MULTI_04", dx, dj));
                             }
                         }
                         for (int pos = 0; pos <= n + 1; ++pos) {
                             const std::string sc = Key("O", 2 * n + 3 + pos);
                             // The second product is shifted by one place, so position pos takes
                             // its digit number pos, and the ones position takes 0 for it.
                             const int d1 = digit(x * a, pos + 1), d2 = pos ? digit(x * b, pos) : 0;
                             // The first carry of the sum row is number 2n + 1. It leaves position
                             // 1 and enters position 2, so the positions before that have no
                             // incoming carry.
                             const std::string cin = pos >= 2 ? C(2 * n + pos - 1) : "0";
                             if (pos <= 1)
                                 e.push_back(h(sc, "HINT_COLUM_ADD_WO_CARRY_UP", pow10(pos), d1, d2));
                             else if (cin != "0")
                                 e.push_back(h(sc, "HINT_COLUM_ADD_W_CARRY_UP_02", pow10(pos), cin, d1, d2));
                             else if (pos <= n && C(2 * n + pos) != "0")
                                 e.push_back(h(sc, "HINT_COLUM_ADD_W_CARRY_UP_01", d1, d2));
                             else
                                 e.push_back(h(sc, "HINT_COLUM_ADD_WO_CARRY_UP", pow10(pos), d1, d2));
                         }
                         Hints(p, e);
                     }});
    }
    // Name, smallest and largest divisor. The quotient runs from 1 to 9 in each of these types.
    const std::tuple<const char*, int, int> divisions[] = {{"DivisionBy2or3", 2, 3},
                                                           {"DivisionBy4or5", 4, 5},
                                                           {"DivisionBy6or7", 6, 7},
                                                           {"DivisionBy8or9", 8, 9},
                                                           {"DivisionBy2to9", 2, 9}};
    for (const auto& [type, lo, hi] : divisions) {
        t.push_back({type, Keys::AnswerThenTenKeys, [lo = lo, hi = hi](const P& p) {
                         const int n = I(p, "IN1"), d = I(p, "IN2"), q = I(p, "OUT1");
                         EXPECT_EQ(n, d * q);
                         EXPECT_TRUE(d >= lo && d <= hi && q >= 1 && q <= 9);
                         // The last hint points at the times table entry that answers the
                         // question, for 35 : 5 the key ending in 5x7. Divisors start at 2, so the
                         // missing table of 1 is not asked for.
                         Hints(p, {h("G", "HINT_DIV_BY_1_DIGIT_WO_REMAINDER_01", d, n),
                                   h("G", "HINT_DIV_BY_1_DIGIT_WO_REMAINDER_02", d, n),
                                   h("G", Key("HINT_TIMES_TABLE_", d) + Key("x", q))});
                     }});
    }
    t.push_back({"DivisionWithRemainder", Keys::TenKeys, [](const P& p) {
                     const int n = I(p, "IN1"), d = I(p, "IN2"), q = I(p, "OUT1"), r = I(p, "OUT2");
                     EXPECT_EQ(n, d * q + r);
                     // The remainder is at least 1, so a division that comes out even is not
                     // accepted here, and it is below the divisor, which makes quotient and
                     // remainder unique.
                     EXPECT_TRUE(d >= 2 && d <= 9 && q >= 1 && q <= 9 && r >= 1 && r < d);
                     // For 38 : 5 the answer is 7 remainder 3. The second hint sets 7 x 4 = 28 and
                     // 7 x 5 = 35 against 38, and the hint for the remainder blank carries 38, 7,
                     // 5, 35.
                     Hints(p, {h("O1", "HINT_DIV_W_REMAINDER_01", n, d),
                               h("O1", "HINT_DIV_W_REMAINDER_02", q, d - 1, q * (d - 1), d, q * d, n),
                               h("O2", "HINT_DIV_W_REMAINDER_03", n, q, d, q * d)});
                 }});
    t.push_back({"DivisionTo0orby1", Keys::TenKeys, [](const P& p) {
                     const int a = I(p, "IN1"), d = I(p, "IN2");
                     // Tested first, so 0 : 1 counts as dividing zero and expects that hint rather
                     // than the one for dividing by 1.
                     if (a == 0) {
                         EXPECT_TRUE(d >= 1 && d <= 9);
                         EXPECT_EQ(S(p, "OUT1"), "0");
                         Hints(p, {h("G", "HINT_DIVIDING_0")});
                     } else {
                         EXPECT_EQ(d, 1);
                         EXPECT_TRUE(a >= 1 && a <= 9);
                         EXPECT_EQ(I(p, "OUT1"), a);
                         Hints(p, {h("G", "HINT_DIV_BY_1")});
                     }
                 }});
}

// Adds the types with units, decimals and fractions. Amounts are compared in the small unit and
// decimals in tenths, so all arithmetic stays in whole numbers.
void addDecimalsUnits(std::vector<TypeCheck>& t) {
    struct Pair {
        const char* name;
        const char* large;
        const char* small;
        // How many small units make one large unit. The checks use it to bring both amounts to the
        // small unit and to decide whether a question regroups.
        int ratio;
        // Key of the hint that states the relation of the two units. It is the last hint of every
        // question of the type.
        const char* relation;
    };
    const Pair pairs[] = {{"LengthCalculationCmM", "m", "cm", 100, "HINT_UNIT_M_CM"},
                          {"LengthCalculationMmCm", "cm", "mm", 10, "HINT_UNIT_CM_MM"},
                          {"LiquidCalculation", "L", "dL", 10, "HINT_UNIT_L_DL"},
                          {"LengthCalculationMKm", "km", "m", 1000, "HINT_UNIT_KM_M"},
                          {"WeightCalculation", "Kg", "g", 1000, "HINT_UNIT_KG_G"}};
    for (const Pair& u : pairs) {
        for (bool carry : {false, true}) {
            t.push_back(
                {std::string(u.name) + (carry ? "WCarry" : "WoCarry"), Keys::TenKeys, [u, carry](const P& p) {
                     const auto [L1, s1] = Amount(S(p, "IN1"), u.large, u.small);
                     const auto [L2, s2] = Amount(S(p, "IN2"), u.large, u.small);
                     // The small part comes in tenths of the large unit: steps of 10 for cm in m,
                     // 1 for mm in cm, 100 for g in Kg. At most nine steps are allowed, so the
                     // small part stays below one large unit.
                     const int step = u.ratio / 10;
                     EXPECT_TRUE(L1 <= 9 && L2 <= 9 && s1 % step == 0 && s2 % step == 0 && s1 <= 9 * step &&
                                 s2 <= 9 * step);
                     // Everything in small units: 3m20cm becomes 320.
                     const int A1 = u.ratio * L1 + s1, A2 = u.ratio * L2 + s2;
                     const bool sub = S(p, "SN1") == "-";
                     EXPECT_TRUE(sub || S(p, "SN1") == "+");
                     EXPECT_EQ(Family(p, "SN").size(), 1u);
                     // The answer: OUTi in the unit UTi.
                     const auto outs = Family(p, "OUT"), uts = Family(p, "UT");
                     // The two families are read by the same index below, so their lengths must
                     // agree before the loop starts.
                     ASSERT_EQ(outs.size(), uts.size());
                     ASSERT_FALSE(outs.empty());
                     int Lr = 0, Sr = 0;
                     for (size_t i = 0; i < outs.size(); ++i) {
                         // A part of the answer that is 0 has no blank at all. An answer of
                         // exactly 2m therefore has one OUT and one UT key.
                         EXPECT_NE(outs[i], "0");
                         (uts[i] == u.large ? Lr : Sr) = std::stoi(outs[i]);
                         // The assignment above files every unit other than the large one as the
                         // small one, so this test is what catches a foreign unit.
                         EXPECT_TRUE(uts[i] == u.large || uts[i] == u.small);
                     }
                     // With two blanks the large unit has to come first; the sums above would come
                     // out right in either order.
                     if (outs.size() == 2) {
                         EXPECT_EQ(uts, (std::vector<std::string>{u.large, u.small}));
                     }
                     EXPECT_EQ(u.ratio * Lr + Sr, sub ? A1 - A2 : A1 + A2);
                     // The large parts add up to 9 at most and a carry can lift the result to 10.
                     // In a subtraction the first amount must be strictly larger, so the answer is
                     // above zero.
                     EXPECT_TRUE(Sr < u.ratio && Lr <= 10 && (sub ? A1 > A2 : L1 + L2 <= 9));
                     // Regrouping depends on the small parts alone: 3m20cm - 1m50cm borrows
                     // because 20 is below 50, and 3m80cm + 1m40cm carries because 120 reaches
                     // 100.
                     const bool regroup = sub ? s1 < s2 : s1 + s2 >= u.ratio;
                     EXPECT_EQ(regroup, carry);
                     std::vector<H> e;
                     if (carry && sub) {
                         // For 3m20cm - 1m50cm, with the answer 1m70cm, the arguments are 20, cm,
                         // 50, 100 and then 3, m, 20, cm, 50, 2, 70, 1. The 2 is the large part
                         // after lending.
                         e.push_back(h("G", "HINT_UNIT_CALCULATION_04", s1, u.small, s2, u.ratio));
                         e.push_back(h("G", "HINT_UNIT_CALCULATION_05", L1, u.large, s1, u.small, s2, L1 - 1,
                                       Sr, L2));
                     } else if (carry) {
                         // For 3m80cm + 1m40cm, with the answer 5m20cm, the arguments are 80, cm,
                         // 40, 100 and then 80, cm, 40, 1, m, 20, 3, 1.
                         e.push_back(h("G", "HINT_UNIT_CALCULATION_02", s1, u.small, s2, u.ratio));
                         e.push_back(
                             h("G", "HINT_UNIT_CALCULATION_03", s1, u.small, s2, 1, u.large, Sr, L1, L2));
                     } else {
                         e.push_back(h("G", "HINT_UNIT_CALCULATION_01", u.large, u.small, L1, L2, s1, s2));
                     }
                     e.push_back(h("G", u.relation));
                     Hints(p, e);
                 }});
        }
    }
    const Pair comparisons[] = {{"LengthComparison_Cm_M", "m", "cm", 100, "HINT_UNIT_M_CM"},
                                {"LengthComparison_Mm_Cm", "cm", "mm", 10, "HINT_UNIT_CM_MM"},
                                {"LiquidComparison", "L", "dL", 10, "HINT_UNIT_L_DL"}};
    for (const Pair& u : comparisons) {
        t.push_back({u.name, Keys::Comparison, [u](const P& p) {
                         const auto [L1, s1] = Amount(S(p, "IN1"), u.large, u.small);
                         const auto [L2, s2] = Amount(S(p, "IN2"), u.large, u.small);
                         const int A1 = u.ratio * L1 + s1, A2 = u.ratio * L2 + s2;
                         // Equal amounts are not accepted, so the answer is one of the two signs
                         // on the keypad and no third sign is needed.
                         EXPECT_TRUE(A1 != A2 && A1 > 0 && A2 > 0);
                         EXPECT_EQ(S(p, "OUT1"), A1 < A2 ? "<" : ">");
                         // True when both sides show the same number with different units, such as
                         // 5cm and 5m. The 01 hint is not expected for such a pair.
                         const bool samePair =
                             (L1 == 0 && s2 == 0 && s1 == L2) || (s1 == 0 && L2 == 0 && s2 == L1);
                         std::vector<H> e{h("G", "HINT_UNIT_COMPARISON_02")};
                         if (!samePair) e.push_back(h("G", "HINT_UNIT_COMPARISON_01"));
                         e.push_back(h("G", u.relation));
                         Hints(p, e);
                     }});
    }
    t.push_back({"NumberComparisonWithAddition", Keys::Comparison, [](const P& p) {
                     // The sum can stand on either side; the plus sign tells which key holds it
                     // and which holds the single number.
                     const bool sumFirst = S(p, "IN1").find('+') != std::string::npos;
                     const std::string sum = S(p, sumFirst ? "IN1" : "IN2");
                     const int e = I(p, sumFirst ? "IN2" : "IN1");
                     const size_t plus = sum.find('+');
                     // Without a plus sign the two substr calls below would cut at a meaningless
                     // position, so the check ends here.
                     ASSERT_NE(plus, std::string::npos);
                     const int g = std::stoi(sum.substr(0, plus)), f = std::stoi(sum.substr(plus + 1));
                     // Writing the sum anew from its two numbers rejects spaces, leading zeros and
                     // anything after the second number, which stoi would pass over.
                     EXPECT_EQ(sum, std::to_string(g) + "+" + std::to_string(f));
                     // Two addends of whole tens only arise at scale 10 (at scale 1 the sum stays below 20).
                     const int scale = g % 10 == 0 && f % 10 == 0 ? 10 : 1;
                     EXPECT_EQ(e % scale, 0);
                     EXPECT_TRUE(g + f < 20 * scale && g + f != e && e <= 19 * scale && e >= scale);
                     // When the single number is the smaller side, neither addend may exceed it,
                     // or the answer would show without adding. 8+5 against 9 is accepted, 8+5
                     // against 7 is not.
                     if (e < g + f) {
                         EXPECT_TRUE(g <= e && f <= e);
                     }
                     const bool less = sumFirst ? g + f < e : e < g + f;
                     EXPECT_EQ(S(p, "OUT1"), less ? "<" : ">");
                     Hints(p, {h("G", "HINT_NUMBER_COMPARISION_W_ADD_01"),
                               h("G", "HINT_NUMBER_COMPARISION_W_ADD_01")});
                 }});
    for (bool carry : {false, true}) {
        t.push_back({carry ? "DecimalFractionAdditionWCarry" : "DecimalFractionAdditionWoCarry",
                     Keys::TenKeys, [carry](const P& p) {
                         const int a = Tenths(S(p, "IN1")), b = Tenths(S(p, "IN2")), s = Tenths(S(p, "OUT1"));
                         EXPECT_EQ(s, a + b);
                         // The sum does not come out whole, so the answer has a digit after the
                         // point.
                         EXPECT_NE(s % 10, 0);
                         // Drawn as x up to 4.9 and y up to 2.9, shown in either order.
                         EXPECT_TRUE(a % 10 && b % 10 && std::max(a, b) <= 49 && std::min(a, b) <= 29);
                         EXPECT_EQ(ones(a) + ones(b) >= 10, carry);
                         auto expected = [carry](int x, int y) {
                             // With a carry, 1.7 and 2.6 expect the tenths 0.7, 0.6, 1.3 in the 02
                             // hint, and 1, 2, 3 followed by those tenths in the 03 hint.
                             if (carry)
                                 return std::vector<H>{h("G", "HINT_DECIMAL_FRACTION_ADDITION_02",
                                                         Dec(ones(x)), Dec(ones(y)), Dec(ones(x) + ones(y))),
                                                       h("G", "HINT_DECIMAL_FRACTION_ADDITION_03", tens(x),
                                                         tens(y), tens(x) + tens(y), Dec(ones(x)),
                                                         Dec(ones(y)), Dec(ones(x) + ones(y)))};
                             return std::vector<H>{h("G", "HINT_DECIMAL_FRACTION_ADDITION_01", tens(x),
                                                     tens(y), Dec(ones(x)), Dec(ones(y)))};
                         };
                         const auto actual = MenuHints(p);
                         // The hints may name the numbers in the order drawn or in the order
                         // shown, so both orders are accepted.
                         EXPECT_TRUE(actual == expected(a, b) || actual == expected(b, a));
                     }});
        t.push_back(
            {carry ? "DecimalFractionSubtractionWCarry" : "DecimalFractionSubtractionWoCarry", Keys::TenKeys,
             [carry](const P& p) {
                 const int x = Tenths(S(p, "IN1")), y = Tenths(S(p, "IN2")), d = Tenths(S(p, "OUT1"));
                 EXPECT_EQ(d, x - y);
                 // Both numbers have a tenths digit and these digits differ, so the answer has one
                 // as well.
                 EXPECT_TRUE(x > y && x <= 49 && y <= 29 && x % 10 && y % 10 && ones(x) != ones(y));
                 EXPECT_EQ(ones(x) < ones(y), carry);
                 if (carry)
                     Hints(p, {h("G", "HINT_DECIMAL_FRACTION_SUBTRACTION_02", Dec(ones(x)), Dec(ones(y)))});
                 else
                     Hints(p, {h("G", "HINT_DECIMAL_FRACTION_SUBTRACTION_01", tens(x), tens(y), Dec(ones(x)),
                                 Dec(ones(y)))});
             }});
    }
    t.push_back({"IntegerAndDecimalFractionAddition", Keys::TenKeys, [](const P& p) {
                     const int a = Tenths(S(p, "IN1")), b = Tenths(S(p, "IN2"));
                     EXPECT_EQ(Tenths(S(p, "OUT1")), a + b);
                     // The whole number may stand on either side. It runs from 1 to 9 and the
                     // decimal from 0.1 to 0.9, so the hint is given 0 as the whole part of the
                     // decimal and "0" as the tenths of the whole number.
                     const int whole = a % 10 == 0 ? a : b, tenth = a % 10 == 0 ? b : a;
                     EXPECT_TRUE(whole % 10 == 0 && whole >= 10 && whole <= 90 && tenth >= 1 && tenth <= 9);
                     Hints(p, {h("G", "HINT_DECIMAL_FRACTION_ADDITION_01", whole / 10, 0, "0", Dec(tenth))});
                 }});
    t.push_back({"IntegerAndDecimalFractionSubtraction", Keys::TenKeys, [](const P& p) {
                     const int x = Tenths(S(p, "IN1")), y = Tenths(S(p, "IN2"));
                     EXPECT_EQ(Tenths(S(p, "OUT1")), x - y);
                     EXPECT_GT(x - y, 0);
                     if (x % 10 != 0) {  // decimal minus whole number
                         EXPECT_TRUE(y % 10 == 0 && y >= 10 && y <= 90 && x <= 99);
                         Hints(p, {h("G", "HINT_DECIMAL_FRACTION_SUBTRACTION_01", tens(x), y / 10,
                                     Dec(ones(x)), "0")});
                     } else {  // whole number minus decimal
                         EXPECT_TRUE(x >= 10 && x <= 100 && y >= 1 && y <= 9);
                         // From 1 no whole part would remain after breaking up a one, and no hint
                         // is expected. For 4 - 0.3 the hint carries 0.3 and 3.
                         if (x == 10)
                             Hints(p, {});
                         else
                             Hints(p, {h("G", "HINT_DECIMAL_FRACTION_SUBTRACTION_03", Dec(y), x / 10 - 1)});
                     }
                 }});
    auto lowest = [](int n, int d) {
        // Looks for a common factor from 2 up to the smaller number: lowest(4, 10) is false
        // because of 2. A numerator of 1 leaves the loop unentered and counts as reduced.
        for (int i = 2; i <= std::min(n, d); ++i)
            if (n % i == 0 && d % i == 0) return false;
        return true;
    };
    t.push_back({"FractionAdditionWCommonDenominator", Keys::TenKeys, [lowest](const P& p) {
                     // The denominators are IN1 and IN3, the numerators IN2 and IN4; in the answer
                     // OUT1 is the denominator and OUT2 the numerator.
                     const int d = I(p, "IN1"), a = I(p, "IN2"), b = I(p, "IN4");
                     EXPECT_EQ(I(p, "IN3"), d);
                     EXPECT_EQ(I(p, "OUT1"), d);
                     EXPECT_EQ(I(p, "OUT2"), a + b);
                     EXPECT_TRUE(d >= 2 && d <= 10 && a >= 1 && b >= 1 && a + b <= d);
                     // The sum must already be in lowest terms, since the blanks ask for the
                     // common denominator unchanged. The exception is a sum equal to the
                     // denominator, such as 3/5 + 2/5, where a third blank asks for the whole
                     // number 1.
                     EXPECT_TRUE(a + b == d || lowest(a + b, d));
                     EXPECT_EQ(Family(p, "OUT").size(), a + b == d ? 3u : 2u);
                     if (a + b == d) {
                         EXPECT_EQ(S(p, "OUT3"), "1");
                     }
                     Hints(p, {h("O1", "HINT_FRAC_ADD_W_COMMON_DENOMI_01"),
                               h("O1", "HINT_FRAC_ADD_W_COMMON_DENOMI_02", d, a, b),
                               h("O2", "HINT_FRAC_ADD_W_COMMON_DENOMI_01"),
                               h("O2", "HINT_FRAC_ADD_W_COMMON_DENOMI_02", d, a, b),
                               h("O3", "HINT_FRAC_ADD_W_COMMON_DENOMI_03")});
                 }});
    t.push_back({"FractionSubtractionWCommonDenominator", Keys::TenKeys, [lowest](const P& p) {
                     const int d = I(p, "IN1"), m = I(p, "IN2"), a = I(p, "IN4");
                     EXPECT_EQ(I(p, "IN3"), d);
                     EXPECT_EQ(I(p, "OUT1"), d);
                     EXPECT_EQ(I(p, "OUT2"), m - a);
                     // The first fraction is below 1 and the difference above 0 and in lowest
                     // terms, so the answer keeps the denominator of the question.
                     EXPECT_TRUE(d >= 3 && d <= 10 && m < d && a >= 1 && a < m && lowest(m - a, d));
                     Hints(p, {h("G", "HINT_FRAC_SUB_W_COMMON_DENOMI_01"),
                               h("G", "HINT_FRAC_SUB_W_COMMON_DENOMI_02", d, m, a)});
                 }});
    t.push_back({"FractionSubtractionFromOne", Keys::TenKeys, [lowest](const P& p) {
                     const int d = I(p, "IN2"), a = I(p, "IN3");
                     // The whole number takes IN1, which shifts the fraction to IN2 and IN3. For 1
                     // - 3/8 the answer is OUT1 = 8 and OUT2 = 5.
                     EXPECT_EQ(S(p, "IN1"), "1");
                     EXPECT_EQ(I(p, "OUT1"), d);
                     EXPECT_EQ(I(p, "OUT2"), d - a);
                     EXPECT_TRUE(d >= 2 && d <= 10 && a >= 1 && a < d && lowest(d - a, d));
                     Hints(p, {h("G", "HINT_FRAC_SUB_FROM_ONE_01", d)});
                 }});
}

const std::vector<TypeCheck>& Checks() {
    // Built on the first call and kept unchanged afterwards, so references to its entries stay
    // valid and a caller need not worry about the order of initialisation.
    static const std::vector<TypeCheck> table = [] {
        std::vector<TypeCheck> t;
        addWithin20(t);
        addMental(t);
        addColumn(t);
        addMulDiv(t);
        addDecimalsUnits(t);
        return t;
    }();
    return table;
}

// [SECTION] Tests

bool KeysConsecutive(const P& p, std::string& bad) {
    static const char* const FAMILIES[] = {"IN", "OUT", "ANS", "HINT", "CARRY", "SN", "UT"};
    std::map<std::string, std::set<int>> families;
    for (const auto& [k, v] : p) {
        // Splits at the first digit: IN12 becomes the family IN and the index 12. A key without a
        // digit gives an empty index and is refused below.
        const size_t split = k.find_first_of("0123456789");
        const std::string family = k.substr(0, split);
        const std::string index = split == std::string::npos ? "" : k.substr(split);
        const bool known = std::find(std::begin(FAMILIES), std::end(FAMILIES), family) != std::end(FAMILIES);
        // A leading zero is refused, which rules out index 0 as well as two spellings of one
        // index, such as IN1 and IN01. The count below depends on both.
        if (!known || index.empty() || index[0] == '0' ||
            index.find_first_not_of("0123456789") != std::string::npos) {
            bad = k;
            return false;
        }
        families[family].insert(std::stoi(index));
    }
    for (const auto& [family, indices] : families) {
        // The indices are distinct and start at 1 or higher, so the largest equals their number
        // exactly when there is no gap. For 1, 2, 4 the largest is 4 but there are 3. The name of
        // the family is handed back for the failure message.
        if (*indices.rbegin() != static_cast<int>(indices.size())) {
            bad = family;
            return false;
        }
    }
    return true;
}

TEST(QuestionGeneratorProperties, EveryTypeHasACheck) {
    std::set<std::string> checked;
    // A second row for the same type would not be used, because the lookup in the test takes the
    // first match, and it would give two tests the same name.
    for (const auto& c : Checks()) EXPECT_TRUE(checked.insert(c.type).second) << "twice: " << c.type;
    // Comparing whole sets catches both a type of the generator without a check and a check for a
    // type that does not exist.
    EXPECT_EQ(checked, std::set<std::string>(QG::AllTypes().begin(), QG::AllTypes().end()));
}

std::vector<std::string> checkedTypes() {
    std::vector<std::string> names;
    for (const auto& c : Checks()) names.push_back(c.type);
    return names;
}

// One test per type: the types spread over the cores and a failure names its type.
class EveryGeneratedType : public testing::TestWithParam<std::string> {};

TEST_P(EveryGeneratedType, AnswersRangesKeysAndHints) {
    EchoMenuStrings echo;
    LogCapture log;
    const auto found = std::find_if(Checks().begin(), Checks().end(),
                                    [](const TypeCheck& c) { return c.type == GetParam(); });
    // The pointer behind found is used next, so a type without a row has to end the test here.
    ASSERT_NE(found, Checks().end());
    const TypeCheck& c = *found;
    const uint64_t seeds = propertySeeds();
    // Collected for the optional report alone; no expectation depends on these figures.
    struct {
        double first = 0, slowest = 0, total = 0;
        uint64_t slowestSeed = 0, mostDraws = 0, mostDrawsSeed = 0, allDraws = 0;
    } stats;
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        // Adds the type and seed to each failure raised in this pass, also to those from inside
        // the check functions, so that the question can be generated again.
        SCOPED_TRACE(c.type + " seed " + std::to_string(seed));
        std::string format;
        uint64_t draws = 0;
        // The thread's own time, so a draw the scheduler interrupted does not pass for a slow one.
        const double start = threadSeconds();
        const P p = Generate(c.type, seed, &format, &draws);
        const double took = threadSeconds() - start;
        stats.total += took;
        stats.allDraws += draws;
        // The first draw of a type pays for the tables and caches every later one finds warm.
        if (seed == 1) stats.first = took;
        // Both records use a strict comparison, so among equal values the earliest seed is kept.
        if (seed > 1 && took > stats.slowest) {
            stats.slowest = took;
            stats.slowestSeed = seed;
        }
        if (draws > stats.mostDraws) {
            stats.mostDraws = draws;
            stats.mostDrawsSeed = seed;
        }
        std::string bad;
        EXPECT_TRUE(KeysConsecutive(p, bad)) << bad;
        // The code below and the checks read these two keys in each type, so a question without
        // them ends the test at once.
        ASSERT_TRUE(p.count("IN1") && p.count("OUT1"));
        for (const auto& [k, v] : p) EXPECT_FALSE(v.empty()) << k;

        const auto ans = Family(p, "ANS");
        const std::vector<std::string> tenKeys{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        switch (c.keys) {
            case Keys::Choices4: {
                // Calling an empty function object would throw, so a four-choice row without a
                // candidate rule is reported here first.
                ASSERT_TRUE(c.candidate);
                ASSERT_EQ(ans.size(), 4u);
                // The right answer comes first in the parameters, followed by three wrong ones.
                // All four labels must differ, or the keypad would offer the same value twice.
                EXPECT_EQ(ans[0], S(p, "OUT1"));
                EXPECT_EQ(std::set<std::string>(ans.begin(), ans.end()).size(), 4u);
                // Starts at 1 because the right answer is not bound by the candidate range. In 10
                // - 10 it is 0, while the wrong choices there lie between 1 and 9.
                for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(c.candidate(p, std::stoi(ans[i]))) << ans[i];
                break;
            }
            case Keys::TenKeys:
                EXPECT_EQ(ans, tenKeys);
                break;
            case Keys::AnswerThenTenKeys: {
                auto expected = tenKeys;
                // Eleven labels in this case: for the answer 7 they are "7" followed by "0" to
                // "9".
                expected.insert(expected.begin(), S(p, "OUT1"));
                EXPECT_EQ(ans, expected);
                break;
            }
            case Keys::Comparison:
                EXPECT_EQ(ans, (std::vector<std::string>{">", "<"}));
                break;
        }

        // Scopes: "G" or a blank of this question (the fraction sum names its whole-number
        // blank 3 even when the sum is not 1; that hint is simply never shown then).
        const int numOuts = static_cast<int>(Family(p, "OUT").size());
        for (const auto& value : Family(p, "HINT")) {
            const ParsedHint hint = ParseHint(value);
            EXPECT_EQ(hint.message.find(':'), std::string::npos) << value;
            if (hint.scope == "G") continue;
            // The rest of the scope is read as the number of a blank, so O2 gives 2. Any other
            // letter has to stop the test before that.
            ASSERT_EQ(hint.scope[0], 'O') << value;
            const int blank = std::stoi(hint.scope.substr(1));
            EXPECT_TRUE(blank >= 1 && (blank <= numOuts || c.type == "FractionAdditionWCommonDenominator"))
                << value;
        }
        // These are the types whose layout depends on the amounts drawn, so the generator reports
        // a layout name with the question. For all others the name must stay empty.
        if (c.type.find("Calculation") != std::string::npos) {
            EXPECT_EQ(format.rfind("Unit_", 0), 0u) << format;
        } else {
            EXPECT_EQ(format, "");
        }
        c.check(p);
        // Ends at the first failing seed. One broken rule would otherwise repeat its message for
        // hundreds of seeds. The log check and the report are skipped as well.
        if (::testing::Test::HasFailure()) return;
    }
    // The capture has been in place since before the first draw, so this speaks for all seeds of
    // the type.
    EXPECT_TRUE(log.Errors().empty());
    // Needs a value that starts with 1. It prints one JSON object per type on a line of its own,
    // with the single draws converted from seconds to microseconds.
    if (const char* report = std::getenv("HM_PROPERTY_REPORT"); report && *report == '1')
        std::printf(
            "{\"type\": \"%s\", \"draws\": %llu, \"seconds\": %.3f, \"first_cpu_us\": %.1f, "
            "\"slowest_cpu_us\": %.1f, "
            "\"slowest_seed\": %llu, \"mean_random\": %.2f, \"most_random\": %llu, "
            "\"most_random_seed\": %llu}\n",
            c.type.c_str(), static_cast<unsigned long long>(seeds), stats.total, stats.first * 1e6,
            stats.slowest * 1e6, static_cast<unsigned long long>(stats.slowestSeed),
            static_cast<double>(stats.allDraws) / static_cast<double>(seeds),
            static_cast<unsigned long long>(stats.mostDraws),
            static_cast<unsigned long long>(stats.mostDrawsSeed));
}

// The type name serves as the test name, so it may contain letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(QuestionGeneratorProperties, EveryGeneratedType, testing::ValuesIn(checkedTypes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(QuestionGeneratorProperties, UnitCalculationFormatNameFollowsTheAmounts) {
    for (const auto& type : QG::AllTypes()) {
        if (type.find("Calculation") == std::string::npos) continue;
        // Uses a fixed number of seeds, independent of the environment variable.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            std::string format;
            const P p = Generate(type, seed, &format);
            auto isShort = [](const std::string& amount) {
                int parts = 0;
                // Counts where a run of digits begins, that is a digit at the start or after a
                // character that is not one. 3m20cm has two such places and 20cm has one, so just
                // the latter is short.
                for (size_t i = 0; i < amount.size(); ++i)
                    if (std::isdigit(static_cast<unsigned char>(amount[i])) &&
                        (i == 0 || !std::isdigit(static_cast<unsigned char>(amount[i - 1]))))
                        ++parts;
                return parts == 1;
            };
            // The layout name must follow from three facts: whether each given amount has one
            // part, and whether the answer has one blank.
            EXPECT_EQ(format, QG::getUnitCalculationFormatName(isShort(S(p, "IN1")), isShort(S(p, "IN2")),
                                                               Family(p, "OUT").size() == 1))
                << type << " " << S(p, "IN1") << " " << S(p, "SN1") << " " << S(p, "IN2");
        }
    }
}

TEST(QuestionGeneratorProperties, EveryProducedHintKeyIsCataloguedWithItsArgumentCount) {
    EchoMenuStrings echo;
    std::set<std::string> produced;
    for (const auto& type : QG::AllTypes()) {
        // The loop after this one wants each catalogued key to have appeared, so the seeds must
        // suffice for the rarest hint. Lowering the number can fail the test although the
        // generator is unchanged.
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            for (const auto& value : Family(Generate(type, seed), "HINT")) {
                const ParsedHint hint = ParseHint(value);
                // A picture hint carries drawn counters and no key, so there is nothing to look
                // up.
                if (hint.picture) continue;
                const HintKeyEntry* entry = HintKeyCatalog::Find(hint.key);
                // The entry is read in the next statement, so an unknown key must stop the test
                // here.
                ASSERT_NE(entry, nullptr) << type << ": " << value;
                EXPECT_EQ(static_cast<int>(hint.args.size()), entry->ArgCount) << type << ": " << value;
                produced.insert(hint.key);
            }
        }
    }
    // The opposite direction: a catalogued key that no question produces is named.
    for (const auto& entry : HintKeyCatalog::All())
        EXPECT_TRUE(produced.count(entry.Key)) << "never produced: " << entry.Key;
    // produced holds each key once. If the loops above found nothing, different sizes mean that
    // the catalogue lists some key twice.
    EXPECT_EQ(produced.size(), HintKeyCatalog::All().size());
}

TEST(QuestionGeneratorProperties, CatalogueKeysAreUniqueAndNamedAsMenuKeys) {
    std::set<std::string> keys;
    for (const auto& e : HintKeyCatalog::All()) {
        EXPECT_TRUE(keys.insert(e.Key).second) << e.Key;
        EXPECT_EQ(e.Key.rfind("HINT_", 0), 0u) << e.Key;
        // Eight is what the longest hint in the checks above uses, the unit subtraction with
        // borrowing.
        EXPECT_TRUE(e.ArgCount >= 0 && e.ArgCount <= 8) << e.Key;
        // Compares addresses, so Find has to return the catalogue's own entry and not a copy or
        // another entry with the same key.
        EXPECT_EQ(HintKeyCatalog::Find(e.Key), &e);
    }
    // The table of 1 has no entries, as the times table check expects; 9x9 is the last one and
    // takes no arguments.
    EXPECT_EQ(HintKeyCatalog::Find("HINT_TIMES_TABLE_1x5"), nullptr);
    ASSERT_NE(HintKeyCatalog::Find("HINT_TIMES_TABLE_9x9"), nullptr);
    EXPECT_EQ(HintKeyCatalog::Find("HINT_TIMES_TABLE_9x9")->ArgCount, 0);
}

}  // namespace
}  // namespace hm
