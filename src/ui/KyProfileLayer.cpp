/*
 * Fills a player's card from a `PlayerData` record and repaints only what changed. `resetData`
 * stores the record and passes its values to the `update...` methods; most of these compare the
 * new value with the one last shown, write the label and end in `flash`, while the avatar and the
 * VIP badge are swapped as pictures. The cached values change together with the widgets, so
 * setting a cache directly makes the next equal update a no-op. `init` has to run before widgets
 * or data are set, because it clears every property. Clicks go out through the delegate.
 */
#include "ui/KyProfileLayer.h"

#include <string>

#include "data/UserDataManager.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/FadeIn.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TintTo.h"
#include "util/KyUtil.h"

namespace {

constexpr const char* kUnreadUserInfoCountKey = "mUnreadUserInfoCount";
constexpr const char* kNewcomerTitle = "雀坛新星";
constexpr engine::Color3B kNameColor{229, 195, 51};
constexpr float kBadgeFade = 0.1f;

// Null matches nothing, not even another null, so a text that was never cached counts as changed
// and the first update goes through.
bool sameText(engine::String* a, engine::String* b) {
  return a && b && a->getString() == b->getString();
}

bool frameExists(const char* name) {
  return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
}

}  // namespace

KyProfileLayer* KyProfileLayer::create(PlayerData* data) {
  auto* layer = new KyProfileLayer();
  if (!engine::finishCreate(layer, layer->init())) return nullptr;
  // The record goes in after `init`, whose `clearProperties` would wipe it again.
  layer->resetData(data);
  return layer;
}

KyProfileLayer::~KyProfileLayer() {
  // During destruction the virtual setters resolve to this class's own versions, even for a
  // derived card.
  clearProperties();
}

// Shared by `init` and the destructor. A new retained property needs its line here too, or its
// reference outlives the card. The cached numbers restart at 0, so a first value of 0 counts as
// already shown and leaves the label's initial text.
void KyProfileLayer::clearProperties() {
  setIconLayer(nullptr);
  setIconPr(nullptr);
  setName(nullptr);
  setVipIcon(nullptr);
  setTitle(nullptr);
  setGold(nullptr);
  setGoldIcon(nullptr);
  setVoucher(nullptr);
  setVoucherIcon(nullptr);
  setScore(nullptr);
  setData(nullptr);
  setIconName(nullptr);
  setNickName(nullptr);
  setTitleName(nullptr);
  setGoldInt(0);
  setVoucherInt(0);
  setScoreInt(0);
  setVIPLevel(0);
  setUnreadGoods(nullptr);
  setUnreadGoodsBG(nullptr);
  setDelegate(nullptr);
}

bool KyProfileLayer::init() {
  if (!engine::Layer::init()) return false;
  // A derived card builds its widgets after calling this `init`, since anything set earlier is
  // dropped here.
  clearProperties();
  if (auto* badge = engine::Scale9Sprite::createWithSpriteFrameName("redpoint.png")) {
    badge->setVisible(false);
    setUnreadGoodsBG(badge);
  }
  // The "?" is a placeholder that `reloadUnread` replaces when it shows the label. Neither badge
  // part gets a parent here, as there is no avatar yet to place it beside.
  engine::Label* count = engine::Label::create("?", "Arial", 17);
  count->setColor({255, 255, 255});
  count->setVisible(false);
  setUnreadGoods(count);
  return true;
}

void KyProfileLayer::flash(engine::Label* label, const engine::Color3B& resting) {
  // Without the stop, a second change within 2 s would leave two sequences tinting the same label.
  // It ends any other action on the label as well.
  label->stopAllActions();
  label->runAction(engine::Sequence::create(
      {engine::TintTo::create(kFlashTint, kFlashColor.r, kFlashColor.g, kFlashColor.b),
       engine::TintTo::create(kFlashTint, resting.r, resting.g, resting.b),
       engine::TintTo::create(kFlashTint, kFlashColor.r, kFlashColor.g, kFlashColor.b),
       engine::TintTo::create(kFlashTint, resting.r, resting.g, resting.b)}));
}

