/*
 * Builds a row once with two placeholder labels, then refills it when another entry arrives.
 * resetData lays the row out upwards with a running y: the hand strip sets its first value, the
 * explanation's measured height moves it on, and the name goes on top. The members hold their own
 * references, so a strip can be swapped without rebuilding the labels.
 */
#include "features/PointHelpCell.h"

#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kTitleColour{187, 165, 90};
constexpr engine::Color3B kDetailColour{255, 102, 0};

}  // namespace

PointHelpCell* PointHelpCell::create(float width, float height) {
  auto* cell = new PointHelpCell();
  return engine::finishCreate(cell, cell->initWithSize(width, height));
}

PointHelpCell::~PointHelpCell() {
  setTitle(nullptr);
  setDetail(nullptr);
  setData(nullptr);
  setHandTiles(nullptr);
}

bool PointHelpCell::initWithSize(float width, float height) {
  if (!engine::TableViewCell::init()) return false;
  cellWidth_ = width;
  cellHeight_ = height;
  setContentSize({width, height});

  setTitle(engine::RichLabel::create("????", ButtonHelper::kFontName, 30));
  title_->setAnchorPoint({0, 0});
  title_->setPosition(0, height - 30);
  title_->setFillColor(kTitleColour);
  addChild(title_, 1);

  // Height 0 leaves the label free to grow while the text wraps at width − 10; resetData relies on
  // that when it reads the content size.
  setDetail(engine::RichLabel::create("??????", ButtonHelper::kFontName, 24, {width - 10, 0},
                                      engine::TextHAlignment::kLeft,
                                      engine::TextVAlignment::kBottom));
  detail_->setAnchorPoint({0, 0});
  detail_->setPosition(0, height - 70);
  detail_->setFillColor(kDetailColour);
  addChild(detail_, 1);
  return true;
}

void PointHelpCell::resetData(PointHelpData* data) {
  if (data == data_) return;
  setData(data);
  if (!data) return;
  // The strip must leave the node tree as well as the member, since the cell's child list would
  // otherwise go on drawing it under the new one.
  if (handTiles_) {
    handTiles_->removeFromParent();
    setHandTiles(nullptr);
  }
  float y = 20;
  if (HandTilesData* hand = data->getHandTiles()) {
    setHandTiles(HandTilesLayer::create(hand));
    if (handTiles_) {
      // In a row 430 wide k is 390 / 780 = 0.5, so the strip sits at y 38.5 and the texts start at
      // 67.
      const float k = handScale(cellWidth_);
      handTiles_->setScale(k);
      handTiles_->setAnchorPoint({0, 0});
      handTiles_->setPosition(cellWidth_ / 2, 37 * k + 20);
      handTiles_->setTouchEnabled(false);
      addChild(handTiles_, 1);
      y = 74 * k + 30;
    }
  }
  engine::String* detail = data->getDetailRTF();
  detail_->setPosition(10, y);
  detail_->setString(detail && !detail->getString().empty() ? detail->getString() : " ");
  // The height is read after setString because it depends on how the new text wraps.
  y += detail_->getContentSize().height + 5;
  engine::String* name = data->getNameRTF();
  title_->setPosition(10, y);
  title_->setString("[b]" + (name ? name->getString() : std::string()) + "[/b]");
}
