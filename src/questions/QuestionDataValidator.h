#pragma once
// Checks the two question tables against each other, against the generator and against the menu
// strings, so that a broken layout is found by a tool instead of by a child in the middle of a play.
// `hatchmath-cli validate-data` prints what this finds; tests run it on the shipped data and on
// broken fixtures.
#include <string>
#include <vector>

#include "core/Random.h"
#include "questions/QuestionEntry.h"

namespace hm {

class QuestionDataValidator final {
public:
    static constexpr int DEFAULT_QUESTIONS_PER_TYPE = 300;

    explicit QuestionDataValidator(Random& random, int questions_per_type = DEFAULT_QUESTIONS_PER_TYPE);

    // Reads both tables and the menu strings from the data folder. One line per problem, sorted;
    // empty when the data is sound. A table that cannot be read at all is one problem line.
    std::vector<std::string> Validate();
    std::vector<std::string> Validate(const QuestionTypeToFormat& types, const QuestionFormat& formats);

private:
    struct Problems;
    void checkTypeTable(const QuestionTypeToFormat& types, const QuestionFormat& formats,
                        Problems& out) const;
    void checkLayout(const QuestionEntry& layout, Problems& out) const;
    void checkGeneratedQuestions(const QuestionTypeToFormat& types, const QuestionFormat& formats,
                                 Problems& out);
    void checkHintTexts(Problems& out) const;

    Random& random;
    int questionsPerType;
};

}  // namespace hm
