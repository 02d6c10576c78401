/*
 * Runs each box as a chain of short engine actions, where the callback ending one step starts the
 * next. Setup builds the sprites, icon and label once; later steps animate or rewrite them and add
 * only the glow and stars of a picked box. Closing has to finish before opening starts, because
 * opening counts on the icon lying hidden at the box's centre and on the open sprite being faded
 * out. Either box sprite may be absent, and a step that would wait for a missing one goes straight
 * on.
 */
#include "table/DrawTreatureCell.h"

#include "engine/scene/CallFunc.h"
#include "engine/scene/FadeIn.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/Hide.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sequence.h"
#include "table/TreatureGoodsCell.h"

namespace {

const engine::Color3B kTextColour{187, 165, 90};
const engine::Color3B kPickedColour{255, 102, 0};
constexpr const char* kPlaceholder = "renwu_icon_jiangbei.png";
constexpr float kStep = 0.1f;
constexpr float kShuffle = 0.5f;
constexpr std::uint8_t kDimmed = 160;

}  // namespace

DrawTreatureCell* DrawTreatureCell::create(float width, float height) {
  auto* cell = new DrawTreatureCell();
  return engine::finishCreate(cell, cell->init(width, height));
}

bool DrawTreatureCell::init(float width, float height) {
  if (!KyMenuItem::initWithTarget(nullptr, nullptr)) return false;
  width_ = width;
  height_ = height;
  setContentSize({width, height});
  const engine::Vec2 centre{width / 2, height / 2};
  if (engine::Sprite* open = engine::Sprite::createWithSpriteFrameName("baoxiang_05.png")) {
    open->setPosition(centre);
    addChild(open, 0);
    setBackground1(open);
  }
  if (engine::Sprite* closed = engine::Sprite::createWithSpriteFrameName("baoxiang_04.png")) {
    closed->setPosition(centre);
    // Both box sprites share the centre and opacity alone decides which is seen, so the closed one
    // starts at 0 and the two are cross-faded later.
    closed->setOpacity(0);
    addChild(closed, 0);
    setBackground2(closed);
  }
  engine::RichLabel* name = engine::RichLabel::create(" ", "Arial", 17);
  KyImageLayer* icon = KyImageLayer::create({kIconSide, kIconSide});
  // Later steps use the label and the icon without a null test, so a cell lacking either must fail
  // here.
  if (!name || !icon) return false;
  name->setFillColor(kTextColour);
  name->setPosition(width / 2, 0);
  addChild(name, 0);
  setName(name);
  icon->setMode(kImageLayerModeStretch);
  icon->ignoreAnchorPointForPosition(false);
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition(width / 2, height / 2 + kIconRise);
  addChild(icon, 2);
  setIconLayer(icon);
  return true;
}

void DrawTreatureCell::showIcon(ItemData* prize) {
  engine::String* url = prize ? prize->iconUrl() : nullptr;
  iconLayer_->setImageWithURL(url ? url->getCString() : nullptr, kPlaceholder);
}

void DrawTreatureCell::initWithData(ItemData* prize) {
  setData(prize);
  showIcon(prize);
  name_->setString(TreatureGoodsCell::prizeText(prize, " "));
}

void DrawTreatureCell::close() {
  // The layer is moved and hidden while the image inside it is faded, so boxDidOpen has to restore
  // both the visibility and the opacity.
  iconLayer_->runAction(engine::Sequence::create(
      engine::MoveTo::create(kStep, {width_ / 2, height_ / 2}), engine::Hide::create(),
      engine::CallFunc::create([this] { iconDidMoveInBox(); })));
  if (engine::Sprite* image = iconLayer_->getImage()) {
    image->runAction(engine::FadeOut::create(kStep));
  }
}

void DrawTreatureCell::iconDidMoveInBox() {
  if (background1_) {
    background1_->runAction(engine::Sequence::create(
        engine::FadeOut::create(kStep), engine::CallFunc::create([this] { boxDidClose(); })));
  } else {
    boxDidClose();
  }
  if (background2_) background2_->runAction(engine::FadeIn::create(kStep));
}

void DrawTreatureCell::boxDidClose() {
  name_->setVisible(false);
  // Read before the move starts, as this is where the box must return; {0, 0} is the origin of the
  // parent menu. Closed at 2 s, a box needs 0.1 + 0.1 + 0.5 + 0.5 s and is home at about 3.2 s,
  // before picking opens at 4 s.
  const engine::Vec2 home = getPosition();
  runAction(engine::Sequence::create(engine::MoveTo::create(kShuffle, {0, 0}),
                                     engine::MoveTo::create(kShuffle, home)));
}

void DrawTreatureCell::openWithData(ItemData* prize, bool picked) {
  // Stored for boxDidOpen, which runs after the fade and has no argument to tell a picked box from
  // the others.
  isSelected_ = picked;
  setData(prize);
  showIcon(prize);
  if (picked) {
    if (engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("baoxiang_light_01.png")) {
      // Drawn between the box (0) and the icon (2), and kept invisible until boxDidOpen fades it
      // in.
      glow->setPosition(width_ / 2, height_ / 2 + 36);
      glow->setOpacity(0);
      addChild(glow, 1);
      setSelectedBackground(glow);
    }
  }
  name_->setString("[b]" + TreatureGoodsCell::prizeText(prize, " ") + "[/b][/color]");
  name_->setFillColor(picked ? kPickedColour : kTextColour);
  if (background1_) {
    background1_->runAction(
        engine::Sequence::create(engine::FadeTo::create(kStep, picked ? 255 : kDimmed),
                                 engine::CallFunc::create([this] { boxDidOpen(); })));
  } else {
    boxDidOpen();
  }
  if (background2_) background2_->runAction(engine::FadeOut::create(kStep));
}

void DrawTreatureCell::boxDidOpen() {
  iconLayer_->setVisible(true);
  // The icon rises from where close() left it: in a 104 by 150 box from (52, 75) to (52, 115).
  iconLayer_->runAction(
      engine::Sequence::create(engine::MoveTo::create(kStep, {width_ / 2, height_ / 2 + kIconRise}),
                               engine::CallFunc::create([this] { iconDidMoveOutBox(); })));
  if (engine::Sprite* image = iconLayer_->getImage()) {
    image->runAction(engine::FadeTo::create(kStep, isSelected_ ? 255 : kDimmed));
  }
  if (selectedBackground_) selectedBackground_->runAction(engine::FadeIn::create(kStep));
  if (!isSelected_) return;
  if (engine::ParticleSystem* stars = engine::ParticleSystem::create("star2.plist")) {
    stars->setPosition(width_ / 2, height_ / 2);
    addChild(stars, 10);
  }
}

void DrawTreatureCell::iconDidMoveOutBox() {
  name_->setVisible(true);
}
