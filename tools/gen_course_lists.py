#!/usr/bin/env python3
"""Writes data/UiMenu/course_lists.json, the course titles in data/UiMenu/menu_strings.json and the
hatch and max thresholds of data/Common/monster_transform_table.json.

The catalogue is written here rather than by hand because three files must agree on it: every
course names a monster key used by no other course, its title keys need texts in both languages,
and its monster's thresholds follow from how much work a play of the course is. Run from anywhere:
`python3 tools/gen_course_lists.py`. The output is committed; `hatchmath-cli validate-data` checks
it against the other tables. The rule behind play times and thresholds is in data/UiMenu/README.md.
"""
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
COURSE_LISTS = os.path.join(DATA, "UiMenu", "course_lists.json")
MENU_STRINGS = os.path.join(DATA, "UiMenu", "menu_strings.json")
TRANSFORM_TABLE = os.path.join(DATA, "Common", "monster_transform_table.json")
TYPE_TABLE = os.path.join(DATA, "Questions", "question_type_to_format.json")
KANJI_TABLE = os.path.join(DATA, "Questions", "kanji_grade.json")

GRADES = ["First", "Second", "Third", "Fourth", "Fifth", "Sixth"]

# Every monster key, in the order of the monster tables.
MONSTER_KEYS = """
BOAR_SOLDIER_RED BOAR_SOLDIER_YELLOW BOAR_SOLDIER_GREEN GOLEM_WOOD GOLEM_CRYSTAL GOLEM_ROCK
TURTLE_VAULT TURTLE_CURRY DRAGON_DARK DRAGON_LIGHT CHIMERA_SNAKE CHIMERA_FIRE CHIMERA_WATER
FROG_LORD FROG_SAMURAI RANGER_ADDITION RANGER_SUBTRACTION RANGER_DIVISION RANGER_MULTIPLICATION
SCHOOL_BAG_BOY SCHOOL_BAG_GIRL CAT_KNIGHT CAT_WIZARD LAVA_RED LAVA_GREEN SKELETON_DEATH
SKELETON_KNIGHT KNIGHT_AI KNIGHT_PLASMA KNIGHT_MAGNET RAPTOR_EMERALD RAPTOR_RUBY RAPTOR_SAPPHIRE
WALKING_DRAGON_FRUIT WALKING_DRAGON_BALL FORTRESS_CHICKEN FORTRESS_CROW GUMI_COLA GUMI_SODA
WEAPON_DOLPHIN WEAPON_SHARK WYVERN_GREEN WYVERN_BLUE WYVERN_ORANGE SOLID_DRAGON_CASTLE
SOLID_DRAGON_WOOD SNAKE_RED SNAKE_GREEN BEETLE_KABUTO BEETLE_KUWAGATA PLUSH_PINK PLUSH_DARK
BIRD_MAN CAPTAIN_OCTOPUS FOOD_DEVIL KANGAROO_BOXER BISON_BOXER GOBLIN JACKAL_KNIGHT SCIENCE_TOOL
HUMAN_MODEL SHAPE_DRAGON SHAPE_UNICORN WIND_SPIRIT PIG_BAT DOG SEAHORSE GOLD_TIGER HARPY
MUMMY_WARRIOR HEDGEHOG BLACKBOARD_MONSTER TRAFFIC_SIGN MEDUSA FLOWER_FAIRY WATER_MELON SALAMANDER
YETI SLIME ROCK_GOLEM SHADOW PIRATE_SKELETON FLOATING FLOWER_DRAGON RABBIT TREE WOLF BAT PLANET
HUNGRY_FLOWER CRAB FIRE_TURTLE BLOCK MUSHROOM GHOST BOOK KNIGHT OX ARMORED_BEETLE BOWL CHAIR_MAN
CHALK CHERRY_BLOSSOM DUSTY_BOX PENCIL PIANO TAP GRASHOPPER FLOWER_LADY DUCK MANTIS LAMP CLOCK
WATERING_CAN MAMMOTH FLYING_DINASOUR BUCKET SCISSORS ARMORED_RABBIT WEIGHT MOUSE BACKPACK ROLLER
HELMET_TURTLE ERASER
""".split()

# [SECTION] The catalogue
# One row per course: (category, types, English title, English subtitle, Japanese title,
# Japanese subtitle, monster). Japanese texts use only kanji a child of the course's grade has been
# taught. Play times and thresholds are computed below from the work the types ask for.


def C(types, en, en_sub, jp, jp_sub, monster, category="NORMAL", speed=1.0):
    return {"category": category, "types": types.split(), "en": en, "en_sub": en_sub, "jp": jp,
            "jp_sub": jp_sub, "monster": monster, "speed": speed}


WITHIN_10 = "AdditionLessThan10 SubtractionLessThan10 AddUpTo10 SubractFrom10 AddingZero SubtractingZero"
THREE_NUMBERS = ("ThreeNumberAdditionLessThan10 ThreeNumberSubtractionLessThan10 "
                 "ThreeNumberAdditionAndSubtractionLessThan10 ThreeNumberSubtractionAdditionLessThan10 "
                 "ThreeNumberAdditionWith10 ThreeNumberSubtractionFrom10")
CARRY_UP = "CarryUpTo10thAddingLessThan5 CarryUpTo10thAddingLessThan10"
CARRY_DOWN = "CarryDownFrom10thSubtractingLessThan5 CarryDownFrom10thSubtractingLessThan10"
TWO_DIGIT_1 = "2Digit10sPlus2Digit10s 2Digit10sMinus2Digit10s 2DigitPlus1Digit 2DigitMinus1Digit"
ALL_1 = " ".join([WITHIN_10, "AdditionLessThan5 SubtractionLessThan5 AdditionOn10th SubtractionOn10th",
                  THREE_NUMBERS, CARRY_UP, CARRY_DOWN,
                  "ThreeNumberAdditionWithCarryUpTo10th ThreeNumberSubtractionWithCarryDownFrom10th",
                  TWO_DIGIT_1])

