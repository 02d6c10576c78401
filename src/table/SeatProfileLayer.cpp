/*
 * Builds one player's strip from a record and keeps its amounts, marks and blood bar current.
 * Creation stores the type, owner flag and blood value first, because the build steps that follow
 * read them to choose rows, bar and boxes. Later changes come through `resetData`, `updateBlood`
 * and `updateGold`, which store the new number at once and let a delayed action call the matching
 * `didUpdate` method to write it on screen. That stored number is the shared state: the
 * `didUpdate` methods take no argument and show whatever is stored when they run. Parts that could
 * not be made stay null, and the update and layout code skips them.
 */
#include "table/SeatProfileLayer.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/PropertyList.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/FadeIn.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/Hide.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Spawn.h"
#include "engine/scene/TintTo.h"
#include "ui/KyImageLayer.h"
#include "util/KyUtil.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kNewcomer = " 雀坛新星";
constexpr const char* kDefaultAvatar = "touxiang_nv_small.png";
const engine::Color3B kVipColour{238, 0, 102};
const engine::Color3B kAmountColour{187, 165, 90};
const engine::Color3B kTitleColour{255, 102, 0};
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kYellow{255, 255, 0};
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kGoldRest{229, 195, 51};
const engine::Rect kMoneyInsets(25, 0, 1, 0);
// Seconds of one half of a pulse, so a fade in and out, or a tint there and back, takes one
// second.
constexpr float kPulse = 0.5f;
// Marks the pending gold write on the strip, so `updateGold` can cancel that one action and leave
// the strip's others running.
constexpr int kGoldActionTag = 8201;

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// Anchored at the left middle, so the row code can use its running x directly as a label's left
// edge. An empty text becomes one space. The result can be null, and callers check it.
engine::Label* label(const std::string& text, float size, const engine::Color3B& colour) {
  engine::Label* made = engine::Label::create(text.empty() ? " " : text, kFont, size);
  if (made) {
    made->setColor(colour);
    made->setAnchorPoint({0, 0.5f});
  }
  return made;
}

std::string shortcut(long long amount) {
  return KyUtil::shortcutWithNumber(amount, KyProfileLayer::kShortcutLimit)->getString();
}

engine::Action* pulseForever() {
  return engine::RepeatForever::create(engine::Sequence::create(
      {engine::FadeTo::create(kPulse, 255), engine::FadeTo::create(kPulse, 0)}));
}

// A missing node counts as 0 wide, so row sums still work without it. The size is the unscaled
// one; a scaled sprite's width has to be multiplied by its scale.
float widthOf(const engine::Node* node) {
  return node ? node->getContentSize().width : 0;
}

}  // namespace

SeatProfileLayer* SeatProfileLayer::create(PlayerData* data, HallType type, bool isSelf,
                                           bool showDealer) {
  auto* layer = new SeatProfileLayer();
  return engine::finishCreate(layer, layer->init(data, type, isSelf, showDealer));
}

SeatProfileLayer::~SeatProfileLayer() {
  clearOwnFields();
}

// Drops this class's references and zeroes the bar numbers; it does not take the nodes out of the
// strip. The type and owner flag are left as they are.
void SeatProfileLayer::clearOwnFields() {
  setVoucherBG(nullptr);
  setGoldBG(nullptr);
  setScoreBG(nullptr);
  setHost(nullptr);
  setDealer(nullptr);
  setBloodProgress(nullptr);
  setBlood(nullptr);
  setSystem(nullptr);
  setBox1(nullptr);
  setBox2(nullptr);
  setBloodFrame(nullptr);
  bloodGroup_ = nullptr;
  bloodInt_ = 0;
  bloodWidth_ = 0;
}

bool SeatProfileLayer::init() {
  if (!KyProfileLayer::init()) return false;
  clearOwnFields();
  return true;
}

// Online tables read the red value, every other type the blue one, so `type_` must be set before
// the call. The result is held to 0..50: a record with 73 gives 50, a null record 0.
int SeatProfileLayer::bloodOf(PlayerData* data) const {
  if (!data) return 0;
  const int value = type_ == kHallTypeOnline ? data->getRedBlood() : data->getBlueBlood();
  return std::clamp(value, 0, kBloodFull);
}

