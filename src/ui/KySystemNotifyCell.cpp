/*
 * Builds one banner row and changes its text when the table reuses it: resetData looks up the
 * notice's "msg" string and hands it to the label that initWithSize made. The row holds a
 * reference to the notice it was last given.
 */
#include "ui/KySystemNotifyCell.h"

#include "engine/base/String.h"
#include "engine/scene/LayerColor.h"

KySystemNotifyCell* KySystemNotifyCell::create(float width, float height) {
  auto* cell = new KySystemNotifyCell();
  return engine::finishCreate(cell, cell->initWithSize(width, height));
}

KySystemNotifyCell::~KySystemNotifyCell() {
  setBackground(nullptr);
  setMessage(nullptr);
  setData(nullptr);
}

bool KySystemNotifyCell::initWithSize(float width, float height) {
  if (!engine::TableViewCell::init()) return false;
  setBackground(nullptr);
  setMessage(nullptr);
  setData(nullptr);

  auto* separator = engine::LayerColor::create({15, 35, 52, 255}, width, 1);
  separator->setPosition(0, height);
  addChild(separator, 0);

  setMessage(engine::RichLabel::create(" ", "Arial", 24, {width - 20, 0},
                                       engine::TextHAlignment::kCenter,
                                       engine::TextVAlignment::kCenter));
  message_->setAnchorPoint({0, 0.5f});
  // The label is anchored at its left middle: in a row 600 wide the column is 580 and runs from 10
  // to 590, so both margins are 10.
  message_->setPosition(10, height / 2);
  message_->setFillColor(kTextColor);
  addChild(message_, 1);
  return true;
}

void KySystemNotifyCell::resetData(engine::Dictionary* notice) {
  // Compares pointers, so a dictionary changed in place and passed again is not read again.
  if (notice == data_) return;
  setData(notice);
  if (!notice) return;
  auto* text = engine::as<engine::String>(notice->objectForKey("msg"));
  if (text && !text->getString().empty()) message_->setString(text->getString());
}
