#pragma once
// Small drawings the menu screens share: the egg of the title, the grade badge, the control icons.
#include <string>

#include "core/Color.h"
#include "core/Rect.h"

namespace hm {

class ShapeBuilder;
class View;

class MenuArt final {
public:
    // A cream egg with spots of `accent`, filling the view's rectangle, rocking gently.
    static View& AddEgg(View& parent, std::string name, Color accent);
    static void PaintGear(ShapeBuilder& sb, const Rect& r, const Color& ink, const Color& tint);
    static void PaintCards(ShapeBuilder& sb, const Rect& r, const Color& tint);
    static void PaintBrowser(ShapeBuilder& sb, const Rect& r, const Color& tint);
    static void PaintPencilSheet(ShapeBuilder& sb, const Rect& r, const Color& tint);
};

}  // namespace hm
