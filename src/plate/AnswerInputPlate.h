#pragma once
// The frame below the question plate that holds the keypad of one question: it picks the keypad
// template named by the question's AnswerInputType and builds it.
#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/Signal.h"
#include "engine/View.h"
#include "plate/AnswerKeypad.h"
#include "questions/QuestionEntry.h"

namespace hm {

class AnswerInputGroup;

class AnswerInputPlate final : public View {
public:
    // The keypads the question formats use: single digits, typed numbers with a point key and
    // Enter, four shuffled answer choices, and the two comparison signs in a fixed order.
    static std::vector<AnswerKeypadTemplate> DefaultTemplates();

    explicit AnswerInputPlate(Random& random, std::string name = "AnswerInputPlate");

    // Builds the keypad from the first template whose input type equals the entry's exactly; a
    // question whose type has no template gets no keypad (logged).
    void Setup(const QuestionEntry& question_entry, const std::string& first_blank_key);
    void Appear();
    void Disappear();

    Signal<> OnAppearedHandler;
    Signal<> OnDisappearedHandler;
    std::vector<AnswerKeypadTemplate> Templates = DefaultTemplates();
    AnswerInputGroup* Group() const { return group; }

    float MaxFrameRelativeWidth = 0.85f;
    float MaxFrameRelativeHeight = 0.88f;

private:
    Random& random;
    AnswerInputGroup* group = nullptr;
};

}  // namespace hm
