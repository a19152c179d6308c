// The card collection for `hatchmath-cli render --screen cards --grade G`, scrolled to grade G.
// Records are made up so one picture shows every look: in each grade every other course is hatched
// at a level that grows along the list, and the first course is mastered. `cards-empty` is the
// collection of a player without any record.
#include "ScreenRegistry.h"
#include "engine/Engine.h"
#include "engine/ScrollList.h"
#include "monsters/MonsterManager.h"
#include "monsters/cards/CardRecordStores.h"
#include "monsters/cards/CardViewerPanel.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "shell/PanelManager.h"
#include "shell/menu/Shell.h"

namespace hm::cli {
namespace {

struct CardScreen {
    MemoryPlayRecordStore records;
    MemoryCardRecordStore store{records};
};

void makeUpRecords(MemoryPlayRecordStore& records) {
    const CourseListTable& table = CourseListTable::Shared();
    const MonsterManager& monsters = MonsterManager::Instance();
    for (int g = 1; g <= CardViewerModel::GRADE_COUNT; ++g) {
        const Grade grade = ParamTable::IntToGrade(g);
        const std::vector<CourseEntry>* courses = table.GetCourseList(grade);
        if (!courses) continue;
        const int n = static_cast<int>(courses->size());
        for (const CourseEntry& e : *courses) {
            const MonsterTransformEntry* entry = monsters.FindEntry(e.Monster);
            if (!entry || e.NormalCourseIndex % 2 == 1) continue;
            const int span = entry->MaxThreshold - entry->HatchThreshold;
            const int score = e.NormalCourseIndex == 0
                                  ? entry->MaxThreshold
                                  : entry->HatchThreshold + span * e.NormalCourseIndex / std::max(1, n);
            records.SetHightScore(CourseParam{grade, e.Category, e}, score);
        }
    }
}

std::shared_ptr<void> openCards(ScreenContext& c, bool withRecords) {
    auto screen = std::make_shared<CardScreen>();
    if (withRecords) makeUpRecords(screen->records);
    const CourseListTable& table = CourseListTable::Shared();
    CardViewerPanel& panel = c.shell.AddChild<CardViewerPanel>(table, screen->store);
    PanelManager::Instance().CardViewerPanel = &panel;
    c.engine.Tick(1.0f / 60.0f);  // the panel's start step builds the collection
    panel.Appear();
    for (int i = 0; i < 40; ++i) c.engine.Tick(1.0f / 60.0f);
    const int heading = panel.Model().HeadingIndexOf(ParamTable::IntToGrade(std::min(c.Grade, 6)));
    if (heading >= 0) panel.List().ScrollToCell(heading, 0.01f);
    return screen;
}

const ScreenRegistration cardsScreen("cards", [](ScreenContext& c) { return openCards(c, true); });
const ScreenRegistration emptyCardsScreen("cards-empty",
                                          [](ScreenContext& c) { return openCards(c, false); });

}  // namespace
}  // namespace hm::cli
