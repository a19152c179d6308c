/*
 * Turns a question entry into the list of elements and lines a plate shows, with positions, sizes
 * and starting visibility. Build sets up the grid and runs a Builder over the entry in fixed
 * passes: text rows, carries, plain letters, positions, shapes, visibility. The passes share the
 * layout, and later ones read the tables and indices that earlier ones filled. PlateSideInFrame
 * builds a trial layout and measures it with DrawnExtent to find how large the plate may grow.
 */
#include "plate/PlateLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Log.h"
#include "core/Utf8.h"
#include "plate/TextFormatParser.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

struct SymbolCode {
    const char* Code;
    const char* Text;  // nullptr: the key's own value from the question
};

constexpr SymbolCode SYMBOL_CODES[] = {
    {"PL", "+"}, {"MN", "-"}, {"ML", "×"}, {"DV", "÷"}, {"EQ", "="}, {"SN", nullptr}, {"UT", nullptr},
};

// Words the formats write in Japanese that an English plate shows in English: one word across the
// columns the Japanese letters took.
struct PlateWord {
    const char* Written;
    const char* StringKey;
};
constexpr PlateWord PLATE_WORDS[] = {{"あまり", "PLATE_REMAINDER"}};

// Compares just the first two characters, so several keys can share a symbol: "PL1" and "PL2" both
// show "+".
const SymbolCode* findSymbolCode(const std::string& key) {
    if (key.size() < 2) return nullptr;
    for (const SymbolCode& code : SYMBOL_CODES) {
        if (key.compare(0, 2, code.Code) == 0) return &code;
    }
    return nullptr;
}

}  // namespace

// The generator keeps "Kg" in its stored values; a child is shown the symbol as it is written.
std::string PlateLayout::UnitForDisplay(const std::string& text) {
    std::string shown = text;
    // The search resumes two characters on, after the pair just changed; "5Kg" becomes "5kg".
    for (size_t at = shown.find("Kg"); at != std::string::npos; at = shown.find("Kg", at + 2))
        shown[at] = 'k';
    return shown;
}

// Measures hidden elements as well, since VisibleAtStart is not looked at, so the box has room for
// what appears later. Of the lines, it covers those in InitialShapes.
PlateExtent PlateLayout::DrawnExtent() const {
    // The box starts inside out so that the first element or line replaces all four sides. If
    // nothing is measured it stays that way.
    PlateExtent box{1e9f, -1e9f, -1e9f, 1e9f};
    for (const PlateElement& e : Elements) {
        if (e.Letter.empty() || e.Size.Height <= 0 || e.Size.Width <= 0) continue;
        // Wide text is limited by its width, so its glyphs are lower than the cell. The height is
        // estimated from the width per character, with the cell height as the upper limit: two
        // characters in a width of 100 get 50 each.
        const float characters =
            static_cast<float>(std::max<size_t>(1, utf8::SplitCharacters(e.Letter).size()));
        const float halfHeight =
            std::min(e.Size.Height, e.Size.Width / characters * GLYPH_HEIGHT_PER_WIDTH) * 0.5f;
        box.Left = std::min(box.Left, e.Position.X - e.Size.Width * 0.5f);
        box.Right = std::max(box.Right, e.Position.X + e.Size.Width * 0.5f);
        box.Top = std::max(box.Top, e.Position.Y + halfHeight);
        box.Bottom = std::min(box.Bottom, e.Position.Y - halfHeight);
    }
    for (const PlateLine& line : InitialShapes) {
        box.Left = std::min({box.Left, line.From.X, line.To.X});
        box.Right = std::max({box.Right, line.From.X, line.To.X});
        box.Top = std::max({box.Top, line.From.Y, line.To.Y});
        box.Bottom = std::min({box.Bottom, line.From.Y, line.To.Y});
    }
    return box;
}

