#pragma once
// What a play adds to the per-type progress a grown-up reads: per question type, the questions
// solved, the right and wrong answers given, and the solve times of the latest questions.
#include <string>
#include <vector>

namespace hm {

struct TypeStats {
    std::string Type;
    int Answered = 0;  // questions solved
    int Right = 0;     // right answers, blank by blank
    int Wrong = 0;
    std::vector<int> RecentTenths;  // solve times in tenths of a second, oldest first
};

}  // namespace hm