// The cast keeps the division from truncating to 0. On a bar 570 wide, 10 gives 10 / 50 × 570 =
// 114, while 4 gives 45.6 and is raised to 56. The result for 0 stays 0, which callers use to hide
// the fill.
float SeatProfileLayer::fillWidth(int value) const {
  float width = float(value) / kBloodFull * bloodWidth_;
  if (width > 0 && width < kMinFill) width = kMinFill;
  return width;
}

bool SeatProfileLayer::init(PlayerData* data, HallType type, bool isSelf, bool showDealer) {
  // Runs before anything is stored, because it zeroes the blood value and bar width that are set
  // further down.
  if (!init()) return false;
  setData(data);
  type_ = type;
  isSelf_ = isSelf;
  if (data) {
    setGoldInt(data->getGold());
    setVoucherInt(data->getVoucher());
    setScoreInt(data->getScore());
    // Needs `type_` from above, and must come before the bar and boxes are built, since they take
    // their first look from it.
    bloodInt_ = bloodOf(data);
  }
  setVisible(data != nullptr);

  buildAvatar(data);
  const float rowEnd = buildRow(data, showDealer);
  const float W = visibleSize().width;
  // Other players' strips end where their row ends; the own strip always takes the screen width
  // less 80.
  float width = rowEnd;
  if (isSelf_) {
    width = W - 80;
    // Must be set before `buildBloodGroup`, which sizes everything by it. A screen 800 wide gives
    // 800 - 80 - 70 - 80 = 570.
    bloodWidth_ = W - 80 - kHeight - 80;
    if (type_ == kHallTypeOnline) {
      buildBloodGroup();
      buildBoxes(width);
    } else if (auto* rim = engine::Sprite::createWithSpriteFrameName("mukuang_xia.png")) {
      // Anchored by its lower right corner, halfway between the strip's end and the screen's: with
      // 800 points, (720 + 800) / 2 = 760.
      rim->setAnchorPoint({1, 0});
      rim->setPosition((width + W) / 2, 0);
      addChild(rim, 0);
    }
  }
  setContentSize({width, kHeight});
  return true;
}