// Lays the question out in the largest square that fits inside the margins, measures what is drawn
// there and enlarges the side until the drawing meets a limit. The plate may end up larger than
// the frame, as its empty borders are not counted.
float PlateLayout::PlateSideInFrame(const QuestionEntry& entry, float frameWidth, float frameHeight,
                                    float margin) {
    const float side = std::min(frameWidth, frameHeight) - 2 * margin;
    // The margins use up the whole frame, so there is no side to lay out and the result is 0.
    if (side <= 0) return std::max(side, 0.0f);
    const PlateExtent box = Build(entry, side, side).DrawnExtent();
    if (box.Empty()) return side;
    // Everything scales with the side about the plate's centre, which is the frame's.
    const float halfX = std::max(std::fabs(box.Left), std::fabs(box.Right));
    // The larger distance from the centre counts, because growth is about the centre: a drawing
    // from -50 to 140 needs 140 on both sides.
    const float halfY = std::max(std::fabs(box.Top), std::fabs(box.Bottom));
    float grow = 1e9f;
    if (halfX > 0) grow = std::min(grow, GROWN_WIDTH_SHARE * frameWidth * 0.5f / halfX);
    // In a frame 440 by 600 with a margin of 20, the trial side is 400. A halfY of 140 allows (300
    // - 20) / 140 = 2, so a side of up to 800 if the other limits permit it.
    if (halfY > 0) grow = std::min(grow, (frameHeight * 0.5f - margin) / halfY);
    // A drawing made of one horizontal line has no height, and this test keeps it from dividing by
    // zero.
    if (box.Top > box.Bottom)
        grow = std::min(grow, GROWN_HEIGHT_SHARE * frameHeight / (box.Top - box.Bottom));
    // The factor is at least 1, so the result is not smaller than the trial side even when a share
    // limit asks for less.
    return side * std::max(1.0f, grow);
}

// Removes the first "OUT" and reads what is left as a number: "OUT12" gives 12, and a bare "12"
// does too.
std::optional<int> PlateLayout::BlankIdOf(const std::string& key) {
    std::string digits = key;
    const size_t out = digits.find("OUT");
    if (out != std::string::npos) digits.erase(out, 3);
    int id = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, id);
    // The number must use up all the remaining text. "OUT" leaves nothing, "OUT1a" stops early and
    // a number too large for int sets ec, so each gives no id.
    if (digits.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return id;
}

namespace {

// Writes straight into the layout it is given and keeps references to it and to the entry, so both
// must outlive it. The public methods are the passes, to be called in the order Build uses.
class Builder final {
public:
    Builder(const QuestionEntry& e, PlateLayout& l) : entry(e), layout(l), options(e.FormatOptions) {}

    // Makes the elements for the keys in each text format and stores the line that remains.
    // Positions come later, in PositionSpecialLetters.
    void ParseRows() {
        for (size_t y = 0; y < entry.TextFormats.size(); ++y) {
            const ParsedTextFormat row = TextFormatParser::Parse(entry.TextFormats[y].Format);
            // An unclosed key is logged, but the items that were read from the row are still used.
            if (!row.WellFormed) {
                Log::Error("Unclosed key in text format of " + entry.FormatName + ": " +
                           entry.TextFormats[y].Format);
            }
            for (const TextFormatItem& item : row.Items) makeItem(item, static_cast<float>(y));
            // One line is stored per format, even for a faulty one, so an index into ParsedLines
            // is also the grid row.
            layout.ParsedLines.push_back(row.Line);
        }
    }

