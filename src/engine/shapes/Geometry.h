#pragma once
// The value types the tessellator works in, from core. Points handed to ShapeBuilder are in the
// caller's space (a view's local units); the builder maps them through an Affine into target
// pixels before tessellating, so segment counts and the anti-aliasing fringe are real pixels.
#include "core/Affine.h"
#include "core/Color.h"
#include "core/Vec2.h"
