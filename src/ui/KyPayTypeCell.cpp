/*
 * Builds one channel cell of the pay-type picker: the name at the bottom, the icon button above it
 * and, for a discounted Alipay, a badge on the button. initWithType drives the steps, and their
 * order matters: makeButton reads enabled_, and addSaleBadge reads button_. A click is passed to
 * the delegate with the cell itself, from which the receiver takes the channel.
 */
#include "ui/KyPayTypeCell.h"

#include "data/SettingDataManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/GraySprite.h"
#include "ui/KyControlButton.h"

namespace {

constexpr engine::Color3B kNameColor{187, 165, 90};
constexpr engine::Size kButtonSize{96, 54};
// The badge's text runs from dark red at the bottom to bright red at the top.
constexpr engine::Color3B kBadgeBottom{118, 0, 2};
constexpr engine::Color3B kBadgeTop{229, 34, 15};

}  // namespace

KyPayTypeCell* KyPayTypeCell::create(KyPayType type, bool enabled) {
  auto* cell = new KyPayTypeCell();
  return engine::finishCreate(cell, cell->initWithType(type, enabled));
}

// Chinese discounts are quoted in tenths of the full price, so 80 reads as 8折, while 85 has no
// whole tenth and reads as 85折.
int KyPayTypeCell::badgeNumber(int discount) {
  return discount % 10 == 0 ? discount / 10 : discount;
}

bool KyPayTypeCell::initWithType(KyPayType type, bool enabled) {
  if (!engine::Layer::init()) return false;
  enabled_ = enabled;
  setType(type);
  const char* icon = ItemData::iconNameWithType(type);
  if (!icon) return true;  // an unknown channel: an empty cell

  button_ = makeButton(icon);
  // A failed button still counts as success and leaves the cell empty, as with an unknown channel.
  if (!button_) return true;
  // One step ahead of the picker's full-screen blocker at -139, which would otherwise take the
  // touch before the button.
  button_->setTouchPriority(kTouchPriority);
  button_->setPreferredSize(kButtonSize);
  button_->setAnchorPoint({0.5f, 0});

  const char* name = ItemData::nameWithType(type);
  auto* label = engine::Label::create(name ? name : " ", "Arial", 20);
  label->setColor(kNameColor);
  label->setAnchorPoint({0.5f, 0});
  label->setPosition(0, 0);
  addChild(label);
  // The button is anchored at its bottom edge, so this leaves a gap of 5 above the name: a label
  // 23 high puts the button at 28.
  button_->setPosition(0, label->getContentSize().height + 5);
  addChild(button_);

  if (enabled && type == kPayTypeAlipay &&
      SettingDataManager::sharedManager()->alipayDiscount() < 100) {
    addSaleBadge();
  }
  return true;
}

KyControlButton* KyPayTypeCell::makeButton(const char* icon) {
  if (enabled_) {
    KyControlButton* button =
        KyControlButton::create(engine::Scale9Sprite::createWithSpriteFrameName(icon));
    if (button) {
      button->addTargetWithActionForControlEvents(this, &KyPayTypeCell::buttonOnClick,
                                                  engine::ControlEvent::kTouchUpInside);
    }
    return button;
  }
  // A disabled cell gets a button with a blank background and the grey icon as its child. No click
  // target is registered on this path, so buttonOnClick cannot be reached from it.
  KyControlButton* button = KyControlButton::create(engine::Scale9Sprite::create());
  if (!button) return nullptr;
  if (GraySprite* grey = GraySprite::createWithSpriteFrameName(icon)) {
    grey->setAnchorPoint({0, 0});
    grey->setPosition(0, 0);
    button->addChild(grey);
  }
  button->setEnabled(false);
  button->setTouchEnabled(false);
  return button;
}

void KyPayTypeCell::addSaleBadge() {
  auto* badge = engine::Sprite::createWithSpriteFrameName(kSaleBadgeFrame);
  if (!badge) return;
  engine::Size size = button_->getContentSize();
  // In the button's own coordinates: a size of 96 × 54 puts the badge at (101, 25), just past the
  // right edge, and its text at (99, 30).
  engine::Vec2 at{size.width + 5, size.height * 0.5f - 2};
  badge->setPosition(at);
  button_->addChild(badge, 1);

  int discount = SettingDataManager::sharedManager()->alipayDiscount();
  auto* label =
      engine::RichLabel::create("[b]" + std::to_string(badgeNumber(discount)) + "\n折[/b]", "Arial",
                                22, {}, engine::TextHAlignment::kCenter);
  label->setRotation(-16);
  label->setPosition(at.x - 2, at.y + 5);
  label->enableGradient(kBadgeTop, kBadgeBottom);
  button_->addChild(label, 2);
  // A plain pointer: the label is kept alive by the button it was added to.
  badgeLabel_ = label;
}

void KyPayTypeCell::buttonOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->payTypeCellOnClick(this);
}
