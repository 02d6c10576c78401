/*
 * Adds a click sound and fading of the children to the engine button. The shorter factories build
 * the label or background they were not given and go through the first one, which registers the
 * click handler.
 */
#include "ui/KyControlButton.h"

#include "engine/scene/Label.h"
#include "ui/KyClickSound.h"

KyControlButton* KyControlButton::create(engine::Node* label, engine::Scale9Sprite* background) {
  auto* button = new KyControlButton();
  if (!button->initWithLabelAndBackgroundSprite(label, background)) {
    // Autorelease comes only after a successful init, so a failed button is still owned here and
    // is deleted directly.
    delete button;
    return nullptr;
  }
  // The button is its own target, so the sound needs no outside listener.
  button->addTargetWithActionForControlEvents(button, &KyControlButton::onClick,
                                              engine::ControlEvent::kTouchUpInside);
  button->autorelease();
  return button;
}

KyControlButton* KyControlButton::create(const std::string& title, const std::string& fontName,
                                         float fontSize) {
  return create(engine::Label::create(title, fontName, fontSize), engine::Scale9Sprite::create());
}

KyControlButton* KyControlButton::create(engine::Scale9Sprite* background) {
  return create(engine::Label::create("", "Arial", 30), background);
}

void KyControlButton::onClick(engine::Ref*, engine::ControlEvent) {
  KyClickSound::play();
}

void KyControlButton::setOpacity(std::uint8_t opacity) {
  engine::ControlButton::setOpacity(opacity);
  for (engine::Node* child : getChildren()) child->setOpacity(opacity);
}
