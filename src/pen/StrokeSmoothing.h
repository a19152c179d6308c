#pragma once
// The drawn line of a stroke: a curve through every captured point instead of straight pieces
// between them, so that a quick scribble (points far apart) reads as pencil rather than as a
// polygon. What the pen captured is left alone; only what is drawn is curved.
//
// The curve is a centripetal Catmull-Rom spline (it cannot loop or overshoot between points that
// are unevenly spaced). Each captured segment is cut into as few pieces as keep the chords within
// `tolerance` of the curve, so a straight run stays one piece and only bends cost vertices.
#include <cstddef>
#include <vector>

#include "core/Vec2.h"

namespace hm {

class StrokeSmoothing final {
public:
    static constexpr int MAX_PIECES = 12;

    explicit StrokeSmoothing(float tolerance) : tolerance(tolerance) {}

    // Takes one more captured point; only the last two segments' pieces are worked out again.
    void Add(Vec2 p);
    void Clear();

    // The drawn points: every captured point, in order, with the pieces between them.
    const std::vector<Vec2>& Drawn() const { return drawn; }
    // Where captured point i sits in Drawn().
    size_t DrawnIndexOf(size_t captured) const { return capturedAt.at(captured); }

    // The whole curve of `points` at once (what Add builds point by point).
    static std::vector<Vec2> Smooth(const std::vector<Vec2>& points, float tolerance);

private:
    // Appends the pieces of segment k (captured k to k + 1), ending on point k + 1.
    void appendSegment(size_t k);

    float tolerance;
    std::vector<Vec2> captured;
    std::vector<Vec2> drawn;
    std::vector<size_t> capturedAt;
};

}  // namespace hm
