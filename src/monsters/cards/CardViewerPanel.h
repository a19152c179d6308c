#pragma once
// The monster collection: a heading per grade with hatched monsters and rows of cards under it, a
// jump button per grade, and a card that zooms out of its row into a detail card. The rules are
// CardViewerModel's; these views draw them and forward the taps.
#include <memory>
#include <vector>

#include "core/Vec2.h"
#include "engine/ScrollListDataSource.h"
#include "engine/Tween.h"
#include "monsters/cards/CardViewerModel.h"
#include "shell/Dialog.h"
#include "shell/Panel.h"
#include "shell/PushButton.h"
#include "shell/RoundedButton.h"

namespace hm {

class Label;
class ScrollList;
class ShapeView;
class SkeletonView;
class CardViewerPanel;

class GotoGradeButton final : public RoundedButton {
public:
    GotoGradeButton(Grade grade, const std::string& caption);
    Grade TargetGrade;
};

class CollectedCard final : public PushButton {
public:
    static constexpr float zoomInTime = 0.15f;
    static constexpr float zoomInScale = 2.0f;
    static constexpr const char* SORTING_LAYER_NAME = "DrawContents";
    static constexpr int MONSTER_SORTING_ORDER = 1;

    CollectedCard(CardViewerPanel& panel, int id);
    void Setup(const CourseParam* course, const CardLook& look, float cardHeight);
    void SlideOut();
    void SlideIn();
    void Update(float dt) override;

    int Id;
    CourseParam courseParam;
    bool IsFiller = true;
    SkeletonView* theMonster = nullptr;
    ShapeView* MonsterShadow = nullptr;
    ShapeView* MasteredMedal = nullptr;
    Label* LevelText = nullptr;
    Vec2 alignedPosition, alignedScale{1, 1};
    std::function<void()> OnCardShownHandler;

protected:
    void OnClicked() override;

private:
    CardViewerPanel& panel;
    Tween tween;
    bool moving = false;
    Vec2 fromPosition, toPosition, fromScale, toScale;
    std::function<void()> onMoveEnd;
};

class MonsterDetailCard final : public Dialog {
public:
    static constexpr const char* SORTING_LAYER_NAME = "Dialogs";
    static constexpr int MONSTER_SORTING_ORDER = 5;

    MonsterDetailCard();
    void Setup(const CourseParam& course, const CardLook& look);
    void OnDialogOpened() override;
    void OnDialogClosed() override;
    std::function<void()> OnAppearEnded;
    std::function<void()> OnDisappearEnded;

    CourseParam courseParam;
    SkeletonView* theMonster = nullptr;
    ShapeView* MonsterShadow = nullptr;
    ShapeView* MasteredMedal = nullptr;
    ShapeView* EggImage = nullptr;
    Label* MonsterNameText = nullptr;
    Label* MonsterLevelText = nullptr;
    Label* CourseTitleText = nullptr;
    Label* CourseSubtitleText = nullptr;
    Label* HighScoreNumberText = nullptr;
    RoundedButton* CloseButton = nullptr;
    // Runs the base close step; the panel calls it once the card is back in its row.
    void FinishClosing() { Dialog::OnDialogClosed(); }
};

class CardViewerPanel final : public Panel, public ScrollListDataSource {
public:
    static constexpr int CARDS_PER_ROW = 3;

    CardViewerPanel(const CourseListTable& table, CardRecordStore& store);
    ~CardViewerPanel() override;

    void reLoadCards();
    void OnCardPressed(CollectedCard& card);
    void SetupMonsterDetailCard(const CourseParam& course);
    void HideKanjiDetailCard();
    void JumpTo(Grade grade);

    int GetNumberOfCells(ScrollList& list) override;
    float GetCellSize(ScrollList& list, int dataIndex) override;
    View& GetCellView(ScrollList& list, int dataIndex) override;

    CardViewerModel& Model() { return model; }
    ScrollList& List() { return *list; }
    MonsterDetailCard& Detail() { return *MonsterDetailCardView; }
    View& Shade();
    // Shown while the collection has no card to show.
    const Label& EmptyPrompt() const { return *emptyPrompt; }
    const std::vector<GotoGradeButton*>& GotoGradeButtons() const { return gotoGradeButtons; }
    // The cards the list currently shows, fillers included.
    std::vector<CollectedCard*> ShownCards() const;

protected:
    void init() override;
    void onPanelShowing() override;
    void onPanelShown() override;

private:
    bool is1to3() const;
    void refreshJumpButtons();
    void showReloadedCards();

    CardViewerModel model;
    Label* title = nullptr;
    Label* emptyPrompt = nullptr;
    ScrollList* list = nullptr;
    ShapeView* ZoomInShade = nullptr;
    MonsterDetailCard* MonsterDetailCardView = nullptr;
    CollectedCard* currentCollectedCard = nullptr;
    std::vector<GotoGradeButton*> gotoGradeButtons;
    int nextCardId = 0;
    bool created = false;
};

}  // namespace hm
