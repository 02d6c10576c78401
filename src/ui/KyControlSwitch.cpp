/*
 * Adds a click sound to the engine switch. The short factory passes null labels to the long one,
 * which initialises the control, makes it the target of its own value-changed event and
 * autoreleases it.
 */
#include "ui/KyControlSwitch.h"

#include "ui/KyClickSound.h"

KyControlSwitch* KyControlSwitch::create(engine::Sprite* mask, engine::Sprite* onSprite,
                                         engine::Sprite* offSprite, engine::Sprite* thumbSprite) {
  return create(mask, onSprite, offSprite, thumbSprite, nullptr, nullptr);
}

KyControlSwitch* KyControlSwitch::create(engine::Sprite* mask, engine::Sprite* onSprite,
                                         engine::Sprite* offSprite, engine::Sprite* thumbSprite,
                                         engine::Node* onLabel, engine::Node* offLabel) {
  auto* control = new KyControlSwitch();
  if (!control->initWithMaskSprite(mask, onSprite, offSprite, thumbSprite, onLabel, offLabel)) {
    // The control is not in the autorelease pool yet, so this is its only release.
    delete control;
    return nullptr;
  }
  control->addTargetWithActionForControlEvents(control, &KyControlSwitch::didChangeValue,
                                               engine::ControlEvent::kValueChanged);
  control->autorelease();
  return control;
}

void KyControlSwitch::didChangeValue(engine::Ref*, engine::ControlEvent) {
  KyClickSound::play();
}
