#pragma once

#include "data/RoomData.h"
#include "engine/base/Ref.h"
#include "engine/scene/TableViewCell.h"
#include "lobby/OnlineRoomCell.h"
#include "ui/RoomCellDelegate.h"

// One column of the online room list, 257 × 280: two room cards, the upper
// at (0, 140) and the lower at (0, 0). A card without a room is hidden. A
// tap on a card is passed on to the column's delegate (not retained) with
// the card.
class OnlineDoubleCell : public engine::TableViewCell, public RoomCellDelegate {
 public:
  static constexpr float kWidth = 257;
  static constexpr float kHeight = 280;

  static OnlineDoubleCell* create();
  ~OnlineDoubleCell() override;
  bool init() override;

  virtual OnlineRoomCell* getUpCell() const { return upCell_; }
  virtual void setUpCell(OnlineRoomCell* v) { upCell_ = v; }
  virtual OnlineRoomCell* getDownCell() const { return downCell_; }
  virtual void setDownCell(OnlineRoomCell* v) { downCell_ = v; }
  virtual RoomData* getUpData() const { return upData_; }
  virtual void setUpData(RoomData* v) { upData_ = v; }
  virtual RoomData* getDownData() const { return downData_; }
  virtual void setDownData(RoomData* v) { downData_ = v; }
  virtual RoomCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(RoomCellDelegate* v) { delegate_ = v; }

  virtual void resetDatas(RoomData* up, RoomData* down);

  void roomCellDidSelected(RoomCell* cell) override;

 protected:
  OnlineDoubleCell() = default;

 private:
  OnlineRoomCell* addCard(float y);
  static void show(OnlineRoomCell* card, RoomData* room);

  engine::RefPtr<OnlineRoomCell> upCell_;
  engine::RefPtr<OnlineRoomCell> downCell_;
  engine::RefPtr<RoomData> upData_;
  engine::RefPtr<RoomData> downData_;
  RoomCellDelegate* delegate_ = nullptr;
};
