#pragma once
// A player for headless runs: watches the play panel's keypad and answers through the real input
// path, tapping the drawn keys with pointer events, right with a given probability and after a
// given thinking time. Used by `hatchmath-cli play` and the play tests.
#include <deque>
#include <string>

#include "core/Random.h"
#include "core/Vec2.h"

namespace hm {

class AnswerInputButton;
class Engine;
class QuestionPanel;

class PlayBot final {
public:
    PlayBot(Engine& engine, QuestionPanel& panel, Random& random, double accuracy, double answerDelay);
    // Call once per frame before the engine ticks.
    void Step(double dt);
    int AnswersGiven() const { return answersGiven; }
    int WrongAnswersGiven() const { return wrongGiven; }
    bool Enabled = true;

private:
    bool keypadReady() const;
    void planAnswer();
    AnswerInputButton* keyFor(const std::string& label) const;

    Engine& engine;
    QuestionPanel& panel;
    Random& random;
    double accuracy;
    double answerDelay;
    double waited = 0;
    std::deque<Vec2> taps;
    bool releasePending = false;
    Vec2 releaseAt;
    int answersGiven = 0;
    int wrongGiven = 0;
};

}  // namespace hm
