/*
 * Flies energy balls and shows combo messages in an Engine stepped at 60 frames a second, checking
 * paths, arrival times and the release of extra balls. Flight launches one registered ball and
 * notes in its arrival handler what can no longer be read later, because the ball is removed after
 * arriving. A test picks the arc or straight move after the launch, then steps the engine itself
 * or through fly. The combo tests cover the streak table and a message's life from Show to its
 * removal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "play/ComboMessage.h"
#include "play/EnergyBall.h"

namespace hm {
namespace {

constexpr float DT = 1.0f / 60.0f;

// Holds one flight. `ball` must not be used after the arrival, so the handler copies the position
// and list size. It captures `this`, so a Flight has to stay where it is while the ball lives.
struct Flight {
    Engine engine;
    EnergyBallList list;
    EnergyBall* ball = nullptr;
    int arrivals = 0;
    size_t listSizeInHandler = 0;
    Vec2 arrivedAt;
    EnergyBall& launch(Vec2 from, Vec2 to) {
        ball = &engine.Root().AddChild<EnergyBall>();
        ball->SetPosition(from.X, from.Y);
        ball->TargetPosition = to;
        ball->RegisterToActiveEnergyBallList(list);
        ball->OnReachedTargetHandler = [this] {
            ++arrivals;
            listSizeInHandler = list.size();
            arrivedAt = ball->Position();
        };
        return *ball;
    }
    // Frames until arrival.
    int fly(int limit = 1000) {
        for (int f = 1; f <= limit; ++f) {
            engine.Update(DT);
            if (arrivals) return f;
        }
        // No arrival within the limit gives -1, which fails the callers' lower bounds.
        return -1;
    }
};

TEST(EnergyBall, ArcsRunOnTheCircleThroughStartAndTargetAndEndThere) {
    for (bool ccw : {true, false}) {
        Flight f;
        const Vec2 s{-2, -1}, t{1.5f, 2};
        EnergyBall& ball = f.launch(s, t);
        ball.MoveArcToTargetWithFixedParam(0.5f, ccw, 0.9f);
        const Vec2 c = ball.ArcCentre();
        const float radius = Distance(s, c);
        EXPECT_NEAR(Distance(t, c), radius, 1e-3f);
        // The centre lies left of the travel direction for a counter-clockwise flight.
        const float side = Cross(t - s, c - (s + t) * 0.5f);
        // With travel (3.5, 3), a centre offset along (-3, 3.5) gives 3.5 * 3.5 + 3 * 3 = 21.25,
        // positive, so left.
        EXPECT_EQ(side > 0, ccw);
        float maxOff = 0;
        // Half a second is 30 frames, so 40 leave room for the arrival.
        for (int i = 0; i < 40 && !f.arrivals; ++i) {
            f.engine.Update(DT);
            if (f.arrivals) break;  // the ball is gone
            maxOff = std::max(maxOff, std::fabs(Distance(ball.Position(), c) - radius));
        }
        EXPECT_LT(maxOff, 1e-3f);
        EXPECT_EQ(f.arrivals, 1);
        EXPECT_NEAR(f.arrivedAt.X, t.X, 1e-4f);
        EXPECT_NEAR(f.arrivedAt.Y, t.Y, 1e-4f);
    }
}

TEST(EnergyBall, ArrivesOnTheFrameAfterTheTransitionPassesOne) {
    Flight f;
    f.launch({0, 0}, {3, 0}).MoveArcToTargetWithFixedParam(0.5f, true, 1.0f);
    // 30 frames reach t = 1 (within rounding), the 31st passes it, the next one arrives.
    const int frames = f.fly();
    EXPECT_GE(frames, 31);
    // 32 is the count without rounding; 31 allows for a sum that is already just past one at the
    // 30th frame.
    EXPECT_LE(frames, 32);
    // The ball is still registered while its handler runs, and gone afterwards.
    EXPECT_EQ(f.listSizeInHandler, 1u);
    EXPECT_TRUE(f.list.empty());
    f.engine.Update(DT);
    EXPECT_EQ(f.engine.Root().ChildCount(), 0u);
}

TEST(EnergyBall, ZeroDistanceArcStaysPutUntilItsTimeIsUp) {
    Flight f;
    EnergyBall& ball = f.launch({1, 1}, {1, 1});
    ball.MoveArcToTargetWithFixedParam(0.35f, false, 1.3f);
    // Start and target coincide, so there is no chord to derive a circle from: the centre is the
    // point itself and the angle is zero.
    EXPECT_EQ(ball.ArcCentre(), (Vec2{1, 1}));
    EXPECT_EQ(ball.ArcAngle(), 0.0f);
    for (int i = 0; i < 10; ++i) {
        f.engine.Update(DT);
        EXPECT_EQ(ball.Position(), (Vec2{1, 1}));
    }
    EXPECT_EQ(f.arrivals, 0);
    const int more = f.fly();
    // 0.35 seconds are 21 frames and the arrival adds two, so 23 are expected and 22 to 24 pass.
    EXPECT_NEAR((10 + more) * DT, 0.35f + 2 * DT, 1.5f * DT);
}

TEST(EnergyBall, StraightFlightIsEased) {
    Flight f;
    EnergyBall& ball = f.launch({0, 0}, {4, 2});
    ball.MoveLinearToTargetWithFixedParam(0.5f);
    for (int i = 0; i < 15; ++i) f.engine.Update(DT);
    // Half the time: smoothstep(0.5) = 0.5, the midpoint.
    EXPECT_NEAR(ball.Position().X, 2, 1e-3f);
    EXPECT_NEAR(ball.Position().Y, 1, 1e-3f);
    // The midpoint is the same with or without easing, so a second sample is needed. At 0.6, 3 *
    // 0.36 - 2 * 0.216 = 0.648 puts X near 2.592, while linear motion would be at 2.4, outside the
    // tolerance.
    for (int i = 0; i < 3; ++i) f.engine.Update(DT);
    // Eased: a quarter of the way after 18 of 30 frames would be linear 0.6; smoothstep gives 0.648.
    EXPECT_NEAR(ball.Position().X, 4 * 0.648f, 1e-2f);
    EXPECT_GT(f.fly(), 0);
}

TEST(ComboMessage, StreakPicksTypeAndExtraBalls) {
    using T = ComboMessage::MessageType;
    // The cases sit on both sides of each change of type; 12 shows that long streaks stay at the
    // top one.
    const std::vector<std::pair<int, T>> cases = {
        {1, T::Good}, {2, T::Good}, {3, T::Great}, {4, T::Amazing}, {12, T::Amazing}};
    for (auto [streak, type] : cases) EXPECT_EQ(ComboMessage::TypeForStreak(streak), type) << streak;
    EXPECT_EQ(ComboMessage::SettingsOf(T::Good).ExtraBalls, 1);
    EXPECT_EQ(ComboMessage::SettingsOf(T::Great).ExtraBalls, 2);
    EXPECT_EQ(ComboMessage::SettingsOf(T::Amazing).ExtraBalls, 3);
    EXPECT_EQ(ComboMessage::SettingsOf(T::Crack).ExtraBalls, 0);
    EXPECT_FLOAT_EQ(ComboMessage::SettingsOf(T::ThatWasQuick).FadeStart, 0.8f);
}

TEST(ComboMessage, ReleasesItsBallsAsItFadesThenGoes) {
    Engine engine;
    ComboMessage::ComboMessageList list;
    ComboMessage& m = engine.Root().AddChild<ComboMessage>();
    m.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 100});
    float releasedAt = -1;
    int released = 0;
    float t = 0;
    // `t` is advanced after the update, so releasedAt is the time before the releasing frame, one
    // frame early at most.
    m.ShootEnergyBallsToMonster = [&](Vec2, int count) {
        released = count;
        releasedAt = t;
    };
    m.RegisterToActiveComboMessageList(list);
    const float startY = m.LocalPosition.Y;
    m.Show(ComboMessage::MessageType::Amazing);
    // The offset of 120 is applied by Show itself, before any frame has run.
    EXPECT_FLOAT_EQ(m.LocalPosition.Y, startY - 100 * 1.2f);
    EXPECT_EQ(list.size(), 1u);
    // The handle turns false when the message is destroyed; `m` must not be touched after that.
    Handle<ComboMessage> handle(m);
    while (t < 3 && handle) {
        engine.Update(DT);
        t += DT;
        // Until its balls are released the message has to stay in the active list.
        if (released == 0) {
            EXPECT_EQ(list.size(), 1u);
        }
    }
    // Three is the ExtraBalls setting of Amazing.
    EXPECT_EQ(released, 3);
    EXPECT_NEAR(releasedAt, 1.05f, 0.05f);
    EXPECT_TRUE(list.empty());
    // Destroyed fade start + fade time after Show.
    EXPECT_NEAR(t, 2.0f, 0.05f);
}

}  // namespace
}  // namespace hm
