#include "engine/scene/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

std::uint8_t blend(std::uint8_t from, std::uint8_t to, float t) {
  return static_cast<std::uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

}  // namespace

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  TintTo* action = new TintTo();
  action->end_ = {red, green, blue};
  return finishCreate(action, action->initWithDuration(duration));
}

void TintTo::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  if (Node* node = targetNode()) start_ = node->getColor();
}

void TintTo::update(float t) {
  if (Node* node = targetNode()) {
    node->setColor(
        {blend(start_.r, end_.r, t), blend(start_.g, end_.g, t), blend(start_.b, end_.b, t)});
  }
}

}  // namespace engine
