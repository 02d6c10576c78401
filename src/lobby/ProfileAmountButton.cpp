/*
 * Builds a currency button and later refits it to a changing amount. The width set while building
 * only suits the placeholder; fit then moves the mark and the title, while the icon hangs from the
 * left edge and needs no update. Nothing is stored between the two steps, so the caller keeps the
 * returned pointers and passes them back in.
 */
#include "lobby/ProfileAmountButton.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"
#include "util/KyUtil.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
constexpr engine::Color3B kMarkTop{254, 162, 13};
constexpr engine::Color3B kMarkBottom{252, 255, 96};

float widthOf(const engine::Node* node) {
  return node ? node->getContentSize().width : 0;
}

}  // namespace

ProfileAmountButton::Parts ProfileAmountButton::create(
    KyProfileLayer* owner, void (KyProfileLayer::*handler)(engine::Ref*, engine::ControlEvent),
    const char* mark, float markSize, const char* icon, int touchPriority) {
  engine::Label* amount = engine::Label::create("???", ButtonHelper::kFontName, 20);
  amount->setColor(kCaptionColor);
  engine::Scale9Sprite* box =
      engine::Scale9Sprite::createWithSpriteFrameName("xuecao_money_bg.png", {20, 0, 1, 1});
  KyControlButton* button =
      KyControlButton::create(amount, box ? box : engine::Scale9Sprite::create());
  // The empty Parts has three null pointers, so button has to be tested before mark is used.
  if (!button) return {};
  button->setTitleColorForState(kCaptionColor, engine::ControlState::kNormal);
  button->setPreferredSize({widthOf(amount) + 70, kHeight});
  const engine::Size size = button->getContentSize();

  Parts parts;
  parts.button = button;
  parts.mark = engine::RichLabel::create(mark, ButtonHelper::kFontName, markSize);
  parts.mark->enableGradient(kMarkTop, kMarkBottom);
  parts.mark->enableShadow({0, -1}, {0, 0, 0, 255}, 4);
  parts.mark->setPosition(size.width - 23, size.height / 2);
  button->addChild(parts.mark, 1);

  parts.icon = engine::Sprite::createWithSpriteFrameName(icon);
  if (parts.icon) {
    parts.icon->setAnchorPoint({0, 0.5f});
    parts.icon->setPosition(8, size.height / 2);
    button->addChild(parts.icon, 2);
  }
  button->setTouchPriority(touchPriority);
  button->addTargetWithActionForControlEvents(owner, handler, engine::ControlEvent::kTouchUpInside);
  return parts;
}

float ProfileAmountButton::fit(engine::ControlButton* button, engine::RichLabel* mark,
                               std::int64_t amount) {
  if (amount >= 0) {
    button->setTitleForState(
        KyUtil::shortcutWithNumber(amount, KyProfileLayer::kShortcutLimit)->getString(),
        engine::ControlState::kNormal);
  }
  // Measured after the title has changed. The floor of 1 keeps the anchor division below valid
  // when there is no title label or its width is 0.
  const float labelWidth = std::max(widthOf(button->getTitleLabel()), 1.0f);
  button->setPreferredSize({labelWidth + 70, kHeight});
  const engine::Size size = button->getContentSize();
  if (mark) mark->setPosition(size.width - 23, size.height / 2);
  // Puts the title's left edge 30 from the button's left. A title 60 wide gives a button of 130
  // and an anchor of (65 - 30) / 60 = 0.583; with that point on the button's middle, the title
  // runs from 30 to 90 and leaves 40 for the mark.
  button->setLabelAnchorPoint({(size.width * 0.5f - 30) / labelWidth, 0.5f});
  return size.width;
}
