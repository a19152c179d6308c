/*
 * Turns a laid-out question into child views and plays the model's events on them. Setup builds
 * the layout, the model and one view per element, and has to run before the actions that go to the
 * model. From then on an action asks the model for a list of events, and apply carries them out in
 * order, using each event's element number as an index into elementViews. A ball that lands
 * reports back to the model, which answers with further events. Apart from this, Update feeds
 * touches to the pen while drawing is enabled.
 */
#include "plate/QuestionPlate.h"

#include <algorithm>

#include "art/Palette.h"
#include "art/ParticlePresets.h"
#include "core/Color.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "pen/PathDrawer.h"
#include "plate/HintMessage.h"
#include "plate/LineShapeOnPlate.h"
#include "plate/PlateFrameGeometry.h"
#include "plate/QuestionBlank.h"
#include "plate/QuestionPlateBase.h"
#include "text/LetterWithYomigana.h"

namespace hm {
namespace {

// The shared looks: the reveal ring for blanks, the star pop for operators, tinted per operator so
// plus, minus, times, divide and equal each have their own effect.
ParticleConfig particleLook(PlateParticle particle) {
    const char* preset = particle == PlateParticle::Blank ? "BlankReveal" : "SymbolPop";
    // When Find has no such preset, a default ParticleConfig stands in, so the letter still gets
    // its effect.
    return ParticlePresets::Find(preset).value_or(ParticleConfig{});
}

uint32_t particleColor(PlateParticle particle) {
    switch (particle) {
        case PlateParticle::Blank:
            return 0xFFFFFF;
        case PlateParticle::Plus:
            return 0xF26B5B;
        case PlateParticle::Minus:
            return 0x4A9FE0;
        case PlateParticle::Multiply:
            return 0x9C6ADE;
        case PlateParticle::Divide:
            return 0x3DBE8B;
        case PlateParticle::Equal:
            return 0xF2A93B;
        case PlateParticle::None:
            break;
    }
    // None ends up here, as does a value outside the enum, so there is a colour to return on every
    // path.
    return 0xFFFFFF;
}

// The layout's Y runs opposite to the view's, hence the minus sign: an element at (30, 40) is
// placed at (30, -40).
void place(View& view, const PlateElement& element) {
    view.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {element.Position.X, -element.Position.Y},
               {element.Size.Width, element.Size.Height});
}

}  // namespace

QuestionPlate::QuestionPlate(Random& r, std::string name) : View(std::move(name)), random(r) {
    Animator& animator = GetAnimator();
    animator.AddState(Clips::PopIn());
    animator.AddState(Clips::Disappear());
    // A fixed swing for the time before the plate's width is known. Setup adds a Shake scaled to
    // the width; at 800 units wide that gives 0.03 * 800 = 24, the same as this one.
    animator.AddState(Clips::Shake(SHAKE_AMPLITUDE));
    animator.OnStateEnded.Connect(*this, [this](const std::string& state) { onAnimationEnded(state); });
}

QuestionPlate::~QuestionPlate() = default;

// [SECTION] Set-up and element tables

