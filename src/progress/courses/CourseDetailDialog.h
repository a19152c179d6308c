#pragma once
// The detail card of the active course: its number of the grade's count, title, subtitle, how
// often it was played, the mastered banner, the previous and next arrows and the start control.
#include "engine/View.h"
#include "progress/courses/CourseSelectModel.h"

namespace hm {

class Label;
class RoundedButton;

class CourseDetailDialog final : public View {
public:
    CourseDetailDialog();
    void SetUp(const CourseParam& course, const CourseDetailText& text);
    // "12 times" under the title: the course record read as a count of plays.
    void SetCourseTitlePostfix(int count);
    // The card of a grade without courses.
    void ShowEmpty(int total);

    Label* CourseNoText = nullptr;
    Label* TotalCourseNoText = nullptr;
    Label* CourseCountText = nullptr;
    Label* TitleText = nullptr;
    Label* SubTitleText = nullptr;
    View* CompletedBanner = nullptr;
    RoundedButton* PrevCourseButton = nullptr;
    RoundedButton* NextCourseButton = nullptr;
    RoundedButton* StartButton = nullptr;
    CourseParam Shown;
};

}  // namespace hm
