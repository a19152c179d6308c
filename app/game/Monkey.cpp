#include "Monkey.h"

#include <algorithm>

namespace hm {

Monkey::Monkey(uint64_t seed, Pace p) : random(seed), pace(p) {}

std::vector<MonkeyAction> Monkey::Frame(double dt, int width, int height, bool backAllowed) {
    std::vector<MonkeyAction> out;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (pressed) continueGesture(out, dt);
    untilNext -= dt;
    // An inhuman frame may start a gesture, finish it at once and start the next.
    const int maxPerFrame = pace == Pace::Human ? 1 : random.Range(1, 4);
    for (int i = 0; i < maxPerFrame && untilNext <= 0 && !pressed; ++i) {
        startGesture(out, width, height, backAllowed);
        // One back a frame at most: a second one would land on whatever the first opened, before
        // the loop has seen it.
        if (!out.empty() && out.back().Type == MonkeyAction::Kind::Back) backAllowed = false;
        untilNext += pace == Pace::Human ? random.RangeF(0.15f, 1.2f) : random.RangeF(0.0f, 0.03f);
        if (pressed && holdLeft <= 0) continueGesture(out, 0);
    }
    untilNext = std::max(untilNext, -1.0);
    return out;
}

void Monkey::startGesture(std::vector<MonkeyAction>& out, int width, int height, bool backAllowed) {
    ++gestures;
    const int roll = random.Range(0, 99);
    const bool human = pace == Pace::Human;
    if (roll < (human ? 7 : 12)) {
        if (backAllowed) out.push_back({MonkeyAction::Kind::Back, false, 0, 0});
        return;
    }
    if (roll < (human ? 9 : 18)) {
        // Portrait, landscape and everything between, down to the window's minimum.
        out.push_back({MonkeyAction::Kind::Resize, false, random.Range(MIN_WIDTH, MAX_WIDTH),
                       random.Range(MIN_HEIGHT, MAX_HEIGHT)});
        return;
    }
    if (roll < (human ? 10 : 20)) {
        out.push_back({MonkeyAction::Kind::FocusLost, false, 0, 0});
        return;
    }
    // Taps and drags, a few just outside the window (a drag that leaves it).
    finger = random.Chance(0.5);
    fromX = random.Range(-4, width + 3);
    fromY = random.Range(-4, height + 3);
    const bool drag = random.Chance(0.2);
    toX = drag ? random.Range(-20, width + 20) : fromX;
    toY = drag ? random.Range(-20, height + 20) : fromY;
    if (human)
        holdTotal = drag ? random.RangeF(0.1f, 0.7f) : random.RangeF(0.04f, 0.3f);
    else
        holdTotal = random.Chance(0.5) ? 0.0 : random.RangeF(0.0f, 0.05f);
    holdLeft = holdTotal;
    pressed = true;
    out.push_back({MonkeyAction::Kind::Down, finger, fromX, fromY});
}

void Monkey::continueGesture(std::vector<MonkeyAction>& out, double dt) {
    holdLeft -= dt;
    if (holdLeft > 0) {
        if (toX != fromX || toY != fromY) {
            const double f = holdTotal > 0 ? 1.0 - holdLeft / holdTotal : 1.0;
            out.push_back({MonkeyAction::Kind::Move, finger, fromX + static_cast<int>((toX - fromX) * f),
                           fromY + static_cast<int>((toY - fromY) * f)});
        }
        return;
    }
    pressed = false;
    out.push_back({MonkeyAction::Kind::Up, finger, toX, toY});
}

std::vector<MonkeyAction> Monkey::Release() {
    std::vector<MonkeyAction> out;
    if (pressed) out.push_back({MonkeyAction::Kind::Up, finger, toX, toY});
    pressed = false;
    return out;
}

}  // namespace hm
