#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Sprite.h"
#include "lobby/RoomCell.h"

// One online room card, 257 × 130: the plate (a menu item that reports the
// tap), the room's name and its terms: the entry gold, the gold per fan
// and the fewest fans that win.
class OnlineRoomCell : public RoomCell {
 public:
  static constexpr float kWidth = 257;
  static constexpr float kHeight = 130;

  static OnlineRoomCell* create();
  ~OnlineRoomCell() override;
  bool init() override;

  virtual engine::Sprite* getName() const { return name_; }
  virtual void setName(engine::Sprite* v) { name_ = v; }
  virtual engine::RichLabel* getNameLabel() const { return nameLabel_; }
  virtual void setNameLabel(engine::RichLabel* v) { nameLabel_ = v; }
  virtual engine::Label* getDetail() const { return detail_; }
  virtual void setDetail(engine::Label* v) { detail_ = v; }

  engine::Size size() override { return {kWidth, kHeight}; }
  void resetData(RoomData* data) override;

  // "%d金币准入\n%d金币/番+%d番起胡" of a room.
  static std::string detailText(RoomData* room);

 protected:
  OnlineRoomCell() = default;

 private:
  engine::RefPtr<engine::Sprite> name_;
  engine::RefPtr<engine::RichLabel> nameLabel_;
  engine::RefPtr<engine::Label> detail_;
};