// An empty uid on the manager's side never matches, so a record whose uid is empty too is not
// taken for the signed-in player.
bool KyProfileLayer::showsSignedInPlayer() const {
  const std::string& uid = UserDataManager::sharedManager()->getUid();
  return data_ && !uid.empty() && data_->getUid() && data_->getUid()->getString() == uid;
}

void KyProfileLayer::editOnClick(engine::Ref*, engine::ControlEvent) {
  if (showsSignedInPlayer()) {
    // Both counts are zeroed before `reloadUnread`, which reads the manager's count and would
    // otherwise show the badge again.
    engine::UserDefault::getInstance()->setIntegerForKey(kUnreadUserInfoCountKey, 0);
    UserDataManager::sharedManager()->setUnreadCount(0);
    reloadUnread();
  }
  // The delegate is called last, so nothing here touches the card after a handler that may drop
  // it.
  if (delegate_) delegate_->profileDidClickedEdit(this);
}

void KyProfileLayer::goldOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->profileDidClickedGold(this);
}

void KyProfileLayer::voucherOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->profileDidClickedVoucher(this);
}

void KyProfileLayer::treatureOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->profileDidClickedTreature(this);
}

void KyProfileLayer::resetData(PlayerData* data) {
  // The same record object can hold new gold, hence the comparison with the amount last shown. A
  // null record given to an empty card also stops here.
  if (data == data_ && (!data || data->getGold() == goldInt_)) return;
  setData(data);
  if (!data) return;
  const char* icon = data->smallIconName();
  updateIcon(icon ? engine::String::create(icon) : nullptr);
  // The name goes before the VIP level. `updateName` compares the flag with the old `vipLevel_`:
  // from level 0 to 2 with the same name, true differs from 0 > 0 and the name is recoloured; with
  // the level stored first, the change would go unseen. The badge is also placed by the width of
  // the new name.
  updateName(data->getName(), data->getIsVIP());
  updateVIP(data->getVipLevel());
  updateTitleName(data->getAchievementName());
  updateGold(data->getGold());
  updateVoucher(data->getVoucher());
  updateScore(data->getScore());
  reloadUnread();
}

void KyProfileLayer::reloadUnread() {
  if (!showsSignedInPlayer() || !iconLayer_) return;
  int unread = UserDataManager::sharedManager()->getUnreadCount();
  if (unread == 0) {
    if (unreadGoods_) unreadGoods_->setVisible(false);
    if (unreadGoodsBG_) unreadGoodsBG_->setVisible(false);
    return;
  }
  // The badge parts become siblings of the avatar, so they share its coordinates: an avatar at
  // (60, 80) puts them at (85, 105).
  engine::Vec2 place = iconLayer_->getPosition() + engine::Vec2(25, 25);
  engine::Node* parent = iconLayer_->getParent();
  if (unreadGoods_) {
    unreadGoods_->setPosition(place);
    unreadGoods_->setVisible(true);
    unreadGoods_->setString(unread < 0 ? std::string("!") : std::to_string(unread));
    // Added once, on the first call that finds the avatar inside a parent; the count at z 4 lies
    // over its background at z 3.
    if (!unreadGoods_->getParent() && parent) parent->addChild(unreadGoods_, 4);
  }
  if (unreadGoodsBG_) {
    unreadGoodsBG_->setPosition(place);
    unreadGoodsBG_->setVisible(true);
    if (!unreadGoodsBG_->getParent() && parent) parent->addChild(unreadGoodsBG_, 3);
  }
}

void KyProfileLayer::updateIcon(engine::String* frameName) {
  if (!frameName || !iconLayer_ || sameText(frameName, iconName_)) return;
  setIconName(frameName);
  if (auto* picture = engine::Sprite::createWithSpriteFrameName(frameName->getString())) {
    iconLayer_->setImage(picture);
  }
}

