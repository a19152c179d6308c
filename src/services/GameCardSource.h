#pragma once
// The house cards worth showing the player now, from their progress: the course after the one
// they last picked, and a course whose monster is still in its egg (both in the grade they last
// opened). The worksheets card is the service's own and always follows.
#include <vector>

#include "services/AdService.h"

namespace hm {

class CourseListTable;

class GameCardSource final {
public:
    explicit GameCardSource(const CourseListTable& table) : table(table) {}
    std::vector<HouseCard> operator()() const;

private:
    const CourseListTable& table;
};

}  // namespace hm
