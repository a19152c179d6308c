#pragma once
// The rules of the card collection, without drawing: which grades and courses get a heading and a
// card, what a card and the detail card show for a course record, when the collection is rebuilt,
// and which taps count while a card flies in or out. CardViewerPanel only mirrors this model.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "progress/CourseListTable.h"
#include "progress/CourseParam.h"

namespace hm {

class MonsterManager;

// What the viewer reads of the player's progress (the settings store implements it).
class CardRecordStore {
public:
    virtual ~CardRecordStore() = default;
    virtual int GetHighScore(const CourseParam& course) = 0;
    virtual bool IsCardRecordRelatedDataUpdated() = 0;
    virtual void ClearCardRecordRelatedDataUpdated() = 0;
};

struct HeaderScrollerData {
    Grade grade = Grade::First;
};

// One row of cards: at most as many courses as a row has card slots.
struct RowScrollerData {
    std::vector<CourseParam> CourseParams;
};

using CardScrollerData = std::variant<HeaderScrollerData, RowScrollerData>;

// What one card, or the detail card, shows for its course.
struct CardLook {
    bool Egg = true;      // not hatched yet: no figure, only the titles on the detail card
    bool Figure = false;  // the monster at the level its record reaches
    bool Medal = false;   // level 99
    int Level = 0;
    int HighScore = 0;
    std::string MonsterKey;
};

class CardViewerModel final {
public:
    static constexpr int GRADE_COUNT = 6;
    static constexpr float HEADER_HEIGHT = 120;
    static constexpr float CARD_ASPECT = 1.3498964f;

    CardViewerModel(const CourseListTable& table, CardRecordStore& store, const MonsterManager& monsters,
                    int cardsPerRow);

    // Rebuilds every cell from the records. Grades past the third are left out in the
    // grades-one-to-three mode.
    void reLoadCards(bool is1to3GradeMode);
    // The panel is about to show: rebuilds when a play, a player change or a reset touched the
    // records since the last build, and clears that mark.
    bool OnPanelShowing(bool is1to3GradeMode);

    CardLook LookOf(const CourseParam& course) const;
    bool IsHatched(const CourseParam& course) const;

    // [SECTION] The list's cells
    int GetNumberOfCells() const { return static_cast<int>(scrollerData.size()); }
    // `width` is the panel's width; a row is as tall as its cards.
    float GetCellViewSize(int dataIndex, float width) const;
    float getCardHeight(float width) const;
    const std::vector<CardScrollerData>& ScrollerData() const { return scrollerData; }
    int CardsPerRow() const { return cardsPerRow; }
    float CardSpacing = 24;
    float RowMarginLeft = 40;
    float RowMarginRight = 40;

    // [SECTION] Grades
    // The heading's cell index, or -1 when the grade has no card.
    int HeadingIndexOf(Grade grade) const;
    bool IsJumpEnabled(Grade grade) const { return HeadingIndexOf(grade) >= 0; }
    int NumCardsInGrade(Grade grade) const;
    // "1" … "6" → the cards of each grade, for the collection event.
    std::map<std::string, std::string> CollectedCardsParameters() const;

    // [SECTION] Zooming and the detail card
    // A card's tap: true when it starts a zoom (nothing else is flying and the card is idle).
    bool OnCardPressed(int cardId);
    void OnDetailAppeared() { IsBusy = false; }
    // The detail card's close: true when it starts closing.
    bool RequestCloseDetail();
    // The card is back in its row.
    void OnCardShown();
    int CurrentCard() const { return currentCard; }
    bool IsCardBusy(int cardId) const { return cardId == busyCard; }
    // True until the panel has been shown once.
    bool IsBusy = true;

private:
    void loadGradeCards(Grade grade, const std::vector<CourseEntry>& courses);

    const CourseListTable& table;
    CardRecordStore& store;
    const MonsterManager& monsters;
    int cardsPerRow;
    std::vector<CardScrollerData> scrollerData;
    std::map<Grade, int> gradeCaptionIndexTable;
    std::array<int, GRADE_COUNT> numCardsInGrade{};
    int currentCard = -1;
    int busyCard = -1;
};

}  // namespace hm
