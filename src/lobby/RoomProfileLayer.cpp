/*
 * Lays out the player's bar in one of two forms, chosen at creation: the online form with a title,
 * a voucher button and a gold button, or the alone form with a plain gold amount on a plate. Init
 * builds the pieces at provisional places, and layOut then lines them up from left to right by
 * their measured widths. Each resetData with a player changes the texts first and calls layOut
 * again, because the widths depend on them.
 */
#include "lobby/RoomProfileLayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "lobby/ProfileAmountButton.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"
#include "util/KyUtil.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
constexpr float kAvatarSide = 50;
constexpr float kAloneIconScale = 0.6f;

// A missing piece counts as 0 wide, so layOut works without it. The width is the unscaled one.
float widthOf(const engine::Node* node) {
  return node ? node->getContentSize().width : 0;
}

}  // namespace

RoomProfileLayer* RoomProfileLayer::create(bool isAlone) {
  auto* layer = new RoomProfileLayer();
  return engine::finishCreate(layer, layer->initWithIsAlone(isAlone));
}

RoomProfileLayer::~RoomProfileLayer() {
  setBackground(nullptr);
  setGoldBG(nullptr);
  setGoldBTN(nullptr);
  setVoucherBTN(nullptr);
  setAddGold(nullptr);
  setAddVoucher(nullptr);
}

bool RoomProfileLayer::initWithIsAlone(bool isAlone) {
  if (!KyProfileLayer::init()) return false;
  // Set before the pieces are built, since addAvatar reads it to decide whether the avatar takes
  // taps.
  isAlone_ = isAlone;
  addPlate();
  addAvatar();
  addName();
  if (isAlone) {
    addAloneLine();
  } else {
    addOnlineLine();
  }
  // No value yet, so that the first reset shows real values.
  setGoldInt(-1);
  setVoucherInt(-1);
  layOut();
  return true;
}

void RoomProfileLayer::addPlate() {
  const float width = engine::Director::getInstance()->getVisibleSize().width;
  engine::Scale9Sprite* plate =
      engine::Scale9Sprite::createWithSpriteFrameName("user_bg.png", {300, 88, 100, 1});
  if (!plate) return;
  plate->setPreferredSize({width, kBarHeight});
  plate->setAnchorPoint({0.5f, 0});
  plate->setPosition(width / 2, 0);
  addChild(plate, 0);
  setBackground(plate);
}

void RoomProfileLayer::addAvatar() {
  KyControlButton* avatar = KyControlButton::create(engine::Scale9Sprite::create());
  if (!avatar) return;
  avatar->setPreferredSize({kAvatarSide, kAvatarSide});
  avatar->setPosition(50, kBarHeight / 2);
  avatar->setTouchPriority(kTouchPriority);
  // The handler is a member of the base class, so the target is passed as that type.
  avatar->addTargetWithActionForControlEvents(static_cast<KyProfileLayer*>(this),
                                              &KyProfileLayer::editOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  avatar->setEnabled(!isAlone_);
  if (KyImageLayer* picture = KyImageLayer::create({kAvatarSide, kAvatarSide})) {
    picture->setMode(kImageLayerModeAspectFit);
    picture->ignoreAnchorPointForPosition(false);
    picture->setAnchorPoint({0.5f, 0.5f});
    // Children of the button count from its lower left corner, so (25, 25) is the middle of the
    // 50-point square.
    picture->setPosition(kAvatarSide / 2, kAvatarSide / 2);
    avatar->addChild(picture, 1);
    setIconLayer(picture);
    // A default portrait to show until a player's own is set.
    updateIcon(engine::String::create("touxiang_nv_small.png"));
  }
  if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("framed_01.png")) {
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    avatar->addChild(frame, 2);
    setIconPr(frame);
  }
  addChild(avatar, 1);
  avatar_ = avatar;
}

void RoomProfileLayer::addName() {
  engine::Label* name = engine::Label::create("未登录", ButtonHelper::kFontName, 20);
  name->setColor(kCaptionColor);
  name->setAnchorPoint({0, 0.5f});
  name->setPosition(kLineStart, kNameY);
  addChild(name, 1);
  setName(name);
}

void RoomProfileLayer::addOnlineLine() {
  engine::Label* title = engine::Label::create(" ", ButtonHelper::kFontName, 20);
  title->setColor(kTitleColor);
  title->setAnchorPoint({0, 0.5f});
  title->setPosition(kLineStart, kLineY);
  addChild(title, 1);
  setTitle(title);

  setVoucherBTN(addAmountButton("兑", 17, "icon_duihuanjuan_little.png", addVoucher_,
                                &KyProfileLayer::voucherOnClick));
  // The button's own caption serves as the voucher label, so a text set through getVoucher appears
  // on the button; gold works the same way below.
  if (voucherBTN_) setVoucher(engine::as<engine::Label>(voucherBTN_->getTitleLabel()));
  setGoldBTN(
      addAmountButton("＋", 30, "icon_money_little.png", addGold_, &KyProfileLayer::goldOnClick));
  if (goldBTN_) setGold(engine::as<engine::Label>(goldBTN_->getTitleLabel()));
}