void QuestionPlate::Setup(const QuestionEntry& question_entry) {
    // Behind the frame's own buttons and the keypad.
    SetAsFirstSibling();
    // The layout is worked out from the size at this moment. A later resize does not lay the
    // question out again, so the rectangle must be final before Setup is called.
    const Vec2 size = Size();
    plateWidth = size.X;
    plateHeight = size.Y;
    calcLoad = question_entry.CalcLoad;
    // A gentle shake: the swing follows the plate's size, so it reads the same on every screen.
    if (plateWidth > 0) GetAnimator().AddState(Clips::Shake(SHAKE_RELATIVE_AMPLITUDE * plateWidth));
    PlateLayout layout = PlateLayout::Build(question_entry, plateWidth, plateHeight, fitDirection);
    // The unit lengths are read here because the next step moves the layout into the model, which
    // leaves the local variable unusable.
    UnitLengthX = layout.Grid.UnitLengthX();
    UnitLengthY = layout.Grid.UnitLengthY();
    model = std::make_unique<QuestionPlateModel>(question_entry, std::move(layout));
    const PlateLayout& laidOut = model->Layout();

    // One slot per layout element, in the same order. The model names elements by this index, so a
    // slot must exist even where the view is only a plain label.
    elementViews.assign(laidOut.Elements.size(), nullptr);
    for (size_t i = 0; i < laidOut.Elements.size(); ++i) {
        const PlateElement& e = laidOut.Elements[i];
        if (e.Kind == PlateElementKind::PlainLetter) {
            Label& label = AddChild<Label>(e.Name, e.Letter);
            label.BestFit = true;
            label.MaxSize = 400;
            place(label, e);
            Letters.push_back(&label);
            elementViews[i] = &label;
            continue;
        }
        LetterWithYomigana* letter = nullptr;
        // Letter and reading travel as one comma-joined string; a "3" without a reading becomes
        // "3,".
        const std::string text = e.Letter + "," + e.Yomigana;
        if (e.Kind == PlateElementKind::Blank) {
            auto& blank = AddChild<QuestionBlank>("QuestionBlank_" + e.Key);
            blank.Setup(text, static_cast<int>(e.XIndex), static_cast<int>(e.YIndex), e.BlankId);
            QuestionBlanks[e.Key] = &blank;
            letter = &blank;
        } else {
            letter = &AddChild<LetterWithYomigana>(e.Key.empty() ? "LetterWithYomigana" : e.Key);
            // Setup gets indices half a cell lower than the layout's, and the assignments below
            // put the layout's own values back. An XIndex of 2 is passed as 1.5, and the letter's
            // XIndex ends up as 2.
            letter->Setup(text, e.XIndex - 0.5f, e.YIndex - 0.5f, e.RelativeSize);
        }
        // The layout already resolved position and size; the view keeps the same indices.
        letter->XIndex = e.XIndex;
        letter->YIndex = e.YIndex;
        letter->RelativeSize = e.RelativeSize;
        letter->FitOptionFormat = e.Fit;
        letter->SetPosition(e.Position.X, e.Position.Y);
        letter->SetBaseSize(e.Size.Width, e.Size.Height);
        if (auto* blank = dynamic_cast<QuestionBlank*>(letter)) blank->ShapeBoxToSize();
        letter->AddYomigana();
        // Amounts ("4m20cm") and units print their letters smaller, as a workbook does.
        if (e.Kind == PlateElementKind::Number || e.Kind == PlateElementKind::Symbol) letter->TypesetUnits();
        letter->SetTextColor(e.Color == PlateTextColor::Answered ? palette::GREEN : palette::BROWN);
        if (e.Particle != PlateParticle::None) {
            // AddParticle has to come first, because the tint is set through the letter's
            // Particle.
            letter->AddParticle(particleLook(e.Particle), random);
            letter->Particle->Tint = Color::Hex(particleColor(e.Particle));
        }
        switch (e.Kind) {
            case PlateElementKind::Number:
                InNumbers[e.Key] = letter;
                break;
            case PlateElementKind::Symbol:
                Symbols[e.Key] = letter;
                break;
            case PlateElementKind::CarryMark:
                Carries[e.Key] = letter;
                break;
            // Blanks were already entered in QuestionBlanks when they were made, and other kinds
            // have no table of their own. Both are still reachable through SpecialLetters and
            // elementViews.
            default:
                break;
        }
        SpecialLetters.push_back(letter);
        elementViews[i] = letter;
    }
    // A second pass is needed because a mark may point to an element with a higher index, whose
    // view does not exist until the first loop has ended.
    for (size_t i = 0; i < laidOut.Elements.size(); ++i) {
        const PlateElement& e = laidOut.Elements[i];
        auto* letter = dynamic_cast<LetterWithYomigana*>(elementViews[i]);
        if (!letter) continue;
        if (e.ReplacedElement >= 0) letter->LetterToReplaceWhenTriggered = element(e.ReplacedElement);
        if (e.NextCarryElement >= 0) letter->NextLetterToTrigger = element(e.NextCarryElement);
        // The model starts its visible flags from the same VisibleAtStart. If the two differed,
        // its show and hide events would be left out for elements that need them.
        if (!e.VisibleAtStart) letter->Hide();
    }
    pathDrawer = &AddChild<hm::PathDrawer>();
    pathDrawer->Setup(*this);
    // OnDrawingChanged is looked up when a stroke starts or ends, so it may be installed or
    // replaced after Setup.
    pathDrawer->OnDrawingChanged = [this](bool drawing) {
        if (OnDrawingChanged) OnDrawingChanged(drawing);
    };
    for (const PlateLine& line : laidOut.InitialShapes) drawLine(line, 0);
}