FIRST = [
    C("AdditionLessThan5", "Adding within 5", "1 + 3, 2 + 2", "5までの たしざん", "1+3、2+2", "SLIME"),
    C("SubtractionLessThan5", "Taking away within 5", "4 − 1, 5 − 3", "5までの ひきざん", "4−1、5−3", "RABBIT"),
    C("AdditionLessThan10", "Adding within 10", "3 + 4, 6 + 2", "10までの たしざん", "3+4、6+2", "DUCK"),
    C("SubtractionLessThan10", "Taking away within 10", "9 − 3, 7 − 5", "10までの ひきざん", "9−3、7−5",
      "MOUSE"),
    C("AddUpTo10", "Making ten", "7 and □ make 10", "10を つくろう", "7と □で 10", "BLOCK"),
    C("SubractFrom10", "Taking from ten", "10 − 4, 10 − 7", "10から ひく", "10−4、10−7", "CRAB"),
    C("AddingZero SubtractingZero", "Sums with zero", "5 + 0, 3 − 3", "0の けいさん", "5+0、3−3", "BAT"),
    C(WITHIN_10, "Within 10: review", "Adding and taking away", "10までの まとめ", "たしざんと ひきざん",
      "SCHOOL_BAG_BOY"),
    C("AdditionOn10th", "Ten and some more", "13 + 4, 10 + 6", "10と いくつ", "13+4、10+6", "HEDGEHOG"),
    C("SubtractionOn10th", "Teens take away", "17 − 4, 15 − 5", "10いくつ ひく いくつ", "17−4、15−5",
      "MUSHROOM"),
    C("ThreeNumberAdditionLessThan10", "Three numbers: add", "2 + 3 + 4", "3つの かずの たしざん",
      "2+3+4", "FLOWER_FAIRY"),
    C("ThreeNumberSubtractionLessThan10", "Three numbers: take away", "9 − 2 − 3", "3つの かずの ひきざん",
      "9−2−3", "GHOST"),
    C("ThreeNumberAdditionAndSubtractionLessThan10", "Add, then take away", "4 + 3 − 2", "たして ひく",
      "4+3−2", "PIG_BAT"),
    C("ThreeNumberSubtractionAdditionLessThan10", "Take away, then add", "8 − 5 + 3", "ひいて たす",
      "8−5+3", "DOG"),
    C("ThreeNumberAdditionWith10 ThreeNumberSubtractionFrom10", "Three numbers with ten",
      "10 + 3 + 2, 10 − 4 − 3", "10が ある 3つの かず", "10+3+2、10−4−3", "SEAHORSE"),
    C(THREE_NUMBERS, "Three numbers: review", "Add and take away in a row", "3つの かずの まとめ",
      "じゅんに けいさん", "PLUSH_PINK"),
    C("CarryUpTo10thAddingLessThan5", "Adding past ten", "9 + 2, 8 + 4", "くりあがりの たしざん",
      "9+2、8+4", "RANGER_ADDITION"),
    C("CarryUpTo10thAddingLessThan10", "Adding past ten: bigger", "7 + 6, 8 + 9", "くりあがりの たしざん 2",
      "7+6、8+9", "FROG_SAMURAI"),
    C(CARRY_UP, "Adding past ten: review", "Make ten, then add the rest", "くりあがりの まとめ",
      "10を つくって たす", "BEETLE_KABUTO"),
    C("CarryDownFrom10thSubtractingLessThan5", "Taking away past ten", "11 − 2, 12 − 4",
      "くりさがりの ひきざん", "11−2、12−4", "RANGER_SUBTRACTION"),
    C("CarryDownFrom10thSubtractingLessThan10", "Taking away past ten: bigger", "13 − 8, 15 − 9",
      "くりさがりの ひきざん 2", "13−8、15−9", "FROG_LORD"),
    C(CARRY_DOWN, "Taking away past ten: review", "Take from the ten", "くりさがりの まとめ",
      "10から ひいて たす", "BEETLE_KUWAGATA"),
    C(CARRY_UP + " " + CARRY_DOWN, "Past ten both ways", "Adding and taking away past ten",
      "くりあがりと くりさがり", "たしざんと ひきざん", "SCHOOL_BAG_GIRL"),
    C("ThreeNumberAdditionWithCarryUpTo10th", "Three numbers past ten", "8 + 2 + 5, 6 + 7 + 3",
      "3つの かずで くりあがり", "8+2+5、6+7+3", "HUNGRY_FLOWER"),
    C("ThreeNumberSubtractionWithCarryDownFrom10th", "Three numbers back past ten", "15 − 5 − 3",
      "3つの かずで くりさがり", "15−5−3", "SNAKE_GREEN"),
    C("2Digit10sPlus2Digit10s", "Adding tens", "20 + 30, 40 + 50", "なん十の たしざん", "20+30、40+50",
      "TREE"),
    C("2Digit10sMinus2Digit10s", "Taking away tens", "70 − 20, 90 − 60", "なん十の ひきざん",
      "70−20、90−60", "WOLF"),
    C("2DigitPlus1Digit", "Tens and ones: add", "23 + 4, 30 + 6", "大きな かずの たしざん", "23+4、30+6",
      "ARMORED_RABBIT"),
    C("2DigitMinus1Digit", "Tens and ones: take away", "47 − 5, 36 − 6", "大きな かずの ひきざん",
      "47−5、36−6", "HELMET_TURTLE"),
    C(TWO_DIGIT_1, "Big numbers: review", "Up to 100", "大きな かずの まとめ", "100までの かず",
      "CHERRY_BLOSSOM"),
    C("AdditionLessThan10 AdditionOn10th " + CARRY_UP + " ThreeNumberAdditionLessThan10 2DigitPlus1Digit",
      "All the adding", "First grade sums", "たしざんの まとめ", "1年生の たしざん", "PLUSH_DARK"),
    C("SubtractionLessThan10 SubtractionOn10th " + CARRY_DOWN +
      " ThreeNumberSubtractionLessThan10 2DigitMinus1Digit", "All the taking away",
      "First grade differences", "ひきざんの まとめ", "1年生の ひきざん", "WATER_MELON"),
    C(CARRY_UP + " " + CARRY_DOWN + " ThreeNumberAdditionWithCarryUpTo10th "
      "ThreeNumberSubtractionWithCarryDownFrom10th 2DigitPlus1Digit 2DigitMinus1Digit",
      "Challenge of the year", "The hardest of grade one", "1年生の チャレンジ", "むずかしい もんだい",
      "CAT_KNIGHT", speed=1.0),
    C(ALL_1, "First grade mix", "Everything of grade one", "1年生の ランダム", "ぜんぶの もんだい",
      "GUMI_SODA", category="RANDOM"),
]

MENTAL_2 = ("2DigitPlus1DigitWCarry 2DigitMinus1DigitWCarry 2DigitPlus2Digit10sWoCarry "
            "2DigitMinus10sDigitWoCarry 2DigitPlus2DigitWCarry 2DigitMinus2DigitWCarry")
