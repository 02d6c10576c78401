#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
  Touch* touch = new Touch();
  return finishCreate(touch, touch->init(id, location));
}

bool Touch::init(int id, const Vec2& location) {
  id_ = id;
  location_ = location;
  previousLocation_ = location;
  startLocation_ = location;
  return true;
}

void Touch::moveTo(const Vec2& location) {
  previousLocation_ = location_;
  location_ = location;
}

}  // namespace engine