// Picture and rim are children of the 50 × 50 button, so their (25, 25) is its centre. If the
// button cannot be made, the method ends there and the hosting mark is not made either.
void SeatProfileLayer::buildAvatar(PlayerData* data) {
  KyControlButton* avatar = KyControlButton::create(engine::Scale9Sprite::create());
  if (!avatar) return;
  avatar->setPreferredSize({50, 50});
  avatar->setAnchorPoint({0.5f, 0.5f});
  avatar->setPosition(31, 35);
  avatar->setTouchPriority(kAvatarPriority);
  avatar->addTargetWithActionForControlEvents(this, &KyProfileLayer::editOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  addChild(avatar, 2);

  // A null record, a null name and an empty name all lead to the default picture.
  const char* icon = data ? data->smallIconName() : nullptr;
  const std::string frame = icon && *icon ? icon : kDefaultAvatar;
  if (KyImageLayer* picture = KyImageLayer::create({50, 50})) {
    picture->setMode(kImageLayerModeAspectFit);
    picture->ignoreAnchorPointForPosition(false);
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(25, 25);
    if (auto* sprite = engine::Sprite::createWithSpriteFrameName(frame)) picture->setImage(sprite);
    avatar->addChild(picture, 1);
    setIconLayer(picture);
    setIconName(engine::String::create(frame));
  }
  if (auto* rim = engine::Sprite::createWithSpriteFrameName("framed_01.png")) {
    rim->setPosition(25, 25);
    avatar->addChild(rim, 2);
    setIconPr(rim);
  }
  // Made even when the player is not hosting, only hidden, so that `resetData` can switch it on
  // later. `relayout` also measures it to find the row's start and height.
  if (auto* host = engine::Sprite::createWithSpriteFrameName("icon_tuoguan.png")) {
    host->setPosition(31, 35);
    host->setVisible(data && data->getIsHost());
    addChild(host, 3);
    setHost(host);
  }
}

// Lays the row out from left to right: x is the left edge of the next item and moves on by the
// item's width plus a gap, only if that item was made. The final x is returned as the row's end.
// With the blood bar below, the row sits at 52.5 instead of the strip's middle, 35.
float SeatProfileLayer::buildRow(PlayerData* data, bool showDealer) {
  float x = 66;
  const float y = hasBar() ? 52.5f : 35;
  const bool vip = data && data->getIsVIP();

  engine::String* name = data ? data->getName() : nullptr;
  if (engine::Label* shown =
          label(name ? name->getString() : " ", 17, vip ? kVipColour : kAmountColour)) {
    shown->setPosition(x, y);
    addChild(shown, 1);
    setName(shown);
    setNickName(name ? name : engine::String::create(" "));
    x += widthOf(shown) + 3;
  }

  // Called before the badge is fetched, so that the badge read here matches the level. The badge
  // is placed by its middle, hence the half width, unlike the left-anchored labels.
  updateVIP(data ? data->getVipLevel() : 0);
  if (engine::Sprite* badge = getVipIcon()) {
    badge->setPosition(x + widthOf(badge) / 2, y);
    x += widthOf(badge) + 3;
  }

  x += 2;
  if (type_ != kHallTypeAlone) {
    engine::String* title = data ? data->getAchievementName() : nullptr;
    // A null or empty title shows the newcomer text, but `setTitleName` still receives the
    // record's own value, null included.
    const std::string shownTitle =
        title && !title->getString().empty() ? title->getString() : kNewcomer;
    if (engine::Label* titleLabel = label("称号:" + shownTitle, 17, kTitleColour)) {
      titleLabel->setPosition(x, y);
      addChild(titleLabel, 1);
      setTitle(titleLabel);
      setTitleName(title);
      x += widthOf(titleLabel) + 7;
    }
  }

  // Icon, amount and back share one left edge, so x moves on only after all three are placed. The
  // back has the lowest z order and lies behind the other two.
  if (type_ == kHallTypeOnline) {
    auto* icon = engine::Sprite::createWithSpriteFrameName("icon_duihuanjuan_little.png");
    engine::Label* amount = label(shortcut(data ? data->getVoucher() : 0), 20, kAmountColour);
    auto* back = engine::Scale9Sprite::createWithSpriteFrameName("money_bg.png", kMoneyInsets);
    if (icon) {
      icon->setPosition(x + 15, y);
      addChild(icon, 2);
      setVoucherIcon(icon);
    }
    if (amount) {
      amount->setPosition(x + 30, y);
      addChild(amount, 1);
      setVoucher(amount);
    }
    if (back) {
      back->setAnchorPoint({0, 0.5f});
      back->setPreferredSize({widthOf(icon) + 33, 25});
      back->setPosition(x, y);
      addChild(back, 0);
      setVoucherBG(back);
      x += widthOf(back) + 5;
    }
  }

  const bool alone = type_ == kHallTypeAlone;
  auto* coin =
      engine::Sprite::createWithSpriteFrameName(alone ? "alone_gold.png" : "icon_money_little.png");
  engine::Label* gold = label(shortcut(data ? data->getGold() : 0), 20, kAmountColour);
  if (coin) {
    coin->setScale(alone ? 0.6f : 1.0f);
    coin->setPosition(alone ? engine::Vec2(x + 25, y) : engine::Vec2(x + 13, y - 1));
    addChild(coin, 2);
    setGoldIcon(coin);
  }
  if (gold) {
    gold->setPosition(x + (alone ? 38 : 25), y);
    addChild(gold, 1);
    setGold(gold);
  }
  // The back is sized by the amount's text: a text 40 wide gives 40 + 33 = 73, and x moves on by
  // 78. On the alone type, with its larger offsets, it is 83.
  if (auto* back = engine::Scale9Sprite::createWithSpriteFrameName("money_bg.png", kMoneyInsets)) {
    back->setAnchorPoint({0, 0.5f});
    back->setPreferredSize({widthOf(gold) + (alone ? 43 : 33), 25});
    back->setPosition(x, y);
    addChild(back, 0);
    setGoldBG(back);
    x += widthOf(back) + 5;
  }

  // Made in any case and hidden unless asked for. Its width counts in the returned end even while
  // hidden.
  if (auto* dealer = engine::Sprite::createWithSpriteFrameName("zhuang.png")) {
    dealer->setAnchorPoint({0, 0.5f});
    dealer->setPosition(x, y);
    dealer->setVisible(showDealer);
    addChild(dealer, 1);
    setDealer(dealer);
    x += widthOf(dealer) + 3;
  }
  return x;
}

// The group's origin is the left middle of the bar, at (65, 21) in the strip, so the children use
// x from 0 to `bloodWidth_`. Z orders stack them as track, fill, then glow and text, with the
// sparkle on top.
void SeatProfileLayer::buildBloodGroup() {
  engine::Node* group = engine::Node::create();
  group->setPosition(kHeight - 5, 0.3f * kHeight);
  addChild(group, 1);
  bloodGroup_ = group;

  if (auto* track = engine::Scale9Sprite::createWithSpriteFrameName("xuecao_bg.png")) {
    track->setAnchorPoint({0, 0.5f});
    track->setPreferredSize({bloodWidth_, kBarHeight});
    group->addChild(track, 1);
  }
  if (auto* fill = engine::Scale9Sprite::createWithSpriteFrameName("xuecao_03.png")) {
    const float width = fillWidth(bloodInt_);
    fill->setAnchorPoint({0, 0.5f});
    fill->setPreferredSize({width, kBarHeight});
    fill->setVisible(width > 0);
    group->addChild(fill, 2);
    setBlood(fill);
  }
  if (auto* glow = engine::Scale9Sprite::createWithSpriteFrameName("xuecao_03_light.png")) {
    glow->setAnchorPoint({0, 0.5f});
    // 14 wider than the bar and shifted by -7, so it stands out 7 points at each end. It is kept
    // while hidden because `updateBlood` flashes it on a change.
    glow->setPreferredSize({bloodWidth_ + 14, kFrameHeight});
    glow->setPosition(-7, 0);
    glow->setVisible(bloodInt_ == kBloodFull);
    if (bloodInt_ == kBloodFull) glow->runAction(pulseForever());
    group->addChild(glow, 3);
    setBloodFrame(glow);
  }
  if (engine::Label* text =
          label(std::to_string(bloodInt_) + "/" + std::to_string(kBloodFull), 15, kWhite)) {
    // `label` anchors at the left; the count is centred on the bar instead, so it stays in the
    // middle when its digits change.
    text->setAnchorPoint({0.5f, 0.5f});
    text->setPosition(bloodWidth_ / 2, 0);
    group->addChild(text, 3);
    setBloodProgress(text);
  }
  if (bloodInt_ == kBloodFull) {
    // The particles' life grows with the bar: 570 / 480 × 2.2 is about 2.6 seconds. The duration
    // of -1 makes it endless, and `system_` remembers it so that `updateBlood` does not start a
    // second one.
    if (engine::ParticleSystem* sparkle = makeSparkle(bloodWidth_ / 480 * 2.2f, -1)) {
      group->addChild(sparkle, 5);
      setSystem(sparkle);
    }
  }
}

// Both boxes stand on the same spot and report to the same handler; exactly one is to be visible
// at a time. A box whose frame is missing is skipped and its field stays null.
void SeatProfileLayer::buildBoxes(float width) {
  const struct {
    const char* frame;
    engine::Size size;
    bool full;
  } boxes[] = {{"baoxiang_01.png", {102, 54}, false},
               {"xuecao_baoxaing_faguang.png", {120, 50}, true}};
  for (const auto& box : boxes) {
    auto* back = engine::Scale9Sprite::createWithSpriteFrameName(box.frame);
    KyControlButton* button = back ? KyControlButton::create(back) : nullptr;
    if (!button) continue;
    button->setPreferredSize(box.size);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(width - 40, 35);
    button->setTouchPriority(kBoxPriority);
    button->addTargetWithActionForControlEvents(this, &KyProfileLayer::treatureOnClick,
                                                engine::ControlEvent::kTouchUpInside);
    // Equal flags mean visible: at 50 the full box matches, at 49 the plain one does.
    button->setVisible((bloodInt_ == kBloodFull) == box.full);
    addChild(button, 3);
    if (box.full) {
      if (bloodInt_ == kBloodFull) {
        button->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(kPulse, 1.2f), engine::ScaleTo::create(kPulse, 1.0f)})));
      }
      setBox2(button);
    } else {
      setBox1(button);
    }
  }
}

