#pragma once
// Turns a course into the ordered list of questions one play walks through: draws a type of the
// course, asks the generator for its numbers, and pairs them with a copy of the type's layout.
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "progress/CourseParam.h"
#include "questions/QuestionEntry.h"

namespace hm {

class QuestionLoader final {
public:
    static constexpr int NUM_MAX_QUESTIONS = 500;

    explicit QuestionLoader(Random& random);

    // Builds a new list of NUM_MAX_QUESTIONS entries for param.CourseEntry (grade and category are
    // not read), replacing any earlier list; CurrentQuestionIndex becomes 0. Both tables are read
    // again first. A layout missing from the format table (after its "No entry found for :" line)
    // throws DataError and leaves the list empty: the course is refused rather than played with
    // questions that cannot be drawn. A course without types throws DataError too.
    void LoadSingleQuestionList(const CourseParam& param);

    // ActiveEntries[CurrentQuestionIndex]; throws std::logic_error when no list is loaded.
    const QuestionEntry& GetCurrentQuestion() const;
    bool IsCurrentQuestionTheLast() const;
    // One step forward; at the last entry the cursor stays, so the last question is asked again.
    void ProceedToNextQuestion();

    int CurrentQuestionIndex = 0;
    std::vector<QuestionEntry> ActiveEntries;

private:
    void fillEntries(const std::vector<CourseTypeEntry>& types);
    const QuestionTypeToFormatEntry* findType(const std::string& question_type) const;
    const QuestionEntry* getQuestionFormatEntry(const std::string& format_name) const;
    void loadQuestionTypeToFormatTable();
    void loadQuestionData();
    bool isSameParamInRecentEntries(const QuestionParams& params, int num_last_entries) const;
    static bool isParamEqual(const QuestionParams& old_params, const QuestionParams& new_params);

    Random& random;
    int builtEntries = 0;
    std::shared_ptr<const QuestionFormat> allQuestionFormats;
    std::shared_ptr<const QuestionTypeToFormat> questionTypeToFormat;
};

}  // namespace hm