HUNDREDS_2 = ("3DigitPlus2Digit10s 3DigitPlus3Digit100s 3DigitMinus2Digit10sLessThan200 3DigitMinus3Digit100s "
              "3DigitPlus2Digit10sWCarry 3DigitMinus2Digit10sWCarry")
COLUMN_ADD_2 = ("Column2DigitPlus1DigitWoCarryUp Column2DigitPlus2DigitWoCarryUp Column2DigitPlus1DigitWCarryUp "
                "Column2DigitPlus2DigitWCarryUp")
COLUMN_SUB_2 = ("Column2DigitMinus1DigitWoCarryDown Column2DigitMinus2DigitWoCarryDown "
                "Column2DigitMinus1DigitWCarryDown Column2DigitMinus2DigitWCarryDown")
COLUMN_3_2 = ("Column3DigitPlus2DigitWCarryUp Column3DigitPlus1or2DigitWCarryUp Column3DigitMinus2DigitWCarryDown "
              "Column3DigitMinus1or2DigitWCarryDown Column2DigitPlus2DigitPlus2DigitWCarryUp")
TABLES = " ".join("TimesTable%d" % n for n in (5, 2, 3, 4, 6, 7, 8, 9, 1))
UNITS_2 = ("LengthCalculationMmCmWoCarry LengthCalculationMmCmWCarry LengthCalculationCmMWoCarry "
           "LengthCalculationCmMWCarry LiquidCalculationWoCarry LiquidCalculationWCarry")
COMPARE_2 = "LengthComparison_Mm_Cm LengthComparison_Cm_M LiquidComparison NumberComparisonWithAddition"


def table(n, monster):
    return C("TimesTable%d" % n, "Times table of %d" % n, "%d × 1 … %d × 9" % (n, n), "%dの だん" % n,
             "%d×1 〜 %d×9" % (n, n), monster)


SECOND = [
    C("2DigitPlus1DigitWCarry", "Mental adding past ten", "38 + 5, 67 + 8", "くり上がりの ある たし算",
      "38+5、67+8", "PENCIL"),
    C("2DigitMinus1DigitWCarry", "Mental taking away past ten", "42 − 7, 51 − 3", "くり下がりの ある ひき算",
      "42−7、51−3", "ERASER"),
    C("2DigitPlus2Digit10sWoCarry 2DigitMinus10sDigitWoCarry", "Adding and taking tens", "34 + 20, 68 − 30",
      "何十を たす・ひく", "34+20、68−30", "CHALK"),
    C("2DigitPlus2DigitWCarry", "Two-digit adding in your head", "27 + 35, 48 + 16", "2けたの たし算",
      "27+35、48+16", "BLACKBOARD_MONSTER"),
    C("2DigitMinus2DigitWCarry", "Two-digit taking away in your head", "52 − 27, 81 − 46", "2けたの ひき算",
      "52−27、81−46", "DUSTY_BOX"),
    C(MENTAL_2, "Mental arithmetic: review", "Two digits in your head", "2けたの 計算 まとめ",
      "あんざんで 答えよう", "RANGER_MULTIPLICATION"),
    C("Column2DigitPlus1DigitWoCarryUp Column2DigitPlus2DigitWoCarryUp", "Column adding", "Line up the ones",
      "たし算の ひっ算", "一のくらいを そろえて", "BOOK"),
    C("Column2DigitPlus1DigitWCarryUp Column2DigitPlus2DigitWCarryUp", "Column adding with a carry",
      "Carry the ten", "くり上がりの ある ひっ算", "10を 上に かこう", "BACKPACK"),
    C("Column2DigitMinus1DigitWoCarryDown Column2DigitMinus2DigitWoCarryDown", "Column taking away",
      "Ones from ones, tens from tens", "ひき算の ひっ算", "一のくらいから 計算", "SCISSORS"),
    C("Column2DigitMinus1DigitWCarryDown Column2DigitMinus2DigitWCarryDown", "Column taking away with a borrow",
      "Borrow a ten", "くり下がりの ある ひっ算", "十のくらいから 1 かりる", "CLOCK"),
    C("Column3DigitPlus2DigitWCarryUp Column3DigitPlus1or2DigitWCarryUp", "Columns into the hundreds",
      "78 + 56, 195 + 7", "百を こえる たし算", "78+56、195+7", "PIANO"),
    C("Column3DigitMinus2DigitWCarryDown Column3DigitMinus1or2DigitWCarryDown", "Columns from the hundreds",
      "134 − 56, 103 − 8", "百から ひく ひっ算", "134−56、103−8", "CHAIR_MAN"),
    C("Column2DigitPlus2DigitPlus2DigitWCarryUp", "Three numbers in a column", "23 + 45 + 17",
      "3つの 数の ひっ算", "23+45+17", "BOWL"),
    C("3DigitPlus2Digit10s 3DigitPlus3Digit100s", "Adding hundreds and tens", "120 + 40, 300 + 500",
      "何百・何十の たし算", "120+40、300+500", "SCIENCE_TOOL"),
    C("3DigitMinus2Digit10sLessThan200 3DigitMinus3Digit100s", "Taking hundreds and tens", "150 − 70, 800 − 300",
      "何百・何十の ひき算", "150−70、800−300", "HUMAN_MODEL"),
    C("3DigitPlus2Digit10sWCarry 3DigitMinus2Digit10sWCarry", "Tens over a hundred", "90 + 40, 130 − 50",
      "百を こえる 何十", "90+40、130−50", "SHAPE_UNICORN"),
    table(5, None),
    table(2, None),
    table(3, None),
    table(4, None),
    C("TimesTable2 TimesTable3 TimesTable4 TimesTable5", "Tables of 2 to 5", "Mixed facts", "2〜5の だん",
      "まぜて れんしゅう", "KANGAROO_BOXER"),
    table(6, None),
    table(7, None),
    table(8, None),
    table(9, None),
    table(1, None),
    C("TimesTable6 TimesTable7 TimesTable8 TimesTable9 TimesTable1", "Tables of 6 to 9 and 1", "Mixed facts",
      "6〜9と 1の だん", "まぜて れんしゅう", "BISON_BOXER"),
    C(TABLES, "All the times tables", "Every fact from 1 × 1 to 9 × 9", "九九の まとめ", "1×1から 9×9まで",
      "GOLD_TIGER"),
    C("LengthCalculationMmCmWoCarry LengthCalculationMmCmWCarry", "Centimetres and millimetres",
      "3 cm 4 mm + 5 mm", "cmと mmの 計算", "長さの たし算・ひき算", "ROLLER"),
    C("LengthCalculationCmMWoCarry LengthCalculationCmMWCarry", "Metres and centimetres", "1 m 20 cm + 50 cm",
      "mと cmの 計算", "長い 長さ", "TRAFFIC_SIGN"),
    C("LiquidCalculationWoCarry LiquidCalculationWCarry", "Litres and decilitres", "1 L 3 dL + 8 dL",
      "かさの 計算", "L、dL、mL", "WATERING_CAN"),
    C("LengthComparison_Mm_Cm LengthComparison_Cm_M", "Which is longer?", "Compare lengths",
      "長さくらべ", "どちらが 長い？", "GRASHOPPER"),
    C("LiquidComparison", "Which holds more?", "Compare amounts", "かさくらべ", "どちらが 多い？", "BUCKET"),
    C("NumberComparisonWithAddition", "Bigger or smaller?", "Compare a sum with a number", ">と <",
      "どちらが 大きい？", "TAP"),
    C(MENTAL_2 + " " + HUNDREDS_2, "Mental arithmetic: big review", "Tens and hundreds", "あんざんの まとめ",
      "何十・何百", "FLOATING"),
    C(COLUMN_ADD_2 + " " + COLUMN_SUB_2 + " " + COLUMN_3_2, "All the columns", "Every column of grade two",
      "ひっ算 ぜんぶ", "2年生の ひっ算", "CAT_WIZARD"),
    C(" ".join([MENTAL_2, HUNDREDS_2, COLUMN_ADD_2, COLUMN_SUB_2, COLUMN_3_2, TABLES, UNITS_2, COMPARE_2]),
      "Second grade mix", "Everything of grade two", "2年生の ランダム", "ぜんぶの もんだい", "GUMI_COLA",
      category="RANDOM"),
]

