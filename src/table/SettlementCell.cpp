/*
 * Builds a table row of two labels and refills it when another fan is given, skipping the work
 * when the same object comes back.
 */
#include "table/SettlementCell.h"

#include <cstdio>

namespace {

const engine::Color3B kFirstColour{255, 102, 0};
const engine::Color3B kTextColour{187, 165, 90};

}  // namespace

SettlementCell* SettlementCell::create(const engine::Size& size) {
  auto* cell = new SettlementCell();
  return engine::finishCreate(cell, cell->init(size));
}

bool SettlementCell::init() {
  return engine::TableViewCell::init();
}

bool SettlementCell::init(const engine::Size& size) {
  if (!init()) return false;
  setContentSize(size);
  engine::Label* left = engine::Label::create(" ", "Arial", kFontSize);
  engine::Label* right = engine::Label::create(" ", "Arial", kFontSize);
  if (!left || !right) return false;
  left->setAnchorPoint({0, 0.5f});
  left->setPosition(size.width / 2, size.height / 2);
  left->setColor(kTextColour);
  right->setAnchorPoint({1, 0.5f});
  right->setPosition(size.width, size.height / 2);
  right->setColor(kTextColour);
  addChild(left);
  addChild(right);
  setLeftLabel(left);
  setRightLabel(right);
  return true;
}

void SettlementCell::resetData(PointTypeBase* fan, int index) {
  // Compares pointers, not contents or index, so a fan changed in place keeps its old text here. A
  // fresh cell given null also returns at this point, with the blanks from init still showing.
  if (fan == pointTypeData_.get()) return;
  setPointTypeData(fan);
  if (!fan) {
    leftLabel_->setString(" ");
    rightLabel_->setString(" ");
    return;
  }
  const bool first = index == 0;
  leftLabel_->setString(fan->getTitle() ? fan->getTitle()->getCString() : " ");
  // Size and colour are set in both cases, so a cell that goes from row 0 to another row loses the
  // large orange style.
  leftLabel_->setFontSize(first ? kFirstFontSize : kFontSize);
  leftLabel_->setColor(first ? kFirstColour : kTextColour);
  char value[32];
  std::snprintf(value, sizeof value, "%d%s", fan->getPoint(), "番");
  rightLabel_->setString(value);
}
