#pragma once
// A player for headless runs: watches the play panel's keypad and answers through the real input
// path, tapping the drawn keys with pointer events, right with a given probability and after a
// given thinking time. Used by `hatchmath-cli play` and the play tests. Each key is looked up at the
// moment of its tap, since a pad enables some keys only after others (the point after a digit).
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
    // Answers whose every key was tapped.
    int AnswersGiven() const { return answersGiven; }
    int WrongAnswersGiven() const { return wrongGiven; }
    // Answers given up because a key never became usable; a sound play has none.
    int AnswersAbandoned() const { return abandoned; }
    bool Enabled = true;
    // How long a planned key may stay disabled before the bot gives the answer up.
    static constexpr double MAX_KEY_WAIT = 2.0;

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
    bool tapNext(double dt);

    static constexpr const char* ENTER = "\n";
    std::deque<std::string> presses;  // key labels still to tap; ENTER for the enter key
    bool plannedWrong = false;
    double keyWait = 0;
    bool releasePending = false;
    Vec2 releaseAt;
    int answersGiven = 0;
    int wrongGiven = 0;
    int abandoned = 0;
};

}  // namespace hm