// Reads the particle file, then replaces its life and duration with the caller's. Returns null,
// with a warning, if the file is missing or unreadable. The system is not attached to anything;
// the caller adds it to the bar's group.
engine::ParticleSystem* SeatProfileLayer::makeSparkle(float life, float duration) const {
  std::string path = engine::FileUtils::getInstance()->fullPathForFilename(kBloodParticles);
  if (path.empty()) {
    engine::log("Warning: SeatProfileLayer::makeSparkle: no %s", kBloodParticles);
    return nullptr;
  }
  engine::ParticleConfig config;
  if (!engine::ParticleSystem::readConfig(
          engine::as<engine::Dictionary>(engine::PropertyList::readFile(path)), config)) {
    engine::log("Warning: SeatProfileLayer::makeSparkle: cannot read %s", kBloodParticles);
    return nullptr;
  }
  config.life = std::max(0.0f, life);
  config.duration = duration;
  engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(config);
  if (system) system->setPosition(0, 0);
  return system;
}

// ---- blood ---------------------------------------------------------------------

void SeatProfileLayer::updateBlood(int value, float delay) {
  // Compared again after clamping, because a value out of range can turn into the present one: 60
  // on a full bar becomes 50 and changes nothing. A strip without a bar leaves here and keeps its
  // stored value.
  if (!blood_ || !bloodGroup_ || value == bloodInt_) return;
  value = std::clamp(value, 0, kBloodFull);
  if (value == bloodInt_) return;
  bloodInt_ = value;

  // Cancels a write still waiting from an earlier call, so quick changes end in one write of the
  // latest value. The extra second lets the streak below finish first; it is gone 0.9 seconds
  // after the delay.
  blood_->stopAllActions();
  blood_->runAction(engine::Sequence::create({
      engine::DelayTime::create(delay + 1.0f),
      engine::CallFunc::create([this]() { didUpdateBlood(); }),
  }));

  if (bloodFrame_) {
    bloodFrame_->setVisible(true);
    bloodFrame_->stopAllActions();
    // At 0 the frame flashes around the whole bar, since there is no fill to surround. With a bar
    // of 570, 10 gives 114 + 14 = 128, 4 gives the minimum of 56, and both 0 and 50 give 584.
    float f = float(value) / kBloodFull * bloodWidth_;
    if (f == 0) f = bloodWidth_;
    const float width = f > 0 && f < kMinFill ? kMinFill : f + 14;
    bloodFrame_->setPreferredSize({width, kFrameHeight});
    // Transparent until the delay is over, though already set visible for the fade.
    bloodFrame_->setOpacity(0);
    bloodFrame_->setVisible(width > 0);
    if (value == kBloodFull) {
      // The endless pulse never finishes, so it is started by a callback after the delay instead
      // of being a step in the sequence.
      engine::Scale9Sprite* frame = bloodFrame_;
      bloodFrame_->runAction(engine::Sequence::create(
          {engine::DelayTime::create(delay),
           engine::CallFunc::create([frame]() { frame->runAction(pulseForever()); })}));
    } else {
      // Below full the frame lights up once and is hidden again.
      bloodFrame_->runAction(engine::Sequence::create({
          engine::DelayTime::create(delay),
          engine::FadeTo::create(kPulse, 255),
          engine::FadeTo::create(kPulse, 0),
          engine::Hide::create(),
      }));
    }
  }

  if (value > 0) {
    if (auto* streak = engine::Sprite::createWithSpriteFrameName("xuecao_light_01.png")) {
      streak->setPosition(0, 0);
      streak->setOpacity(0);
      bloodGroup_->addChild(streak, 3);
      // Two tracks run side by side: one moves the streak from the bar's start to the new fill's
      // end, the other fades it in and out and then removes it. The move starts 0.2 seconds late,
      // when the fade-in is done.
      streak->runAction(engine::Spawn::create({
          engine::Sequence::create({engine::DelayTime::create(delay + 0.2f),
                                    engine::MoveBy::create(0.5f, {fillWidth(value), 0})}),
          engine::Sequence::create({engine::DelayTime::create(delay), engine::FadeIn::create(0.2f),
                                    engine::DelayTime::create(0.5f), engine::FadeOut::create(0.2f),
                                    engine::RemoveSelf::create()}),
      }));
    }
  }

  // `system_` holds just the endless sparkle of a full bar. The short one emits for a second and
  // removes itself after two, so it is not stored and the next change can make another. Its life
  // shrinks with the value: on a screen 800 wide, 25 gives 640 / 480 × 2.2 × 0.5, about 1.5
  // seconds.
  if (value == 0) {
    if (system_) system_->removeFromParent();
    setSystem(nullptr);
  } else if (!system_) {
    const float life = (visibleSize().width - 160) / 480 * 2.2f * float(value) / kBloodFull;
    const bool full = value == kBloodFull;
    if (engine::ParticleSystem* sparkle = makeSparkle(life, full ? -1 : 1)) {
      bloodGroup_->addChild(sparkle, 5);
      if (full) {
        setSystem(sparkle);
      } else {
        sparkle->runAction(
            engine::Sequence::create({engine::DelayTime::create(2), engine::RemoveSelf::create()}));
      }
    }
  }
  showBoxes();
}

