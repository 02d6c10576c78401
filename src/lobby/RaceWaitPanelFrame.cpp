/*
 * Gives the waiting-room panels a common frame and button shape, with widths that adapt to the
 * screen.
 */
#include "lobby/RaceWaitPanelFrame.h"

#include <algorithm>

#include "engine/core/Director.h"

// A visible width of 480 gives 440; from 590 upwards the result stays at 550.
float RaceWaitPanelFrame::panelWidth() {
  return std::min(engine::Director::getInstance()->getVisibleSize().width - 40, 550.0f);
}

engine::Scale9Sprite* RaceWaitPanelFrame::create() {
  auto* frame =
      engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png", {125, 99, 1, 1});
  if (frame) frame->setContentSize({panelWidth(), kHeight});
  return frame;
}

// Returns the same button it was given, so calls can be nested.
KyControlButton* RaceWaitPanelFrame::button(KyControlButton* button, float x, float y) {
  if (!button) return nullptr;
  button->setPreferredSize({kButtonWidth, button->getPreferredSize().height});
  button->setPosition(x, y);
  button->setTouchPriority(kButtonPriority);
  return button;
}