// [SECTION] Scratch pad

void QuestionPlate::EraseDrawnPaths() {
    // Before Setup there is no pen: erasing then does nothing, and the count below is 0.
    if (pathDrawer) pathDrawer->ResetAllDraw();
}

int QuestionPlate::GetNumDrawnPaths() const {
    return pathDrawer ? pathDrawer->GetNumDrawnPaths() : 0;
}

void QuestionPlate::Update(float /*dt*/) {
    if (IsDrawingEnabled) routeTouch();
}

// Works in world units throughout: pointer, frame and centre are converted first, then RouteTouch
// decides whether the point belongs to the scratch pad.
void QuestionPlate::routeTouch() {
    Engine* engine = GetEngine();
    if (!engine || !pathDrawer) return;
    const PointerState& pointer = engine->Pointer();
    const Camera& camera = engine->GetCamera();
    const Vec2 p = camera.CanvasToWorld(pointer.Position);
    // The frame is the parent's rectangle, never smaller than the plate base's least size once the
    // base has sized itself: a card drawn wider than that least width is all the pen's.
    Vec2 frame;
    if (Parent()) {
        const Rect bounds = Parent()->CanvasBounds();
        frame = {camera.CanvasToWorldLength(bounds.W), camera.CanvasToWorldLength(bounds.H)};
    }
    if (auto* base = dynamic_cast<const QuestionPlateBase*>(Parent()); base && base->IsAdjusted())
        frame = {std::max(frame.X, base->FrameWidth()), std::max(frame.Y, base->FrameHeight())};
    const Vec2 centre = Parent() ? camera.CanvasToWorld(Parent()->CanvasBounds().Center()) : WorldPosition();
    // Converts the button size from a share of the screen width to a share of the frame width.
    // With 0.05, a visible width of 16 and a frame 8 wide, the buttons are 0.8 wide, which is 0.1
    // of the frame. The test for 0 avoids a division by zero when there is no parent.
    const float relativeButton = frame.X > 0 ? RelativeButtonSize * camera.VisibleWidth() / frame.X : 0;
    const bool inArea = PlateFrameGeometry::RouteTouch(p, centre, frame.X, frame.Y, relativeButton) ==
                        PlateTouchRoute::ScratchPad;
    // A press some other view took (a key, the hint button) is that view's gesture, not a stroke.
    const View* holder = engine->CapturedView();
    // A capture by the plate itself, by one of its ancestors or by one of its children does not
    // block the pen; only a view outside that line does.
    const bool heldElsewhere =
        holder && holder != this && !holder->IsAncestorOf(*this) && !IsAncestorOf(*holder);
    if (!inArea || heldElsewhere) {
        // Sliding out of the area, or losing the touch to another view, ends the stroke at once,
        // so no stroke stays open while the pen gets no input.
        pathDrawer->onDrawEnded();
        pathDrawer->isTouchReleased = true;
        return;
    }
    // A tap shorter than a frame still counts: it makes a stroke without points.
    if (pointer.PressedThisFrame && !pointer.Pressed) pathDrawer->HandleMouseInput(p.X, p.Y, true, false);
    // Sent on idle frames too, so the pen is told of a release whenever the pointer is up inside
    // the area.
    pathDrawer->HandleMouseInput(p.X, p.Y, pointer.Pressed, !pointer.Pressed);
}

// Returns null for an index out of range, including the -1 that stands for no element, and for a
// view that is not a LetterWithYomigana. Callers rely on that null instead of checking the index
// themselves.
LetterWithYomigana* QuestionPlate::element(int index) const {
    if (index < 0 || index >= static_cast<int>(elementViews.size())) return nullptr;
    return dynamic_cast<LetterWithYomigana*>(elementViews[static_cast<size_t>(index)]);
}

LetterWithYomigana* QuestionPlate::getLetterFromKey(const std::string& key) const {
    return model ? element(model->Layout().FindByKey(key)) : nullptr;
}

