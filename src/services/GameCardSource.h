#pragma once
// The house cards worth showing the player now, from their progress: the course after the one
// they last picked, and a course whose monster is still in its egg (both in the grade they last
// opened). The worksheets card is the service's own and always follows.
#include <string>
#include <vector>

#include "services/AdService.h"

namespace hm {

class CourseListTable;

class GameCardSource final {
public:
    explicit GameCardSource(const CourseListTable& table) : table(table) {}
    std::vector<HouseCard> operator()() const;
    // A course in one line, its examples after its title in brackets: "Adding within 5 (1 + 3, 2 + 2)",
    // "5までの たしざん（1+3、2+2）".
    // Run together, a title ending in a figure and the examples read as one number ("within 5 4 − 1").
    static std::string CourseLine(const std::string& titleKey, const std::string& subtitleKey);

private:
    const CourseListTable& table;
};

}  // namespace hm
