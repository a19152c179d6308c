#include "pen/StrokeSmoothing.h"

#include <algorithm>
#include <cmath>

namespace hm {
namespace {

// Centripetal parameter step between two points.
float knot(Vec2 a, Vec2 b) {
    return std::max(std::sqrt(Distance(a, b)), 1e-4f);
}

float angleBetween(Vec2 a, Vec2 b) {
    if (a == Vec2{0, 0} || b == Vec2{0, 0}) return 0;
    return std::fabs(std::atan2(Cross(a, b), Dot(a, b)));
}

}  // namespace

void StrokeSmoothing::Clear() {
    captured.clear();
    drawn.clear();
    capturedAt.clear();
}

void StrokeSmoothing::Add(Vec2 p) {
    captured.push_back(p);
    const size_t n = captured.size();
    if (n == 1) {
        drawn.push_back(p);
        capturedAt.push_back(0);
        return;
    }
    // The segment before the last one only now knows the point after it: redo it with the new one.
    size_t redo = n - 2;
    if (n >= 3) {
        redo = n - 3;
        drawn.resize(capturedAt[redo] + 1);
        capturedAt.resize(redo + 1);
    }
    for (size_t k = redo; k + 1 < n; ++k) appendSegment(k);
}

void StrokeSmoothing::appendSegment(size_t k) {
    const size_t n = captured.size();
    const Vec2 p1 = captured[k], p2 = captured[k + 1];
    // Past either end the curve continues straight, as if the stroke went on the way it came.
    const Vec2 p0 = k > 0 ? captured[k - 1] : p1 * 2 - p2;
    const Vec2 p3 = k + 2 < n ? captured[k + 2] : p2 * 2 - p1;
    const float t0 = knot(p0, p1), t1 = knot(p1, p2), t2 = knot(p2, p3);
    // Hermite tangents of the centripetal spline over the unit interval of this segment.
    const Vec2 m1 = ((p1 - p0) / t0 - (p2 - p0) / (t0 + t1) + (p2 - p1) / t1) * t1;
    const Vec2 m2 = ((p2 - p1) / t1 - (p3 - p1) / (t1 + t2) + (p3 - p2) / t2) * t1;
    const Vec2 chord = p2 - p1;
    // A piece of length l bending through θ strays about l·θ / 8 from its chord.
    const float turn = angleBetween(m1, chord) + angleBetween(chord, m2);
    const float stray = chord.Length() * turn / 8;
    const int pieces =
        tolerance > 0 ? std::clamp(static_cast<int>(std::ceil(std::sqrt(stray / tolerance))), 1, MAX_PIECES)
                      : 1;
    for (int i = 1; i < pieces; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(pieces);
        const float t2s = t * t, t3 = t2s * t;
        const float h00 = 2 * t3 - 3 * t2s + 1, h10 = t3 - 2 * t2s + t;
        const float h01 = -2 * t3 + 3 * t2s, h11 = t3 - t2s;
        drawn.push_back(p1 * h00 + m1 * h10 + p2 * h01 + m2 * h11);
    }
    drawn.push_back(p2);
    capturedAt.push_back(drawn.size() - 1);
}

std::vector<Vec2> StrokeSmoothing::Smooth(const std::vector<Vec2>& points, float tolerance) {
    // Every segment once, with all its neighbours known: what the point-by-point build must match.
    StrokeSmoothing smoothing(tolerance);
    smoothing.captured = points;
    if (points.empty()) return {};
    smoothing.drawn.push_back(points.front());
    smoothing.capturedAt.push_back(0);
    for (size_t k = 0; k + 1 < points.size(); ++k) smoothing.appendSegment(k);
    return smoothing.drawn;
}

}  // namespace hm
