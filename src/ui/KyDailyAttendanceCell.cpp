#include "ui/KyDailyAttendanceCell.h"

#include <algorithm>
#include <string>

#include "data/PlayerData.h"
#include "data/UserDataManager.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/TintTo.h"

namespace {

constexpr engine::Color3B kPlum{68, 17, 50};
constexpr engine::Color3B kTipColor{28, 28, 28};
constexpr const char* kPlaceholderIcon = "shop_money_02.png";
const engine::Size kIconSize{74, 70};

int playerVipLevel() {
  PlayerData* player = UserDataManager::sharedManager()->getData();
  return player ? player->getVipLevel() : 0;
}

void tint(engine::Node* node, const engine::Color3B& colour, bool animated) {
  if (!node) return;
  if (animated) {
    node->runAction(engine::TintTo::create(KyDailyAttendanceCell::kSelectDuration, colour.r,
                                           colour.g, colour.b));
  } else {
    node->setColor(colour);
  }
}

}  // namespace

KyDailyAttendanceCell* KyDailyAttendanceCell::create(DailyAttendanceData* data,
                                                     const engine::Size& size) {
  auto* cell = new KyDailyAttendanceCell();
  return engine::finishCreate(cell, cell->initWithData(data, size));
}

KyDailyAttendanceCell::~KyDailyAttendanceCell() {
  clearProperties();
}

void KyDailyAttendanceCell::clearProperties() {
  setBackground(nullptr);
  setIcon(nullptr);
  setAward(nullptr);
  setTitle(nullptr);
  setTip(nullptr);
  setTipBG(nullptr);
  setBTN(nullptr);
  setData(nullptr);
  setDelegate(nullptr);
}

bool KyDailyAttendanceCell::initWithData(DailyAttendanceData* data, const engine::Size& size) {
  if (!data || !engine::Node::init()) return false;
  clearProperties();
  setData(data);
  setContentSize(size);
  const float w = size.width;
  const float h = size.height;

  setBackground(engine::LayerColor::create({kPlum.r, kPlum.g, kPlum.b, 255}, w, h));
  background_->setPosition(-w / 2, -h / 2);
  addChild(background_, 0);

  setIcon(KyImageLayer::create(kIconSize));
  icon_->setMode(kImageLayerModeAspectFit);
  icon_->setPosition(-kIconSize.width / 2, -kIconSize.height / 2);
  addChild(icon_, 1);

  setTitle(engine::Label::create("第" + std::to_string(data->getDay()) + "天", "Arial", 20));
  title_->setColor(kGold);
  title_->setPosition(0, h / 2 - 20);
  addChild(title_, 2);

  std::string award = std::to_string(static_cast<long long>(data->getGold())) + "金币";
  if (playerVipLevel() > 1) award += " x2";
  setAward(engine::Label::create(award, "Arial", 20));
  award_->setColor(kGold);
  award_->setPosition(0, -h / 2 + 20);
  addChild(award_, 4);

  setTip(engine::Label::create(" ", "Arial", 18));
  tip_->setColor(kTipColor);
  tip_->setPosition(w / 2 - 10, h / 2);
  tip_->setVisible(false);
  addChild(tip_, 4);
  if (auto* badge =
          engine::Scale9Sprite::createWithSpriteFrameName("redpoint.png", {19, 19, 1, 1})) {
    badge->setContentSize({38, 38});
    badge->setPosition(w / 2 - 10, h / 2);
    badge->setVisible(false);
    addChild(badge, 3);
    setTipBG(badge);
  }
  return true;
}

void KyDailyAttendanceCell::setSelected(bool selected, bool animated) {
  selected_ = selected;
  std::uint8_t alpha = selected ? 255 : 0;
  float scale = selected ? 1.1f : 0.9f;
  const engine::Color3B& colour = selected ? kGold : kSand;
  if (background_) {
    if (animated) {
      background_->runAction(engine::FadeTo::create(kSelectDuration, alpha));
    } else {
      background_->setOpacity(alpha);
    }
  }
  if (getScale() != scale) {
    if (animated) {
      runAction(engine::ScaleTo::create(kSelectDuration, scale));
    } else {
      setScale(scale);
    }
  }
  tint(title_, colour, animated);
  tint(award_, colour, animated);
}

void KyDailyAttendanceCell::setOpen(bool open) {
  open_ = open;
  if (!icon_ || !data_) return;
  icon_->setGrey(!open);
  engine::String* url = data_->iconUrl();
  icon_->setImageWithURL(url ? url->getString().c_str() : nullptr, kPlaceholderIcon);
}

void KyDailyAttendanceCell::setTipText(const char* text) {
  bool show = text && *text;
  if (tip_) {
    tip_->setVisible(show);
    if (show) tip_->setString(text);
  }
  if (tipBG_) {
    tipBG_->setVisible(show);
    if (show && tip_) {
      float width = std::max(38.0f, tip_->getContentSize().width + 10) + 10;
      tipBG_->setContentSize({width, 38});
    }
  }
}

void KyDailyAttendanceCell::setEnable(bool enabled) {
  if (button_) button_->setEnabled(enabled);
}