LineShapeOnPlate& QuestionPlate::drawLine(const PlateLine& line, float duration) {
    // A later drawing of the same shape goes over the earlier one, which stays until the plate goes.
    auto& shape = AddChild<LineShapeOnPlate>("Shape_" + line.Key);
    // Converts the width from world to canvas units: 0.05 becomes 0.05 * 192 = 9.6.
    shape.Setup(line.From, line.To, line.Width * CANVAS_PER_WORLD);
    if (duration > 0) {
        shape.DrawGradually(duration);
    } else {
        shape.DrawImmedeately();
    }
    // Shapes keeps the latest view for a key, while drawnShapes keeps them all, so that Disappear
    // can also destroy those drawn over.
    Shapes[line.Key] = &shape;
    drawnShapes.push_back(&shape);
    return shape;
}

// [SECTION] Plate animations and handlers

void QuestionPlate::Appear() {
    GetAnimator().Play("Appear", true);
}

void QuestionPlate::Disappear() {
    // Only starts the clip. The shapes and the plate itself are destroyed in onAnimationEnded,
    // once the state has ended.
    GetAnimator().Play("Disappear", true);
}

void QuestionPlate::Shake(std::function<void()> completion, float delay) {
    // Handler and delay are stored before the clip is played, because onAnimationEnded reads them
    // when the shake is over.
    OnShakeCompletedHandler = std::move(completion);
    shakeCompletionDelay = delay;
    // The digits just typed stay up while the plate shakes: in the answers' green they would read
    // as right.
    if (Label* typed = GetAnswerInputTextOfCurrentBlank()) typed->TextColor = palette::WRONG_ANSWER;
    GetAnimator().Play("Shake", true);
}

void QuestionPlate::onAnimationEnded(const std::string& state) {
    if (state == "Appear") {
        // The first blank is emphasised before listeners hear that the plate is shown.
        if (model) apply(model->OnAppearCompleted());
        OnPlateShownHandler.Emit();
    } else if (state == "Shake") {
        Invoke(shakeCompletionDelay, [this] {
            // The blank is looked up again after the delay, so no label pointer is held meanwhile.
            // Green comes back before the handler runs, so whatever the handler does next starts
            // from the normal colour.
            if (Label* typed = GetAnswerInputTextOfCurrentBlank()) typed->TextColor = palette::GREEN;
            if (OnShakeCompletedHandler) OnShakeCompletedHandler();
        });
    } else if (state == "Disappear") {
        for (LineShapeOnPlate* shape : drawnShapes) shape->Destroy();
        // Both tables are emptied along with the shapes, so listeners of the hidden signal find no
        // pointers to destroyed views. Destroy comes last, while the plate can still be reached
        // from those listeners.
        drawnShapes.clear();
        Shapes.clear();
        OnPlateHiddenHandler.Emit();
        Destroy();
    }
}

// [SECTION] Blanks and answers

QuestionBlank* QuestionPlate::GetQuestionBlankFromIndex(int index) const {
    // Index counts from 0. A number that has no blank comes back from the model as a negative
    // element, which turns into null here.
    return model ? dynamic_cast<QuestionBlank*>(element(model->GetQuestionBlankFromIndex(index))) : nullptr;
}

QuestionBlank* QuestionPlate::CurrentBlank() const {
    return model ? dynamic_cast<QuestionBlank*>(element(model->CurrentBlankElement())) : nullptr;
}

void QuestionPlate::ProceedToNextBlank() {
    apply(model->ProceedToNextBlank());
}

Label* QuestionPlate::GetAnswerInputTextOfCurrentBlank() const {
    QuestionBlank* blank = CurrentBlank();
    return blank ? blank->InputText : nullptr;
}

std::vector<Vec2> QuestionPlate::GetGlobalBlankPositions() const {
    std::vector<Vec2> positions;
    for (size_t i = 0; i < elementViews.size(); ++i) {
        if (auto* blank = dynamic_cast<QuestionBlank*>(elementViews[i]))
            positions.push_back(blank->CanvasPosition());
    }
    return positions;
}

Vec2 QuestionPlate::GetCurrentQuestionBlankPosition() const {
    QuestionBlank* blank = CurrentBlank();
    // Without a current blank the plate's own position is given, so callers get a point in either
    // case.
    return blank ? blank->CanvasPosition() : CanvasPosition();
}

void QuestionPlate::TriggerCurrentBlank() {
    // Only starts the effects: the events hold the borrow marks and the first balls. The blank's
    // text is revealed later, when the first of its balls lands and the model answers with
    // RevealBlank.
    apply(model->TriggerCurrentBlank());
}

