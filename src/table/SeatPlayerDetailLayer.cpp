/*
 * Shows a card with a player's name, title, win rate, vouchers, gold and props, popping up and
 * away by scaling. init builds the labels with placeholder text and leaves the card at scale 0.
 * resetData then takes a player, fills the card with what is known and requests the profile if the
 * goods list is missing. The answer arrives as a notification in handleProfile, which accepts it
 * only for the player on show. Filling ends in resetLoad, which draws the props from the list
 * loadProp keeps.
 */
#include "table/SeatPlayerDetailLayer.h"

#include <set>
#include <string>

#include "data/ItemData.h"
#include "data/ItemDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "ui/KyControlButton.h"
#include "ui/KyImageLayer.h"
#include "ui/KyProfileLayer.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 20;
constexpr int kPropType = 3;
constexpr const char* kPropPlaceholder = "shop_demo02.png";
// Players with a uid of 1 to 4 characters are shown as they are, without a profile request.
constexpr std::size_t kShortUid = 4;
const engine::Color3B kCaptionColour{187, 165, 90};
const engine::Color3B kVipColour{238, 0, 102};
const engine::Color3B kTitleColour{255, 102, 0};

// Empty text becomes a single space. The left-middle anchor matters to rightOf, which takes a
// label's x as its left edge.
engine::Label* leftLabel(const std::string& text, const engine::Color3B& colour) {
  engine::Label* label = engine::Label::create(text.empty() ? " " : text, kFont, kFontSize);
  if (label) {
    label->setAnchorPoint({0, 0.5f});
    label->setColor(colour);
  }
  return label;
}

// Holds only for an unscaled node anchored at its left edge: x 100 and width 60 give 160.
float rightOf(const engine::Node* node) {
  return node->getPositionX() + node->getContentSize().width;
}

// Gives an empty string for null, for an object that is not an ItemData and for an item without a
// name; owns treats an empty name as no match against the goods list.
std::string nameOf(const engine::Ref* object) {
  auto* item = engine::as<ItemData>(const_cast<engine::Ref*>(object));
  return item && item->getName() ? item->getName()->getString() : std::string();
}

}  // namespace

SeatPlayerDetailLayer* SeatPlayerDetailLayer::create() {
  auto* layer = new SeatPlayerDetailLayer();
  return engine::finishCreate(layer, layer->init());
}

SeatPlayerDetailLayer::~SeatPlayerDetailLayer() {
  // init registered this layer as an observer, so it must be taken out before it is gone, or a
  // later profile notification would reach a destroyed object.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// The value begins exactly where the caption ends, so its x depends on the caption's width. The
// returned label holds a space until resetUI fills it.
engine::Label* SeatPlayerDetailLayer::addRow(const char* caption, float y,
                                             const engine::Color3B& colour) {
  const float x0 = engine::Director::getInstance()->getVisibleSize().width / 2 - 170;
  engine::Label* head = leftLabel(caption, kCaptionColour);
  head->setPosition(x0, y);
  addChild(head, 2);
  engine::Label* value = leftLabel(" ", colour);
  value->setPosition(rightOf(head), y);
  addChild(value, 2);
  return value;
}

bool SeatPlayerDetailLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 c(visible.width / 2, visible.height / 2);
  // The layer covers the screen with its anchor at the centre, so the card
  // pops from the screen centre.
  setContentSize(visible);

  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_01.png", {10, 10, 1, 1})) {
    frame->setPreferredSize({kWidth, kHeight});
    frame->setPosition(c);
    addChild(frame, 1);
    setBackground(frame);
  }
  // A silent catcher: only the buttons click.
  if (engine::ControlButton* catcher =
          engine::ControlButton::create(engine::Scale9Sprite::create())) {
    // The catcher covers the card only, not the whole screen as the layer does.
    catcher->setPreferredSize({kWidth, kHeight});
    catcher->setPosition(c);
    catcher->setTouchPriority(kCatcherPriority);
    addChild(catcher, 0);
  }
  if (auto* back =
          engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png", {0, 0, 1, 1})) {
    if (KyControlButton* close = KyControlButton::create(back)) {
      close->setPreferredSize({73, 73});
      close->setPosition(c + engine::Vec2(kWidth / 2, kHeight / 2));
      close->setTouchPriority(kClosePriority);
      close->addTargetWithActionForControlEvents(this, &SeatPlayerDetailLayer::cancelOnClick,
                                                 engine::ControlEvent::kTouchUpInside);
      addChild(close, 4);
    }
  }

  const float x0 = c.x - 170;
  float y = c.y + 90;
  setNickName(addRow("昵称：", y, kCaptionColour));
  y -= kRowStep;
  setAchievementName(addRow("称号：", y, kTitleColour));
  y -= kRowStep;
  // Unlike the rows above, caption and value share one label here; resetUI replaces the whole
  // text.
  engine::Label* rate = leftLabel("胜率", kCaptionColour);
  rate->setPosition(x0, y);
  addChild(rate, 2);
  setWinPer(rate);
  y -= kRowStep;
  const float y4 = y;
  if (auto* ticket = engine::Sprite::createWithSpriteFrameName("icon_duihuanjuan_little.png")) {
    ticket->setAnchorPoint({0, 0.5f});
    ticket->setPosition(x0, y);
    addChild(ticket, 2);
    setVoucherIcon(ticket);
  }
  engine::Label* vouchers = leftLabel("22", kCaptionColour);
  vouchers->setPosition((voucherIcon_ ? rightOf(voucherIcon_) : x0) + 5, y);
  addChild(vouchers, 2);
  setVoucher(vouchers);
  // The coin's place is settled here, from the width of the placeholder "22" plus 50 points.
  // resetUI changes the strings later but moves neither the coin nor the gold label.
  float x = rightOf(vouchers) + 50;
  if (auto* coin = engine::Sprite::createWithSpriteFrameName("icon_money_little.png")) {
    coin->setAnchorPoint({0, 0.5f});
    coin->setPosition(x, y);
    addChild(coin, 2);
    setGoldIcon(coin);
    x = rightOf(coin);
  }
  engine::Label* gold = leftLabel("22", kCaptionColour);
  gold->setPosition(x + 5, y);
  addChild(gold, 2);
  setGold(gold);

  engine::Node* goods = engine::Node::create();
  // The props hang below the fourth row: this point is their top edge, because resetLoad anchors
  // each icon at its top left corner.
  goods->setPosition(x0, y4 - 17.5f);
  addChild(goods, 2);
  setGoodsNode(goods);

  loadProp();
  engine::NotificationCenter::getInstance()->addObserver(
      this, &SeatPlayerDetailLayer::handleProfile, UserDataManager::kDidGetProfile);
  // Scale 0 is the hidden state that hide tests for; the card appears only through show.
  setScale(0);
  return true;
}

