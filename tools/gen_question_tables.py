#!/usr/bin/env python3
"""Writes data/Questions/question_type_to_format.json and data/Questions/question_formats.json.

The column layouts repeat one pattern per digit count (digits in columns, carry row above, rule
under the last given row, one trigger per digit); writing them by hand drifts, so they are made
here. Run from anywhere: `python3 tools/gen_question_tables.py`. The output is committed, and
`hatchmath-cli validate-data` checks it against the generator.

Conventions (also in data/Questions/README.md):
- Every layout is a square grid: the plate fits an L x L square, so the column widths and the row
  heights are padded to the same sum and a cell of width 1 and height 1 is square on screen.
- Grid row 0 and the last row, and the first and last column, are padding.
- Width 1 holds one digit; symbols take 0.9; a number cell is 0.6 per character + 0.3.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "data", "Questions")

CHAR = 0.6
SYMBOL_W = 0.9
PAD_MIN = 0.3
# Pen width in world units: about 0.7 % of a phone plate's width, a ruled line, not a bar.
LINE_WIDTH = 0.025
CARRY_ROW_H = 0.7
# A carry digit is about 60 % of a digit's height (big enough to read on a phone), written toward
# the top-right of its column the way a child pencils it in a workbook.
CARRY_REL_SIZE = 0.9
CARRY_X_OFFSET = 0.2
CARRY_SIDE = CARRY_ROW_H * CARRY_REL_SIZE
# The carry row of a sum under partial products: the marks keep the size of the top carries (the
# relative size shrinks as the row grows) and sit a little high in it, clear of the digits above and
# of the sum's rule below.
SUM_CARRY_ROW_H = 0.85
SUM_CARRY_Y_OFFSET = -0.08

KEYPAD_SINGLE = "TEN_KEY"
KEYPAD_MULTI = "TEN_KEY_MULTI_DIGIT"
KEYPAD_FOUR = "FOUR_CHOICES"
KEYPAD_COMPARE = "TWO_CHOICES_COMPARISON"


def num_w(chars):
    return round(CHAR * chars + 0.3, 2)


class Layout:
    """Content cells in (column, row) coordinates; padding is added by finish()."""

    def __init__(self, name):
        self.name = name
        self.xs = []  # content column widths
        self.ys = []  # content row heights
        self.cells = {}  # (col, row) -> text ("[KEY]" or a plain character)
        self.triggers = []
        self.appear = []
        self.disappear = []
        self.options = []
        self.unit_links = []
        self.carries = []
        self.shapes = []

    def put(self, col, row, text):
        assert (col, row) not in self.cells, (self.name, col, row)
        self.cells[(col, row)] = text

    def key(self, col, row, key):
        self.put(col, row, "[" + key + "]")

    def trigger(self, out, shoot_from=(), preprocess="", shoot_to=""):
        if preprocess:
            self.triggers.append({"Trigger": out, "Preprocess": preprocess})
        for src in shoot_from:
            self.triggers.append({"Trigger": out, "ShootFrom": src})
        if shoot_to:
            self.triggers.append({"Trigger": out, "ShootTo": shoot_to})

    def option(self, key, **fields):
        # The plate takes the first option of a key, so one key has one entry.
        for entry in self.options:
            if entry["Key"] == key:
                entry.update(fields)
                return
        entry = {"Key": key}
        entry.update(fields)
        self.options.append(entry)

    def carry(self, name, col, row, replace="", next_name="", x_offset=CARRY_X_OFFSET, y_offset=0.0, rel=CARRY_REL_SIZE):
        entry = {"Name": name, "X_Index": col, "Y_Index": row}
        if replace:
            entry["Replace"] = replace
        if next_name:
            entry["Next"] = next_name
        if x_offset:
            entry["X_Offset"] = x_offset
        if y_offset:
            entry["Y_Offset"] = y_offset
        entry["RelSize"] = rel
        self.carries.append(entry)

    def line(self, key, x1, y1, x2, y2, width=LINE_WIDTH):
        self.shapes.append({"Key": key, "Shape": "line", "X1": x1, "Y1": y1, "X2": x2, "Y2": y2, "Width": width})

    def drop_empty_leading_columns(self):
        """Column layouts reserve column 0 for the operator; once the operator has moved next to
        its number, a column 0 that nothing uses would only push the sum off centre."""
        used = [c for (c, _) in self.cells] + [cf["X_Index"] for cf in self.carries]
        drop = min(used) if used else 0
        if drop <= 0:
            return
        self.xs = self.xs[drop:]
        self.cells = {(c - drop, r): t for (c, r), t in self.cells.items()}
        for cf in self.carries:
            cf["X_Index"] -= drop
        for sh in self.shapes:
            sh["X1"] = max(round(sh["X1"] - drop, 3), 0.1)
            sh["X2"] = round(sh["X2"] - drop, 3)

    def finish(self):
        self.drop_empty_leading_columns()
        sx, sy = sum(self.xs), sum(self.ys)
        side = max(sx, sy) + 2 * PAD_MIN
        pad_x = round((side - sx) / 2, 3)
        pad_y = round((side - sy) / 2, 3)
        xs = [pad_x] + [round(w, 3) for w in self.xs] + [pad_x]
        ys = [pad_y] + [round(h, 3) for h in self.ys] + [pad_y]
        rows = [""]
        for r in range(len(self.ys)):
            used = [c for (c, rr) in self.cells if rr == r]
            if not used:
                rows.append("")
                continue
            text = " "  # padding column
            for c in range(max(used) + 1):
                text += self.cells.get((c, r), " ")
            rows.append(text)
        rows.append("")
        # Content coordinates move by one column and one row for the padding.
        for cf in self.carries:
            cf["X_Index"] += 1
            cf["Y_Index"] += 1
        for s in self.shapes:
            for k in ("X1", "X2"):
                s[k] = round(s[k] + 1, 3)
            for k in ("Y1", "Y2"):
                s[k] = round(s[k] + 1, 3)
        entry = {
            "FormatName": self.name,
            "X_Spacings": [{"s": v} for v in xs],
            "Y_Spacings": [{"s": v} for v in ys],
            "TextFormats": [{"Format": t} for t in rows],
        }
        for field, items in (("TriggerLinks", self.triggers), ("AppearTimingLinks", self.appear),
                             ("DisappearTimingLinks", self.disappear), ("FormatOptions", self.options),
                             ("UnitLinks", self.unit_links), ("CarryFormats", self.carries),
                             ("ShapeFormats", self.shapes)):
            if items:
                entry[field] = items
        return entry


# [SECTION] Horizontal layouts: one line, "a + b = □".

SYMBOL_CODES = {"+": "PL", "-": "MN", "x": "ML", "/": "DV"}


# A blank on a line is a rounded square a little wider than its digits ("12" at the row's digit size
# is 1.0 wide), never narrower than a one-digit cell, with air on both sides so it does not touch the
# "=" beside it.
HORIZONTAL_BLANK_PAD = 0.2
HORIZONTAL_BLANK_GAP = 0.1


def horizontal_blank_w(chars):
    return round(max(1.0, 0.5 * chars + HORIZONTAL_BLANK_PAD), 3)


def horizontal(name, terms, ops, out_chars, answer_first=False):
    """terms: list of (key, chars); ops: symbol codes between them. The blank is OUT1 after "=".

    answer_first puts the blank in place of the second term ("a + □ = 10")."""
    lay = Layout(name)
    lay.ys = [1.0]
    cells = []
    for i, (key, chars) in enumerate(terms):
        if i:
            cells.append((ops[i - 1], SYMBOL_W))
        cells.append((key, num_w(chars)))
    cells.append(("EQ", SYMBOL_W))
    cells.append(("OUT1", horizontal_blank_w(out_chars)))
    if answer_first:
        # a + □ = b: swap the blank with the last term.
        cells[-1], cells[-3] = cells[-3], cells[-1]
    out = [k for k, _ in cells].index("OUT1")
    gap = (None, HORIZONTAL_BLANK_GAP)
    cells = cells[:out] + [gap, cells[out], gap] + cells[out + 1:]
    for col, (key, w) in enumerate(cells):
        lay.xs.append(w)
        if key:
            lay.key(col, 0, key)
    lay.trigger("OUT1", [k for k, _ in terms])
    return lay


def horizontal_remainder(name):
    lay = Layout(name)
    lay.ys = [1.0]
    gap = (" ", HORIZONTAL_BLANK_GAP)
    blank = horizontal_blank_w(1)
    cells = [("[IN1]", num_w(2)), ("[DV]", SYMBOL_W), ("[IN2]", num_w(1)), ("[EQ]", SYMBOL_W), gap,
             ("[OUT1]", blank), gap, ("あ", 0.8), ("ま", 0.8), ("り", 0.8), gap, ("[OUT2]", blank), gap]
    for col, (text, w) in enumerate(cells):
        lay.xs.append(w)
        if text != " ":
            lay.put(col, 0, text)
    lay.trigger("OUT1", ["IN1", "IN2"])
    lay.trigger("OUT2", ["IN1", "IN2", "OUT1"])
    return lay


# [SECTION] Column layouts: digits in columns, the carry row above, a rule under the given rows.


def digit_col(k, digits):
    """Content column of digit position k (1 = ones) when `digits` digit columns follow the
    operator column 0."""
    return digits - k + 1


def column_frame(lay, digits, rows):
    lay.xs = [1.0] * (digits + 1)
    lay.ys = rows


def column_add(name, n, m, digits, addends=2):
    """n-digit x plus m-digit y (plus a third n-digit z); answer in `digits` columns."""
    lay = Layout(name)
    # rows: 0 carries, 1 .. addends the numbers, then the answer
    column_frame(lay, digits, [CARRY_ROW_H] + [1.0] * addends + [1.0])
    sizes = [n, m] if addends == 2 else [n, n, n]
    first = [1]
    for s in sizes[:-1]:
        first.append(first[-1] + s)
    for a, (size, base) in enumerate(zip(sizes, first)):
        row = 1 + a
        for k in range(1, size + 1):
            lay.key(digit_col(k, digits), row, "IN%d" % (base + k - 1))
        if a == addends - 1:
            # As on squared paper: the sign just left of the widest number, not out at the edge of
            # an answer that has a digit more.
            lay.key(digit_col(max(sizes), digits) - 1, row, "PL")
    answer_row = 1 + addends
    for k in range(1, digits + 1):
        lay.key(digit_col(k, digits), answer_row, "OUT%d" % k)
    lay.line("SumLine", 0.1, answer_row, digits + 0.9, answer_row)
    for k in range(1, digits):
        lay.carry("CARRY%d" % k, digit_col(k + 1, digits), 0)
    for k in range(1, digits + 1):
        sources = ["IN%d" % (base + k - 1) for size, base in zip(sizes, first) if k <= size]
        if k > 1:
            sources.append("CARRY%d" % (k - 1))
        lay.trigger("OUT%d" % k, sources, shoot_to="CARRY%d" % k if k < digits else "")
    lay.option("DEFAULT", FitOption="SquareMinFit")
    return lay


def column_sub(name, n, m):
    lay = Layout(name)
    column_frame(lay, n, [CARRY_ROW_H, 1.0, 1.0, 1.0])
    for k in range(1, n + 1):
        lay.key(digit_col(k, n), 1, "IN%d" % k)
    for k in range(1, m + 1):
        lay.key(digit_col(k, n), 2, "IN%d" % (n + k))
    lay.key(0, 2, "MN")
    for k in range(1, n + 1):
        lay.key(digit_col(k, n), 3, "OUT%d" % k)
    lay.line("DifferenceLine", 0.1, 3, n + 0.9, 3)
    # Each top digit may be replaced by the digit left after lending; a 0 that lent became 9 and
    # passes the borrow on to the next column.
    for k in range(1, n + 1):
        lay.carry("CARRY%d" % k, digit_col(k, n), 0, replace="IN%d" % k,
                  next_name="CARRY%d" % (k + 1) if k < n else "")
    for k in range(1, n + 1):
        sources = ["IN%d" % k] + (["IN%d" % (n + k)] if k <= m else [])
        lay.trigger("OUT%d" % k, sources, preprocess="CARRY%d" % (k + 1) if k < n else "")
    lay.option("DEFAULT", FitOption="SquareMinFit")
    return lay


def column_mul_1(name, n):
    digits = n + 1
    lay = Layout(name)
    column_frame(lay, digits, [CARRY_ROW_H, 1.0, 1.0, 1.0])
    for k in range(1, n + 1):
        lay.key(digit_col(k, digits), 1, "IN%d" % k)
    lay.key(digit_col(n, digits) - 1, 2, "ML")
    lay.key(digit_col(1, digits), 2, "IN%d" % (n + 1))
    for k in range(1, digits + 1):
        lay.key(digit_col(k, digits), 3, "OUT%d" % k)
    lay.line("ProductLine", 0.1, 3, digits + 0.9, 3)
    for k in range(1, digits):
        lay.carry("CARRY%d" % k, digit_col(k + 1, digits), 0)
    for k in range(1, digits + 1):
        sources = (["IN%d" % k, "IN%d" % (n + 1)] if k <= n else [])
        if k > 1:
            sources.append("CARRY%d" % (k - 1))
        lay.trigger("OUT%d" % k, sources, shoot_to="CARRY%d" % k if k < digits else "")
    lay.option("DEFAULT", FitOption="SquareMinFit")
    return lay


def column_mul_2(name, n):
    """x (n digits) times y (2 digits): partial products P1 (by the ones) and P2 (by the tens,
    shifted one column left), then their sum T."""
    digits = n + 2
    lay = Layout(name)
    # rows: 0 carries of the multiplications, 1 x, 2 y, 3 P1, 4 P2, 5 carries of the sum, 6 T.
    # The sum's carries sit between P2 and the rule: their row is taller than the top one and they
    # are written high in it, so they clear the rule instead of resting on it.
    column_frame(lay, digits, [CARRY_ROW_H, 1.0, 1.0, 1.0, 1.0, SUM_CARRY_ROW_H, 1.0])
    for k in range(1, n + 1):
        lay.key(digit_col(k, digits), 1, "IN%d" % k)
    lay.key(digit_col(n, digits) - 1, 2, "ML")
    lay.key(digit_col(1, digits), 2, "IN%d" % (n + 1))
    lay.key(digit_col(2, digits), 2, "IN%d" % (n + 2))
    p1 = [1 + e for e in range(n + 1)]  # blank numbers of P1, ones first
    p2 = [n + 2 + e for e in range(n + 1)]
    tt = [2 * n + 3 + t for t in range(n + 2)]
    for e, b in enumerate(p1):
        lay.key(digit_col(e + 1, digits), 3, "OUT%d" % b)
    for e, b in enumerate(p2):
        lay.key(digit_col(e + 2, digits), 4, "OUT%d" % b)
    for t, b in enumerate(tt):
        lay.key(digit_col(t + 1, digits), 6, "OUT%d" % b)
    lay.line("ProductLine", 0.1, 3, digits + 0.9, 3)
    lay.line("SumLine", 0.1, 6, digits + 0.9, 6)
    # Carries of both multiplications sit above x; the first set goes when the second row starts,
    # the second when the sum starts, so only the carries in use are on the plate.
    for k in range(1, n + 1):
        lay.carry("CARRY%d" % k, digit_col(k + 1, digits), 0)
        lay.carry("CARRY%d" % (n + k), digit_col(k + 1, digits), 0)
        lay.disappear.append({"Target": "CARRY%d" % k, "LinkedKey": "OUT%d" % p2[0]})
        lay.disappear.append({"Target": "CARRY%d" % (n + k), "LinkedKey": "OUT%d" % tt[0]})
    for t in range(1, n + 1):
        lay.carry("CARRY%d" % (2 * n + t), digit_col(t + 2, digits), 5, y_offset=SUM_CARRY_Y_OFFSET,
                  rel=round(CARRY_SIDE / SUM_CARRY_ROW_H, 3))
    # Later rows wait for the row above them.
    for b in p2:
        lay.appear.append({"Target": "OUT%d" % b, "LinkedKey": "OUT%d" % p1[-1]})
    for b in tt:
        lay.appear.append({"Target": "OUT%d" % b, "LinkedKey": "OUT%d" % p2[-1]})
    lay.appear.append({"Target": "SumLine", "LinkedKey": "OUT%d" % p2[-1]})
    for blanks, mult, base in ((p1, n + 1, 0), (p2, n + 2, n)):
        for e, b in enumerate(blanks):
            sources = (["IN%d" % (e + 1), "IN%d" % mult] if e < n else [])
            if e >= 1:
                sources.append("CARRY%d" % (base + e))
            lay.trigger("OUT%d" % b, sources, shoot_to="CARRY%d" % (base + e + 1) if e < n else "")
    for t, b in enumerate(tt):
        sources = []
        if t + 1 <= n + 1:
            sources.append("OUT%d" % p1[t])
        if 1 <= t <= n + 1:
            sources.append("OUT%d" % p2[t - 1])
        if t >= 2:
            sources.append("CARRY%d" % (2 * n + t - 1))
        lay.trigger("OUT%d" % b, sources, shoot_to="CARRY%d" % (2 * n + t) if 1 <= t <= n else "")
    lay.option("DEFAULT", FitOption="SquareMinFit")
    for b in (p1[-1], p2[-1], tt[-1]):
        lay.option("OUT%d" % b, SkipWhenZero=True)
    # The operator particles belong to the sum, not to every partial-product digit.
    for b in p1 + p2:
        lay.option("OUT%d" % b, SuppressSymbolParticle=True)
    return lay


# [SECTION] Fractions: numerator row, a thin bar row with the operators, denominator row.


def fraction(name, kind):
    lay = Layout(name)
    lay.ys = [1.0, 0.4, 1.0]
    frac_w = num_w(2)
    if kind == "add" or kind == "sub":
        op = "PL" if kind == "add" else "MN"
        # columns: frac1, op, frac2, =, result, (=, whole)
        lay.xs = [frac_w, SYMBOL_W, frac_w, SYMBOL_W, frac_w]
        lay.key(0, 0, "IN2")
        lay.key(0, 2, "IN1")
        lay.key(1, 1, op)
        lay.key(2, 0, "IN4")
        lay.key(2, 2, "IN3")
        lay.key(3, 1, "EQ")
        lay.key(4, 0, "OUT2")
        lay.key(4, 2, "OUT1")
        bars = [0, 2, 4]
        lay.trigger("OUT1", ["IN1", "IN3"])
        lay.trigger("OUT2", ["IN2", "IN4"])
        symbols = [op, "EQ"]
        if kind == "add":
            # a/d + b/d = d/d = 1: the whole number and its "=" wait for the fraction.
            # The whole number stands as large as the fraction's digits: a square of the row's height.
            lay.xs += [SYMBOL_W, 1.0]
            lay.key(5, 1, "EQ2")
            lay.key(6, 1, "OUT3")
            lay.appear.append({"Target": "EQ2", "LinkedKey": "OUT2"})
            lay.appear.append({"Target": "OUT3", "LinkedKey": "OUT2"})
            lay.trigger("OUT3", ["OUT2", "OUT1"])
            symbols.append("EQ2")
            lay.option("OUT3", FitOption="SquareHorizontalFit")
    else:  # 1 - a/d
        lay.xs = [num_w(1), SYMBOL_W, frac_w, SYMBOL_W, frac_w]
        lay.key(0, 1, "IN1")
        lay.key(1, 1, "MN")
        lay.key(2, 0, "IN3")
        lay.key(2, 2, "IN2")
        lay.key(3, 1, "EQ")
        lay.key(4, 0, "OUT2")
        lay.key(4, 2, "OUT1")
        bars = [2, 4]
        lay.trigger("OUT1", ["IN2"])
        lay.trigger("OUT2", ["IN1", "IN3"])
        symbols = ["MN", "EQ"]
        lay.option("IN1", FitOption="SquareHorizontalFit")
    for s in symbols:
        lay.option(s, FitOption="SquareHorizontalFit")
    for i, c in enumerate(bars):
        # Grid coordinates are a column index plus a fraction of that column.
        lay.line("FractionBar%d" % (i + 1), c + 0.1, 1.5, c + 0.9, 1.5)
    return lay


# [SECTION] Amounts in two units and comparisons.
#
# The plate sets an amount ("4m20cm") at the row's digit size with its units at 0.7 of it on the
# same baseline, and a unit on its own ("cm") against the left edge of its cell, next to the blank
# it belongs to. Half-width digits are half as wide as the row is high, so in row heights:
DIGIT_W = 0.5
UNIT_LETTER_W = 0.35


def amount_w(digits, letters):
    return round(DIGIT_W * digits + UNIT_LETTER_W * letters, 3)


# The widest amounts any unit pair makes: "9km900m" and "9Kg900g" (long), "900m" and "900g" (short).
# The everyday "4m20cm" and "90cm" are a little narrower.
LONG_AMOUNT_W = amount_w(4, 3)
SHORT_AMOUNT_W = amount_w(3, 1)
LONG_IN_W = 3.1
SHORT_IN_W = 1.9
# Blanks are rounded squares like a digit cell: the large unit's part has one or two digits ("10"
# after a carry), the small unit's part up to three ("900" grams), so its blank is a little wider.
OUT_LARGE_W = 1.1
OUT_SMALL_W = 1.4
OUT_EITHER_W = 1.2  # the only blank of a short answer: either part, one to three digits
UNIT_W = 0.8  # two unit letters and a little air before the next blank
# Air between "=" and the blank after it; the symbol's own cell leaves only 0.2 beside its glyph.
BLANK_GAP = 0.1


def unit_one_line(name, in1_long, in2_long, out_long):
    lay = Layout(name)
    lay.ys = [1.0]
    cells = [("IN1", LONG_IN_W if in1_long else SHORT_IN_W), ("SN1", SYMBOL_W),
             ("IN2", LONG_IN_W if in2_long else SHORT_IN_W), ("EQ", SYMBOL_W), (None, BLANK_GAP)]
    if out_long:
        cells += [("OUT1", OUT_LARGE_W), ("UT1", UNIT_W), ("OUT2", OUT_SMALL_W), ("UT2", UNIT_W)]
    else:
        cells += [("OUT1", OUT_SMALL_W), ("UT1", UNIT_W)]
    for col, (key, w) in enumerate(cells):
        lay.xs.append(w)
        if key:
            lay.key(col, 0, key)
    lay.trigger("OUT1", ["IN1", "IN2"])
    if out_long:
        lay.trigger("OUT2", ["IN1", "IN2"])
    return lay


def unit_two_lines(name, out_long, in1_long=True):
    """A long second amount: the sum on the first line, "= answer" on the second, "=" under the sign.

    Columns are shared by the two lines, and the answer line has four cells where the first line has
    the second amount, so that amount sits in the first unit's cell and runs over its edges: the
    plate draws it at full size centred on the cell. The cell is picked so its centre leaves the
    widest amount clear of the sign and the everyday one as far from it as the first amount is."""
    lay = Layout(name)
    lay.ys = [1.0, 0.35, 1.0]
    answer = [(None, BLANK_GAP)]
    if out_long:
        answer += [("OUT1", OUT_LARGE_W), ("UT1", UNIT_W), ("OUT2", OUT_SMALL_W), ("UT2", UNIT_W)]
    else:
        answer += [("OUT1", OUT_EITHER_W), ("UT1", UNIT_W)]
    centre = BLANK_GAP + answer[1][1] + UNIT_W / 2
    assert centre >= LONG_AMOUNT_W / 2, name
    reach = centre + LONG_AMOUNT_W / 2
    room = sum(w for _, w in answer)
    if reach > room:
        answer.append((None, round(reach - room, 3)))
    lay.xs = [LONG_IN_W if in1_long else SHORT_IN_W, SYMBOL_W] + [w for _, w in answer]
    lay.key(0, 0, "IN1")
    lay.key(1, 0, "SN1")
    lay.key(4, 0, "IN2")
    lay.key(1, 2, "EQ")
    for col, (key, _) in enumerate(answer):
        if key:
            lay.key(2 + col, 2, key)
    lay.trigger("OUT1", ["IN1", "IN2"])
    if out_long:
        lay.trigger("OUT2", ["IN1", "IN2"])
    return lay


def comparison(name):
    lay = Layout(name)
    lay.ys = [1.0]
    # An amount or a sum of six characters ("180+10") at the row's digit size.
    w = LONG_IN_W
    lay.xs = [w, 1.2, w]
    lay.key(0, 0, "IN1")
    lay.key(1, 0, "OUT1")
    lay.key(2, 0, "IN2")
    lay.trigger("OUT1", ["IN1", "IN2"])
    return lay


# [SECTION] The layouts.


def all_layouts():
    lays = []
    # _L: three-digit numbers with a four-digit answer (990 x 9, 99 x 90); a product of tens and
    # hundreds has five (900 x 90), and its blank holds them at the factors' size.
    for suffix, chars, out in (("S", 2, 2), ("M", 3, 3), ("L", 3, 4)):
        for op_name, code in (("Add", "PL"), ("Sub", "MN"), ("Mul", "ML")):
            answer = 5 if (op_name, suffix) == ("Mul", "L") else out
            lays.append(horizontal("%s_2Terms_%s" % (op_name, suffix), [("IN1", chars), ("IN2", chars)], [code], answer))
    lays.append(horizontal("Div_2Terms_S", [("IN1", 2), ("IN2", 1)], ["DV"], 1))
    lays.append(horizontal_remainder("Div_Remainder_S"))
    lays.append(horizontal("MissingAddend_S", [("IN1", 1), ("IN2", 2)], ["PL"], 1, answer_first=True))
    three = [("IN1", 2), ("IN2", 1), ("IN3", 1)]
    for name, ops in (("Add_3Terms_S", ["PL", "PL2"]), ("Sub_3Terms_S", ["MN", "MN2"]),
                      ("AddSub_3Terms_S", ["PL", "MN"]), ("SubAdd_3Terms_S", ["MN", "PL"]),
                      ("Mul_3Terms_S", ["ML", "ML2"])):
        if name.startswith("Mul"):
            # One-digit factors, a product up to 729.
            lays.append(horizontal(name, [("IN1", 1), ("IN2", 1), ("IN3", 1)], ops, 3))
        else:
            lays.append(horizontal(name, three, ops, 2))

    lays.append(column_add("Column_Add_2Plus1", 2, 1, 2))
    lays.append(column_add("Column_Add_2Plus2", 2, 2, 2))
    lays.append(column_add("Column_Add_3Plus2", 3, 2, 3))
    lays.append(column_add("Column_Add_2Plus2Plus2", 2, 2, 3, addends=3))
    lays.append(column_add("Column_Add_3Plus1or2", 3, 2, 4))
    lays.append(column_add("Column_Add_3Plus3", 3, 3, 4))
    lays.append(column_add("Column_Add_4Plus3", 4, 3, 5))
    lays.append(column_add("Column_Add_4Plus4", 4, 4, 5))
    # The hundreds of a three-addend sum is "0" below 100 and is then not asked.
    for lay in lays:
        if lay.name == "Column_Add_2Plus2Plus2":
            lay.option("OUT3", SkipWhenZero=True)
    for n, m in ((2, 1), (2, 2), (3, 2), (3, 3), (4, 3), (4, 4)):
        lays.append(column_sub("Column_Sub_%dMinus%d" % (n, m), n, m))
    lays.append(column_mul_1("Column_Mul_2By1", 2))
    lays.append(column_mul_1("Column_Mul_3By1", 3))
    lays.append(column_mul_2("Column_Mul_2By2", 2))
    lays.append(column_mul_2("Column_Mul_3By2", 3))

    lays.append(fraction("Fraction_Add", "add"))
    lays.append(fraction("Fraction_Sub", "sub"))
    lays.append(fraction("Fraction_SubFromOne", "one"))
    lays.append(comparison("Comparison_Wide"))

    lays.append(unit_two_lines("Unit_Calc_2LINE_Short_OUT", False))
    lays.append(unit_two_lines("Unit_Calc_2LINE_Long_OUT", True))
    for in1 in ("Short", "Long"):
        for in2 in ("Short", "Long"):
            if in1 == "Long" and in2 == "Long":
                continue
            for out in ("Short", "Long"):
                name = "Unit_%s_IN_PLMN_%s_IN_EQ_%s_OUT" % (in1, in2, out)
                if in2 == "Long":
                    # Only a long second amount can share the answer line's cells (unit_two_lines).
                    lays.append(unit_two_lines(name, out == "Long", in1_long=False))
                else:
                    lays.append(unit_one_line(name, in1 == "Long", False, out == "Long"))
    return lays


# [SECTION] Table 1: type -> layout, keypad, energy balls.

FOUR = KEYPAD_FOUR
ONE = KEYPAD_SINGLE
MULTI = KEYPAD_MULTI
CMP = KEYPAD_COMPARE

TYPES = [
    # Addition and subtraction within 20 (four choices)
    ("AdditionLessThan5", "Add_2Terms_S", FOUR, 1),
    ("AdditionLessThan10", "Add_2Terms_S", FOUR, 1),
    ("AddUpTo10", "MissingAddend_S", FOUR, 2),
    ("AdditionOn10th", "Add_2Terms_S", FOUR, 2),
    ("SubtractionLessThan5", "Sub_2Terms_S", FOUR, 1),
    ("SubtractionLessThan10", "Sub_2Terms_S", FOUR, 1),
    ("SubractFrom10", "Sub_2Terms_S", FOUR, 2),
    ("SubtractionOn10th", "Sub_2Terms_S", FOUR, 2),
    ("ThreeNumberAdditionLessThan10", "Add_3Terms_S", FOUR, 3),
    ("ThreeNumberSubtractionLessThan10", "Sub_3Terms_S", FOUR, 3),
    ("ThreeNumberAdditionAndSubtractionLessThan10", "AddSub_3Terms_S", FOUR, 3),
    ("ThreeNumberSubtractionAdditionLessThan10", "SubAdd_3Terms_S", FOUR, 3),
    ("ThreeNumberAdditionWith10", "Add_3Terms_S", FOUR, 3),
    ("ThreeNumberSubtractionFrom10", "Sub_3Terms_S", FOUR, 3),
    ("CarryUpTo10thAddingLessThan5", "Add_2Terms_S", FOUR, 2),
    ("CarryUpTo10thAddingLessThan10", "Add_2Terms_S", FOUR, 3),
    ("ThreeNumberAdditionWithCarryUpTo10th", "Add_3Terms_S", FOUR, 4),
    ("CarryDownFrom10thSubtractingLessThan5", "Sub_2Terms_S", FOUR, 2),
    ("CarryDownFrom10thSubtractingLessThan10", "Sub_2Terms_S", FOUR, 3),
    ("ThreeNumberSubtractionWithCarryDownFrom10th", "Sub_3Terms_S", FOUR, 4),
    ("AddingZero", "Add_2Terms_S", FOUR, 1),
    ("SubtractingZero", "Sub_2Terms_S", FOUR, 1),
    # Mental arithmetic with two- and three-digit numbers
    ("2DigitPlus1Digit", "Add_2Terms_S", FOUR, 2),
    ("2Digit10sPlus2Digit10s", "Add_2Terms_S", FOUR, 2),
    ("2DigitMinus1Digit", "Sub_2Terms_S", FOUR, 2),
    ("2Digit10sMinus2Digit10s", "Sub_2Terms_S", FOUR, 2),
    ("2DigitPlus1DigitWCarry", "Add_2Terms_S", MULTI, 3),
    ("2DigitPlus2Digit10sWoCarry", "Add_2Terms_S", MULTI, 3),
    ("3DigitPlus2Digit10s", "Add_2Terms_M", MULTI, 3),
    ("3DigitPlus3Digit100s", "Add_2Terms_M", MULTI, 3),
    ("2DigitMinus1DigitWCarry", "Sub_2Terms_S", MULTI, 3),
    ("2DigitMinus10sDigitWoCarry", "Sub_2Terms_S", MULTI, 3),
    ("3DigitMinus2Digit10sLessThan200", "Sub_2Terms_M", MULTI, 3),
    ("3DigitMinus3Digit100s", "Sub_2Terms_L", MULTI, 3),
    ("2DigitPlus2DigitWCarry", "Add_2Terms_M", MULTI, 4),
    ("3DigitPlus2Digit10sWCarry", "Add_2Terms_M", MULTI, 4),
    ("2DigitMinus2DigitWCarry", "Sub_2Terms_S", MULTI, 4),
    ("3DigitMinus2Digit10sWCarry", "Sub_2Terms_M", MULTI, 4),
    # Column addition and subtraction (one digit per blank)
    ("Column2DigitPlus1DigitWoCarryUp", "Column_Add_2Plus1", ONE, 3),
    ("Column2DigitPlus1DigitWCarryUp", "Column_Add_2Plus1", ONE, 4),
    ("Column2DigitPlus2DigitWoCarryUp", "Column_Add_2Plus2", ONE, 4),
    ("Column2DigitPlus2DigitWCarryUp", "Column_Add_2Plus2", ONE, 5),
    ("Column3DigitPlus2DigitWCarryUp", "Column_Add_3Plus2", ONE, 6),
    ("Column2DigitPlus2DigitPlus2DigitWCarryUp", "Column_Add_2Plus2Plus2", ONE, 7),
    ("Column3DigitPlus1or2DigitWCarryUp", "Column_Add_3Plus1or2", ONE, 6),
    ("Column3DigitPlus3DigitWCarryUp", "Column_Add_3Plus3", ONE, 7),
    ("Column4DigitPlus3DigitWCarryUp", "Column_Add_4Plus3", ONE, 8),
    ("Column4DigitPlus4DigitWCarryUp", "Column_Add_4Plus4", ONE, 9),
    ("Column2DigitMinus1DigitWoCarryDown", "Column_Sub_2Minus1", ONE, 3),
    ("Column2DigitMinus1DigitWCarryDown", "Column_Sub_2Minus1", ONE, 4),
    ("Column2DigitMinus2DigitWoCarryDown", "Column_Sub_2Minus2", ONE, 4),
    ("Column2DigitMinus2DigitWCarryDown", "Column_Sub_2Minus2", ONE, 5),
    ("Column3DigitMinus2DigitWCarryDown", "Column_Sub_3Minus2", ONE, 6),
    ("Column3DigitMinus1or2DigitWCarryDown", "Column_Sub_3Minus2", ONE, 6),
    ("Column3DigitMinus3DigitWCarryDown", "Column_Sub_3Minus3", ONE, 7),
    ("Column4DigitMinus3DigitWCarryDown", "Column_Sub_4Minus3", ONE, 8),
    ("Column4DigitMinus4DigitWCarryDown", "Column_Sub_4Minus4", ONE, 9),
]
TYPES += [("TimesTable%d" % m, "Mul_2Terms_S", FOUR, 2) for m in range(1, 10)]
TYPES += [
    ("MultiplicationBy0", "Mul_2Terms_S", FOUR, 1),
    ("2DigitTimes1Digit", "Mul_2Terms_M", MULTI, 4),
    ("2DigitTimes1Digit10s", "Mul_2Terms_L", MULTI, 4),
    ("3Digit10sTimes1Digit", "Mul_2Terms_L", MULTI, 4),
    ("1DigitTimes1DigitTimes1Digit", "Mul_3Terms_S", MULTI, 4),
    ("Column2DigitTimes1DigitWoCarryUp", "Column_Mul_2By1", ONE, 4),
    ("Column2DigitTimes1DigitWCarryUp", "Column_Mul_2By1", ONE, 5),
    ("Column3DigitTimes1DigitWoCarryUp", "Column_Mul_3By1", ONE, 5),
    ("Column3DigitTimes1DigitWCarryUp", "Column_Mul_3By1", ONE, 6),
    ("Column2DigitTimes2DigitWCarryUp", "Column_Mul_2By2", ONE, 10),
    ("Column3DigitTimes2DigitWCarryUp", "Column_Mul_3By2", ONE, 12),
    ("DivisionBy2or3", "Div_2Terms_S", ONE, 2),
    ("DivisionBy4or5", "Div_2Terms_S", ONE, 2),
    ("DivisionBy6or7", "Div_2Terms_S", ONE, 2),
    ("DivisionBy8or9", "Div_2Terms_S", ONE, 2),
    ("DivisionBy2to9", "Div_2Terms_S", ONE, 3),
    ("DivisionWithRemainder", "Div_Remainder_S", ONE, 4),
    ("DivisionTo0orby1", "Div_2Terms_S", ONE, 1),
    # Units, comparisons, decimals and fractions
    ("LengthCalculationCmMWoCarry", "Dynamic", MULTI, 4),
    ("LengthCalculationCmMWCarry", "Dynamic", MULTI, 5),
    ("LengthCalculationMmCmWoCarry", "Dynamic", MULTI, 4),
    ("LengthCalculationMmCmWCarry", "Dynamic", MULTI, 5),
    ("LiquidCalculationWoCarry", "Dynamic", MULTI, 4),
    ("LiquidCalculationWCarry", "Dynamic", MULTI, 5),
    ("LengthCalculationMKmWoCarry", "Dynamic", MULTI, 4),
    ("LengthCalculationMKmWCarry", "Dynamic", MULTI, 5),
    ("WeightCalculationWoCarry", "Dynamic", MULTI, 4),
    ("WeightCalculationWCarry", "Dynamic", MULTI, 5),
    ("LengthComparison_Cm_M", "Comparison_Wide", CMP, 2),
    ("LengthComparison_Mm_Cm", "Comparison_Wide", CMP, 2),
    ("LiquidComparison", "Comparison_Wide", CMP, 2),
    ("NumberComparisonWithAddition", "Comparison_Wide", CMP, 3),
    ("DecimalFractionAdditionWoCarry", "Add_2Terms_M", MULTI, 3),
    ("DecimalFractionAdditionWCarry", "Add_2Terms_M", MULTI, 4),
    ("DecimalFractionSubtractionWoCarry", "Sub_2Terms_M", MULTI, 3),
    ("DecimalFractionSubtractionWCarry", "Sub_2Terms_M", MULTI, 4),
    ("IntegerAndDecimalFractionAddition", "Add_2Terms_M", MULTI, 3),
    ("IntegerAndDecimalFractionSubtraction", "Sub_2Terms_M", MULTI, 3),
    ("FractionAdditionWCommonDenominator", "Fraction_Add", MULTI, 4),
    ("FractionSubtractionWCommonDenominator", "Fraction_Sub", MULTI, 4),
    ("FractionSubtractionFromOne", "Fraction_SubFromOne", MULTI, 4),
]


def main():
    lays = [lay.finish() for lay in all_layouts()]
    names = [l["FormatName"] for l in lays]
    assert len(names) == len(set(names)), "duplicate format names"
    for t, fmt, _, _ in TYPES:
        assert fmt == "Dynamic" or fmt in names, (t, fmt)
    types = [t for t, _, _, _ in TYPES]
    assert len(types) == len(set(types)), "duplicate types"
    table1 = {
        "Name": "question_type_to_format",
        "Entries": [{"QuestionType": t, "QuestionFormat": f, "AnswerInputType": k, "CalcLoad": c}
                    for t, f, k, c in TYPES],
    }
    table2 = {"Name": "question_formats", "Entries": lays}
    os.makedirs(OUT_DIR, exist_ok=True)
    # One entry a line: small to read for every play, still readable in a diff.
    for file_name, table in (("question_type_to_format.json", table1), ("question_formats.json", table2)):
        path = os.path.join(OUT_DIR, file_name)
        with open(path, "w", encoding="utf-8") as f:
            f.write('{"Name": %s, "Entries": [\n' % json.dumps(table["Name"]))
            lines = [json.dumps(e, ensure_ascii=False, separators=(",", ":")) for e in table["Entries"]]
            f.write(",\n".join(lines))
            f.write("\n]}\n")
    print("%d types, %d layouts" % (len(TYPES), len(lays)), file=sys.stderr)


if __name__ == "__main__":
    main()
