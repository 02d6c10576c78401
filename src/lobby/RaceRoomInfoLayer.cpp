/*
 * Shows a room's details in a popup that covers the screen and reports what was pressed. Creation
 * fixes the layout, with or without sign-up buttons; resetData later stores the room and fills the
 * title, the scrolling text and the buttons. All parts are placed around centre_, which is
 * therefore computed before anything is added. The press handlers neither close the popup nor sign
 * the player up: they call the delegate, which can read the room through getData.
 */
#include "lobby/RaceRoomInfoLayer.h"

#include <algorithm>
#include <string>

#include "data/PlayerData.h"
#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "ui/ButtonHelper.h"
#include "util/KyUtil.h"

namespace {

constexpr engine::Color3B kDetailColor{187, 165, 90};
constexpr engine::Color3B kPrizeTop{255, 65, 0};
constexpr engine::Color3B kPrizeBottom{255, 255, 0};
constexpr engine::Rect kFrameInsets{125, 99, 1, 1};

// Read afresh on each call, so the titles reflect the balance at the time of the fill. No player
// counts as 0.
std::int64_t ownGold() {
  PlayerData* player = UserDataManager::sharedManager()->getData();
  return player ? player->getGold() : 0;
}

int ownVouchers() {
  PlayerData* player = UserDataManager::sharedManager()->getData();
  return player ? player->getVoucher() : 0;
}

// Leaves at least 20 on either side up to the cap: a visible width of 480 gives 440, and from 590
// upwards the panel stays at 550.
float panelWidth(const engine::Size& visible) {
  return std::min(visible.width - 40, 550.0f);
}

void setNormalTitle(KyControlButton* button, const std::string& title) {
  button->setTitleForState(title, engine::ControlState::kNormal);
}

}  // namespace

RaceRoomInfoLayer* RaceRoomInfoLayer::create(bool showSignUp) {
  auto* layer = new RaceRoomInfoLayer();
  return engine::finishCreate(layer, layer->initWithSignUp(showSignUp));
}

// centre_ must be set before the panel and the buttons are added, since both take their positions
// from it. Without sign-up buttons their fields stay null, and fillButtons allows for that.
bool RaceRoomInfoLayer::initWithSignUp(bool showSignUp) {
  if (!engine::Layer::init()) return false;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  centre_ = {visible.width / 2, visible.height / 2};
  addBlocker();
  addPanel(showSignUp);
  if (showSignUp) addSignUpButtons();
  return true;
}

// The blocker has no action; it is there only to take touches. Its priority of -133 lies behind
// the popup's own controls at -135 but ahead of the room cards' buttons at -100. The translucent
// black layer dims the scene beneath.
void RaceRoomInfoLayer::addBlocker() {
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::ControlButton* blocker = engine::ControlButton::create();
  blocker->setPreferredSize(visible);
  blocker->setAnchorPoint({0, 0});
  blocker->setPosition(0, 0);
  blocker->setTouchPriority(kBlockerPriority);
  addChild(blocker, 0);
  addChild(engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height), 0);
}