    // Needs the numbers from ParseRows, because Replace is looked up among them. A carry whose
    // name has no value in the question makes no element.
    void MakeCarries() {
        const QuestionParams& params = entry.QuestionParams;
        for (const CarryFormat& carry : entry.CarryFormats) {
            auto value = params.find(carry.Name);
            if (value == params.end()) continue;
            // The added comma gives the split a place to cut when the value has none: "1," is the
            // letter "1" with an empty reading. The same is done for symbols, numbers and blanks.
            PlateElement mark = special(PlateElementKind::CarryMark, carry.Name, value->second + ",",
                                        static_cast<float>(carry.X_Index) + carry.X_Offset,
                                        static_cast<float>(carry.Y_Index) + carry.Y_Offset);
            mark.RelativeSize = carry.RelSize;
            mark.Color = PlateTextColor::Answered;
            mark.VisibleAtStart = false;
            ApplyFitOptionName(options.For(carry.Name).FitOption, mark.Fit);
            if (!carry.Replace.empty()) {
                auto replaced = layout.InNumbers.find(carry.Replace);
                if (replaced != layout.InNumbers.end()) mark.ReplacedElement = replaced->second;
            }
            layout.Carries[carry.Name] = add(std::move(mark), true);
        }
        // Linking waits for a second loop because Next may name a carry that stands later in the
        // list. A link with either end missing is left out.
        for (const CarryFormat& carry : entry.CarryFormats) {
            if (carry.Next.empty()) continue;
            auto from = layout.Carries.find(carry.Name);
            auto next = layout.Carries.find(carry.Next);
            if (from == layout.Carries.end() || next == layout.Carries.end()) continue;
            layout.Elements[static_cast<size_t>(from->second)].NextCarryElement = next->second;
        }
    }

    // Gives each remaining character of a row an element of its own, in the column where it
    // stands. These letters get position and size at once and are not added to SpecialLetters, so
    // the next pass leaves them alone.
    void PlacePlainLetters() {
        const bool english = MenuStringManager::Instance().GetCurrentLanguage() == Language::En;
        for (size_t y = 0; y < layout.ParsedLines.size(); ++y) {
            // Splitting by character rather than byte keeps the index equal to the column, as "×"
            // takes two bytes in UTF-8 but one column.
            const std::vector<std::string> characters = utf8::SplitCharacters(layout.ParsedLines[y]);
            for (size_t x = 0; x < characters.size(); ++x) {
                if (characters[x] == TextFormatParser::PLACEHOLDER) continue;
                if (english) {
                    if (const size_t taken = placeWord(characters, x, y)) {
                        // The loop adds the last step itself: a word of three at column 4 sets x
                        // to 6, and the loop goes on at 7.
                        x += taken - 1;
                        continue;
                    }
                }
                const int column = static_cast<int>(x);
                const int row = static_cast<int>(y);
                PlateElement letter;
                letter.Kind = PlateElementKind::PlainLetter;
                letter.Name = "Question_Letter_x" + std::to_string(x) + "_y" + std::to_string(y);
                letter.Letter = characters[x];
                letter.XIndex = static_cast<float>(x) + 0.5f;
                letter.YIndex = static_cast<float>(y) + 0.5f;
                letter.Position = layout.Grid.GridPoint(letter.XIndex, letter.YIndex);
                const PlateSize cell = layout.Grid.CellSize(column, row, FitOption::Flexible);
                letter.Size = {cell.Width * PlateLayout::PLAIN_LETTER_SCALE,
                               cell.Height * PlateLayout::PLAIN_LETTER_SCALE};
                checkInGrid(letter, column, row);
                layout.Letters.push_back(add(std::move(letter)));
            }
        }
    }