DIVISION_3 = "DivisionBy2or3 DivisionBy4or5 DivisionBy6or7 DivisionBy8or9 DivisionTo0orby1 DivisionBy2to9"
COLUMN_34 = ("Column3DigitPlus3DigitWCarryUp Column3DigitMinus3DigitWCarryDown Column4DigitPlus3DigitWCarryUp "
             "Column4DigitPlus4DigitWCarryUp Column4DigitMinus3DigitWCarryDown Column4DigitMinus4DigitWCarryDown")
TIMES_TENS_3 = "MultiplicationBy0 2DigitTimes1Digit10s 3Digit10sTimes1Digit 2DigitTimes1Digit 1DigitTimes1DigitTimes1Digit"
COLUMN_MUL_1 = ("Column2DigitTimes1DigitWoCarryUp Column2DigitTimes1DigitWCarryUp Column3DigitTimes1DigitWoCarryUp "
                "Column3DigitTimes1DigitWCarryUp")
COLUMN_MUL_2 = "Column2DigitTimes2DigitWCarryUp Column3DigitTimes2DigitWCarryUp"
DECIMALS_3 = ("DecimalFractionAdditionWoCarry DecimalFractionAdditionWCarry DecimalFractionSubtractionWoCarry "
              "DecimalFractionSubtractionWCarry IntegerAndDecimalFractionAddition IntegerAndDecimalFractionSubtraction")
FRACTIONS_3 = "FractionAdditionWCommonDenominator FractionSubtractionWCommonDenominator FractionSubtractionFromOne"
UNITS_3 = "LengthCalculationMKmWoCarry LengthCalculationMKmWCarry WeightCalculationWoCarry WeightCalculationWCarry"


def division(types, en, en_sub, jp, jp_sub, monster=None):
    return C(types, en, en_sub, jp, jp_sub, monster)