// Reads the stored value, so it must follow the assignment in `updateBlood`. The boxes swap at
// once, ahead of the delayed fill and text.
void SeatProfileLayer::showBoxes() {
  if (box1_) box1_->setVisible(bloodInt_ != kBloodFull);
  if (box2_) box2_->setVisible(bloodInt_ == kBloodFull);
}

// Works from the stored value, so a late call still shows the newest one. Tints already running on
// the text are stopped first; otherwise two of them would set its colour at once.
void SeatProfileLayer::didUpdateBlood() {
  if (blood_) {
    const float width = fillWidth(bloodInt_);
    blood_->setPreferredSize({width, kBarHeight});
    blood_->setVisible(width > 0);
  }
  if (bloodProgress_) {
    bloodProgress_->setString(std::to_string(bloodInt_) + "/" + std::to_string(kBloodFull));
    bloodProgress_->stopAllActions();
    bloodProgress_->runAction(
        engine::Sequence::create({engine::TintTo::create(kPulse, kYellow.r, kYellow.g, kYellow.b),
                                  engine::TintTo::create(kPulse, kWhite.r, kWhite.g, kWhite.b)}));
  }
}

// ---- gold ----------------------------------------------------------------------

void SeatProfileLayer::updateGold(long long gold, float delay) {
  // The new amount is stored before the delay, so a repeated call with the same amount neither
  // restarts the wait nor flashes again. Without a label the number is stored all the same.
  if (gold == getGoldInt()) return;
  setGoldInt(gold);
  engine::Label* shown = getGold();
  if (!shown) return;
  stopActionByTag(kGoldActionTag);
  engine::Action* later = engine::Sequence::create({
      engine::DelayTime::create(delay),
      engine::CallFunc::create([this]() { didUpdateGold(); }),
  });
  later->setTag(kGoldActionTag);
  // Runs on the strip and not on the label, because `didUpdateGold` stops all of the label's
  // actions. The tag set above lets the next call replace this wait.
  runAction(later);
}

