/*
 * Shows one phrase in a row that the table can reuse, with resetData() swapping record and text
 * together.
 */
#include "table/CommonTableCell.h"

CommonTableCell* CommonTableCell::create(float width, float height) {
  auto* cell = new CommonTableCell();
  return engine::finishCreate(cell, cell->init(width, height));
}

CommonTableCell::~CommonTableCell() {
  setContent(nullptr);
  setData(nullptr);
}

bool CommonTableCell::init(float width, float height) {
  if (!engine::TableViewCell::init()) return false;
  setContentSize({width, height});
  engine::Label* label = engine::Label::create(" ", "Arial", kFontSize);
  if (!label) return false;
  // Matches the colour ChatLayer restores after a highlight.
  label->setColor({187, 165, 90});
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(0, height / 2);
  addChild(label);
  setContent(label);
  return true;
}

void CommonTableCell::resetData(CommonData* data) {
  // A row given the same record again keeps its label. A new row given null also returns here,
  // already showing a space.
  if (data == data_) return;
  setData(data);
  engine::String* text = data ? data->getContent() : nullptr;
  content_->setString(text && !text->getString().empty() ? text->getString() : " ");
}
