// The course selection screen and the course-cleared dialog for `hatchmath-cli render --screen`.
// Records are made up so one picture shows every look: the courses before the active one are
// cleared, the first of the grade mastered, the rest still eggs.
#include "ScreenRegistry.h"
#include "engine/Engine.h"
#include "monsters/MonsterManager.h"
#include "play/CourseClearedDialog.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "progress/courses/CourseSelectPanel.h"
#include "progress/courses/MemoryCourseSelectStore.h"
#include "shell/PanelManager.h"
#include "shell/menu/Shell.h"
#include "text/MenuStringManager.h"

namespace hm::cli {
namespace {

struct CourseScreen {
    MemoryPlayRecordStore records;
    MemoryCourseSelectStore store{records};
    CourseSelectPanel* panel = nullptr;
};

std::shared_ptr<CourseScreen> openCourses(ScreenContext& c) {
    auto screen = std::make_shared<CourseScreen>();
    const Grade grade = ParamTable::IntToGrade(c.Grade);
    const CourseListTable& table = CourseListTable::Shared();
    const std::vector<CourseEntry>* courses = table.GetCourseList(grade);
    const int active = c.Course > 0 ? c.Course - 1 : 0;
    screen->store.LastIndex[grade] = active;
    const MonsterManager& monsters = MonsterManager::Instance();
    if (courses) {
        for (const CourseEntry& e : *courses) {
            const CourseParam p{grade, e.Category, e};
            const MonsterTransformEntry* entry = monsters.FindEntry(e.Monster);
            if (!entry) continue;
            if (e.NormalCourseIndex == 0)
                screen->records.SetHightScore(p, entry->MaxThreshold);
            else if (e.NormalCourseIndex < active)
                screen->records.SetHightScore(p, (entry->HatchThreshold + entry->MaxThreshold) / 2);
        }
    }
    CourseSelectPanel& panel = c.shell.AddChild<CourseSelectPanel>(table, screen->store);
    PanelManager::Instance().CourseSelectPanel = &panel;
    c.engine.Tick(1.0f / 60.0f);  // the panel's start step builds the first grade; then open ours
    panel.OpenGrade(grade);
    screen->panel = &panel;
    return screen;
}

const ScreenRegistration coursesScreen("courses", [](ScreenContext& c) -> std::shared_ptr<void> {
    return openCourses(c);
});

const ScreenRegistration clearedScreen("cleared", [](ScreenContext& c) -> std::shared_ptr<void> {
    auto screen = openCourses(c);
    CourseClearedDialog& dialog = c.shell.AddChild<CourseClearedDialog>(*screen->panel);
    for (int i = 0; i < 30; ++i) c.engine.Tick(1.0f / 60.0f);
    const CourseParam* course = screen->panel->Model().ActiveCourse();
    dialog.Open(57, course ? screen->panel->Model().RecordOf(*course) + 1 : 1);
    return screen;
});

}  // namespace
}  // namespace hm::cli
