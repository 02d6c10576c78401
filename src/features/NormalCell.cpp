/*
 * Builds a list row once from its text, the card at z 0 and a layer with title and arrow above it;
 * setPressed then only restyles card and title, which are retained for that. It needs a successful
 * initWithText first, because it uses title_ without a check, while a missing card is tolerated.
 */
#include "features/NormalCell.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kPlainColour{187, 165, 90};
constexpr engine::Color3B kPressedColour{255, 102, 0};

}  // namespace

NormalCell* NormalCell::create(const char* text) {
  auto* cell = new NormalCell();
  return engine::finishCreate(cell, cell->initWithText(text));
}

NormalCell::~NormalCell() {
  setBackground(nullptr);
  setTitle(nullptr);
}

bool NormalCell::initWithText(const char* text) {
  if (!engine::TableViewCell::init()) return false;
  const float width = std::floor(engine::Director::getInstance()->getVisibleSize().width);
  setContentSize({width, kHeight});
  setBackground(engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1}));
  if (background_) {
    background_->setContentSize({width - kCardInset, 58});
    background_->setAnchorPoint({0, 0.5f});
    background_->setPosition(0, kHeight / 2);
    addChild(background_, 0);
  }
  engine::Layer* face = engine::Layer::create();
  addChild(face, 1);
  setTitle(engine::Label::create(text ? text : " ", ButtonHelper::kFontName, 24));
  title_->setColor(kPlainColour);
  title_->setAnchorPoint({0, 0.5f});
  title_->setPosition(20, kHeight / 2);
  face->addChild(title_);
  if (engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("setting_more.png")) {
    arrow->setAnchorPoint({1, 0.5f});
    // 20 in from the card's right edge, as the title is from its left: in a 960-wide window the
    // card ends at 960 - 176 = 784 and the arrow at 764.
    arrow->setPosition(width - 196, kHeight / 2);
    face->addChild(arrow);
  }
  return true;
}

void NormalCell::setPressed(bool pressed) {
  if (background_) background_->setOpacity(pressed ? 100 : 255);
  title_->setColor(pressed ? kPressedColour : kPlainColour);
}