THIRD = [
    C("MultiplicationBy0", "Times zero", "0 × 6, 4 × 0", "0の かけ算", "0×6、4×0", None),
    C("2DigitTimes1Digit10s", "Times with tens", "20 × 30, 12 × 10", "10の かけ算", "20×30、12×10", None),
    division("DivisionBy2or3", "Dividing by 2 and 3", "12 ÷ 3, 14 ÷ 2", "2と 3で わる", "12÷3、14÷2"),
    division("DivisionBy4or5", "Dividing by 4 and 5", "20 ÷ 4, 35 ÷ 5", "4と 5で わる", "20÷4、35÷5"),
    division("DivisionBy6or7", "Dividing by 6 and 7", "42 ÷ 6, 49 ÷ 7", "6と 7で わる", "42÷6、49÷7"),
    division("DivisionBy8or9", "Dividing by 8 and 9", "56 ÷ 8, 81 ÷ 9", "8と 9で わる", "56÷8、81÷9"),
    division("DivisionTo0orby1", "Dividing 0 and by 1", "0 ÷ 5, 7 ÷ 1", "0と 1の わり算", "0÷5、7÷1"),
    C("DivisionBy2to9", "Division facts", "Use the times tables", "わり算の まとめ", "九九で 答えを 見つけよう",
      "RANGER_DIVISION"),
    C("Column3DigitPlus3DigitWCarryUp", "Three-digit columns: add", "358 + 267", "3けたの たし算", "358+267",
      None),
    C("Column3DigitMinus3DigitWCarryDown", "Three-digit columns: take away", "524 − 187", "3けたの ひき算",
      "524−187", None),
    C("Column4DigitPlus3DigitWCarryUp", "Thousands: add three digits", "2468 + 795", "4けた + 3けた",
      "2468+795", None),
    C("Column4DigitPlus4DigitWCarryUp", "Four-digit columns: add", "3587 + 2649", "4けたの たし算",
      "3587+2649", None),
    C("Column4DigitMinus3DigitWCarryDown", "Thousands: take away three digits", "3205 − 768",
      "4けた − 3けた", "3205−768", None),
    C("Column4DigitMinus4DigitWCarryDown", "Four-digit columns: take away", "6012 − 2875", "4けたの ひき算",
      "6012−2875", None),
    C(COLUMN_34, "Big columns: review", "Three and four digits", "大きな 数の ひっ算", "たし算と ひき算",
      "GOLEM_ROCK"),
    C("LengthCalculationMKmWoCarry LengthCalculationMKmWCarry", "Kilometres and metres", "1 km 300 m + 800 m",
      "kmと mの 計算", "道のり", "FLYING_DINASOUR"),
    C("DivisionWithRemainder", "Division with a remainder", "17 ÷ 5 = 3 r 2", "あまりの ある わり算",
      "17÷5=3 あまり 2", None),
    C("DivisionWithRemainder DivisionBy2to9", "Division: review", "With and without a remainder",
      "わり算 ぜんぶ", "あまりに 気を つけて", "CHIMERA_WATER"),
    C("3Digit10sTimes1Digit", "Hundreds and tens times", "200 × 30, 120 × 3", "何百・何十の かけ算",
      "200×30、120×3", None),
    C("2DigitTimes1Digit", "Two digits times one in your head", "23 × 3, 14 × 2", "あんざんの かけ算",
      "23×3、14×2", None),
    C("Column2DigitTimes1DigitWoCarryUp", "Column times: two digits", "23 × 3", "かけ算の ひっ算", "23×3",
      None),
    C("Column2DigitTimes1DigitWCarryUp", "Column times with a carry", "47 × 6", "くり上がりの ある かけ算",
      "47×6", None),
    C("Column3DigitTimes1DigitWoCarryUp", "Column times: three digits", "213 × 3", "3けた × 1けた", "213×3",
      None),
    C("Column3DigitTimes1DigitWCarryUp", "Three digits times with carries", "368 × 7", "3けた × 1けた 2",
      "368×7", None),
    C("DecimalFractionAdditionWoCarry DecimalFractionAdditionWCarry", "Adding decimals", "0.3 + 0.4, 0.8 + 0.5",
      "小数の たし算", "0.3+0.4、0.8+0.5", None),
    C("DecimalFractionSubtractionWoCarry DecimalFractionSubtractionWCarry", "Taking away decimals",
      "0.9 − 0.4, 1.2 − 0.5", "小数の ひき算", "0.9−0.4、1.2−0.5", None),
    C("IntegerAndDecimalFractionAddition IntegerAndDecimalFractionSubtraction", "Whole numbers and decimals",
      "2 + 0.6, 3 − 0.4", "整数と 小数", "2+0.6、3−0.4", None),
    C("WeightCalculationWoCarry WeightCalculationWCarry", "Kilograms and grams", "1 kg 200 g + 900 g",
      "重さの 計算", "kgと g", "WEIGHT"),
    C("FractionAdditionWCommonDenominator FractionSubtractionWCommonDenominator", "Adding and taking fractions",
      "Same denominators", "分数の たし算・ひき算", "分母が 同じ 分数", None),
    C("FractionSubtractionFromOne", "Fractions from one", "1 − 2/5", "1から ひく 分数", "1−2/5", None),
    C("1DigitTimes1DigitTimes1Digit", "Three numbers times", "2 × 3 × 4", "3つの 数の かけ算", "2×3×4", None),
    C("Column2DigitTimes2DigitWCarryUp", "Column times: two by two", "36 × 24", "2けた × 2けた", "36×24", None),
    C("Column3DigitTimes2DigitWCarryUp", "Column times: three by two", "253 × 46", "3けた × 2けた", "253×46",
      "GOLEM_CRYSTAL"),
    C(COLUMN_MUL_1 + " " + COLUMN_MUL_2, "Column times: review", "By one and two digits",
      "かけ算の ひっ算 まとめ", "1けたと 2けたで かける", "GOLEM_WOOD"),
    C(DECIMALS_3 + " " + FRACTIONS_3 + " " + UNITS_3, "Decimals, fractions, units", "Review of grade three",
      "小数・分数・たんい", "3年生の まとめ", "SHAPE_DRAGON"),
    C(" ".join([TIMES_TENS_3, DIVISION_3, "DivisionWithRemainder", COLUMN_34, UNITS_3, COLUMN_MUL_1,
                COLUMN_MUL_2, DECIMALS_3, FRACTIONS_3]),
      "Third grade mix", "Everything of grade three", "3年生の ランダム", "ぜんぶの もんだい", "CHIMERA_FIRE",
      category="RANDOM"),
]

# Grades four to six: earlier work again, in shorter plays, for speed and for mastery.
FOURTH = [
    C(CARRY_UP + " " + CARRY_DOWN, "Speed: past ten", "Grade one facts, fast", "スピード くり上がり・下がり",
      "はやく 正かくに", "RAPTOR_EMERALD", speed=0.5),
    C(TABLES, "Speed: times tables", "Every fact, fast", "スピード 九九", "はやく 正かくに", "RAPTOR_RUBY",
      speed=0.5),
    C("DivisionBy2to9 DivisionWithRemainder", "Speed: division", "Facts and remainders", "スピード わり算",
      "あまりも すばやく", "RAPTOR_SAPPHIRE", speed=0.6),
    C(MENTAL_2 + " " + HUNDREDS_2, "Speed: mental arithmetic", "Tens and hundreds, fast", "スピード 暗算",
      "何十・何百", "WIND_SPIRIT", speed=0.6),
    C(COLUMN_34, "Mastery: big columns", "Three and four digits", "ひっ算 マスター", "4けたまで",
      "KNIGHT_MAGNET", speed=0.7),
    C(COLUMN_MUL_1 + " " + COLUMN_MUL_2, "Mastery: column times", "By one and two digits", "かけ算 マスター",
      "2けたで かける", "KNIGHT_PLASMA", speed=0.7),
]

FIFTH = [
    C(DECIMALS_3, "Mastery: decimals", "Tenths, fast", "小数 マスター", "すばやく 正かくに", "SALAMANDER", speed=0.6),
    C(FRACTIONS_3, "Mastery: fractions", "Same denominators", "分数 マスター", "すばやく 正かくに", "MEDUSA",
      speed=0.6),
    C(UNITS_2 + " " + UNITS_3, "Mastery: units", "Length, volume, weight", "たんい マスター", "長さ・かさ・重さ",
      "MAMMOTH", speed=0.6),
    C(TIMES_TENS_3 + " 2DigitTimes1Digit", "Speed: tens and hundreds times", "In your head", "スピード 何十の かけ算",
      "暗算で", "YETI", speed=0.6),
    C(COLUMN_MUL_2, "Mastery: long multiplication", "Two-digit multipliers", "大きな かけ算",
      "3けた × 2けたまで", "KNIGHT_AI", speed=0.7),
    C(" ".join([COLUMN_34, COLUMN_MUL_1, "DivisionWithRemainder", DECIMALS_3]), "Calculation champion",
      "Mixed review", "計算 チャンピオン", "いろいろな 計算", "WYVERN_ORANGE", speed=0.6),
]

