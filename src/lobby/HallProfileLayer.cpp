/*
 * Builds the lobby's player card from children hanging below its origin and places them anew
 * whenever the player's record is reset. init creates the plate, avatar, name and amount buttons
 * and registers the labels with the base class; after the base has reset them, layOut measures the
 * results and lines them up from left to right. The order matters, because both the row and the
 * plate take their widths from texts already set. The card holds its own references to the parts
 * it moves later, and clearProperties gives them up.
 */
#include "lobby/HallProfileLayer.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "lobby/ProfileAmountButton.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
constexpr const char* kAvatarFrame = "framed_01.png";
constexpr const char* kDefaultIcon = "touxiang_nv_small.png";
constexpr float kAvatarSide = 50;
constexpr float kRowStart = 72;

// A missing node counts as width 0, so layOut can measure without checking first.
float widthOf(const engine::Node* node) {
  return node ? node->getContentSize().width : 0;
}

// Falls back to 0 when the frame is not in the cache; the name then starts at x = 50.
float avatarFrameWidth() {
  engine::SpriteFrame* frame =
      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kAvatarFrame);
  return frame ? frame->getOriginalSize().width : 0;
}

}  // namespace

HallProfileLayer* HallProfileLayer::create() {
  auto* layer = new HallProfileLayer();
  return engine::finishCreate(layer, layer->init());
}

HallProfileLayer::~HallProfileLayer() {
  // Virtual calls made in a destructor resolve to this class, so a subclass's override of a setter
  // would not run here.
  clearProperties();
}

void HallProfileLayer::clearProperties() {
  setBackground(nullptr);
  setGoldBTN(nullptr);
  setVoucherBTN(nullptr);
  setAddGold(nullptr);
  setAddVoucher(nullptr);
}

bool HallProfileLayer::init() {
  if (!KyProfileLayer::init()) return false;
  if (engine::Scale9Sprite* plate =
          engine::Scale9Sprite::createWithSpriteFrameName("paizi_bg.png", {36, 0, 1, 1})) {
    // The width of 350 is provisional: layOut replaces it at the end of init. The height stays
    // fixed.
    plate->setPreferredSize({350, kPlateHeight});
    // Anchored at its top left, the plate grows right and down from the origin, which is why the
    // children have negative y values.
    plate->setAnchorPoint({0, 1});
    plate->setPosition(0, 0);
    setBackground(plate);
    addChild(plate, 0);
  }
  addAvatar();
  addName();
  setVoucherBTN(addAmountButton("兑", 17, "icon_duihuanjuan_little.png", &addVoucher_,
                                &KyProfileLayer::voucherOnClick));
  // The button's own title serves as the base's voucher label, so resetting that label changes the
  // text on the button. The gold button works the same way.
  if (voucherBTN_) setVoucher(engine::as<engine::Label>(voucherBTN_->getTitleLabel()));
  setGoldBTN(
      addAmountButton("＋", 30, "icon_money_little.png", &addGold_, &KyProfileLayer::goldOnClick));
  if (goldBTN_) setGold(engine::as<engine::Label>(goldBTN_->getTitleLabel()));
  // No value yet, so that the first reset always shows real values.
  setGoldInt(-1);
  setVoucherInt(-1);
  reloadUnread();
  // Runs with both amounts still at -1; resetData lays the card out again once a record is there.
  layOut();
  return true;
}

