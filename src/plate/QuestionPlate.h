#pragma once
// The board one question is drawn on. Setup lays the question out (PlateLayout) in the plate's own
// rectangle and makes one child per element; from then on QuestionPlateModel decides what changes
// and this view animates its events: elements shown and hidden, lines drawn, blanks emphasised and
// revealed, energy balls launched, digits struck through, particles played, hint balloons opened.
//
// Index
//   [SECTION] Set-up and element tables
//   [SECTION] Plate animations and handlers
//   [SECTION] Blanks and answers
//   [SECTION] Hints
//   [SECTION] Energy balls
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/Signal.h"
#include "engine/View.h"
#include "plate/PlateEvent.h"
#include "plate/QuestionPlateModel.h"
#include "questions/QuestionEntry.h"

namespace hm {

class Label;
class LetterWithYomigana;
class LineShapeOnPlate;
class PathDrawer;
class QuestionBlank;

class QuestionPlate final : public View {
public:
    // Line widths in the question formats are world units, as pen widths are.
    static constexpr float CANVAS_PER_WORLD = 1920.0f / 10.0f;
    static constexpr float SHAKE_AMPLITUDE = 24.0f;
    static constexpr float SHAKE_RELATIVE_AMPLITUDE = 0.03f;
    static constexpr float DEFAULT_SHAKE_COMPLETION_DELAY = 0.5f;

    explicit QuestionPlate(Random& random, std::string name = "QuestionPlate");
    ~QuestionPlate() override;

    // [SECTION] Set-up and element tables
    // Lays out the question in the plate's current rectangle; called once, right after creation.
    void Setup(const QuestionEntry& question_entry);
    LetterWithYomigana* getLetterFromKey(const std::string& key) const;
    float GetPlateWidth() const { return plateWidth; }
    int GetCalcLoadOfQuestion() const { return calcLoad; }
    const QuestionPlateModel& Model() const { return *model; }

    std::vector<Label*> Letters;
    std::vector<LetterWithYomigana*> SpecialLetters;
    std::map<std::string, LetterWithYomigana*> Symbols;
    std::map<std::string, QuestionBlank*> QuestionBlanks;
    std::map<std::string, LetterWithYomigana*> InNumbers;
    std::map<std::string, LetterWithYomigana*> Carries;
    std::map<std::string, LineShapeOnPlate*> Shapes;
    float UnitLengthX = 1;
    float UnitLengthY = 1;
    Axis fitDirection = Axis::X;

    // [SECTION] Plate animations and handlers
    void Appear();
    void Disappear();
    void Shake(std::function<void()> completion, float delay);
    Signal<> OnPlateShownHandler;
    Signal<> OnPlateHiddenHandler;
    std::function<void()> OnShakeCompletedHandler;
    bool IsDrawingEnabled = false;
    void EnableDrawing() { IsDrawingEnabled = true; }
    void DisableDrawing() { IsDrawingEnabled = false; }

    // [SECTION] Scratch pad
    // The plate's pen; made by Setup.
    hm::PathDrawer* PathDrawer() const { return pathDrawer; }
    void EraseDrawnPaths();
    int GetNumDrawnPaths() const;
    // Size of the frame's hint and erase buttons as a fraction of the screen width (the play
    // panel's relative button size): touches near them are not strokes. 0 before they are placed.
    float RelativeButtonSize = 0;
    // Told when a stroke starts (true) and ends (false).
    std::function<void(bool drawing)> OnDrawingChanged;
    // Each frame while drawing is enabled: the primary touch goes to the pen when it lies in the
    // frame, clear of the frame's buttons, and no other view (a key, a button) holds it.
    void Update(float dt) override;

    // [SECTION] Blanks and answers
    QuestionBlank* GetQuestionBlankFromIndex(int index) const;
    QuestionBlank* CurrentBlank() const;
    std::string GetCurrentBlankKey() const { return model->GetCurrentBlankKey(); }
    std::string GetCurrentBlankCorrectAnswer() const { return model->GetCurrentBlankCorrectAnswer(); }
    bool IsCurrentBlankTheLast() const { return model->IsCurrentBlankTheLast(); }
    int CurrentBlankIndex() const { return model->CurrentBlankIndex(); }
    void ProceedToNextBlank();
    Label* GetAnswerInputTextOfCurrentBlank() const;
    // Canvas positions of every blank, in creation order (the play panel aims its balls with them).
    std::vector<Vec2> GetGlobalBlankPositions() const;
    Vec2 GetCurrentQuestionBlankPosition() const;
    void TriggerCurrentBlank();
    void PlaySymbolParticles();
    void DeEmphasizeCurrentBlank();

    // [SECTION] Hints
    bool IsHintAvailable() const { return model->IsHintAvailable(); }
    void ShowHint();
    // Installed by the play panel: runs when a hint balloon is gone.
    std::function<void()> OnHintMessageShown;

    // [SECTION] Energy balls
    // The play panel's energy ball flies from `from` to `to` (canvas points) as
    // a child of `parent` and calls `onReached` on arrival. Without one installed the plate waits
    // the flight time and then goes on as if a ball had arrived.
    using BallLauncher =
        std::function<void(View& parent, Vec2 from, Vec2 to, float duration, bool counterClockwise,
                           float centerDistanceRatio, std::function<void()> onReached)>;
    BallLauncher ShootEnergyBall;

private:
    void apply(const std::vector<PlateEvent>& events);
    void apply(const PlateEvent& event);
    LetterWithYomigana* element(int index) const;
    LineShapeOnPlate& drawLine(const PlateLine& line, float duration);
    void onAnimationEnded(const std::string& state);
    void routeTouch();

    Random& random;
    std::unique_ptr<QuestionPlateModel> model;
    std::vector<View*> elementViews;  // by layout element index
    std::vector<LineShapeOnPlate*> drawnShapes;
    hm::PathDrawer* pathDrawer = nullptr;
    float plateWidth = 0;
    float plateHeight = 0;
    int calcLoad = 0;
    float shakeCompletionDelay = DEFAULT_SHAKE_COMPLETION_DELAY;
};

}  // namespace hm
