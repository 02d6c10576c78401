#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/ControlButton.h"

// The clicking control button: released inside its bounds it plays the
// click (KyClickSound). Every factory registers the click for touch-up-inside
// before handing the button over, so the click comes before any handler the
// owner adds. With an empty background it is an invisible tap area that
// still clicks.
//
// Setting its opacity sets the same opacity on every direct child (title,
// backgrounds, any added label or layer), so fading the button fades all it
// shows.
class KyControlButton : public engine::ControlButton {
 public:
  static KyControlButton* create(engine::Node* label, engine::Scale9Sprite* background);
  static KyControlButton* create(const std::string& title, const std::string& fontName,
                                 float fontSize);
  // The engine's default (empty) title label.
  static KyControlButton* create(engine::Scale9Sprite* background);

  void onClick(engine::Ref* sender, engine::ControlEvent event);
  void setOpacity(std::uint8_t opacity) override;

 protected:
  KyControlButton() = default;
};
