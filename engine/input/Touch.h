#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger on the screen, in design coordinates (origin at the lower-left
// corner of the design area, y up). The start location is where the finger
// went down; the previous location is where it was at the last move.
class Touch : public Ref {
 public:
  static Touch* create(int id, const Vec2& location);

  int getId() const { return id_; }
  const Vec2& getLocation() const { return location_; }
  const Vec2& getPreviousLocation() const { return previousLocation_; }
  const Vec2& getStartLocation() const { return startLocation_; }
  Vec2 getDelta() const { return location_ - previousLocation_; }

  // Moves the finger: the current location becomes the previous one.
  void moveTo(const Vec2& location);

 protected:
  Touch() = default;

 private:
  bool init(int id, const Vec2& location);

  int id_ = 0;
  Vec2 location_;
  Vec2 previousLocation_;
  Vec2 startLocation_;
};

}  // namespace engine