void HallProfileLayer::addAvatar() {
  KyControlButton* avatar = KyControlButton::create(engine::Scale9Sprite::create());
  if (!avatar) return;
  avatar->setPreferredSize({kAvatarSide, kAvatarSide});
  avatar->setPosition(45, -56);
  avatar->setTouchPriority(kTouchPriority);
  avatar->addTargetWithActionForControlEvents(static_cast<KyProfileLayer*>(this),
                                              &KyProfileLayer::editOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  if (KyImageLayer* picture = KyImageLayer::create({kAvatarSide, kAvatarSide})) {
    picture->setMode(kImageLayerModeAspectFit);
    // With the anchor in force, (25, 25) puts the picture's middle on the middle of the 50-point
    // button.
    picture->ignoreAnchorPointForPosition(false);
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(kAvatarSide / 2, kAvatarSide / 2);
    setIconLayer(picture);
    avatar->addChild(picture, 1);
    updateIcon(engine::String::create(kDefaultIcon));
  }
  if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kAvatarFrame)) {
    frame->setAnchorPoint({0.5f, 0.5f});
    // Placed by its own half size, so its lower left corner meets the button's: a frame 60 wide is
    // centred at x = 30, not at the picture's 25.
    frame->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    setIconPr(frame);
    avatar->addChild(frame, 2);
  }
  addChild(avatar, 1);
}

void HallProfileLayer::addName() {
  engine::Label* name = engine::Label::create("未登录", ButtonHelper::kFontName, 20);
  name->setColor(kCaptionColor);
  // Anchored at its left edge, so that layOut can take x plus width as the end of the name.
  name->setAnchorPoint({0, 0.5f});
  name->setPosition(avatarFrameWidth() / 2 + 50, -40);
  setName(name);
  addChild(name, 1);
}

engine::ControlButton* HallProfileLayer::addAmountButton(
    const char* mark, float markSize, const char* icon, engine::RichLabel** markLabel,
    void (KyProfileLayer::*handler)(engine::Ref*, engine::ControlEvent)) {
  const ProfileAmountButton::Parts parts =
      ProfileAmountButton::create(this, handler, mark, markSize, icon, kTouchPriority);
  // The caller stores this null and layOut skips the button, so the rest of the card still works.
  if (!parts.button) return nullptr;
  engine::assignRetained(*markLabel, parts.mark);
  if (parts.icon) {
    // The handler also tells which icon this is. Anything but goldOnClick is stored as the
    // voucher's, so a third kind of button would need its own branch.
    if (handler == &KyProfileLayer::goldOnClick) {
      setGoldIcon(parts.icon);
    } else {
      setVoucherIcon(parts.icon);
    }
  }
  addChild(parts.button, 1);
  return parts.button;
}

void HallProfileLayer::resetData(PlayerData* data) {
  // Comes first because layOut measures the label widths, badge and amounts that the base sets.
  KyProfileLayer::resetData(data);
  if (!data) return;
  layOut();
}

void HallProfileLayer::layOut() {
  float lineEnd = 0;
  engine::Label* name = getName();
  if (engine::Sprite* badge = getVipIcon()) {
    const float badgeWidth = widthOf(badge);
    // The badge's left edge is at name width + 85: a name 100 wide and a badge 30 wide give a
    // centre of 200 and a line end of 215.
    badge->setPositionX(widthOf(name) + 85 + badgeWidth / 2);
    lineEnd = badge->getPositionX() + badgeWidth / 2;
  } else if (name) {
    lineEnd = name->getPositionX() + widthOf(name);
  }

  // Each button is centred on half its fitted width. Widths of 90 and 110 put the vouchers at 117,
  // the gold at 165 + 55 = 220 and x at 277, so the plate becomes 297 wide unless the name line
  // ends beyond 277. Without a voucher button the gold starts at 72.
  float x = kRowStart;
  if (voucherBTN_) {
    const float width = ProfileAmountButton::fit(voucherBTN_, addVoucher_, getVoucherInt());
    voucherBTN_->setPosition(kRowStart + width / 2, kRowY);
    x = kRowStart + width + 3;
  }
  if (goldBTN_) {
    const float width = ProfileAmountButton::fit(goldBTN_, addGold_, getGoldInt());
    goldBTN_->setPosition(x + width / 2, kRowY);
    if (engine::Sprite* icon = getGoldIcon()) {
      icon->setPosition(5, goldBTN_->getContentSize().height / 2 - 1);
    }
    x += width + 2;
  }
  if (background_) {
    background_->setPreferredSize({std::max(x + 20, lineEnd + 20), kPlateHeight});
  }
}
