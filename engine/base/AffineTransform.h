/*
 * Maps points and rectangles through a 2D affine transform, and combines or reverses such
 * transforms. Each operation returns a new value and leaves its operands unchanged.
 */
#pragma once

#include <cmath>

#include "engine/base/Geometry.h"

namespace engine {

// 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // This transform applied after `first`: (this ∘ first)(p) = this(first(p)).
  constexpr AffineTransform after(const AffineTransform& first) const {
    // Order matters: translation(10, 0) after a scale of 2 takes (1, 0) to (12, 0), while the
    // scale after the translation takes it to (22, 0).
    return {a * first.a + c * first.b,        b * first.a + d * first.b,
            a * first.c + c * first.d,        b * first.c + d * first.d,
            a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }

  AffineTransform inverted() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the all-zero result sends every point to
    // the origin and avoids dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is the original one sent through the inverse matrix and negated: scale 2 with tx
    // 10 gives scale 0.5 and tx -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  // The smallest axis-aligned rectangle holding the transformed rectangle.
  Rect applyToRect(const Rect& r) const {
    // Rotation can make any corner the extreme one, so all four are mapped: a quarter turn (0, 1,
    // -1, 0) takes 0, 0, 4, 2 to -2, 0, 2, 4.
    Vec2 p1 = apply({r.getMinX(), r.getMinY()});
    Vec2 p2 = apply({r.getMaxX(), r.getMinY()});
    Vec2 p3 = apply({r.getMinX(), r.getMaxY()});
    Vec2 p4 = apply({r.getMaxX(), r.getMaxY()});
    float minX = std::fmin(std::fmin(p1.x, p2.x), std::fmin(p3.x, p4.x));
    float maxX = std::fmax(std::fmax(p1.x, p2.x), std::fmax(p3.x, p4.x));
    float minY = std::fmin(std::fmin(p1.y, p2.y), std::fmin(p3.y, p4.y));
    float maxY = std::fmax(std::fmax(p1.y, p2.y), std::fmax(p3.y, p4.y));
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

}  // namespace engine
