/*
 * Lays out one room card in init and rewrites its texts from a RoomData on each resetData, so a
 * card can be reused for another room.
 */
#include "lobby/OnlineRoomCell.h"

#include <cinttypes>
#include <cstdio>

namespace {

constexpr engine::Color3B kDetailColor{255, 241, 0};

}  // namespace

OnlineRoomCell* OnlineRoomCell::create() {
  auto* cell = new OnlineRoomCell();
  return engine::finishCreate(cell, cell->init());
}

OnlineRoomCell::~OnlineRoomCell() {
  setName(nullptr);
  setNameLabel(nullptr);
  setDetail(nullptr);
}

bool OnlineRoomCell::init() {
  if (!RoomCell::init()) return false;
  setContentSize({kWidth, kHeight});
  setAnchorPoint({0, 0});

  addPlate(engine::Sprite::createWithSpriteFrameName("match_bg.png"),
           engine::Sprite::createWithSpriteFrameName("match_bg.png"), {kWidth / 2, kHeight / 2});
  setDetail(addDetailLabel(kDetailColor, 55));
  setNameLabel(addNameLabel(24, 108));
  return true;
}

std::string OnlineRoomCell::detailText(RoomData* room) {
  // The entry gold is a 64-bit amount and is written as one, so that a
  // limit beyond two thousand million is not shown wrapped.
  char text[160];
  // A room with entry gold 5000, 100 gold per fan and 8 fans gives "5000金币准入" over "100金币/番+8番起胡".
  // The longest 64-bit and 32-bit values need about 75 bytes in UTF-8, so the buffer does not cut
  // the text.
  std::snprintf(text, sizeof text, "%" PRId64 "金币准入\n%d金币/番+%d番起胡", room->getMinGold(),
                room->getEachPoint(), room->getMinPoint());
  return text;
}

void OnlineRoomCell::resetData(RoomData* data) {
  // The base gets the data first, null included; on null the labels keep their previous text.
  RoomCell::resetData(data);
  if (!data) return;
  if (engine::RichLabel* name = getNameLabel()) {
    name->setString(boldName(data));
  }
  if (engine::Label* detail = getDetail()) detail->setString(detailText(data));
}
