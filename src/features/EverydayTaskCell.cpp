/*
 * Lays out a daily task as a centred column and fills it from a record. initWithSize creates the
 * children once, with the badge hidden and two buttons on the same spot. resetData then hands the
 * record's parts to showIcon, showTips and showButton, which also undo what an earlier record left
 * visible on a reused cell.
 */
#include "features/EverydayTaskCell.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kNameColor{255, 102, 0};
constexpr engine::Color3B kDescColor{187, 165, 90};
constexpr engine::Color3B kTipColor{255, 255, 255};

bool hasText(engine::String* text) {
  return text && !text->getString().empty();
}

}  // namespace

EverydayTaskCell* EverydayTaskCell::create(float width, float height) {
  auto* cell = new EverydayTaskCell();
  return engine::finishCreate(cell, cell->initWithSize(width, height));
}

EverydayTaskCell::~EverydayTaskCell() {
  setTipBackground(nullptr);
  setTip(nullptr);
}

bool EverydayTaskCell::initWithSize(float width, float height) {
  // Starts from TableViewCell's init and not from TaskTableCell's set-up, as this column places
  // its own children in the inherited fields.
  if (!engine::TableViewCell::init()) return false;
  clearProperties();
  setContentSize({width, height});

  KyImageLayer* icon = KyImageLayer::create({72, 72});
  if (!icon) return false;
  icon->setMode(kImageLayerModeAspectFit);
  icon->ignoreAnchorPointForPosition(false);
  icon->setAnchorPoint({0.5f, 1});
  icon->setPosition(width / 2, height);
  setIconLayer(icon);
  addChild(icon, 1);

  engine::Label* name = engine::Label::create(" ", ButtonHelper::kFontName, 24);
  name->setColor(kNameColor);
  name->setAnchorPoint({0.5f, 1});
  // The offsets stack downward from the top: the icon takes 72 points, the name starts 5 below it
  // at 77, and the description starts at 107.
  name->setPosition(width / 2, height - 77);
  setName(name);
  addChild(name, 1);

  engine::Label* describe =
      engine::Label::create(" ", ButtonHelper::kFontName, 20, {width, 0},
                            engine::TextHAlignment::kCenter, engine::TextVAlignment::kTop);
  describe->setColor(kDescColor);
  describe->setAnchorPoint({0.5f, 1});
  describe->setPosition(width / 2, height - 107);
  setDescribe(describe);
  addChild(describe, 1);

  // Both buttons are centred 20 points above the bottom, so showButton must leave just one of them
  // active.
  setToDoBTN(makeButton(false, {width / 2, 20}, kButtonTouchPriority));
  setGetAwardBTN(makeButton(true, {width / 2, 20}, kButtonTouchPriority));

  setTipBackground(engine::Scale9Sprite::createWithSpriteFrameName("redpoint.png"));
  if (tipBackground_) {
    tipBackground_->setPosition(width / 2 + 55, 40);
    tipBackground_->setVisible(false);
    addChild(tipBackground_, 2);
  }
  // The badge text has the same centre as its red background and a higher order, 3 over 2, so that
  // it is drawn on top.
  setTip(engine::Label::create(" ", ButtonHelper::kFontName, 17));
  tip_->setColor(kTipColor);
  tip_->setPosition(width / 2 + 55, 40);
  tip_->setVisible(false);
  addChild(tip_, 3);
  return true;
}

// The test compares pointers: passing the record already held does nothing, so changes made inside
// that record are not picked up this way.
void EverydayTaskCell::resetData(TaskData* data) {
  if (data == getData()) return;
  setData(data);
  if (!data) return;
  if (engine::String* name = data->getName()) getName()->setString(name->getString());
  if (engine::String* describe = data->getDescribe()) {
    getDescribe()->setString(describe->getString());
  }
  showIcon(data->getIconName());
  showTips(data->getTips());
  showButton(data);
}

// Falls back to the default icon in two cases: silently when the record names no frame, and with a
// log line when the named frame is not in the sprite frame cache. The lookup comes first so that a
// sprite is not requested for an unknown frame.
void EverydayTaskCell::showIcon(engine::String* frameName) {
  std::string frame = hasText(frameName) ? frameName->getString() : kDefaultIconFrame;
  if (!engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
    engine::log("Warning: EverydayTaskCell::showIcon: no frame %s, the default icon is shown",
                frame.c_str());
    frame = kDefaultIconFrame;
  }
  getIconLayer()->setImage(engine::Sprite::createWithSpriteFrameName(frame));
}

// Text and background change together. Without tips the old string stays in the label, but hidden.
void EverydayTaskCell::showTips(engine::String* tips) {
  const bool shown = hasText(tips);
  if (shown) tip_->setString(tips->getString());
  tip_->setVisible(shown);
  if (tipBackground_) tipBackground_->setVisible(shown);
}

// The title is written on every fill, falling back to the button's standard one, because a reused
// cell may still carry the previous record's wording.
void EverydayTaskCell::showButton(TaskData* data) {
  engine::String* action = data->getActionStr();
  KyControlButton* claim = getGetAwardBTN();
  KyControlButton* challenge = getToDoBTN();
  if (data->getBTNType() == kClaimButtonType) {
    if (!claim) return;
    claim->setTitleForState(hasText(action) ? action->getString() : kGetAwardTitle,
                            engine::ControlState::kNormal);
    claim->setVisible(true);
    claim->setEnabled(true);
    if (challenge) {
      challenge->setVisible(false);
      // Disabled as well as hidden, since it shares its place with the claim button.
      challenge->setEnabled(false);
    }
    return;
  }
  if (!challenge) return;
  challenge->setTitleForState(hasText(action) ? action->getString() : kToDoTitle,
                              engine::ControlState::kNormal);
  challenge->setVisible(true);
  challenge->setEnabled(true);
  if (claim) {
    claim->setVisible(false);
    claim->setEnabled(false);
  }
}