// Running actions are stopped first, so a closing in progress cannot pull the card back to 0. Only
// a card at exactly 1 counts as open; one caught halfway grows again, overshooting to 1.1 before
// it settles.
void SeatPlayerDetailLayer::show() {
  stopAllActions();
  if (getScale() == 1) return;
  runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.05f, 1.0f)}));
}

// The layer stays in the scene at scale 0 and keeps its player, so show can bring it back without
// building it again.
void SeatPlayerDetailLayer::hide() {
  stopAllActions();
  if (getScale() == 0) return;
  runAction(engine::ScaleTo::create(0.1f, 0));
}

void SeatPlayerDetailLayer::cancelOnClick(engine::Ref*, engine::ControlEvent) {
  hide();
}

// Filled once and then kept. While the item data yields nothing, proList_ is left unset, so each
// later call from resetUI or handleProfile tries again.
void SeatPlayerDetailLayer::loadProp() {
  if (proList_ && proList_->count() > 0) return;
  engine::Array* props = ItemDataManager::sharedManager()->itemsWithType(kPropType, true);
  auto* distinct = engine::Array::create();
  std::set<std::string> titles;
  for (engine::Ref* object : *props) {
    auto* item = engine::as<ItemData>(object);
    if (!item) continue;
    const std::string title = item->getTitle() ? item->getTitle()->getString() : std::string();
    // insert reports false for a title already seen, so the first item of each title wins: titles
    // A, B, A keep the first two items. Items without a title share the empty one, so a single one
    // of them remains.
    if (!titles.insert(title).second) continue;
    distinct->addObject(item);
  }
  if (distinct->count() > 0) setProList(distinct);
}

void SeatPlayerDetailLayer::resetData(PlayerData* data) {
  // The comparison is by pointer: passing the same object again after changing its fields does not
  // redraw the card.
  if (data == data_) return;
  setData(data);
  // Null drops the player but leaves the last texts and icons in place, since resetUI has nothing
  // to draw from.
  if (!data) return;
  resetUI();
  // Kept for handleProfile, which runs later and decides by it how much of the answer to show.
  isRobot_ = data->getRobot();
  engine::String* uid = data->getUid();
  if (uid && !uid->getString().empty() && uid->getString().size() <= kShortUid) return;
  // An empty list counts as known; only a missing one causes a request. The card already shows the
  // available data while the answer is on its way.
  if (!data->getGoodsList()) {
    UserDataManager::sharedManager()->requestProfile(uid ? uid->getCString() : nullptr);
  }
}

// Whole percent, rounded down, with draws counted as games: 3 wins, 4 losses and 1 draw give 300 /
// 8 = 37. No wins or no games give 0, which also rules out a division by zero.
int SeatPlayerDetailLayer::winRate(int wins, int losses, int draws) {
  const long long games = (long long)wins + losses + draws;
  if (wins <= 0 || games <= 0) return 0;
  // The product needs the wider type: 30 million wins times 100 no longer fits a 32-bit int.
  return int((long long)wins * 100 / games);
}

