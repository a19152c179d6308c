/*
 * Turns the course table and the stored high scores into one flat list of cells, a heading per
 * grade followed by rows of hatched courses, and decides which taps may zoom a card. reLoadCards
 * refills the cells, the heading indexes and the per-grade counts together, and the size, jump and
 * count queries read what it left. LookOf and IsHatched ask the store afresh on each call. The
 * table, the store and the monster manager are held by reference and must outlive the model.
 */
#include "monsters/cards/CardViewerModel.h"

#include <algorithm>

#include "monsters/MonsterManager.h"
#include "progress/ParamTable.h"

namespace hm {

// With zero slots a row would never count as full and getCardHeight would divide by zero, hence
// the floor of one.
CardViewerModel::CardViewerModel(const CourseListTable& t, CardRecordStore& s, const MonsterManager& m, int k)
    : table(t), store(s), monsters(m), cardsPerRow(std::max(1, k)) {}

bool CardViewerModel::IsHatched(const CourseParam& course) const {
    return monsters.IsMonsterHatched(course, store.GetHighScore(course));
}

CardLook CardViewerModel::LookOf(const CourseParam& course) const {
    CardLook look;
    // Read once, so that egg, level and medal agree. An unhatched course gets level 0, which can't
    // equal MAX_LEVEL and so rules out the medal.
    look.HighScore = store.GetHighScore(course);
    look.MonsterKey = course.CourseEntry.Monster;
    const bool hatched = monsters.IsMonsterHatched(course, look.HighScore);
    look.Egg = !hatched;
    look.Figure = hatched;
    look.Level = hatched ? monsters.GetMonsterLevel(course, look.HighScore) : 0;
    look.Medal = look.Level == MonsterManager::MAX_LEVEL;
    return look;
}

void CardViewerModel::reLoadCards(bool is1to3GradeMode) {
    scrollerData.clear();
    gradeCaptionIndexTable.clear();
    numCardsInGrade.fill(0);
    for (int number = 1; number <= GRADE_COUNT; ++number) {
        if (number > 3 && is1to3GradeMode) break;
        const Grade grade = ParamTable::IntToGrade(number);
        const std::vector<CourseEntry>* courses = table.GetCourseList(grade);
        if (!courses) continue;
        const bool anyHatched = std::any_of(courses->begin(), courses->end(), [&](const CourseEntry& e) {
            return IsHatched(CourseParam{grade, e.Category, e});
        });
        if (!anyHatched) continue;
        // Taken before the heading is pushed, so it is the heading's own cell: with three slots
        // per row, five hatched courses in the first grade fill cells 0 to 2 and the next heading
        // is cell 3.
        gradeCaptionIndexTable[grade] = static_cast<int>(scrollerData.size());
        scrollerData.emplace_back(HeaderScrollerData{grade});
        loadGradeCards(grade, *courses);
    }
}

void CardViewerModel::loadGradeCards(Grade grade, const std::vector<CourseEntry>& courses) {
    RowScrollerData row;
    int count = 0;
    for (const CourseEntry& e : courses) {
        CourseParam course{grade, e.Category, e};
        if (!IsHatched(course)) continue;
        row.CourseParams.push_back(std::move(course));
        ++count;
        if (static_cast<int>(row.CourseParams.size()) == cardsPerRow) {
            scrollerData.emplace_back(std::move(row));
            row = {};
        }
    }
    // The open row closes at the grade's last course; unhatched courses leave no gap.
    if (!row.CourseParams.empty()) scrollerData.emplace_back(std::move(row));
    numCardsInGrade[static_cast<size_t>(ParamTable::GradeToInt(grade) - 1)] = count;
}

// True only after a rebuild, which tells the caller to refresh its views. The mark is cleared here
// and not in reLoadCards.
bool CardViewerModel::OnPanelShowing(bool is1to3GradeMode) {
    if (!store.IsCardRecordRelatedDataUpdated()) return false;
    reLoadCards(is1to3GradeMode);
    store.ClearCardRecordRelatedDataUpdated();
    return true;
}

float CardViewerModel::getCardHeight(float width) const {
    const float k = static_cast<float>(cardsPerRow);
    // A width of 1080 with three slots gives (1080 - 48 - 80) / 3, about 317 wide and 428 tall.
    return (width - CardSpacing * (k - 1) - RowMarginLeft - RowMarginRight) / k * CARD_ASPECT;
}

float CardViewerModel::GetCellViewSize(int dataIndex, float width) const {
    if (dataIndex < 0 || dataIndex >= GetNumberOfCells()) return 0;
    const CardScrollerData& d = scrollerData[static_cast<size_t>(dataIndex)];
    return std::holds_alternative<HeaderScrollerData>(d) ? HEADER_HEIGHT : getCardHeight(width);
}

int CardViewerModel::HeadingIndexOf(Grade grade) const {
    auto it = gradeCaptionIndexTable.find(grade);
    return it == gradeCaptionIndexTable.end() ? -1 : it->second;
}

int CardViewerModel::NumCardsInGrade(Grade grade) const {
    const int i = ParamTable::GradeToInt(grade) - 1;
    return i >= 0 && i < GRADE_COUNT ? numCardsInGrade[static_cast<size_t>(i)] : 0;
}

std::map<std::string, std::string> CardViewerModel::CollectedCardsParameters() const {
    std::map<std::string, std::string> out;
    for (int i = 0; i < GRADE_COUNT; ++i)
        out[std::to_string(i + 1)] = std::to_string(numCardsInGrade[static_cast<size_t>(i)]);
    return out;
}

bool CardViewerModel::OnCardPressed(int cardId) {
    if (IsBusy) return false;
    IsBusy = true;
    // A card still flying back keeps the panel busy until it lands.
    if (busyCard == cardId) return false;
    busyCard = cardId;
    currentCard = cardId;
    return true;
}

bool CardViewerModel::RequestCloseDetail() {
    if (IsBusy) return false;
    IsBusy = true;
    return true;
}

// Ends the round trip: IsBusy already drops while the detail card is open, but busyCard stays set
// until this call.
void CardViewerModel::OnCardShown() {
    busyCard = -1;
    IsBusy = false;
}

}  // namespace hm
