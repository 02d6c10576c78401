#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "ui/KyControlButton.h"

// What the three waiting-room panels share: the frame, P = min(W − 40, 550)
// wide and 260 high, and their buttons, 211 wide at touch priority −2.
class RaceWaitPanelFrame {
 public:
  static constexpr float kHeight = 260;
  static constexpr float kButtonWidth = 211;
  static constexpr int kButtonPriority = -2;

  static float panelWidth();
  static engine::Scale9Sprite* create();
  // Sizes, places and prioritises a panel button; null stays null.
  static KyControlButton* button(KyControlButton* button, float x, float y);
};
