#pragma once

#include "engine/scene/ControlSwitch.h"

// The clicking switch: every change of its value by a touch plays the click
// (KyClickSound); `setOn` from code stays silent. Null when the engine
// switch cannot be built (a missing sprite).
class KyControlSwitch : public engine::ControlSwitch {
 public:
  static KyControlSwitch* create(engine::Sprite* mask, engine::Sprite* onSprite,
                                 engine::Sprite* offSprite, engine::Sprite* thumbSprite);
  static KyControlSwitch* create(engine::Sprite* mask, engine::Sprite* onSprite,
                                 engine::Sprite* offSprite, engine::Sprite* thumbSprite,
                                 engine::Node* onLabel, engine::Node* offLabel);

  void didChangeValue(engine::Ref* sender, engine::ControlEvent event);

 protected:
  KyControlSwitch() = default;
};
