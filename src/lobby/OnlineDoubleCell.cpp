/*
 * Builds its two cards once, hidden, and refills them through resetDatas, so the same column can
 * be reused for another pair of rooms.
 */
#include "lobby/OnlineDoubleCell.h"

OnlineDoubleCell* OnlineDoubleCell::create() {
  auto* cell = new OnlineDoubleCell();
  return engine::finishCreate(cell, cell->init());
}

OnlineDoubleCell::~OnlineDoubleCell() {
  setUpCell(nullptr);
  setDownCell(nullptr);
  setUpData(nullptr);
  setDownData(nullptr);
}

bool OnlineDoubleCell::init() {
  if (!engine::TableViewCell::init()) return false;
  setContentSize({kWidth, kHeight});
  setAnchorPoint({0, 0});
  // A card is 130 high, so the upper one covers 140 to 270 and the lower one 0 to 130, with a gap
  // of 10 between them.
  setUpCell(addCard(140));
  setDownCell(addCard(0));
  return true;
}

OnlineRoomCell* OnlineDoubleCell::addCard(float y) {
  OnlineRoomCell* card = OnlineRoomCell::create();
  if (!card) return nullptr;
  card->setPosition(0, y);
  card->setVisible(false);
  card->setDelegate(this);
  addChild(card);
  return card;
}

// A null room only hides the card; its earlier contents stay in it until the next room replaces
// them.
void OnlineDoubleCell::show(OnlineRoomCell* card, RoomData* room) {
  if (!card) return;
  card->setVisible(room != nullptr);
  if (room) card->resetData(room);
}

void OnlineDoubleCell::resetDatas(RoomData* up, RoomData* down) {
  setUpData(up);
  setDownData(down);
  show(upCell_, up);
  show(downCell_, down);
}

void OnlineDoubleCell::roomCellDidSelected(RoomCell* cell) {
  if (delegate_) delegate_->roomCellDidSelected(cell);
}