SIXTH = [
    C(ALL_1, "Lightning: grade one", "Every grade one sum", "1年生 スピード", "ぜんぶ すばやく", "WYVERN_GREEN",
      speed=0.4),
    C(TABLES + " " + DIVISION_3, "Lightning: tables and division", "Both ways", "九九と わり算 スピード",
      "すばやく 正かくに", "WYVERN_BLUE", speed=0.5),
    C(COLUMN_ADD_2 + " " + COLUMN_SUB_2 + " " + COLUMN_3_2 + " " + COLUMN_34, "Grand master: columns",
      "Adding and taking away", "ひっ算 名人", "2けたから 4けたまで", "SOLID_DRAGON_CASTLE", speed=0.6),
    C(COLUMN_MUL_1 + " " + COLUMN_MUL_2 + " DivisionWithRemainder", "Grand master: times and division",
      "Long and short", "かけ算・わり算 名人", "ひっ算と あまり", "SOLID_DRAGON_WOOD", speed=0.6),
    C(DECIMALS_3 + " " + FRACTIONS_3 + " " + UNITS_2 + " " + UNITS_3, "Grand master: decimals and units",
      "Fractions too", "小数・分数・たんい 名人", "すばやく 正かくに", "DRAGON_LIGHT", speed=0.6),
    C(" ".join([ALL_1, MENTAL_2, HUNDREDS_2, TABLES, COLUMN_MUL_1, DIVISION_3, "DivisionWithRemainder", DECIMALS_3,
                FRACTIONS_3]),
      "The last challenge", "Everything from grades one to three", "さいごの ちょうせん", "ぜんぶの 計算",
      "DRAGON_DARK", speed=0.6),
]

# Blanks and answer digits per question, averaged over 500 questions of each type
# (`hatchmath-cli course --types T`; re-measure when a generator changes its layouts).
BLANKS = {
    "AdditionLessThan5": (1.0, 1.0),
    "AdditionLessThan10": (1.0, 1.0),
    "AddUpTo10": (1.0, 1.0),
    "AdditionOn10th": (1.0, 2.0),
    "SubtractionLessThan5": (1.0, 1.0),
    "SubtractionLessThan10": (1.0, 1.0),
    "SubractFrom10": (1.0, 1.0),
    "SubtractionOn10th": (1.0, 2.0),
    "ThreeNumberAdditionLessThan10": (1.0, 1.14),
    "ThreeNumberSubtractionLessThan10": (1.0, 1.0),
    "ThreeNumberAdditionAndSubtractionLessThan10": (1.0, 1.0),
    "ThreeNumberSubtractionAdditionLessThan10": (1.0, 1.11),
    "ThreeNumberAdditionWith10": (1.0, 2.0),
    "ThreeNumberSubtractionFrom10": (1.0, 1.0),
    "CarryUpTo10thAddingLessThan5": (1.0, 2.0),
    "CarryUpTo10thAddingLessThan10": (1.0, 2.0),
    "ThreeNumberAdditionWithCarryUpTo10th": (1.0, 2.0),
    "CarryDownFrom10thSubtractingLessThan5": (1.0, 1.0),
    "CarryDownFrom10thSubtractingLessThan10": (1.0, 1.0),
    "ThreeNumberSubtractionWithCarryDownFrom10th": (1.0, 1.0),
    "AddingZero": (1.0, 2.0),
    "SubtractingZero": (1.0, 2.0),
    "2DigitPlus1Digit": (1.0, 2.0),
    "2Digit10sPlus2Digit10s": (1.0, 2.0),
    "2DigitMinus1Digit": (1.0, 2.0),
    "2Digit10sMinus2Digit10s": (1.0, 2.0),
    "2DigitPlus1DigitWCarry": (1.0, 2.0),
    "2DigitPlus2Digit10sWoCarry": (1.0, 2.0),
    "3DigitPlus2Digit10s": (1.0, 3.0),
    "3DigitPlus3Digit100s": (1.0, 3.0),
    "2DigitMinus1DigitWCarry": (1.0, 1.91),
    "2DigitMinus10sDigitWoCarry": (1.0, 1.79),
    "3DigitMinus2Digit10sLessThan200": (1.0, 2.0),
    "3DigitMinus3Digit100s": (1.0, 3.0),
    "2DigitPlus2DigitWCarry": (1.0, 2.62),
    "3DigitPlus2Digit10sWCarry": (1.0, 3.0),
    "2DigitMinus2DigitWCarry": (1.0, 1.81),
    "3DigitMinus2Digit10sWCarry": (1.0, 2.79),
    "Column2DigitPlus1DigitWoCarryUp": (2.0, 2.0),
    "Column2DigitPlus1DigitWCarryUp": (2.0, 2.0),
    "Column2DigitPlus2DigitWoCarryUp": (2.0, 2.0),
    "Column2DigitPlus2DigitWCarryUp": (2.0, 2.0),
    "Column3DigitPlus2DigitWCarryUp": (3.0, 3.0),
    "Column2DigitPlus2DigitPlus2DigitWCarryUp": (3.0, 3.0),
    "Column3DigitPlus1or2DigitWCarryUp": (3.02, 3.02),
    "Column3DigitPlus3DigitWCarryUp": (3.62, 3.62),
    "Column4DigitPlus3DigitWCarryUp": (4.06, 4.06),
    "Column4DigitPlus4DigitWCarryUp": (4.62, 4.62),
    "Column2DigitMinus1DigitWoCarryDown": (2.0, 2.0),
    "Column2DigitMinus1DigitWCarryDown": (1.91, 1.91),
    "Column2DigitMinus2DigitWoCarryDown": (2.0, 2.0),
    "Column2DigitMinus2DigitWCarryDown": (2.0, 2.0),
    "Column3DigitMinus2DigitWCarryDown": (2.93, 2.93),
    "Column3DigitMinus1or2DigitWCarryDown": (2.95, 2.95),
    "Column3DigitMinus3DigitWCarryDown": (3.0, 3.0),
    "Column4DigitMinus3DigitWCarryDown": (3.93, 3.93),
    "Column4DigitMinus4DigitWCarryDown": (4.0, 4.0),
    "TimesTable1": (1.0, 1.0),
    "TimesTable2": (1.0, 1.59),
    "TimesTable3": (1.0, 1.68),
    "TimesTable4": (1.0, 1.78),
    "TimesTable5": (1.0, 1.88),
    "TimesTable6": (1.0, 1.89),
    "TimesTable7": (1.0, 1.9),
    "TimesTable8": (1.0, 1.89),
    "TimesTable9": (1.0, 1.89),
    "MultiplicationBy0": (1.0, 1.0),
    "2DigitTimes1Digit": (1.0, 2.81),
    "2DigitTimes1Digit10s": (1.0, 3.52),
    "3Digit10sTimes1Digit": (1.0, 4.34),
    "1DigitTimes1DigitTimes1Digit": (1.0, 1.99),
    "Column2DigitTimes1DigitWoCarryUp": (2.0, 2.0),
    "Column2DigitTimes1DigitWCarryUp": (2.9, 2.9),
    "Column3DigitTimes1DigitWoCarryUp": (3.0, 3.0),
    "Column3DigitTimes1DigitWCarryUp": (3.87, 3.87),
    "Column2DigitTimes2DigitWCarryUp": (10.0, 10.0),
    "Column3DigitTimes2DigitWCarryUp": (13.0, 13.0),
    "DivisionBy2or3": (1.0, 1.0),
    "DivisionBy4or5": (1.0, 1.0),
    "DivisionBy6or7": (1.0, 1.0),
    "DivisionBy8or9": (1.0, 1.0),
    "DivisionBy2to9": (1.0, 1.0),
    "DivisionWithRemainder": (2.0, 2.0),
    "DivisionTo0orby1": (1.0, 1.0),
    "LengthCalculationCmMWoCarry": (1.62, 2.31),
    "LengthCalculationCmMWCarry": (1.82, 2.84),
    "LengthCalculationMmCmWoCarry": (1.62, 1.62),
    "LengthCalculationMmCmWCarry": (1.82, 1.92),
    "LiquidCalculationWoCarry": (1.62, 1.62),
    "LiquidCalculationWCarry": (1.82, 1.92),
    "LengthCalculationMKmWoCarry": (1.62, 3.0),
    "LengthCalculationMKmWCarry": (1.82, 3.77),
    "WeightCalculationWoCarry": (1.62, 3.0),
    "WeightCalculationWCarry": (1.82, 3.77),
    "LengthComparison_Cm_M": (1.0, 1.0),
    "LengthComparison_Mm_Cm": (1.0, 1.0),
    "LiquidComparison": (1.0, 1.0),
    "NumberComparisonWithAddition": (1.0, 1.0),
    "DecimalFractionAdditionWoCarry": (1.0, 3.0),
    "DecimalFractionAdditionWCarry": (1.0, 3.0),
    "DecimalFractionSubtractionWoCarry": (1.0, 3.0),
    "DecimalFractionSubtractionWCarry": (1.0, 3.0),
    "IntegerAndDecimalFractionAddition": (1.0, 3.0),
    "IntegerAndDecimalFractionSubtraction": (1.0, 3.0),
    "FractionAdditionWCommonDenominator": (2.4, 2.5),
    "FractionSubtractionWCommonDenominator": (2.0, 2.1),
    "FractionSubtractionFromOne": (2.0, 2.07),
}


