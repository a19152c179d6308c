#include "progress/courses/GradeSelectButton.h"

#include "art/Palette.h"
#include "engine/text/Label.h"
#include "progress/ParamTable.h"
#include "text/TextTranslator.h"

namespace hm {

GradeSelectButton::GradeSelectButton(Grade grade)
    : RoundedButton("GradeSelectButton", "", palette::KEY_FACE, true), SelectedGrade(grade) {
    Is3dButton = true;
    // A translator, not a one-off text, so a language chosen in the settings reaches the menu under them.
    if (Caption) translator = &TextTranslator::Attach(*Caption);
    UpdateCaption();
}

void GradeSelectButton::UpdateCaption() {
    if (translator) translator->SetKey(ParamTable::GradeToKey(SelectedGrade));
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
