#pragma once

class RoomCell;

// What a room card (`RoomCell`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class RoomCellDelegate {
 public:
  virtual void roomCellDidSelected(RoomCell* /*cell*/) {}
  virtual void roomCellDidClickedGold(RoomCell* /*cell*/) {}
  virtual void roomCellDidClickedVoucher(RoomCell* /*cell*/) {}

 protected:
  ~RoomCellDelegate() = default;
};
