/*
 * Walks the view tree depth first and appends one line per view to a single string, indented two
 * spaces per level. A view's line is finished before its children are visited, so parents precede
 * them in the text.
 */
#include "engine/LayoutDump.h"

#include <cmath>
#include <cstdio>

#include "engine/View.h"

namespace hm {
namespace {

std::string number(float v) {
    // Rounds to tenths: 120.46 prints as 120.5, while 79.98 becomes 80 and prints without a
    // decimal.
    float r = std::round(v * 10.0f) / 10.0f;
    if (r == 0.0f) r = 0.0f;  // no "-0"
    char buf[32];
    if (r == std::floor(r)) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(r));
    } else {
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(r));
    }
    return buf;
}

void dump(const View& v, int depth, bool includeInactive, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += v.Name().empty() ? "(unnamed)" : v.Name();
    Rect r = v.CanvasBounds();
    out += " [" + number(r.X) + " " + number(r.Y) + " " + number(r.W) + " " + number(r.H) + "]";
    if (!v.IsActiveSelf()) out += " inactive";
    if (v.HasOwnDrawLayer()) {
        out += " layer=" + (v.DrawLayer().empty() ? std::string("default") : v.DrawLayer()) + ":" +
               std::to_string(v.DrawOrder());
    }
    float a = v.OwnColor().A;
    // Compared before rounding, so an alpha of 0.999 is still listed, as alpha=1.00.
    if (a != 1.0f) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " alpha=%.2f", static_cast<double>(a));
        out += buf;
    }
    if (v.ClipChildren) out += " clip";
    out += '\n';
    if (!v.IsActiveSelf() && !includeInactive) return;
    for (auto& c : v.Children()) dump(*c, depth + 1, includeInactive, out);
}

}  // namespace

std::string LayoutDump::Dump(const View& root, bool includeInactive) {
    std::string out;
    dump(root, 0, includeInactive, out);
    return out;
}

}  // namespace hm