# Captions of the course selection screen and the course-cleared dialog, kept with the titles.
SCREEN_STRINGS = [
    ("COURSE_UI_START", "Start", "スタート"),
    ("COURSE_UI_PLAYED", "Played", "プレイ"),
    ("COURSE_UI_EXIT", "Courses", "コースへ"),
    ("COURSE_UI_REPLAY", "Again", "もう一回"),
    ("COURSE_UI_NEXT", "Next", "つぎへ"),
    ("COURSE_UI_SCORE", "Score", "スコア"),
    ("COURSE_UI_RECORD", "Course record", "コースの きろく"),
    ("COURSE_UI_NO_COURSES", "No courses yet", "コースは まだ ありません"),
]

CATALOGUE = [("First", FIRST), ("Second", SECOND), ("Third", THIRD), ("Fourth", FOURTH), ("Fifth", FIFTH),
             ("Sixth", SIXTH)]

# [SECTION] Play time and thresholds
# A typical child, as the bot plays it (`hatchmath-cli play --answer-delay`): about 1 s per
# question goes to the plate and keypad coming and going and 0.35 s per blank to its reveal, then
# each blank takes its thinking time.
# A multiple-choice blank is one tap; a column digit is one small sum or product; a many-digit
# answer is worked out and then typed digit by digit.
QUESTION_OVERHEAD = 1.0
BLANK_OVERHEAD = 0.35
CHOICE_BLANK = 3.0
COLUMN_BLANK = 3.0
MULTI_DIGIT_BLANK = 2.5
MULTI_DIGIT_PER_DIGIT = 1.0
ACCURACY = 0.9  # per blank; a wrong blank costs the shake and its pause (2.5 s) and another try
WRONG_COST = 2.5
# How many questions a play of a typical child holds, within a play of one to four minutes.
QUESTIONS_PER_PLAY = 12
MIN_PLAY_TIME = 60
MAX_PLAY_TIME = 240
MIN_SPEED_PLAY_TIME = 30
SLOWEST_QUESTIONS_PER_PLAY = 3
# A fair play hatches the egg or leaves it just short; MAX takes a play more than twice as good.
HATCH_SHARE = 0.85
MAX_FACTOR = 2.2
# Older children replay earlier work faster.
SPEED_CHILD = 0.6


def blank_seconds(input_type, digits):
    if input_type == "TEN_KEY_MULTI_DIGIT":
        return MULTI_DIGIT_BLANK + MULTI_DIGIT_PER_DIGIT * digits
    if input_type == "TEN_KEY":
        return COLUMN_BLANK
    return CHOICE_BLANK


def question_model(work, speed_child):
    """(seconds, points) a typical child spends on and earns with one question of a type."""
    input_type, calc_load, blanks, digits = work
    per_blank = blank_seconds(input_type, digits / blanks) * speed_child
    seconds = QUESTION_OVERHEAD + blanks * (BLANK_OVERHEAD + per_blank + (1 - ACCURACY) / ACCURACY * (per_blank + WRONG_COST))
    clean = ACCURACY ** blanks
    # A clean question after one, two, three or more questions since the last slip earns 1, 2 or 3
    # bonus balls (the streak messages).
    bonus = clean * (1 + clean + clean * clean)
    return seconds, calc_load + bonus


def round_to(value, step):
    return int(step * max(1, round(value / step)))


def course_numbers(course, works, grade_index):
    speed_child = SPEED_CHILD if grade_index >= 3 else 1.0
    models = [question_model(works[t], speed_child) for t in course["types"]]
    seconds = sum(m[0] for m in models) / len(models)
    points = sum(m[1] for m in models) / len(models)
    play_time = min(MAX_PLAY_TIME, max(MIN_PLAY_TIME, QUESTIONS_PER_PLAY * seconds))
    # A short speed play still leaves room for a few of its slowest questions.
    slowest = max(m[0] for m in models)
    play_time = max(MIN_SPEED_PLAY_TIME, SLOWEST_QUESTIONS_PER_PLAY * slowest, play_time * course["speed"])
    play_time = int(15 * math.ceil(play_time / 15 - 1e-9))
    score = play_time / seconds * points
    hatch = round_to(HATCH_SHARE * score, 5)
    return play_time, hatch, max(hatch + 10, round_to(MAX_FACTOR * score, 10)), seconds, score


