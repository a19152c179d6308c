#pragma once
// A raised button of the grade menu that opens one grade's course list.
#include <functional>

#include "progress/Grade.h"
#include "shell/RoundedButton.h"

namespace hm {

class TextTranslator;

class GradeSelectButton final : public RoundedButton {
public:
    explicit GradeSelectButton(Grade grade);
    Grade SelectedGrade;
    // The caption becomes the grade's menu string (its store-key text is the menu key).
    void UpdateCaption();
    void SetGrade(Grade grade);
    // Installed by the menu: show the course selection of the grade.
    std::function<void(Grade)> OpenGrade;

protected:
    void OnClicked() override;

private:
    TextTranslator* translator = nullptr;
};

}  // namespace hm
