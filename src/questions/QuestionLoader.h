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
    // An entry's parameter map is built, and its hints formatted, when it is first read (see
    // QuestionParams); until then it stays packed.
    std::vector<QuestionEntry> ActiveEntries;

    // Builds every entry's map while the list is built, as lists were made before entries waited
    // to be read: the reference that packed lists are checked against.
    bool UnpackWhileBuilding = false;

private:
    void fillEntries(const std::vector<CourseTypeEntry>& types);
    const QuestionTypeToFormatEntry* findType(const std::string& question_type) const;
    const QuestionEntry* getQuestionFormatEntry(const std::string& format_name) const;
    void loadQuestionTypeToFormatTable();
    void loadQuestionData();
    bool isSameParamInRecentEntries(const QuestionParams& params, int num_last_entries) const;
    static bool isParamEqual(const QuestionParams& old_params, const QuestionParams& new_params);
    static bool isPackedEqual(const PackedParams& old_params, const PackedParams& new_params);

    Random& random;
    int builtEntries = 0;
    std::shared_ptr<const QuestionFormat> allQuestionFormats;
    std::shared_ptr<const QuestionTypeToFormat> questionTypeToFormat;
    // The draw being tested against the recent entries. It trades storage with the entry it becomes,
    // so the storage of the last list's entries is refilled rather than freed and made again.
    QuestionParams candidate;
};

}  // namespace hm