void RoomProfileLayer::addAloneLine() {
  if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("alone_gold.png")) {
    icon->setScale(kAloneIconScale);
    icon->setAnchorPoint({0, 0.5f});
    icon->setPosition(86, kLineY);
    addChild(icon, 2);
    setGoldIcon(icon);
    aloneIcon_ = icon;
  }
  engine::Label* gold = engine::Label::create("???", ButtonHelper::kFontName, 20);
  gold->setColor(kCaptionColor);
  gold->setAnchorPoint({0, 0.5f});
  gold->setPosition(116, kLineY);
  addChild(gold, 1);
  setGold(gold);
  if (engine::Scale9Sprite* plate =
          engine::Scale9Sprite::createWithSpriteFrameName("money_bg.png", {25, 0, 1, 0})) {
    plate->setAnchorPoint({0, 0.5f});
    plate->setPosition(kLineStart, kLineY);
    addChild(plate, 0);
    setGoldBG(plate);
  }
}

// Makes a button for the online line and hands its mark label back through markLabel, which stays
// untouched if the button can't be made. The handler also tells which icon this is: goldOnClick
// means gold, anything else voucher.
engine::ControlButton* RoomProfileLayer::addAmountButton(
    const char* mark, float markSize, const char* icon,
    engine::RefPtr<engine::RichLabel>& markLabel,
    void (KyProfileLayer::*handler)(engine::Ref*, engine::ControlEvent)) {
  const ProfileAmountButton::Parts parts =
      ProfileAmountButton::create(this, handler, mark, markSize, icon, kTouchPriority);
  if (!parts.button) return nullptr;
  markLabel = parts.mark;
  if (parts.icon) {
    if (handler == &KyProfileLayer::goldOnClick) {
      parts.icon->setPosition(5, parts.button->getContentSize().height / 2 - 1);
      setGoldIcon(parts.icon);
    } else {
      setVoucherIcon(parts.icon);
    }
  }
  // Puts the left edge at kLineStart for now; layOut moves the button once the amounts are known.
  parts.button->setPosition(kLineStart + parts.button->getContentSize().width / 2, kLineY);
  addChild(parts.button, 1);
  return parts.button;
}

void RoomProfileLayer::resetData(PlayerData* data) {
  KyProfileLayer::resetData(data);
  // Without a player the base class still gets the null, but the gold text and the layout here
  // stay as they were.
  if (!data) return;
  if (isAlone_) {
    if (engine::Label* gold = getGold()) {
      // Must come before layOut, which sizes the plate by the width of this text.
      gold->setString(KyUtil::shortcutWithNumber(data->getGold(), kShortcutLimit)->getString());
    }
  }
  layOut();
}

// Fits the button to its amount first, since the new width is needed to turn the left edge x into
// the centre. With x 100 and a width of 80 the centre is 140, and the returned 80 lets layOut
// start the next button at 183, after a gap of 3.
float RoomProfileLayer::placeAmountButton(engine::ControlButton* button, engine::RichLabel* mark,
                                          std::int64_t amount, float x) {
  const float width = ProfileAmountButton::fit(button, mark, amount);
  button->setPosition(x + width / 2, kLineY);
  return width;
}

void RoomProfileLayer::layOut() {
  engine::Label* name = getName();
  if (engine::Sprite* badge = getVipIcon()) {
    // The badge is placed by its centre, so its left edge is at the name's width plus 85: a name
    // 60 wide and a badge 40 wide give 165.
    badge->setPositionX(widthOf(name) + 85 + widthOf(badge) / 2);
  }
  // x is the left edge of the next free place; each piece present moves it to the right, and a
  // missing one leaves no gap.
  float x = kLineStart;
  if (engine::Label* title = getTitle()) x = title->getPositionX() + widthOf(title) + 5;

  if (voucherBTN_) {
    x += placeAmountButton(voucherBTN_, addVoucher_, getVoucherInt(), x) + 3;
  }
  if (isAlone_) {
    if (goldBG_) {
      // The icon is drawn scaled but its content size is not, so the scale is applied here: an
      // icon 50 wide counts as 30, and with a gold text of 40 the plate becomes 86 wide.
      const float iconWidth = aloneIcon_ ? widthOf(aloneIcon_) * aloneIcon_->getScaleX() : 0;
      goldBG_->setPreferredSize({widthOf(getGold()) + iconWidth + 16, 25});
      goldBG_->setPosition(x, kLineY);
    }
    return;
  }
  if (goldBTN_) {
    placeAmountButton(goldBTN_, addGold_, getGoldInt(), x);
    if (engine::Sprite* icon = getGoldIcon()) {
      // Placed again because the height is read from the fitted button; this replaces the position
      // given in addAmountButton.
      icon->setPosition(6, goldBTN_->getContentSize().height / 2 - 1);
    }
  }
}