    // A known word at column x of row y becomes one letter across its columns; returns the
    // columns it took (0: none starts here).
    size_t placeWord(const std::vector<std::string>& characters, size_t x, size_t y) {
        for (const PlateWord& word : PLATE_WORDS) {
            const std::vector<std::string> written = utf8::SplitCharacters(word.Written);
            // The length test comes first, so the comparison cannot read past the end of the row.
            if (x + written.size() > characters.size() ||
                !std::equal(written.begin(), written.end(), characters.begin() + static_cast<long>(x)))
                continue;
            const int row = static_cast<int>(y);
            const int first = static_cast<int>(x);
            const int last = first + static_cast<int>(written.size()) - 1;
            // A word that runs out of the grid is refused. Its characters are then placed singly,
            // and checkInGrid logs those that lie outside.
            if (!layout.Grid.HasCell(last, row)) return 0;
            PlateElement letter;
            letter.Kind = PlateElementKind::PlainLetter;
            letter.Name = "Question_Letter_x" + std::to_string(x) + "_y" + std::to_string(y);
            letter.Letter = MenuStringManager::Instance().GetString(word.StringKey);
            // The middle in grid coordinates: columns 4 to 6 give (4 + 6 + 1) / 2 = 5.5.
            const float centre = (static_cast<float>(first) + static_cast<float>(last) + 1) * 0.5f;
            letter.XIndex = centre;
            letter.YIndex = static_cast<float>(y) + 0.5f;
            const float left = layout.Grid.GridPoint(static_cast<float>(first), letter.YIndex).X;
            // The plate position is taken from the real edges, since the grid middle differs when
            // columns are unequal. For widths 100, 100 and 200 from the left edge, grid coordinate
            // 1.5 lies at 150, but the true centre is at 200.
            const float right = left + [&] {
                float width = 0;
                for (int c = first; c <= last; ++c) width += layout.Grid.ColumnWidth(c);
                return width;
            }();
            letter.Position = {(left + right) * 0.5f, layout.Grid.GridPoint(centre, letter.YIndex).Y};
            const PlateSize cell = layout.Grid.CellSize(first, row, FitOption::Flexible);
            letter.Size = {(right - left) * PlateLayout::PLAIN_LETTER_SCALE,
                           cell.Height * PlateLayout::PLAIN_LETTER_SCALE};
            layout.Letters.push_back(add(std::move(letter)));
            return written.size();
        }
        return 0;
    }

    // Runs after the elements have their Fit and RelativeSize, since both go into the size here.
    void PositionSpecialLetters() {
        for (int index : layout.SpecialLetters) {
            PlateElement& element = layout.Elements[static_cast<size_t>(index)];
            // Dropping the fraction gives the cell whose size is used. A carry at column 2 with an
            // offset of 0.6 has an XIndex of 3.1, so it is sized by column 3.
            const int column = static_cast<int>(element.XIndex);
            const int row = static_cast<int>(element.YIndex);
            element.Position = layout.Grid.GridPoint(element.XIndex, element.YIndex);
            const PlateSize cell = layout.Grid.CellSize(column, row, element.Fit);
            element.Size = {cell.Width * element.RelativeSize, cell.Height * element.RelativeSize};
            // The reading is laid out to the element's final width, so the size has to be set
            // first.
            element.Reading = YomiganaLayout::Layout(element.Yomigana, element.Size.Width);
            checkInGrid(element, column, row);
        }
    }

    // Collects the lines that are there from the start. A shape that is the target of any timing
    // link is held back.
    void DrawInitialShapes() {
        for (const ShapeFormat& shape : entry.ShapeFormats) {
            bool waits = false;
            for (const KeyLink& link : entry.AppearTimingLinks) waits = waits || link.Target == shape.Key;
            if (waits) continue;
            // A shape that has no line description, such as an arc, is passed over.
            if (auto line = PlateLayout::DescribeShape(shape, layout.Grid))
                layout.InitialShapes.push_back(*line);
        }
    }