// Two red flashes of one second each, ending in the resting gold colour. A flash cut short by a
// new amount starts over and ends in that same colour.
void SeatProfileLayer::didUpdateGold() {
  engine::Label* shown = getGold();
  if (!shown) return;
  shown->setString(shortcut(getGoldInt()));
  shown->stopAllActions();
  shown->runAction(engine::Sequence::create(
      {engine::TintTo::create(kPulse, kRed.r, kRed.g, kRed.b),
       engine::TintTo::create(kPulse, kGoldRest.r, kGoldRest.g, kGoldRest.b),
       engine::TintTo::create(kPulse, kRed.r, kRed.g, kRed.b),
       engine::TintTo::create(kPulse, kGoldRest.r, kGoldRest.g, kGoldRest.b)}));
}

// ---- reset ---------------------------------------------------------------------

void SeatProfileLayer::resetData(PlayerData* data) {
  // The same record may have been changed in place, so its gold is compared with the last stored
  // amount and not with another record. Null after null is also left alone.
  if (data == getData() && (!data || data->getGold() == getGoldInt())) return;
  KyProfileLayer::resetData(data);
  setVisible(data != nullptr);
  // An empty seat is only hidden; its bar and layout keep their last state until the next record.
  if (!data) return;
  // Even with a delay of 0 the fill and count follow one second later, as `updateBlood` adds that
  // itself.
  updateBlood(bloodOf(data), 0);
  if (host_) host_->setVisible(data->getIsHost());
  relayout();
}

