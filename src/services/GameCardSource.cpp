/*
 * Picks up to two house cards from the player's progress in the grade last played: the next
 * course, then the first course whose monster has not hatched. Titles come from the menu strings
 * in the current language.
 */
#include "services/GameCardSource.h"

#include "monsters/MonsterManager.h"
#include "progress/CourseListTable.h"
#include "progress/SettingManager.h"
#include "text/MenuStringManager.h"
#include "text/MonsterNameManager.h"

namespace hm {

std::string GameCardSource::CourseLine(const std::string& titleKey, const std::string& subtitleKey) {
    MenuStringManager& strings = MenuStringManager::Instance();
    const std::string subtitle = strings.GetString(subtitleKey);
    // Without a subtitle the title stands alone, with no empty brackets.
    if (subtitle.empty()) return strings.GetString(titleKey);
    // Japanese takes full-width brackets set tight; a half-width one after a space would turn Latin.
    if (strings.GetMenuLanguage() == Language::Jp)
        return strings.GetString(titleKey) + "\uFF08" + subtitle + "\uFF09";
    return strings.GetString(titleKey) + " (" + subtitle + ")";
}

std::vector<HouseCard> GameCardSource::operator()() const {
    std::vector<HouseCard> cards;
    SettingManager& store = SettingManager::Instance();
    const Grade grade = store.GetLastPlayedGrade();
    const std::vector<CourseEntry>* list = table.GetCourseList(grade);
    // A grade without courses gives no cards.
    if (!list || list->empty()) return cards;
    const int last = store.GetLastPlayedCourseIndexInGrade(grade);
    // An index of -1 would wrap round to 0, the first course. After the last course, index 9 of
    // 10, next is 10 and the card is left out.
    const size_t next = static_cast<size_t>(last) + 1;
    if (next < list->size()) {
        const CourseEntry& entry = (*list)[next];
        HouseCard card;
        card.CardKind = HouseCard::Kind::NextCourse;
        card.HeadlineKey = "HOUSE_AD_NEXT_COURSE";
        card.Detail = CourseLine(entry.CourseTitleKey, entry.CourseSubTitleKey);
        cards.push_back(card);
    }
    for (const CourseEntry& entry : *list) {
        CourseParam course;
        course.Grade = grade;
        course.Category = entry.Category;
        course.CourseEntry = entry;
        // The high score decides whether the monster has hatched; the loop stops at the first one
        // that has not, so list order sets the choice.
        if (MonsterManager::Instance().IsMonsterHatched(course, store.GetHighScore(course))) continue;
        HouseCard card;
        card.CardKind = HouseCard::Kind::MonsterToHatch;
        card.HeadlineKey = "HOUSE_AD_MONSTER";
        card.Detail = CourseLine(entry.CourseTitleKey, entry.CourseSubTitleKey);
        card.MonsterKey = entry.Monster;
        cards.push_back(card);
        break;
    }
    return cards;
}

}  // namespace hm