    void ApplyStartingVisibility() {
        for (const KeyLink& link : entry.AppearTimingLinks) {
            // A target may also be a shape, which is not in the element tables. It gives -1 here
            // and was dealt with in DrawInitialShapes.
            const int target = layout.FindByKey(link.Target);
            if (target >= 0) layout.Elements[static_cast<size_t>(target)].VisibleAtStart = false;
        }
        // After the timing links on purpose: a unit whose number has a value shows even if a link
        // would hold it back.
        for (const KeyLink& link : entry.UnitLinks) {
            const int unit = layout.FindByKey(link.Target);
            if (unit < 0) continue;
            auto number = layout.InNumbers.find(link.LinkedKey);
            // A number that was never made shows nothing, so its unit goes too.
            const bool empty = number == layout.InNumbers.end() || layout.At(number->second).Letter.empty();
            layout.Elements[static_cast<size_t>(unit)].VisibleAtStart = !empty;
        }
    }

private:
    // Sorts one item by kind: reading, then symbol, then number or blank. The symbol test comes
    // before the lookup in the question because the fixed signs need no value there.
    void makeItem(const TextFormatItem& item, float row) {
        const float column = static_cast<float>(item.Column);
        const QuestionParams& params = entry.QuestionParams;
        if (item.IsReading) {
            // The item's key is itself the text to show here. The element gets an empty key and
            // goes into no table, so FindByKey does not return it.
            PlateElement letter = special(PlateElementKind::LetterWithReading, "", item.Key, column, row);
            letter.Color = PlateTextColor::Default;
            add(std::move(letter), true);
            return;
        }
        if (const SymbolCode* code = findSymbolCode(item.Key)) {
            std::string text;
            if (code->Text) {
                text = code->Text;
            } else if (auto value = params.find(item.Key); value != params.end()) {
                text = PlateLayout::UnitForDisplay(value->second);
            } else {
                // The symbol is still made, with an empty letter, so its key stays in the table.
                // DrawnExtent leaves such an element out.
                Log::Error("Key not found in QuestionsParams:" + item.Key);
            }
            PlateElement symbol = special(PlateElementKind::Symbol, item.Key, text + ",", column, row);
            symbol.Particle = PlateLayout::ParticleForText(symbol.Letter);
            symbol.Color = PlateTextColor::Default;
            ApplyFitOptionName(options.For(item.Key).FitOption, symbol.Fit);
            layout.Symbols[item.Key] = add(std::move(symbol), true);
            return;
        }
        auto value = params.find(item.Key);
        // A key without a value makes no element and is not logged. Later lookups treat it as
        // absent, as ApplyStartingVisibility does when it hides the unit of such a number.
        if (value == params.end()) return;
        // The letters may stand anywhere in the key, and "IN" is tested first, so a key containing
        // both is a number.
        if (item.Key.find("IN") != std::string::npos) {
            PlateElement number = special(PlateElementKind::Number, item.Key,
                                          PlateLayout::UnitForDisplay(value->second) + ",", column, row);
            number.Color = PlateTextColor::Default;
            ApplyFitOptionName(options.For(item.Key).FitOption, number.Fit);
            layout.InNumbers[item.Key] = add(std::move(number), true);
        } else if (item.Key.find("OUT") != std::string::npos) {
            const ResolvedFormatOption option = options.For(item.Key);
            // Compares the text, so "0" is skipped but "00" is not. A skipped blank gets no
            // element and does not count towards MaxBlankId.
            if (option.SkipWhenZero && value->second == "0") return;
            const std::optional<int> id = PlateLayout::BlankIdOf(item.Key);
            if (!id) {
                Log::Error("Blank key without a number in " + entry.FormatName + ": " + item.Key);
                return;
            }
            PlateElement blank = special(PlateElementKind::Blank, item.Key, value->second + ",", column, row);
            blank.BlankId = *id;
            blank.Particle = PlateParticle::Blank;
            blank.Color = PlateTextColor::Answered;
            ApplyFitOptionName(option.FitOption, blank.Fit);
            layout.QuestionBlanks[item.Key] = add(std::move(blank), true);
            // The last blank is the one with the highest number, not the one furthest along the
            // row: with OUT3 before OUT1 it stays OUT3. On equal numbers the first one met is
            // kept.
            if (*id > layout.MaxBlankId) {
                layout.MaxBlankId = *id;
                layout.LastQuestionBlankKey = item.Key;
            }
        }
    }

    // A letter view set up as the plate sets one up: the text split at its first comma, the centre
    // half a cell in from the given column and row.
    static PlateElement special(PlateElementKind kind, const std::string& key, const std::string& text,
                                float column, float row) {
        PlateElement element;
        element.Kind = kind;
        element.Key = key;
        const LetterAndReading split = YomiganaLayout::Split(text);
        element.Letter = split.Letter;
        element.Yomigana = split.Yomigana;
        element.XIndex = column + 0.5f;
        element.YIndex = row + 0.5f;
        return element;
    }

