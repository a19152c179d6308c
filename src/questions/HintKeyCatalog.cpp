/*
 * Builds the list of hint keys once, from a fixed table followed by generated times-table keys,
 * and serves it whole or by key. All() creates the list on its first call, and Find() creates a
 * hash index over that same list on its own first call. The index stores positions in the list, so
 * Find is right only as long as the list never changes after it is built. A new fixed key needs
 * just a row in the table, and both accessors pick it up.
 */
#include "questions/HintKeyCatalog.h"

#include <unordered_map>

namespace hm {
namespace {

// Kept in step with the generator routines; a test generates many questions of every type and
// checks each produced key and its argument count against this list.
const HintKeyEntry FIXED_KEYS[] = {
    // Addition and subtraction within 20
    {"HINT_ADD_NUMBERS", 0},
    {"HINT_SUBTRACT_NUMBERS", 2},
    {"HINT_SUBTRACT_FROM_01", 2},
    {"HINT_SUBTRACT_FROM_02", 0},
    {"HINT_ADD_UP_TO_10", 1},
    {"HINT_ADDITION_ON_10TH_01", 2},
    {"HINT_ADDITION_ON_10TH_02", 2},
    {"HINT_SUBTRACTION_ON_10TH_01", 2},
    {"HINT_SUBTRACTION_ON_10TH_02", 2},
    {"HINT_THREE_NUMBER_ADDITION_01", 2},
    {"HINT_THREE_NUMBER_ADDITION_02", 4},
    {"HINT_THREE_NUMBER_SUBTRACTION_01", 2},
    {"HINT_THREE_NUMBER_SUBTRACTION_02", 4},
    {"HINT_THREE_NUMBER_ADD_SUB_01", 2},
    {"HINT_THREE_NUMBER_ADD_SUB_02", 4},
    {"HINT_THREE_NUMBER_SUB_ADD_01", 2},
    {"HINT_THREE_NUMBER_SUB_ADD_02", 4},
    {"HINT_THREE_NUMBER_ADD_W_10_01", 2},
    {"HINT_THREE_NUMBER_ADD_W_10_02", 4},
    {"HINT_THREE_NUMBER_SUB_FROM_10_01", 4},
    {"HINT_THREE_NUMBER_SUB_FROM_10_02", 4},
    {"HINT_CARRY_UP_TO_10TH_01", 2},
    {"HINT_CARRY_UP_TO_10TH_02", 3},
    {"HINT_CARRY_UP_TO_10TH_03", 1},
    {"HINT_CARRY_DOWN_FROM_10TH_01", 2},
    {"HINT_CARRY_DOWN_FROM_10TH_02", 2},
    {"HINT_CARRY_DOWN_FROM_10TH_03", 2},
    {"HINT_THREE_NUMBER_ADD_W_CARRY_UP_TO_10TH", 3},
    {"HINT_THREE_NUMBER_SUB_W_CARRY_DOWN_FROM_10TH", 3},
    {"HINT_ZERO_ADDITION", 0},
    {"HINT_ZERO_SUBTRACTION", 0},
    // Two- and three-digit mental arithmetic
    {"HINT_2_DIGIT_PLUS_1_DIGIT", 3},
    {"HINT_2_DIGIT_MINUS_1_DIGIT", 3},
    {"HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_01", 0},
    {"HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_02", 2},
    {"HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_03", 3},
    {"HINT_2_DIGIT_10S_MINUS_2_DIGIT_10S_01", 2},
    {"HINT_2_DIGIT_10S_MINUS_2_DIGIT_10S_02", 3},
    {"HINT_2DIGIT_PLUS_1DIGIT_W_CARRY_01", 3},
    {"HINT_2DIGIT_PLUS_1DIGIT_W_CARRY_02", 3},
    {"HINT_2DIGIT_MINUS_1DIGIT_W_CARRY_01", 3},
    {"HINT_2DIGIT_MINUS_1DIGIT_W_CARRY_02", 3},
    {"HINT_2DIGIT_PLUS_2DIGIT_10S_WO_CARRY", 3},
    {"HINT_2DIGIT_MINUS_2DIGIT_10S_WO_CARRY", 3},
    {"HINT_3DIGIT_MINUS_2DIGIT_10S_LESS_THAN_200_01", 2},
    {"HINT_3DIGIT_MINUS_2DIGIT_10S_LESS_THAN_200_02", 2},
    {"HINT_3DIGIT_MINUS_3DIGIT_100S", 2},
    {"HINT_3DIGIT_PLUS_2DIGIT_10S_01", 2},
    {"HINT_3DIGIT_PLUS_2DIGIT_10S_02", 2},
    {"HINT_3DIGIT_PLUS_3DIGIT_100S", 2},
    {"HINT_2DIGIT_PLUS_2DIGIT_W_CARRY_01", 4},
    {"HINT_2DIGIT_PLUS_2DIGIT_W_CARRY_02", 6},
    {"HINT_3_DIGIT_PLUS_2_DIGIT_10S", 2},
    {"HINT_3_DIGIT_MINUS_2_DIGIT_10S", 2},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_01", 3},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_02", 4},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_03", 1},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_04", 3},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_WO_CARRY_01", 4},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_WO_CARRY_02", 6},
    // Column addition and subtraction (the two-addend ones also serve the sum row of column
    // multiplication)
    {"HINT_COLUM_ADD_WO_CARRY_UP", 3},
    {"HINT_COLUM_ADD_W_CARRY_UP_01", 2},
    {"HINT_COLUM_ADD_W_CARRY_UP_02", 4},
    {"HINT_3COLUM_ADD_WO_CARRY_UP", 4},
    {"HINT_3COLUM_ADD_W_CARRY_UP_01", 3},
    {"HINT_3COLUM_ADD_W_CARRY_UP_02", 5},
    {"HINT_COLUM_SUB_01", 3},
    {"HINT_COLUM_SUB_02", 2},
    {"HINT_COLUM_SUB_03", 3},
    {"HINT_COLUM_SUB_04", 2},
    // Multiplication and division
    {"HINT_TIMES_TABLE_MULTIPLY_BY_1", 0},
    {"HINT_TIMES_TABLE_ORDER_CHANGE", 2},
    {"HINT_MULTIPLICATION_BY_ZERO", 0},
    {"HINT_2_DIGIT_TIMES_1_DIGIT_01", 3},
    {"HINT_2_DIGIT_TIMES_1_DIGIT_02", 3},
    {"HINT_2_DIGIT_TIMES_1_DIGIT_03", 5},
    {"HINT_2_DIGIT_TIMES_1_DIGIT_10S_01", 3},
    {"HINT_1D_MUL_1D_MUL_1D_01", 4},
    {"HINT_1D_MUL_1D_MUL_1D_02", 4},
    {"HINT_DIV_BY_1_DIGIT_WO_REMAINDER_01", 2},
    {"HINT_DIV_BY_1_DIGIT_WO_REMAINDER_02", 2},
    {"HINT_DIV_W_REMAINDER_01", 2},
    {"HINT_DIV_W_REMAINDER_02", 6},
    {"HINT_DIV_W_REMAINDER_03", 4},
    {"HINT_DIVIDING_0", 0},
    {"HINT_DIV_BY_1", 0},
    {"HINT_COL_MULTI_01", 3},
    {"HINT_COL_MULTI_02", 3},
    {"HINT_COL_MULTI_03", 2},
    {"HINT_COL_MULTI_04", 2},
    {"HINT_COL_MULTI_05", 1},
    // Units, comparisons, decimals and fractions
    {"HINT_UNIT_CALCULATION_01", 6},
    {"HINT_UNIT_CALCULATION_02", 4},
    {"HINT_UNIT_CALCULATION_03", 8},
    {"HINT_UNIT_CALCULATION_04", 4},
    {"HINT_UNIT_CALCULATION_05", 8},
    {"HINT_UNIT_M_CM", 0},
    {"HINT_UNIT_CM_MM", 0},
    {"HINT_UNIT_L_DL", 0},
    {"HINT_UNIT_KM_M", 0},
    {"HINT_UNIT_KG_G", 0},
    {"HINT_UNIT_COMPARISON_01", 0},
    {"HINT_UNIT_COMPARISON_02", 0},
    {"HINT_NUMBER_COMPARISION_W_ADD_01", 0},
    {"HINT_DECIMAL_FRACTION_ADDITION_01", 4},
    {"HINT_DECIMAL_FRACTION_ADDITION_02", 3},
    {"HINT_DECIMAL_FRACTION_ADDITION_03", 6},
    {"HINT_DECIMAL_FRACTION_SUBTRACTION_01", 4},
    {"HINT_DECIMAL_FRACTION_SUBTRACTION_02", 2},
    {"HINT_DECIMAL_FRACTION_SUBTRACTION_03", 2},
    {"HINT_FRAC_ADD_W_COMMON_DENOMI_01", 0},
    {"HINT_FRAC_ADD_W_COMMON_DENOMI_02", 3},
    {"HINT_FRAC_ADD_W_COMMON_DENOMI_03", 0},
    {"HINT_FRAC_SUB_W_COMMON_DENOMI_01", 0},
    {"HINT_FRAC_SUB_W_COMMON_DENOMI_02", 3},
    {"HINT_FRAC_SUB_FROM_ONE_01", 1},
};

