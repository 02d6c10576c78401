/*
 * Builds a list row around a single rich-text label, anchored at the row's left edge and centred
 * on its height.
 */
#include "features/TitleCell.h"

#include <cmath>

#include "engine/core/Director.h"
#include "ui/ButtonHelper.h"

TitleCell* TitleCell::create(const char* text) {
  auto* cell = new TitleCell();
  return engine::finishCreate(cell, cell->initWithText(text));
}

TitleCell::~TitleCell() {
  setTitle(nullptr);
  setTitleLabel(nullptr);
}

bool TitleCell::initWithText(const char* text) {
  if (!engine::TableViewCell::init()) return false;
  const float width = std::floor(engine::Director::getInstance()->getVisibleSize().width);
  setContentSize({width, kHeight});
  // A null text becomes one space, because building a std::string from a null pointer is undefined
  // behaviour.
  setTitle(engine::String::create("[b]" + std::string(text ? text : " ") + "[/b]"));
  setTitleLabel(engine::RichLabel::create(title_->getString(), ButtonHelper::kFontName, 30));
  titleLabel_->setFillColor({187, 165, 90});
  titleLabel_->setAnchorPoint({0, 0.5f});
  titleLabel_->setPosition(0, kHeight / 2);
  addChild(titleLabel_, 0);
  return true;
}
