#pragma once

#include <cstdint>

#include "engine/scene/ControlButton.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Sprite.h"
#include "ui/KyProfileLayer.h"

// The amount buttons of the player cards (the lobby's card and the room
// lists' bar): the amount as the title on the money plate, the currency's
// icon at the left and a gradient mark ("兑", "＋") at the right. A tap
// goes to the card's handler. The button is sized to its amount on every
// fit, so the cards lay their rows out from the widths it returns.
class ProfileAmountButton {
 public:
  static constexpr float kHeight = 31;

  struct Parts {
    engine::ControlButton* button = nullptr;
    engine::RichLabel* mark = nullptr;
    engine::Sprite* icon = nullptr;
  };

  // The button with the placeholder amount "???", its mark and its icon
  // (at (8, height / 2)); the caller adds the button to the card. No
  // button (and nothing else) when the button cannot be made; no icon
  // when its frame is missing.
  static Parts create(KyProfileLayer* owner,
                      void (KyProfileLayer::*handler)(engine::Ref*, engine::ControlEvent),
                      const char* mark, float markSize, const char* icon, int touchPriority);
  // Shows the amount (below 0 there is no value yet and the title stays),
  // sizes the button to its title, keeps the mark at the right edge and
  // the title clear of the icon; returns the button's width.
  static float fit(engine::ControlButton* button, engine::RichLabel* mark, std::int64_t amount);
};
