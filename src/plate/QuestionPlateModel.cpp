/*
 * Decides what changes on the plate and returns it as events, without touching a view. Its flags
 * for visible, triggered, revealed and struck elements are updated as the events are made, so the
 * caller must play every list, in order. TriggerCurrentBlank sends balls towards the blank; the
 * caller reports each landing to OnBallArrived, which reveals the blank and sends balls on to the
 * carry marks, and their landings trigger those marks. ProceedToNextBlank then moves to the next
 * blank and applies the links timed to it. Elements are layout indices, and a negative one means
 * none.
 */
#include "plate/QuestionPlateModel.h"

#include <algorithm>

#include "plate/HintScanner.h"

namespace hm {

QuestionPlateModel::QuestionPlateModel(const QuestionEntry& entry, PlateLayout builtLayout)
    : layout(std::move(builtLayout)),
      triggerLinks(entry.TriggerLinks),
      appearLinks(entry.AppearTimingLinks),
      disappearLinks(entry.DisappearTimingLinks),
      carryFormats(entry.CarryFormats),
      shapeFormats(entry.ShapeFormats),
      options(entry.FormatOptions),
      params(entry.QuestionParams) {
    const size_t count = layout.Elements.size();
    // The four flag lists run parallel to the layout's elements and are indexed without a range
    // check, so the layout must keep its element count from here on.
    visible.resize(count);
    triggered.assign(count, false);
    revealed.assign(count, false);
    struck.assign(count, false);
    for (size_t i = 0; i < count; ++i) visible[i] = layout.Elements[i].VisibleAtStart;
    // A question whose first blanks were all skipped for a "0" answer starts on the first one made,
    // rather than on a blank that does not exist.
    for (int index = 0; index < layout.MaxBlankId; ++index) {
        // If blanks 1 and 2 were skipped and MaxBlankId is 3, indices 0 and 1 find nothing and
        // index 2 finds blank 3. When every lookup fails currentBlank stays negative, which the
        // other methods test before using it.
        currentBlank = GetQuestionBlankFromIndex(index);
        if (currentBlank >= 0) {
            currentBlankIndex = index;
            break;
        }
    }
}

// [SECTION] Blanks in order

int QuestionPlateModel::GetQuestionBlankFromIndex(int index) const {
    // Indices count from 0 and blank ids from 1, so index 0 is the blank with key OUT1.
    return layout.FindBlankById(index + 1);
}

std::string QuestionPlateModel::GetCurrentBlankKey() const {
    if (currentBlank < 0) return "";
    return "OUT" + std::to_string(layout.At(currentBlank).BlankId);
}

std::string QuestionPlateModel::GetCurrentBlankCorrectAnswer() const {
    return currentBlank < 0 ? "" : layout.At(currentBlank).Letter;
}

bool QuestionPlateModel::IsCurrentBlankTheLast() const {
    // Compares with the last blank that was really made, because skipped blanks leave gaps and a
    // count would not tell.
    return currentBlank >= 0 && layout.At(currentBlank).Key == layout.LastQuestionBlankKey;
}

std::vector<PlateEvent> QuestionPlateModel::OnAppearCompleted() {
    std::vector<PlateEvent> events;
    if (currentBlank >= 0) events.push_back(PlateEvent::Of(PlateEventKind::StartEmphasizing, currentBlank));
    return events;
}

std::vector<PlateEvent> QuestionPlateModel::ProceedToNextBlank() {
    std::vector<PlateEvent> events;
    if (currentBlank < 0 || IsCurrentBlankTheLast()) return events;
    // The last blank exists and has a higher number, so this stops there at the latest.
    do {
        // Steps over numbers without a blank: from blank 1, with blank 2 skipped, index 1 finds
        // nothing and index 2 gives blank 3.
        ++currentBlankIndex;
        currentBlank = GetQuestionBlankFromIndex(currentBlankIndex);
    } while (currentBlank < 0);
    // The links come before the emphasis, so elements are shown and hidden first and the new blank
    // is highlighted last.
    applyTimingLinks(layout.At(currentBlank).BlankId, events);
    events.push_back(PlateEvent::Of(PlateEventKind::StartEmphasizing, currentBlank));
    return events;
}

void QuestionPlateModel::applyTimingLinks(int blankId, std::vector<PlateEvent>& events) {
    // Gives no number for a key that is not a blank's, and such a link is passed over below.
    auto linkedId = [](const KeyLink& link) { return PlateLayout::BlankIdOf(link.LinkedKey); };
    for (const KeyLink& link : disappearLinks) {
        const auto n = linkedId(link);
        // An element goes as soon as its linked blank is reached, but one in the loop below
        // appears only after its blank is passed. On reaching blank 3, links to 1, 2 and 3 hide,
        // while links to 1 and 2 show. Ranges are used instead of equality so that a link to a
        // skipped blank still takes effect.
        if (n && *n <= blankId) hide(layout.FindByKey(link.Target), events);
    }
    for (const KeyLink& link : appearLinks) {
        const auto n = linkedId(link);
        if (n && *n < blankId) show(layout.FindByKey(link.Target), events);
    }
    // Shapes are not elements and have no visible flag, so a shape that is due is sent again on
    // each later blank.
    for (const ShapeFormat& shape : shapeFormats) {
        const bool due = std::any_of(appearLinks.begin(), appearLinks.end(), [&](const KeyLink& link) {
            const auto n = linkedId(link);
            return link.Target == shape.Key && n && *n < blankId;
        });
        if (!due) continue;
        if (auto line = PlateLayout::DescribeShape(shape, layout.Grid)) {
            // No element belongs to a line, hence -1; the view draws from the Line field.
            PlateEvent draw = PlateEvent::Of(PlateEventKind::DrawLine, -1);
            draw.Duration = PlateLayout::GRADUAL_LINE_DURATION;
            draw.Line = *line;
            events.push_back(std::move(draw));
        }
    }
}

void QuestionPlateModel::show(int element, std::vector<PlateEvent>& events) {
    // Makes an event only on a real change. The timing links are gone through again for each
    // blank, and without this test an element already shown would appear anew. A key that was not
    // found arrives as a negative index and is ignored.
    if (element < 0 || visible[static_cast<size_t>(element)]) return;
    visible[static_cast<size_t>(element)] = true;
    events.push_back(PlateEvent::Of(PlateEventKind::ShowElement, element));
}

void QuestionPlateModel::hide(int element, std::vector<PlateEvent>& events) {
    if (element < 0 || !visible[static_cast<size_t>(element)]) return;
    visible[static_cast<size_t>(element)] = false;
    events.push_back(PlateEvent::Of(PlateEventKind::HideElement, element));
}

// [SECTION] Correct-answer effects

std::vector<PlateEvent> QuestionPlateModel::TriggerCurrentBlank() {
    std::vector<PlateEvent> events;
    if (currentBlank < 0) return events;
    const std::string key = GetCurrentBlankKey();
    // A borrow is shown before any ball flies, so the reduced digits are in place when they shoot.
    auto preprocess = std::find_if(triggerLinks.begin(), triggerLinks.end(), [&](const TriggerLink& link) {
        return link.Trigger == key && !link.Preprocess.empty();
    });
    if (preprocess != triggerLinks.end()) {
        const int mark = layout.FindByKey(preprocess->Preprocess);
        // A mark with the same digit as the one it would replace is no borrow, so it is left
        // alone.
        if (mark >= 0 && isReplaceNeeded(mark)) {
            std::vector<PlateEvent> chainEvents = TriggerCarry(mark);
            events.insert(events.end(), chainEvents.begin(), chainEvents.end());
        }
    }
    shootIntoBlank(currentBlank, events);
    return events;
}

void QuestionPlateModel::shootIntoBlank(int blank, std::vector<PlateEvent>& events) {
    const std::string& key = layout.At(blank).Key;
    // Counts balls sent, not links read, so skipped links do not disturb the alternation: the
    // first ball goes clockwise, the second counterclockwise, the third clockwise again.
    int launched = 0;
    for (const TriggerLink& link : triggerLinks) {
        if (link.Trigger != key || link.ShootFrom.empty()) continue;
        const int source = layout.FindByKey(link.ShootFrom);
        if (source < 0) continue;
        // A carry of 0 carried nothing, so nothing flies from it.
        if (link.ShootFrom.find("CARRY") != std::string::npos && layout.At(source).Letter == "0") continue;
        // The source swells just before its ball leaves; both events are in one list, so their
        // order here is the order on the plate.
        events.push_back(PlateEvent::Of(PlateEventKind::ShrinkAndSwell, source));
        launch(source, blank, true, launched % 2 == 0, events);
        ++launched;
    }
}

std::vector<PlateEvent> QuestionPlateModel::OnBallArrived(int ballId) {
    std::vector<PlateEvent> events;
    auto found = balls.find(ballId);
    // An id that is unknown or has already landed gives no events, so reporting a landing twice
    // has no second effect.
    if (found == balls.end()) return events;
    // Copied before the erase, which makes the iterator invalid.
    const Ball ball = found->second;
    balls.erase(found);
    if (!ball.IntoBlank) return TriggerCarry(ball.Target);
    // Several balls may head for one blank. For 3 + 5 the ball that lands first reveals the 8, and
    // the other one changes nothing.
    if (revealed[static_cast<size_t>(ball.Target)]) return events;
    revealed[static_cast<size_t>(ball.Target)] = true;
    shootIntoCarries(ball.Target, events);
    events.push_back(PlateEvent::Of(PlateEventKind::RevealBlank, ball.Target));
    return events;
}

void QuestionPlateModel::shootIntoCarries(int blank, std::vector<PlateEvent>& events) {
    const std::string& key = layout.At(blank).Key;
    for (const TriggerLink& link : triggerLinks) {
        if (link.Trigger != key || link.ShootTo.empty()) continue;
        const int mark = layout.FindByKey(link.ShootTo);
        if (mark < 0) continue;
        const CarryFormat* format = carryFormat(link.ShootTo);
        // A plain carry counts unless it is 0. A mark that replaces a digit counts when the digit
        // changes, so a 0 written over a 1 does get its ball.
        if (format == nullptr || format->Replace.empty()) {
            if (layout.At(mark).Letter == "0") continue;
        } else if (!isReplaceNeeded(mark)) {
            continue;
        }
        // A mark already triggered, for example by the borrow shown before the balls flew, gets no
        // ball.
        if (triggered[static_cast<size_t>(mark)]) continue;
        launch(blank, mark, false, false, events);
    }
}

std::vector<PlateEvent> QuestionPlateModel::TriggerCarry(int carryElement) {
    std::vector<PlateEvent> events;
    if (carryElement < 0) return events;
    // The chain starts with the mark itself, so a link back to it is recognised as a loop.
    std::vector<int> chain{carryElement};
    triggerCarry(carryElement, chain, events);
    return events;
}

// Shows the mark, strikes the digit it replaces and follows a borrow onwards. For 100, the mark 9
// strikes the middle 0, then its next mark 0 strikes the 1; as that mark is not a 9, the chain
// ends there.
void QuestionPlateModel::triggerCarry(int carry, std::vector<int>& chain, std::vector<PlateEvent>& events) {
    triggered[static_cast<size_t>(carry)] = true;
    show(carry, events);
    const PlateElement& mark = layout.At(carry);
    // A digit struck through stays struck: a second trigger of its mark (the borrow chain of one
    // column and the preprocess of the next reach the same mark) draws no second line.
    if (isReplaceNeeded(carry) && !struck[static_cast<size_t>(mark.ReplacedElement)]) {
        // The index is valid here because isReplaceNeeded is false for a mark that replaces
        // nothing.
        struck[static_cast<size_t>(mark.ReplacedElement)] = true;
        events.push_back(PlateEvent::Of(PlateEventKind::StrikeThrough, mark.ReplacedElement));
    }
    // A zero that lent became 9 and borrowed in turn from the column on its left.
    const int next = mark.NextCarryElement;
    if (next < 0 || mark.Letter != "9" || !isReplaceNeeded(carry) || !isReplaceNeeded(next)) return;
    // A chain that loops back (bad data) stops instead of recursing for ever.
    if (std::find(chain.begin(), chain.end(), next) != chain.end()) return;
    chain.push_back(next);
    triggerCarry(next, chain, events);
}

bool QuestionPlateModel::isReplaceNeeded(int carry) const {
    // Letters are compared as text. A mark with no replaced element needs no replacement, which
    // also keeps callers from using a negative index.
    const int replaced = layout.At(carry).ReplacedElement;
    return replaced >= 0 && layout.At(carry).Letter != layout.At(replaced).Letter;
}

int QuestionPlateModel::launch(int from, int to, bool intoBlank, bool clockwise,
                               std::vector<PlateEvent>& events) {
    // Ids count up and are not reused, so a late landing cannot be taken for that of a newer ball.
    const int id = nextBallId++;
    // Target and purpose are kept here because the view hands back only the id on landing.
    balls[id] = {to, intoBlank};
    PlateEvent ball = PlateEvent::Of(PlateEventKind::LaunchBall, from);
    ball.Target = to;
    ball.BallId = id;
    ball.Clockwise = clockwise;
    ball.CenterDistanceRatio = intoBlank ? BALL_TO_BLANK_CENTER_RATIO : BALL_TO_CARRY_CENTER_RATIO;
    ball.Duration = intoBlank ? BALL_TO_BLANK_DURATION : BALL_TO_CARRY_DURATION;
    events.push_back(std::move(ball));
    return id;
}

// The first format with the name wins, and null means there is none. The pointer leads into the
// model's own list, so it holds only as long as that list is unchanged.
const CarryFormat* QuestionPlateModel::carryFormat(const std::string& name) const {
    for (const CarryFormat& format : carryFormats) {
        if (format.Name == name) return &format;
    }
    return nullptr;
}

std::vector<PlateEvent> QuestionPlateModel::PlaySymbolParticles() const {
    std::vector<PlateEvent> events;
    // The option on the current blank's key silences every symbol at once, not a single one.
    if (currentBlank < 0 || options.For(GetCurrentBlankKey()).SuppressSymbolParticle) return events;
    for (const auto& [key, element] : layout.Symbols) {
        if (layout.At(element).Particle != PlateParticle::None) {
            events.push_back(PlateEvent::Of(PlateEventKind::PlayParticle, element));
        }
    }
    return events;
}

// [SECTION] Hints

bool QuestionPlateModel::IsHintAvailable() const {
    return currentBlank >= 0 && HintScanner::IsHintAvailable(params, layout.At(currentBlank).BlankId);
}

std::optional<std::string> QuestionPlateModel::ShowHint() {
    if (currentBlank < 0) return std::nullopt;
    const std::vector<std::string> messages =
        HintScanner::ApplicableHints(params, layout.At(currentBlank).BlankId);
    if (messages.empty()) return std::nullopt;
    // Advances first, then reads: of three messages, number 1 is followed by 2 and then 0. Taking
    // the remainder by the present count also brings a number left from a blank with more hints
    // back into range.
    nextHintNo = (nextHintNo + 1) % static_cast<int>(messages.size());
    return messages[static_cast<size_t>(nextHintNo)];
}

}  // namespace hm