void KyProfileLayer::updateName(engine::String* name, bool vip) {
  if (!name || !name_) return;
  if (sameText(nickName_, name) && vip == (vipLevel_ > 0)) return;
  setNickName(name);
  name_->setString(name->getString());
  // The last tint of the flash is what leaves the name in its new colour; nothing else here sets
  // it.
  flash(name_, vip ? kVipNameColor : kNameColor);
}

const char* KyProfileLayer::vipBadgeFrame(int level) {
  switch (level) {
    case 1:
      return "icon_vip_huangjin.png";
    case 2:
      return "icon_vip_baijin.png";
    case 3:
      return "icon_vip_zuanshi.png";
    default:
      return "vip.png";
  }
}

// From 1 to 3 the old badge fades out and removes itself while the new one fades in; from 1 to 0
// it only fades out; at an unchanged level an existing badge stays untouched.
void KyProfileLayer::updateVIP(int level) {
  if (level != vipLevel_ && vipIcon_) {
    vipIcon_->stopAllActions();
    vipIcon_->runAction(engine::Sequence::create(
        {engine::FadeOut::create(kBadgeFade), engine::RemoveSelf::create()}));
    // Cleared at once, not when the fade ends, because the check below builds a new badge only
    // while this is null.
    setVipIcon(nullptr);
  }
  setVIPLevel(level);
  if (!name_ || level < 1 || vipIcon_) return;
  const char* frame = vipBadgeFrame(level);
  // When the frame is not loaded the level is already stored but `vipIcon_` stays null, so a later
  // call with the same level tries again.
  if (!frameExists(frame)) return;
  engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(frame);
  if (!badge) return;
  badge->setAnchorPoint({0.5f, 0.5f});
  // Counts the label's position as its left edge and leaves a gap of 5: a name at x 100, 80 wide,
  // with a badge 30 wide gives 100 + 80 + 15 + 5 = 200.
  badge->setPosition(
      name_->getPositionX() + name_->getContentSize().width + badge->getContentSize().width / 2 + 5,
      name_->getPositionY());
  setVipIcon(badge);
  if (engine::Node* parent = name_->getParent()) parent->addChild(badge, 1);
  badge->setOpacity(0);
  badge->runAction(engine::FadeIn::create(kBadgeFade));
}

void KyProfileLayer::updateTitleName(engine::String* title) {
  if (!title || !title_ || sameText(titleName_, title)) return;
  // The title is cached as received, even when empty, so a repeated empty title is recognised and
  // does not flash again.
  setTitleName(title);
  // The two branches differ in type, so the result is a temporary string that this reference keeps
  // alive to the end of the method.
  const std::string& shown = title->getString().empty() ? kNewcomerTitle : title->getString();
  title_->setString("称号:" + shown);
  flash(title_, kTitleColor);
}

void KyProfileLayer::updateGold(std::int64_t gold) {
  // A missing label returns before the amount is cached, so the same amount still counts as new
  // once a label is set.
  if (gold == goldInt_ || !gold_) return;
  setGoldInt(gold);
  gold_->setString(KyUtil::shortcutWithNumber(gold, kShortcutLimit)->getString());
  flash(gold_, kValueColor);
}

void KyProfileLayer::updateVoucher(int voucher) {
  if (voucher == voucherInt_ || !voucher_) return;
  setVoucherInt(voucher);
  voucher_->setString(KyUtil::shortcutWithNumber(voucher, kShortcutLimit)->getString());
  flash(voucher_, kValueColor);
}

void KyProfileLayer::updateScore(std::int64_t score) {
  if (score == scoreInt_ || !score_) return;
  setScoreInt(score);
  // The score is written with all its digits, unlike gold and vouchers, which go through
  // `shortcutWithNumber`.
  score_->setString("积分:" + std::to_string(score));
  flash(score_, kValueColor);
}