// Copies the fixed table and appends 72 times-table keys, 8 values of a by 9 of b, from
// HINT_TIMES_TABLE_2x1 to HINT_TIMES_TABLE_9x9. Both factor orders get a key, so 3x4 and 4x3 are
// separate entries. The spelling, with a small x and no padding, has to match what the generator
// routines produce, because Find compares whole strings.
std::vector<HintKeyEntry> buildCatalog() {
    std::vector<HintKeyEntry> all(std::begin(FIXED_KEYS), std::end(FIXED_KEYS));
    // One fact text per product a × b of the tables of 2 to 9 (the table of 1 and division by 1
    // use HINT_TIMES_TABLE_MULTIPLY_BY_1 / HINT_DIV_BY_1 instead). No arguments.
    for (int a = 2; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            all.push_back({"HINT_TIMES_TABLE_" + std::to_string(a) + "x" + std::to_string(b), 0});
    return all;
}

}  // namespace

// The static is built on the first call, and the language guarantees that this happens once even
// if several threads arrive together. Every caller gets a reference to the same const vector, so
// pointers to its entries stay valid until the program's statics are destroyed.
const std::vector<HintKeyEntry>& HintKeyCatalog::All() {
    static const std::vector<HintKeyEntry> catalog = buildCatalog();
    return catalog;
}

// Looks the key up in the index and turns the stored position into the address of the entry inside
// All()'s vector, so the catalog keeps ownership of the result. The match is exact:
// HINT_TIMES_TABLE_2x1 is found, while HINT_TIMES_TABLE_1x2 gives nullptr because the generated
// tables start at a = 2.
const HintKeyEntry* HintKeyCatalog::Find(const std::string& key) {
    static const std::unordered_map<std::string, size_t> index = [] {
        std::unordered_map<std::string, size_t> map;
        // Calling All() inside the initializer makes the catalog complete before the index is, so
        // at exit the index is destroyed first.
        const auto& all = All();
        // emplace leaves an existing entry alone, so if a key were listed twice the index would
        // keep its first position.
        for (size_t i = 0; i < all.size(); ++i) map.emplace(all[i].Key, i);
        return map;
    }();
    const auto it = index.find(key);
    // The end test has to come before the position is read, since a missing key has none.
    return it == index.end() ? nullptr : &All()[it->second];
}

}  // namespace hm
