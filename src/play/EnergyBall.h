#pragma once
// One energy ball in flight, in world units (y-up): along an arc through its start and target, or
// straight, with the eased transition; on arrival it calls its handler, leaves the list it registered
// in and destroys itself.
#include <deque>
#include <functional>
#include <vector>

#include "core/Vec2.h"
#include "engine/View.h"

namespace hm {

class EnergyBall;
using EnergyBallList = std::vector<EnergyBall*>;

class EnergyBall final : public View {
public:
    static constexpr float WORLD_RADIUS = 0.17f;

    EnergyBall();
    ~EnergyBall() override;

    Vec2 TargetPosition;  // world
    std::function<void()> OnReachedTargetHandler;

    void SetPosition(float x, float y, float z = 0);
    Vec2 Position() const { return position; }
    void RegisterToActiveEnergyBallList(EnergyBallList& list);
    void MoveArcToTargetWithFixedParam(float duration, bool counterClockwise, float centerDistanceRatio);
    void MoveLinearToTargetWithFixedParam(float duration);

    bool IsFlying() const { return flying; }
    bool HasArrived() const { return arrived; }
    // The arc's geometry as computed at the start of the flight (tests look at the degenerate case).
    Vec2 ArcCentre() const { return centre; }
    float ArcAngle() const { return angle; }

    void Update(float dt) override;
    void Draw(DrawContext& ctx) override;
    void OnDestroy() override;

private:
    void drawFromSheet(DrawContext& ctx, Engine& engine);
    void forTrailDiscs(const Engine& engine, float radius,
                       const std::function<void(Vec2, float, const Color&)>& each) const;
    void startFlight(float duration);
    void place();
    void onReachedTarget();
    void leaveList();

    Vec2 position;
    Vec2 start;
    Vec2 centre;
    Vec2 r0;
    float angle = 0;  // degrees
    float sign = 1;   // +1 counter-clockwise
    bool arc = false;
    bool flying = false;
    bool arrived = false;
    float duration = 1;
    float t = 0;
    EnergyBallList* activeEnergyBalls = nullptr;
    std::deque<Vec2> trail;  // recent world positions, newest first
};

}  // namespace hm
