#pragma once
// One question on its own: the plate card, the plate, its keypad and the correct circle, with the
// answering steps of a play (judge, circle, reveal, next blank; shake and a hint on every second
// wrong answer) but no timer, streak messages or monster. The preview tool draws questions with it
// and the end-to-end tests answer through it; the layout fractions are the play screen's, so what
// it shows is what a child sees.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/Vec2.h"
#include "engine/Signal.h"
#include "engine/View.h"
#include "plate/AnswerJudge.h"
#include "questions/QuestionEntry.h"

namespace hm {

class AnswerInputGroup;
class AnswerInputPlate;
class CorrectCircle;
class QuestionPlate;
class ShapeView;

class QuestionDrill final : public View {
public:
    explicit QuestionDrill(Random& random, std::string name = "QuestionDrill");

    // Builds the plate and keypad for `entry` and lets them appear. Call once, after the drill has
    // its place on screen.
    void Start(const QuestionEntry& entry);

    QuestionPlate* Plate() const { return plate; }
    AnswerInputPlate* Keypad() const { return keypad; }
    AnswerInputGroup* Group() const;
    CorrectCircle& Circle() const { return *circle; }
    const QuestionEntry& Entry() const { return entry; }
    void ShowHint();

    // Each judged answer: the blank's key, what was typed and whether it was right.
    struct Judgement {
        std::string BlankKey;
        std::string Typed;
        bool Correct = false;
    };
    std::vector<Judgement> Judgements;
    // The last blank was answered correctly and its circle has been shown.
    Signal<> OnQuestionFinished;
    bool IsFinished() const { return finished; }
    int WrongAnswers() const { return wrongAnswers; }
    // The keypad is up and enabled and no answer is being judged: a child could type now.
    bool IsAwaitingAnswer() const { return awaitingAnswer && !finished; }
    // Canvas points of the keys that type `answer` on this question's keypad, in order (the centre
    // of each key as drawn); empty when some character has no key.
    std::vector<Vec2> KeyPointsFor(const std::string& answer) const;
    // Where the Enter key is drawn, if the keypad has one.
    std::optional<Vec2> EnterKeyPoint() const;

private:
    void onAnswerProvided(const std::string& answer);
    void onCircleShown();
    void onShakeCompleted();

    Random& random;
    QuestionEntry entry;
    ShapeView* card = nullptr;
    View* plateBase = nullptr;
    View* keypadBase = nullptr;
    QuestionPlate* plate = nullptr;
    AnswerInputPlate* keypad = nullptr;
    CorrectCircle* circle = nullptr;
    AnswerJudge judge;
    int wrongAnswers = 0;
    bool finished = false;
    bool awaitingAnswer = false;
};

}  // namespace hm
