#pragma once
// The live state of one question plate: which blank is current, what is shown, which carry marks have
// fired, which energy balls are in flight, and the hint rotation. Every operation returns the events
// a view animates; the view reports ball arrivals back. No drawing and no timing of its own.
//
// Index
//   [SECTION] Blanks in order
//   [SECTION] Correct-answer effects
//   [SECTION] Hints
//   [SECTION] State for views and tests
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plate/FormatOptionTable.h"
#include "plate/PlateEvent.h"
#include "plate/PlateLayout.h"
#include "questions/QuestionEntry.h"

namespace hm {

class QuestionPlateModel final {
public:
    static constexpr float BALL_TO_BLANK_DURATION = 0.2f;
    static constexpr float BALL_TO_BLANK_CENTER_RATIO = 0.5f;
    static constexpr float BALL_TO_CARRY_DURATION = 0.3f;
    static constexpr float BALL_TO_CARRY_CENTER_RATIO = 0.3f;

    QuestionPlateModel(const QuestionEntry& entry, PlateLayout layout);

    const PlateLayout& Layout() const { return layout; }

    // [SECTION] Blanks in order
    // The plate starts on the lowest-numbered blank (OUT1 in every well-formed question).
    bool HasCurrentBlank() const { return currentBlank >= 0; }
    int CurrentBlankIndex() const { return currentBlankIndex; }
    int GetQuestionBlankFromIndex(int index) const;  // element of "OUT" + (index + 1), or -1
    int CurrentBlankElement() const { return currentBlank; }
    std::string GetCurrentBlankKey() const;
    std::string GetCurrentBlankCorrectAnswer() const;
    bool IsCurrentBlankTheLast() const;
    // The plate has appeared: the first blank starts emphasising.
    std::vector<PlateEvent> OnAppearCompleted();
    // Skips numbers without a blank; applies the new blank's timing links, then emphasises it.
    std::vector<PlateEvent> ProceedToNextBlank();

    // [SECTION] Correct-answer effects
    std::vector<PlateEvent> TriggerCurrentBlank();
    std::vector<PlateEvent> OnBallArrived(int ballId);
    std::vector<PlateEvent> PlaySymbolParticles() const;
    // A carry mark's own trigger: appear, strike the replaced digit through, pass the trigger on
    // along a borrowing chain through marks showing "9".
    std::vector<PlateEvent> TriggerCarry(int carryElement);

    // [SECTION] Hints
    bool IsHintAvailable() const;
    // The next applicable message of the current blank, rotating through them; the rotation is
    // shared by all blanks of the question.
    std::optional<std::string> ShowHint();

    // [SECTION] State for views and tests
    bool IsVisible(int element) const { return visible.at(static_cast<size_t>(element)); }
    bool HasAlreadyTriggered(int element) const { return triggered.at(static_cast<size_t>(element)); }
    bool HasRevealedText(int element) const { return revealed.at(static_cast<size_t>(element)); }
    bool IsStruckThrough(int element) const { return struck.at(static_cast<size_t>(element)); }
    int BallsInFlight() const { return static_cast<int>(balls.size()); }
    int NextHintNo() const { return nextHintNo; }

private:
    struct Ball {
        int Target = -1;
        bool IntoBlank = true;
    };

    void show(int element, std::vector<PlateEvent>& events);
    void hide(int element, std::vector<PlateEvent>& events);
    void applyTimingLinks(int blankId, std::vector<PlateEvent>& events);
    void shootIntoBlank(int blank, std::vector<PlateEvent>& events);
    void shootIntoCarries(int blank, std::vector<PlateEvent>& events);
    void triggerCarry(int carry, std::vector<int>& chain, std::vector<PlateEvent>& events);
    bool isReplaceNeeded(int carry) const;
    int launch(int from, int to, bool intoBlank, bool clockwise, std::vector<PlateEvent>& events);
    const CarryFormat* carryFormat(const std::string& name) const;

    PlateLayout layout;
    std::vector<TriggerLink> triggerLinks;
    std::vector<KeyLink> appearLinks;
    std::vector<KeyLink> disappearLinks;
    std::vector<CarryFormat> carryFormats;
    std::vector<ShapeFormat> shapeFormats;
    FormatOptionTable options;
    QuestionParams params;

    int currentBlankIndex = 0;
    int currentBlank = -1;
    std::vector<bool> visible;
    std::vector<bool> triggered;
    std::vector<bool> revealed;
    std::vector<bool> struck;
    std::map<int, Ball> balls;
    int nextBallId = 0;
    int nextHintNo = -1;
};

}  // namespace hm
