#include "lobby/RoomCell.h"

RoomCell::~RoomCell() {
  setBackground(nullptr);
  setData(nullptr);
}

void RoomCell::cellOnClick(engine::Ref*) {
  if (delegate_) delegate_->roomCellDidSelected(this);
}

void RoomCell::goldOnClick(engine::Ref*) {
  if (delegate_) delegate_->roomCellDidClickedGold(this);
}

void RoomCell::voucherOnClick(engine::Ref*) {
  if (delegate_) delegate_->roomCellDidClickedVoucher(this);
}