void QuestionPlate::PlaySymbolParticles() {
    apply(model->PlaySymbolParticles());
}

void QuestionPlate::DeEmphasizeCurrentBlank() {
    // Acts on the blank that is current now, so for the blank just answered it must be called
    // before ProceedToNextBlank.
    if (QuestionBlank* blank = CurrentBlank()) blank->StopEmphasizing();
}

void QuestionPlate::apply(const std::vector<PlateEvent>& events) {
    for (const PlateEvent& event : events) apply(event);
}

void QuestionPlate::apply(const PlateEvent& event) {
    // Null when the event names no element, as with DrawLine, which carries its geometry in
    // event.Line. The cases that need a target test for it.
    LetterWithYomigana* target = element(event.Element);
    switch (event.Kind) {
        case PlateEventKind::ShowElement:
            if (target) target->Appear();
            break;
        case PlateEventKind::HideElement:
            if (target) target->Hide();
            break;
        case PlateEventKind::DrawLine:
            drawLine(event.Line, event.Duration);
            break;
        case PlateEventKind::StartEmphasizing:
            if (auto* blank = dynamic_cast<QuestionBlank*>(target)) blank->StartEmphasizing();
            break;
        case PlateEventKind::ShrinkAndSwell:
            if (target) target->ShrinkAndSwell();
            break;
        case PlateEventKind::RevealBlank:
            if (auto* blank = dynamic_cast<QuestionBlank*>(target)) blank->RevealText();
            break;
        case PlateEventKind::StrikeThrough:
            if (target) target->AddDiagonalLine();
            break;
        case PlateEventKind::PlayParticle:
            if (target) target->PlayParticle();
            break;
        case PlateEventKind::LaunchBall: {
            const LetterWithYomigana* to = element(event.Target);
            // Without a view at both ends nothing flies, and the model hears of no arrival for
            // this ball.
            if (!target || !to) break;
            const int ballId = event.BallId;
            // The flight may outlast the plate, so the callback holds a handle and does nothing if
            // the plate has gone by the time the ball lands. The id is copied because the event
            // belongs to a list that no longer exists then.
            Handle<QuestionPlate> self(*this);
            auto arrived = [self, ballId] {
                if (QuestionPlate* plate = self.Get()) plate->apply(plate->model->OnBallArrived(ballId));
            };
            if (ShootEnergyBall) {
                // The launcher takes counterClockwise, the opposite of the event's flag, hence the
                // negation.
                ShootEnergyBall(*this, target->CanvasPosition(), to->CanvasPosition(), event.Duration,
                                !event.Clockwise, event.CenterDistanceRatio, arrived);
            } else {
                Invoke(event.Duration, arrived);
            }
            break;
        }
    }
}

// [SECTION] Hints

void QuestionPlate::ShowHint() {
    if (!model) return;
    // The model moves on to its next message with this call, so call it once per balloon. It gives
    // nothing when there is no current blank or no hint for it.
    const std::optional<std::string> message = model->ShowHint();
    if (!message) return;
    const Vec2 frame = Parent() ? Parent()->Size() : Size();
    const PlateExtent drawn = model->Layout().DrawnExtent();
    // Stays 0 when the current blank is not in the layout's table.
    float blankY = 0;
    const auto& blanks = model->Layout().QuestionBlanks;
    if (auto it = blanks.find(GetCurrentBlankKey()); it != blanks.end())
        blankY = model->Layout().At(it->second).Position.Y;
    // With nothing drawn there is no top or bottom to keep clear of, so the frame alone decides.
    // Otherwise the drawn range and the blank's height go in as well, to keep the balloon off the
    // question.
    const HintBalloonPlacement placement =
        drawn.Empty()
            ? HintMessageModel::Placement(frame.X, frame.Y)
            : HintMessageModel::PlacementOffQuestion(frame.X, frame.Y, drawn.Top, drawn.Bottom, blankY);
    auto& balloon = AddChild<HintMessage>();
    balloon.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {placement.LocalPosition.X, -placement.LocalPosition.Y},
                  {placement.Width, placement.Height});
    // Handed over as it stands now, before Open; a callback installed later does not reach this
    // balloon.
    balloon.OnMessageShownHandler = OnHintMessageShown;
    balloon.Open(*message, placement.Width, placement.Height);
}

}  // namespace hm
