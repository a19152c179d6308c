#pragma once
// The grown-ups' page, over the settings screen: the courses cleared and mastered per grade, the
// weakest question types with the course that trains each, and the minutes played per day over
// two weeks as a bar chart. It shows a ParentReport; the figures are the report's.
#include <vector>

#include "services/ParentReport.h"
#include "shell/Dialog.h"

namespace hm {

class Label;
class RoundedButton;
class ShapeView;

class ParentPage final : public Dialog {
public:
    static constexpr size_t MAX_TYPE_ROWS = 5;

    ParentPage();
    void Show(ParentReport report);
    const ParentReport& Report() const { return report; }
    RoundedButton* CloseButton = nullptr;

private:
    void clearRows();
    ParentReport report;
    View* content = nullptr;
    Label* title = nullptr;
    std::vector<View*> rows;
};

}  // namespace hm
