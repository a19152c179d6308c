/*
 * Builds the keypad of one question and slides it in and out of view. Setup looks the template up
 * by input type, creates the group from it and gives it the first blank's key and the question's
 * parameters. Appear and Disappear only start animations; their ends come back through the
 * animator and are passed on as the two handler signals.
 */
#include "plate/AnswerInputPlate.h"

#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "plate/AnswerInputGroup.h"

namespace hm {

std::vector<AnswerKeypadTemplate> AnswerInputPlate::DefaultTemplates() {
    AnswerKeypadTemplate single{"TEN_KEY", 10, 2};
    AnswerKeypadTemplate multi{"TEN_KEY_MULTI_DIGIT", 10, 1, true, true, true};
    // The generator puts the right answer first among the choices, so four choices are shuffled.
    AnswerKeypadTemplate choices{"FOUR_CHOICES", 4};
    choices.DoAnswerShuffle = true;
    AnswerKeypadTemplate comparison{"TWO_CHOICES_COMPARISON", 2};
    return {single, multi, choices, comparison};
}

AnswerInputPlate::AnswerInputPlate(Random& r, std::string name) : View(std::move(name)), random(r) {
    Animator& animator = GetAnimator();
    animator.AddState(Clips::Slide("Appear", {0, 400}, {0, 0}, 0.3f, Ease::OutCubic, 0, 1));
    animator.AddState(Clips::Slide("Disappear", {0, 0}, {0, 400}, 0.25f, Ease::InQuad, 1, 0));
    // Listeners are told when a slide has finished, not when it starts, so Appear returns before
    // OnAppearedHandler fires.
    animator.OnStateEnded.Connect(*this, [this](const std::string& state) {
        if (state == "Appear") OnAppearedHandler.Emit();
        if (state == "Disappear") OnDisappearedHandler.Emit();
    });
}

void AnswerInputPlate::Setup(const QuestionEntry& question_entry, const std::string& first_blank_key) {
    const AnswerKeypadTemplate* keypadTemplate =
        AnswerKeypad::FindTemplate(Templates, question_entry.AnswerInputType);
    if (!keypadTemplate) {
        Log::Error("No keypad template for answer input type:" + question_entry.AnswerInputType);
        return;
    }
    group = &AddChild<AnswerInputGroup>(*keypadTemplate, random);
    group->Stretch();
    // The blank's key goes in before Setup because a multi-digit keypad sets its first key states
    // from that blank's length; without a key the length is 0 and its number keys would start
    // disabled.
    group->SetCurrentOut(first_blank_key);
    group->Setup(question_entry.QuestionParams);
}

void AnswerInputPlate::Appear() {
    GetAnimator().Play("Appear", true);
}

void AnswerInputPlate::Disappear() {
    GetAnimator().Play("Disappear", true);
}

}  // namespace hm
