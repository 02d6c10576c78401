#include "lobby/HallProfileLayer.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"
#include "util/KyUtil.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};
constexpr engine::Color3B kMarkTop{254, 162, 13};
constexpr engine::Color3B kMarkBottom{252, 255, 96};
constexpr const char* kAvatarFrame = "framed_01.png";
constexpr const char* kDefaultIcon = "touxiang_nv_small.png";
constexpr float kAvatarSide = 50;
constexpr float kRowStart = 72;

float widthOf(const engine::Node* node) {
  return node ? node->getContentSize().width : 0;
}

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
    plate->setPreferredSize({350, kPlateHeight});
    plate->setAnchorPoint({0, 1});
    plate->setPosition(0, 0);
    setBackground(plate);
    addChild(plate, 0);
  }
  addAvatar();
  addName();
  setVoucherBTN(addAmountButton("兑", 17, "icon_duihuanjuan_little.png", &addVoucher_,
                                &KyProfileLayer::voucherOnClick));
  if (voucherBTN_) setVoucher(engine::as<engine::Label>(voucherBTN_->getTitleLabel()));
  setGoldBTN(
      addAmountButton("＋", 30, "icon_money_little.png", &addGold_, &KyProfileLayer::goldOnClick));
  if (goldBTN_) setGold(engine::as<engine::Label>(goldBTN_->getTitleLabel()));
  // No value yet, so that the first reset always shows real values.
  setGoldInt(-1);
  setVoucherInt(-1);
  reloadUnread();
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
    picture->ignoreAnchorPointForPosition(false);
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(kAvatarSide / 2, kAvatarSide / 2);
    setIconLayer(picture);
    avatar->addChild(picture, 1);
    updateIcon(engine::String::create(kDefaultIcon));
  }
  if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kAvatarFrame)) {
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    setIconPr(frame);
    avatar->addChild(frame, 2);
  }
  addChild(avatar, 1);
}

void HallProfileLayer::addName() {
  engine::Label* name = engine::Label::create("未登录", ButtonHelper::kFontName, 20);
  name->setColor(kCaptionColor);
  name->setAnchorPoint({0, 0.5f});
  name->setPosition(avatarFrameWidth() / 2 + 50, -40);
  setName(name);
  addChild(name, 1);
}

engine::ControlButton* HallProfileLayer::addAmountButton(
    const char* mark, float markSize, const char* icon, engine::RichLabel** markLabel,
    void (KyProfileLayer::*handler)(engine::Ref*, engine::ControlEvent)) {
  engine::Label* title = engine::Label::create("???", ButtonHelper::kFontName, 20);
  title->setColor(kCaptionColor);
  engine::Scale9Sprite* box =
      engine::Scale9Sprite::createWithSpriteFrameName("xuecao_money_bg.png", {20, 0, 1, 1});
  KyControlButton* button =
      KyControlButton::create(title, box ? box : engine::Scale9Sprite::create());
  if (!button) return nullptr;
  button->setTitleColorForState(kCaptionColor, engine::ControlState::kNormal);
  button->setPreferredSize({widthOf(title) + 70, kButtonHeight});
  const engine::Size size = button->getContentSize();

  engine::RichLabel* plus = engine::RichLabel::create(mark, ButtonHelper::kFontName, markSize);
  plus->enableGradient(kMarkTop, kMarkBottom);
  plus->enableShadow({0, -1}, {0, 0, 0, 255}, 4);
  plus->setPosition(size.width - 23, size.height / 2);
  engine::assignRetained(*markLabel, plus);
  button->addChild(plus, 1);

  if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(icon)) {
    picture->setAnchorPoint({0, 0.5f});
    picture->setPosition(8, size.height / 2);
    button->addChild(picture, 2);
    if (handler == &KyProfileLayer::goldOnClick) {
      setGoldIcon(picture);
    } else {
      setVoucherIcon(picture);
    }
  }
  button->setTouchPriority(kTouchPriority);
  button->addTargetWithActionForControlEvents(static_cast<KyProfileLayer*>(this), handler,
                                              engine::ControlEvent::kTouchUpInside);
  addChild(button, 1);
  return button;
}

void HallProfileLayer::resetData(PlayerData* data) {
  KyProfileLayer::resetData(data);
  if (!data) return;
  layOut();
}

float HallProfileLayer::fitAmountButton(engine::ControlButton* button, engine::RichLabel* mark,
                                        std::int64_t amount) {
  // Below 0 there is no value yet and the placeholder stays.
  if (amount >= 0) {
    button->setTitleForState(KyUtil::shortcutWithNumber(amount, kShortcutLimit)->getString(),
                             engine::ControlState::kNormal);
  }
  engine::Node* label = button->getTitleLabel();
  const float labelWidth = std::max(widthOf(label), 1.0f);
  button->setPreferredSize({labelWidth + 70, kButtonHeight});
  const engine::Size size = button->getContentSize();
  if (mark) mark->setPosition(size.width - 23, size.height / 2);
  button->setLabelAnchorPoint({(size.width * 0.5f - 30) / labelWidth, 0.5f});
  return size.width;
}

void HallProfileLayer::layOut() {
  float lineEnd = 0;
  engine::Label* name = getName();
  if (engine::Sprite* badge = getVipIcon()) {
    const float badgeWidth = widthOf(badge);
    badge->setPositionX(widthOf(name) + 85 + badgeWidth / 2);
    lineEnd = badge->getPositionX() + badgeWidth / 2;
  } else if (name) {
    lineEnd = name->getPositionX() + widthOf(name);
  }

  float x = kRowStart;
  if (voucherBTN_) {
    const float width = fitAmountButton(voucherBTN_, addVoucher_, getVoucherInt());
    voucherBTN_->setPosition(kRowStart + width / 2, kRowY);
    x = kRowStart + width + 3;
  }
  if (goldBTN_) {
    const float width = fitAmountButton(goldBTN_, addGold_, getGoldInt());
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
