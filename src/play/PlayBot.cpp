/*
 * Plays by itself through a small state machine that Step advances by at most one action per call:
 * release the last tap, tap the next planned key, or wait and plan an answer. planAnswer fills the
 * presses queue and tapNext drains it, so planning and the first tap fall in different calls.
 * Thinking time runs only while the keypad is ready and starts again from zero when it is not.
 */
#include "play/PlayBot.h"

#include "engine/Engine.h"
#include "plate/AnswerInputButton.h"
#include "plate/AnswerInputGroup.h"
#include "plate/AnswerInputPlate.h"
#include "plate/QuestionPlate.h"
#include "play/QuestionPanel.h"

namespace hm {
namespace {

bool usable(const AnswerInputButton* b) {
    return b && b->IsActiveInHierarchy() && b->IsInteractable() && b->IsShown();
}

}  // namespace

PlayBot::PlayBot(Engine& e, QuestionPanel& p, Random& r, double acc, double delay)
    : engine(e), panel(p), random(r), accuracy(acc), answerDelay(delay) {}

AnswerInputButton* PlayBot::keyFor(const std::string& label) const {
    AnswerInputGroup* group =
        panel.CurrentAnswerInputPlate() ? panel.CurrentAnswerInputPlate()->Group() : nullptr;
    if (!group) return nullptr;
    if (label == ENTER) return usable(group->EnterButton) ? group->EnterButton : nullptr;
    // Without a usable point button the search goes on, so a number button labelled with a point
    // can still match.
    if (label == "." && usable(group->DotInputButton)) return group->DotInputButton;
    for (AnswerInputButton* b : group->NumberInputButtons)
        if (usable(b) && b->AnswerLabel() == label) return b;
    return nullptr;
}

bool PlayBot::keypadReady() const {
    if (panel.hasPlayEnded() || !panel.CurrentQuestionPlate() || !panel.CurrentAnswerInputPlate())
        return false;
    AnswerInputGroup* group = panel.CurrentAnswerInputPlate()->Group();
    if (!group || !group->Keypad().InputAnswer().empty()) return false;
    // Ready once some key takes presses and the back button is live again (the panel's Answering phase).
    if (!panel.BackButton().IsInteractable()) return false;
    for (AnswerInputButton* b : group->NumberInputButtons)
        if (usable(b)) return true;
    return false;
}

// Relies on keypadReady having just returned true, as the plates and group are dereferenced
// unchecked.
void PlayBot::planAnswer() {
    QuestionPlate& plate = *panel.CurrentQuestionPlate();
    AnswerInputGroup& group = *panel.CurrentAnswerInputPlate()->Group();
    const std::string correct = plate.GetCurrentBlankCorrectAnswer();
    const bool right = random.Chance(accuracy);
    std::string answer = correct;
    if (!right) {
        // A wrong answer the keypad can type: another choice, or the first digit changed.
        std::vector<std::string> others;
        for (AnswerInputButton* b : group.NumberInputButtons)
            if (usable(b) && b->AnswerLabel() != correct && b->AnswerLabel().size() <= correct.size())
                others.push_back(b->AnswerLabel());
        if (group.Keypad().Kind() == KeypadKind::MultiDigit && !correct.empty() && correct[0] != '.') {
            // Changes only the first digit, so the length stays the same: 12 becomes 22 and 95
            // becomes 15.
            answer[0] = correct[0] == '9' ? '1' : static_cast<char>(correct[0] + 1);
        } else if (!others.empty()) {
            answer = others[static_cast<size_t>(random.Range(0, static_cast<int>(others.size()) - 1))];
        }
    }
    presses.clear();
    if (group.Keypad().Kind() == KeypadKind::MultiDigit) {
        for (char c : answer) presses.emplace_back(1, c);
        // With an allowed length of 3, the answer 12 is planned as 1, 2, ENTER; an answer that
        // fills the length gets no ENTER.
        if (static_cast<int>(answer.size()) < group.Keypad().AllowedLength() && group.EnterButton)
            presses.emplace_back(ENTER);
    } else {
        presses.push_back(answer);
    }
    // Compares the texts instead of using right, because the answer stays correct when no wrong
    // one could be formed.
    plannedWrong = answer != correct;
    keyWait = 0;
}

// Taps the next planned key once the pad offers it; true when a press went in.
bool PlayBot::tapNext(double dt) {
    // Keys left over when the play ends are dropped without counting as an abandoned answer.
    if (panel.hasPlayEnded()) {
        presses.clear();
        return false;
    }
    AnswerInputButton* key = keyFor(presses.front());
    if (!key) {
        keyWait += dt;
        if (keyWait > MAX_KEY_WAIT) {
            presses.clear();
            ++abandoned;
        }
        return false;
    }
    keyWait = 0;
    // Kept so that the release in the next Step lands where the press did, even if the key has
    // moved or gone by then.
    releaseAt = key->CanvasPosition();
    engine.PushInput(InputEvent::Down(releaseAt));
    releasePending = true;
    presses.pop_front();
    if (presses.empty()) {
        ++answersGiven;
        if (plannedWrong) ++wrongGiven;
    }
    return true;
}

void PlayBot::Step(double dt) {
    if (!Enabled) return;
    if (releasePending) {
        engine.PushInput(InputEvent::Up(releaseAt));
        releasePending = false;
        return;
    }
    if (!presses.empty()) {
        tapNext(dt);
        return;
    }
    if (!keypadReady()) {
        waited = 0;
        return;
    }
    waited += dt;
    if (waited < answerDelay) return;
    waited = 0;
    planAnswer();
}

}  // namespace hm