void RaceRoomInfoLayer::addPanel(bool showSignUp) {
  float panel = panelWidth(engine::Director::getInstance()->getVisibleSize());
  if (KyControlButton* close = KyControlButton::create(
          engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png", {0, 0, 1, 1}))) {
    close->setPreferredSize({73, 73});
    // The panel is 360 high, so its top edge lies 180 above the centre; the close button at 169
    // straddles that edge near the right corner.
    close->setPosition(centre_.x + panel / 2 - 15, centre_.y + 169);
    close->setTouchPriority(kControlPriority);
    close->addTargetWithActionForControlEvents(this, &RaceRoomInfoLayer::cancelOnClick,
                                               engine::ControlEvent::kTouchUpInside);
    addChild(close, 3);
  }

  setBackground(
      engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png", kFrameInsets));
  if (background_) {
    background_->setContentSize({panel, 360});
    background_->setPosition(centre_);
    addChild(background_, 0);
  }

  setTitle(engine::RichLabel::create(" ", "Arial", 30));
  title_->setPosition(centre_.x, centre_.y + 147);
  title_->enableGradient(kPrizeTop, kPrizeBottom);
  title_->enableShadow({0, -2}, {0, 0, 0, 255}, 4);
  addChild(title_, 2);

  // The text area's top stays 110 above the centre in both variants and only its bottom moves: 195
  // high ends 85 below the centre, leaving room for the buttons, and 250 ends 140 below.
  float textHeight = showSignUp ? 195 : 250;
  // The width is fixed and the height is given as 0, so the text's measured size can serve as the
  // scroll extent.
  setDetail(engine::RichLabel::create(" ", "Arial", 24, {panel - 80, 0},
                                      engine::TextHAlignment::kCenter,
                                      engine::TextVAlignment::kTop));
  detail_->setAnchorPoint({0, 0});
  detail_->setPosition(0, 0);
  detail_->setFillColor(kDetailColor);
  setScrollView(engine::ScrollView::create({panel - 80, textHeight}, detail_));
  scrollView_->setDirection(engine::ScrollViewDirection::kVertical);
  scrollView_->setTouchPriority(kControlPriority);
  scrollView_->setPosition(centre_.x - panel / 2 + 40, centre_.y + 110 - textHeight);
  scrollView_->setContentSize(detail_->getContentSize());
  addChild(scrollView_, 2);
}

void RaceRoomInfoLayer::addSignUpButtons() {
  // Makes, places and wires one button. A null button is returned as it is, and the setter then
  // stores null.
  auto make = [this](const char* title, const char* shortTitle, float x,
                     void (RaceRoomInfoLayer::*action)(engine::Ref*, engine::ControlEvent)) {
    KyControlButton* button = ButtonHelper::createGreenFrameButton(title, shortTitle);
    if (!button) return button;
    button->setPreferredSize({kButtonWidth, button->getPreferredSize().height});
    button->setPosition(x, kButtonY);
    button->setTouchPriority(kControlPriority);
    button->addTargetWithActionForControlEvents(this, action, engine::ControlEvent::kTouchUpInside);
    addChild(button, 1);
    return button;
  };
  setGoldBTN(make("金币报名", "金币不足", centre_.x - 120, &RaceRoomInfoLayer::goldOnClick));
  setVoucherBTN(
      make("话费券报名", "话费券不足", centre_.x + 120, &RaceRoomInfoLayer::voucherOnClick));
}

// For a condition of 1000, 999 gold asks for a top-up and 1000 allows the sign-up. A condition of
// 0 is free and is tested before the balance.
const char* RaceRoomInfoLayer::goldTitle(std::int64_t condition, std::int64_t gold) {
  if (condition == 0) return "免费报名";
  return gold < condition ? "补足金币" : "报名参赛";
}

std::string RaceRoomInfoLayer::voucherTitle(int condition, int vouchers) {
  if (condition == 0) return "免费报名";
  if (vouchers < condition) return "话费券不足";
  return KyUtil::shortcutWithNumber(condition, 100)->getString() + "元话费券";
}

// The room is compared by pointer. To refresh the titles after the balance changed, pass null
// first and then the room again: null clears the stored room but leaves the widgets as they are.
void RaceRoomInfoLayer::resetData(RoomData* room) {
  if (room == data_.get()) return;
  setData(room);
  if (!room) return;
  engine::String* name = room->getName();
  title_->setString("[b]" + std::string(name ? name->getCString() : "") + "[/b]");
  fillDetail(room);
  fillButtons(room);
}

// The award list only decides whether the text is replaced; the text itself comes from the room's
// info. Without a list the label keeps its present text.
void RaceRoomInfoLayer::fillDetail(RoomData* room) {
  if (!room->getAwardList()) return;
  engine::String* info = room->getInfo();
  detail_->setString(info && !info->getString().empty() ? info->getString() : std::string(" "));
  float viewHeight = scrollView_->getViewSize().height;
  // The extent has to follow the new text before the offset is set from it. The offset brings the
  // top of the text to the top of the view: a text 500 high in a view of 195 gives -305, and one
  // 100 high gives 95.
  scrollView_->setContentSize(detail_->getContentSize());
  scrollView_->setContentOffset({0, viewHeight - detail_->getContentSize().height}, false);
}

// A negative condition hides its button, while 0 keeps it visible as free. In the variant without
// sign-up buttons nothing happens here.
void RaceRoomInfoLayer::fillButtons(RoomData* room) {
  if (goldBTN_) {
    std::int64_t condition = room->getGoldCondision();
    goldBTN_->setVisible(condition >= 0);
    if (condition >= 0) setNormalTitle(goldBTN_, goldTitle(condition, ownGold()));
  }
  if (voucherBTN_) {
    int condition = room->getVoucherCondision();
    voucherBTN_->setVisible(condition >= 0);
    if (condition >= 0) setNormalTitle(voucherBTN_, voucherTitle(condition, ownVouchers()));
  }
  // The layout below reads both buttons, so it runs only when both exist. Two visible buttons
  // stand 240 apart, which leaves a gap of 29 between their widths of 211; a single one moves to
  // the middle. Positions are set again for each room because the previous one may have shown a
  // different set.
  if (!goldBTN_ || !voucherBTN_) return;
  bool gold = goldBTN_->isVisible();
  bool voucher = voucherBTN_->isVisible();
  if (gold && voucher) {
    goldBTN_->setPosition(centre_.x - 120, kButtonY);
    voucherBTN_->setPosition(centre_.x + 120, kButtonY);
  } else if (gold) {
    goldBTN_->setPosition(centre_.x, kButtonY);
  } else if (voucher) {
    voucherBTN_->setPosition(centre_.x, kButtonY);
  }
}

// The popup stays on screen until its owner removes it; without a delegate the press has no
// effect.
void RaceRoomInfoLayer::cancelOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->raceRoomInfoDidClickCancel(this);
}

void RaceRoomInfoLayer::goldOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->raceRoomInfoDidClickGold(this);
}

void RaceRoomInfoLayer::voucherOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->raceRoomInfoDidClickVoucher(this);
}
