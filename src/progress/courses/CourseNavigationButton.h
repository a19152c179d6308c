#pragma once
// One numbered course in the course list: the egg, or the course's monster in the form its record
// reaches, the cleared mark, the mastered medal and the focus ring. Its look comes from the course
// selection model; the button only draws it.
#include <functional>
#include <memory>

#include "progress/courses/CourseSelectModel.h"
#include "shell/PushButton.h"

namespace hm {

class Label;
class SkeletonView;

class CourseNavigationButton final : public PushButton {
public:
    static constexpr const char* SORTING_LAYER_NAME = "CourseSelectPanel";
    static constexpr const char* SORTING_LAYER_NAME_WHEN_HIDDEN = "MainPanel";
    static constexpr int MONSTER_SORTING_ORDER = 1;
    static constexpr int MONSTER_SORTING_ORDER_WHEN_HIDDEN = 0;
    static constexpr int NOT_CLEARED_BTN_SORTING_ORDER = 2;
    static constexpr int MEDAL_SORTING_ORDER = 3;
    static constexpr float BUTTON_SIZE = 240;

    CourseNavigationButton();
    void SetUp(const CourseButtonParam& param, const CourseButtonLook& look);
    // The panel draws the figures behind the main menu while it is hidden.
    void SetMonsterSorting(bool panelShown);

    int CourseIndex = 0;
    bool IsHidden = true;
    CourseButtonParam Param;
    CourseButtonLook Look;
    std::function<void(int)> OnCoursePressed;

    View* FocusedImage = nullptr;
    View* NotClearedImage = nullptr;
    View* ClearedImage = nullptr;
    View* Medal = nullptr;
    Label* NumberText = nullptr;
    View* ShadowImage = nullptr;
    View* EggImage = nullptr;
    SkeletonView* Figure() const { return figure; }

protected:
    void OnClicked() override;

private:
    SkeletonView* figure = nullptr;
    bool panelShown = true;
};

}  // namespace hm