    // Returns an index rather than a pointer, because a growing vector may move its elements.
    // Indices stay valid as the builder appends and does not remove or reorder.
    int add(PlateElement element, bool isSpecial = false) {
        layout.Elements.push_back(std::move(element));
        const int index = static_cast<int>(layout.Elements.size()) - 1;
        if (isSpecial) layout.SpecialLetters.push_back(index);
        return index;
    }

    // Logs and changes nothing: the element stays in the layout, with a size of 0 × 0 from
    // CellSize.
    void checkInGrid(const PlateElement& element, int column, int row) const {
        if (layout.Grid.HasCell(column, row)) return;
        Log::Error("Element outside the plate grid in " + entry.FormatName + ": " +
                   (element.Key.empty() ? element.Letter : element.Key) + " at column " +
                   std::to_string(column) + ", row " + std::to_string(row));
    }

    const QuestionEntry& entry;
    PlateLayout& layout;
    FormatOptionTable options;
};

}  // namespace

// Searches the tables in the order listed, so a key in two of them gives the element from the
// earlier one. Plain letters and letters with readings are in no table, and -1 means not found.
int PlateLayout::FindByKey(const std::string& key) const {
    for (const auto* table : {&InNumbers, &Carries, &QuestionBlanks, &Symbols}) {
        auto found = table->find(key);
        if (found != table->end()) return found->second;
    }
    return -1;
}

int PlateLayout::FindBlankById(int blankId) const {
    auto found = QuestionBlanks.find("OUT" + std::to_string(blankId));
    return found == QuestionBlanks.end() ? -1 : found->second;
}

PlateLayout PlateLayout::Build(const QuestionEntry& entry, float plateWidth, float plateHeight,
                               Axis fitDirection) {
    std::vector<float> xs, ys;
    for (const Spacing& spacing : entry.X_Spacings) xs.push_back(spacing.s);
    for (const Spacing& spacing : entry.Y_Spacings) ys.push_back(spacing.s);

    PlateLayout layout;
    // The grid must be in place before the builder runs, as positions, sizes and line ends are all
    // read from it.
    layout.Grid = PlateGrid(std::move(xs), std::move(ys), plateWidth, plateHeight, fitDirection);
    Builder builder(entry, layout);
    builder.ParseRows();
    builder.MakeCarries();
    builder.PlacePlainLetters();
    builder.PositionSpecialLetters();
    builder.DrawInitialShapes();
    builder.ApplyStartingVisibility();
    return layout;
}

// The end points are grid coordinates and move with the plate's size, while the width is passed on
// unscaled.
std::optional<PlateLine> PlateLayout::DescribeShape(const ShapeFormat& shape, const PlateGrid& grid) {
    if (shape.Shape == "line") {
        return PlateLine{shape.Key, grid.GridPoint(shape.X1, shape.Y1), grid.GridPoint(shape.X2, shape.Y2),
                         shape.Width};
    }
    // An arc is a known shape and gives no line without a log entry; any other name is logged as
    // well.
    if (shape.Shape != "arc") Log::Error("Unknown shape format:" + shape.Shape);
    return std::nullopt;
}

bool PlateLayout::IsSymbolKey(const std::string& key) {
    return findSymbolCode(key) != nullptr;
}

// Goes by the shown text rather than the key, so a symbol that takes its text from the question
// also gets an effect when that text is exactly one of these signs.
PlateParticle PlateLayout::ParticleForText(const std::string& text) {
    if (text == "+") return PlateParticle::Plus;
    if (text == "-") return PlateParticle::Minus;
    if (text == "×") return PlateParticle::Multiply;
    if (text == "÷") return PlateParticle::Divide;
    if (text == "=") return PlateParticle::Equal;
    return PlateParticle::None;
}

}  // namespace hm
