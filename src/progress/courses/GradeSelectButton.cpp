#include "progress/courses/GradeSelectButton.h"

#include "art/Palette.h"
#include "engine/text/Label.h"
#include "progress/ParamTable.h"
#include "text/MenuStringManager.h"

namespace hm {

GradeSelectButton::GradeSelectButton(Grade grade)
    : RoundedButton("GradeSelectButton", "", palette::KEY_FACE, true), SelectedGrade(grade) {
    Is3dButton = true;
    UpdateCaption();
}

void GradeSelectButton::UpdateCaption() {
    if (Caption)
        Caption->Text = MenuStringManager::Instance().GetString(ParamTable::GradeToKey(SelectedGrade));
}

void GradeSelectButton::SetGrade(Grade grade) {
    SelectedGrade = grade;
    UpdateCaption();
}

void GradeSelectButton::OnClicked() {
    RoundedButton::OnClicked();
    if (OpenGrade) OpenGrade(SelectedGrade);
}

}  // namespace hm