// Places the existing nodes again, left to right, for their present widths. Start and height come
// from the hosting mark: one of 30 × 30 at x 31 gives a start of 31 + 15 + 10 = 56 and a height of
// 50, with the row at 35 above a bar and at 25 without.
void SeatProfileLayer::relayout() {
  float hh = 0;
  float x = 53;
  if (host_) {
    hh = host_->getContentSize().height + 20;
    x = host_->getPositionX() + widthOf(host_) / 2 + 10;
  }
  const float y = hasBar() ? 0.7f * hh : 0.5f * hh;

  // For left-anchored nodes only. A null node takes no room and adds no gap. It moves the shared
  // x, so the order of the calls is the order on screen.
  auto place = [&](engine::Node* node, float after) {
    if (!node) return;
    node->setPosition(x, y);
    x += widthOf(node) + after;
  };
  place(getName(), 3);
  if (engine::Sprite* badge = getVipIcon()) {
    badge->setPosition(x + widthOf(badge) / 2, y);
    x += widthOf(badge) + 5;
  }
  place(getTitle(), 5);

  // Icon and amount go first, since placing the back moves x past all three. An amount 30 wide
  // gives a back of 70 and moves x by 75.
  if (engine::Sprite* icon = getVoucherIcon()) icon->setPosition(x + 15, y);
  if (engine::Label* amount = getVoucher()) amount->setPosition(x + 30, y);
  if (voucherBG_) {
    voucherBG_->setPreferredSize({widthOf(getVoucher()) + 40, 25});
    place(voucherBG_, 5);
  }

  // The coin may be scaled, so its drawn width is used: 40 at 0.6 counts as 24. With an amount 40
  // wide the back becomes 40 + 24 + 16 = 80.
  const float coinWidth = getGoldIcon() ? widthOf(getGoldIcon()) * getGoldIcon()->getScale() : 0;
  if (engine::Sprite* coin = getGoldIcon()) coin->setPosition(x + coinWidth / 2 + 3, y - 1);
  if (engine::Label* gold = getGold()) gold->setPosition(x + coinWidth + 5, y);
  if (goldBG_) {
    goldBG_->setPreferredSize({widthOf(getGold()) + coinWidth + 16, 25});
    place(goldBG_, 5);
  }
  if (dealer_) {
    // The mark is hidden on each new layout, whatever it showed before, but its room is still
    // counted in x.
    dealer_->setVisible(false);
    place(dealer_, 3);
  }
  // With a bar the strip keeps its full width, as at creation; otherwise it shrinks or grows with
  // the row.
  setContentSize({hasBar() ? visibleSize().width - 80 : x, hh});
}
