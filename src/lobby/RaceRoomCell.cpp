/*
 * Draws a tournament card and rewords it for each room it is given. init lays out the fixed parts
 * and wires the buttons; resetData then fills in the prize and the entrant line and hands over to
 * fillButtons, which reads the player's current gold and vouchers. Titles are worked out at that
 * moment, so a later change of balance shows only after another resetData. Taps are passed on to
 * the click methods inherited from the base cell.
 */
#include "lobby/RaceRoomCell.h"

#include <tuple>

#include "data/PlayerData.h"
#include "data/UserDataManager.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"
#include "util/KyUtil.h"

namespace {

constexpr engine::Color3B kPrizeTop{255, 65, 0};
constexpr engine::Color3B kPrizeBottom{255, 255, 0};

// The x of 110 is half of kWidth, which centres the label on the card.
engine::RichLabel* prizeLabel(const char* text, float size, float y) {
  engine::RichLabel* label = engine::RichLabel::create(text, "Arial", size);
  label->enableGradient(kPrizeTop, kPrizeBottom);
  label->enableShadow({0, -2}, {0, 0, 0, 255}, 4);
  label->setPosition(110, y);
  return label;
}

std::string shortcut(std::int64_t amount) {
  return KyUtil::shortcutWithNumber(amount, 100)->getString();
}

}  // namespace

RaceRoomCell* RaceRoomCell::create() {
  auto* cell = new RaceRoomCell();
  return engine::finishCreate(cell, cell->init());
}

bool RaceRoomCell::init() {
  if (!RoomCell::init()) return false;
  setContentSize({kWidth, kHeight});
  setAnchorPoint({0, 0});
  auto* background =
      engine::Scale9Sprite::createWithSpriteFrameName("stadium_bg.png", {70, 70, 17, 17});
  // An empty sprite stands in for a missing frame, so the sizing calls below always have an object
  // to work on.
  if (!background) background = engine::Scale9Sprite::create();
  background->setContentSize({200, 250});
  background->setAnchorPoint({0.5f, 0});
  background->setPosition(110, 0);
  addChild(background, 0);
  setBackground(background);
  if (auto* cup = engine::Sprite::createWithSpriteFrameName("icon_champion.png")) {
    cup->setAnchorPoint({0.5f, 1});
    // The cup's top meets the card's top at 280, 30 above the background, which ends at 250.
    cup->setPosition(110, 280);
    addChild(cup, 1);
  }
  addChild(prizeLabel("[b]冠军奖励[/b]", 25, 177), 2);
  setDetail(prizeLabel(" ", 30, 144));
  addChild(detail_, 2);
  setHeadCount(engine::RichLabel::create(" ", "Arial", 22));
  headCount_->setAnchorPoint({0.5f, 1});
  headCount_->setPosition(110, 55);
  addChild(headCount_, 2);

  setGoldBTN(ButtonHelper::createBiggerGreenButton("金币报名", "金币不足"));
  setVoucherBTN(ButtonHelper::createBiggerGreenButton("话费券报名", "话费券不足"));
  // Both buttons share one setup, and one that could not be made is skipped. The y values here are
  // only starting positions; fillButtons places the visible buttons for each room.
  for (auto [button, y, action] :
       {std::tuple{goldBTN_.get(), 90.0f, &RaceRoomCell::goldButtonOnClick},
        std::tuple{voucherBTN_.get(), 100.0f, &RaceRoomCell::voucherButtonOnClick}}) {
    if (!button) continue;
    button->setPreferredSize({150, button->getPreferredSize().height});
    button->setPosition(110, y);
    button->setTouchPriority(kButtonPriority);
    button->addTargetWithActionForControlEvents(this, action, engine::ControlEvent::kTouchUpInside);
    addChild(button, 2);
  }
  return true;
}

// Zero is tested first, so a free room reads as free whatever the player owns. For a condition of
// 1000, 999 gold gives "补足金币" and 1000 gives the sign-up title with the amount.
std::string RaceRoomCell::goldTitle(std::int64_t condition, std::int64_t gold) {
  if (condition == 0) return "免   费";
  if (gold < condition) return "补足金币";
  return shortcut(condition) + "金币\n报名参赛";
}

std::string RaceRoomCell::voucherTitle(int condition, int vouchers) {
  if (condition == 0) return "免   费";
  if (vouchers < condition) return "话费券不足";
  return shortcut(condition) + "元话费券\n报名参赛";
}

// Null data is stored, but the widgets keep what they last showed.
void RaceRoomCell::resetData(RoomData* data) {
  setData(data);
  if (!data) return;
  if (engine::String* prize = data->getDetail()) {
    detail_->setString("[b]" + prize->getString() + "[/b]");
  }
  // A head count of 0 shows "即时" instead of the room's own line. Otherwise a missing or empty line
  // becomes a single space.
  if (data->getHeadCount() != 0) {
    engine::String* line = data->getSubDetail();
    headCount_->setString(line && !line->getString().empty() ? line->getString()
                                                             : std::string(" "));
  } else {
    headCount_->setString("即时");
  }
  fillButtons(data);
}

// A negative condition means that this way of paying is not offered, and its button is hidden; 0
// means free and stays visible. A missing player counts as owning nothing.
void RaceRoomCell::fillButtons(RoomData* data) {
  PlayerData* player = UserDataManager::sharedManager()->getData();
  std::int64_t gold = player ? player->getGold() : 0;
  int vouchers = player ? player->getVoucher() : 0;
  if (goldBTN_) {
    std::int64_t condition = data->getGoldCondision();
    goldBTN_->setVisible(condition >= 0);
    if (condition >= 0) {
      goldBTN_->setTitleForState(goldTitle(condition, gold), engine::ControlState::kNormal);
    }
  }
  if (voucherBTN_) {
    int condition = data->getVoucherCondision();
    voucherBTN_->setVisible(condition >= 0);
    if (condition >= 0) {
      voucherBTN_->setTitleForState(voucherTitle(condition, vouchers),
                                    engine::ControlState::kNormal);
    }
  }
  bool showGold = goldBTN_ && goldBTN_->isVisible();
  bool showVoucher = voucherBTN_ && voucherBTN_->isVisible();
  // The positions are set on every fill because a card can go from a room with two buttons to one
  // with a single button. A gold condition of 5000 with a voucher condition of -1 puts the gold
  // button alone at 90; with both offered they stand at 100 and 50.
  if (showGold && showVoucher) {
    goldBTN_->setPosition(110, 100);
    voucherBTN_->setPosition(110, 50);
  } else if (showGold) {
    goldBTN_->setPosition(110, 90);
  } else if (showVoucher) {
    voucherBTN_->setPosition(110, 50);
  }
}

// Only adapts the control's callback signature: the event is dropped and the sender goes on to the
// inherited goldOnClick.
void RaceRoomCell::goldButtonOnClick(engine::Ref* sender, engine::ControlEvent) {
  goldOnClick(sender);
}

void RaceRoomCell::voucherButtonOnClick(engine::Ref* sender, engine::ControlEvent) {
  voucherOnClick(sender);
}