void SeatPlayerDetailLayer::resetUI() {
  if (!data_) return;
  const bool vip = data_->getIsVIP();
  engine::Vec2 next(0, 30);
  if (nickName_) {
    nickName_->setString(data_->getName() ? data_->getName()->getString() : " ");
    nickName_->setColor(vip ? kVipColour : kCaptionColour);
    // Measured after the new name is set, so that the badge follows the actual text width with a
    // gap of 5 points.
    next = {rightOf(nickName_) + 5, nickName_->getPositionY()};
  }
  // The previous player's badge has to leave the scene before the pointer is cleared; otherwise
  // badges would pile up on the card.
  if (vipIcon_) vipIcon_->removeFromParent();
  setVipIcon(nullptr);
  if (data_->getVipLevel() > 0) {
    if (auto* badge = engine::Sprite::createWithSpriteFrameName(
            KyProfileLayer::vipBadgeFrame(data_->getVipLevel()))) {
      badge->setAnchorPoint({0, 0.5f});
      badge->setPosition(next);
      addChild(badge, 2);
      setVipIcon(badge);
    }
  }
  if (achievementName_) {
    engine::String* title = data_->getAchievementName();
    achievementName_->setString(title && !title->getString().empty() ? title->getString()
                                                                     : "雀坛新星");
  }
  if (winPer_) {
    const int wins = data_->getWinGamesCount();
    const int losses = data_->getLoseGamesCount();
    const int draws = data_->getDrawGamesCount();
    winPer_->setString(engine::String::createWithFormat("胜率：%d%%(%d胜%d败%d平)",
                                                        winRate(wins, losses, draws), wins, losses,
                                                        draws)
                           ->getString());
  }
  if (voucher_) voucher_->setString(std::to_string(data_->getVoucher()));
  if (gold_) gold_->setString(std::to_string(data_->getGold()));
  // The list comes before the icons, because resetLoad draws nothing without it.
  loadProp();
  resetLoad();
}

// Ownership is decided by item name, not by object or title. The uid "0" is a special case: its
// goods list is ignored and it owns exactly the prop named kSecretBook.
bool SeatPlayerDetailLayer::owns(PlayerData* data, const engine::Ref* prop) {
  if (!data) return false;
  const std::string wanted = nameOf(prop);
  if (data->getUid() && data->getUid()->getString() == "0") return wanted == kSecretBook;
  engine::Array* goods = data->getGoodsList();
  if (!goods || wanted.empty()) return false;
  for (engine::Ref* owned : *goods) {
    if (nameOf(owned) == wanted) return true;
  }
  return false;
}

void SeatPlayerDetailLayer::resetLoad() {
  // Leaves before the old icons are removed, so they stay when there is no list or no player to
  // draw.
  if (!goodsNode_ || !proList_ || proList_->count() == 0 || !data_) return;
  goodsNode_->removeAllChildren();
  float x = 0;
  for (engine::Ref* object : *proList_) {
    auto* prop = engine::as<ItemData>(object);
    if (!prop) continue;
    KyImageLayer* icon = KyImageLayer::create({kPropSize, kPropSize}, !owns(data_, prop));
    if (!icon) continue;
    icon->setMode(kImageLayerModeAspectFit);
    // Makes the anchor set below count for the position, so that the icon's top left corner lands
    // on (x, 0).
    icon->ignoreAnchorPointForPosition(false);
    icon->setAnchorPoint({0, 1});
    icon->setPosition(x, 0);
    if (engine::String* url = prop->iconUrl()) {
      icon->setImageWithURL(url->getCString(), kPropPlaceholder);
    } else if (auto* placeholder = engine::Sprite::createWithSpriteFrameName(kPropPlaceholder)) {
      icon->setImage(placeholder);
    }
    goodsNode_->addChild(icon);
    // Moves on only after an icon was added, so a skipped entry leaves no gap in the row.
    x += kPropSize + kPropGap;
  }
}

// The notification may concern any player. The uids are compared so that a late answer for someone
// shown earlier does not overwrite the present card.
void SeatPlayerDetailLayer::handleProfile(engine::Ref* object) {
  auto* profile = engine::as<PlayerData>(object);
  if (!profile || !data_ || !profile->getUid() || !data_->getUid() ||
      profile->getUid()->getString() != data_->getUid()->getString()) {
    return;
  }
  // Marks the profile as fetched: with an empty list in place, resetData has no reason to request
  // it again for this object.
  if (!profile->getGoodsList()) profile->setGoodsList(engine::Array::create());
  // From here data_ is the profile object, so a later resetData with the object first passed in
  // counts as a new player and fills the card afresh.
  setData(profile);
  // For a robot only the props are taken from the profile; name, title and figures keep what
  // resetData showed.
  if (isRobot_) {
    loadProp();
    resetLoad();
  } else {
    resetUI();
  }
}
