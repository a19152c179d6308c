/*
 * Applies the three-grade mode to buttons that other code has stored in the shared instance, so
 * Start affects only pointers set before it is called and skips null ones.
 */
#include "progress/courses/Grade1to3Swicher.h"

#include "engine/View.h"
#include "progress/courses/GradeSelectButton.h"

namespace hm {

Grade1to3Swicher& Grade1to3Swicher::Instance() {
    static Grade1to3Swicher instance;
    return instance;
}

Grade1to3Swicher::Grade1to3Swicher() = default;

void Grade1to3Swicher::Start() {
    if (!Is1to3GradeMode) return;
    const Grade shownGrades[] = {Grade::First, Grade::Second, Grade::Third};
    // Slots 0, 2 and 4 take the grades, so i = 2 puts Grade::Third on slot 4.
    for (int i = 0; i < 3; ++i)
        if (GradeSelectButton* b = GradeSelectButtons[static_cast<size_t>(2 * i)])
            b->SetGrade(shownGrades[i]);
    for (int i = 1; i < 6; i += 2)
        if (GradeSelectButton* b = GradeSelectButtons[static_cast<size_t>(i)]) b->SetActive(false);
    for (View* jump : {JumpToGrade4Button, JumpToGrade5Button, JumpToGrade6Button})
        if (jump) jump->SetActive(false);
}

}  // namespace hm