# [SECTION] Checks and output


def fail(message):
    sys.stderr.write("gen_course_lists: %s\n" % message)
    sys.exit(1)


def load_works():
    """Type → (answer input type, calc load, blanks, answer digits) from the type table and the
    blank counts the generator's layouts give (averages over many questions, measured once)."""
    table = json.load(open(TYPE_TABLE, encoding="utf-8"))
    works = {}
    for e in table["Entries"]:
        t = e["QuestionType"]
        blanks, digits = BLANKS.get(t, (1.0, 1.0))
        works[t] = (e["AnswerInputType"], e["CalcLoad"], blanks, digits)
    missing = [t for t in works if t not in BLANKS]
    if missing:
        fail("no blank count for %s: measure it with `hatchmath-cli course --types`" % ", ".join(missing))
    return works


def kanji_grades():
    table = json.load(open(KANJI_TABLE, encoding="utf-8"))
    grades = {}
    for e in table["KanjiGradeEntries"]:
        if e["Grade"] in GRADES:
            for ch in e["Letters"]:
                grades[ch] = GRADES.index(e["Grade"])
    return grades


def is_kanji(ch):
    return 0x4E00 <= ord(ch) <= 0x9FFF or 0x3400 <= ord(ch) <= 0x4DBF


def assign_monsters():
    named = [c["monster"] for _, courses in CATALOGUE for c in courses if c["monster"]]
    for key in named:
        if key not in MONSTER_KEYS:
            fail("unknown monster key %s" % key)
        if named.count(key) > 1:
            fail("monster %s is named by two courses" % key)
    free = [k for k in MONSTER_KEYS if k not in named]
    for _, courses in CATALOGUE:
        for c in courses:
            if not c["monster"]:
                if not free:
                    fail("more courses than monster keys")
                c["monster"] = free.pop(0)
    if free:
        fail("monster keys no course uses: %s" % ", ".join(free))


GRADE_KEY = {"First": "G1", "Second": "G2", "Third": "G3", "Fourth": "G4", "Fifth": "G5", "Sixth": "G6"}


def main():
    works = load_works()
    kanji = kanji_grades()
    assign_monsters()
    used = set()
    entries = []
    strings = []
    thresholds = {}
    for grade_index, (grade, courses) in enumerate(CATALOGUE):
        out = []
        for i, c in enumerate(courses):
            for t in c["types"]:
                if t not in works:
                    fail("%s course %d: unknown type %s" % (grade, i + 1, t))
                used.add(t)
            for text in (c["jp"], c["jp_sub"]):
                for ch in text:
                    if is_kanji(ch) and kanji.get(ch, 99) > grade_index:
                        fail("%s course %d: %s is not taught by then (%s)" % (grade, i + 1, ch, text))
            base = "COURSE_%s_%02d" % (GRADE_KEY[grade], i + 1)
            play_time, hatch, max_threshold, _, _ = course_numbers(c, works, grade_index)
            thresholds[c["monster"]] = (hatch, max_threshold)
            strings.append((base + "_TITLE", c["en"], c["jp"]))
            strings.append((base + "_SUBTITLE", c["en_sub"], c["jp_sub"]))
            out.append({
                "Category": c["category"],
                "Types": [{"Type": t} for t in c["types"]],
                "CourseTitleKey": base + "_TITLE",
                "CourseSubTitleKey": base + "_SUBTITLE",
                "Monster": c["monster"],
                "PlayTime": play_time,
                "MaxThreshold": max_threshold,
                "NormalCourseIndex": i,
            })
        entries.append({"Grade": grade, "Courses": out})
    unused = [t for t in works if t not in used]
    if unused:
        fail("types no course plays: %s" % ", ".join(unused))
    write_catalogue(entries)
    write_menu_strings(SCREEN_STRINGS + strings)
    write_thresholds(thresholds)


def write_catalogue(entries):
    # One course a line, so a change to the catalogue reads as a change to its courses.
    lines = ['{"CourseListEntries": [']
    for gi, g in enumerate(entries):
        lines.append('  {"Grade": "%s", "Courses": [' % g["Grade"])
        for ci, c in enumerate(g["Courses"]):
            sep = "," if ci + 1 < len(g["Courses"]) else ""
            lines.append("    " + json.dumps(c, ensure_ascii=False) + sep)
        lines.append("  ]}" + ("," if gi + 1 < len(entries) else ""))
    lines.append("]}")
    with open(COURSE_LISTS, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_menu_strings(strings):
    """Replaces the course titles in the menu strings, leaving every other line as it is. The
    titles sit after the grade names, one block, so other tables' edits rarely touch them."""
    with open(MENU_STRINGS, encoding="utf-8") as f:
        lines = f.read().split("\n")
    kept = [l for l in lines if '"Key": "COURSE_G' not in l and '"Key": "COURSE_UI_' not in l]
    anchor = next((i for i, l in enumerate(kept) if '"Key": "OVER_SEVEN"' in l), None)
    if anchor is None:
        fail("menu strings have no OVER_SEVEN entry to put the course titles after")
    block = ["  " + json.dumps({"Key": k, "en": en, "jp": jp}, ensure_ascii=False) + "," for k, en, jp in strings]
    if not kept[anchor].rstrip().endswith(","):
        fail("the OVER_SEVEN entry must not be the last one")
    kept[anchor + 1:anchor + 1] = block
    with open(MENU_STRINGS, "w", encoding="utf-8") as f:
        f.write("\n".join(kept))
    json.load(open(MENU_STRINGS, encoding="utf-8"))  # still a table


def write_thresholds(thresholds):
    """Sets HatchThreshold and MaxThreshold of the monsters the catalogue names; the rest of the
    monster table (scales, steps) belongs to its own generator, which keeps these two fields."""
    if not os.path.exists(TRANSFORM_TABLE):
        return
    with open(TRANSFORM_TABLE, encoding="utf-8") as f:
        text = f.read()
    table = json.loads(text)
    for e in table["MonsterTransformEntries"]:
        if e["MonsterName"] in thresholds:
            e["HatchThreshold"], e["MaxThreshold"] = thresholds[e["MonsterName"]]
    indent = 1 if text.startswith("{\n \"") else 2
    with open(TRANSFORM_TABLE, "w", encoding="utf-8") as f:
        f.write(json.dumps(table, indent=indent, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
