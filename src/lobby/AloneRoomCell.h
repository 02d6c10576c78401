#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "lobby/RoomCell.h"
#include "ui/KyImageLayer.h"

// One tall single-player room card: the stadium plate (a menu item that
// reports the tap), the room's icon, its name and the stake per fan in the
// single-player currency. Its width is a third of the screen held between
// 210 and 250 points; its height is 280.
class AloneRoomCell : public RoomCell {
 public:
  static constexpr float kMinWidth = 210;
  static constexpr float kMaxWidth = 250;
  static constexpr float kHeight = 280;

  static AloneRoomCell* create();
  ~AloneRoomCell() override;
  bool init() override;

  virtual engine::RichLabel* getNameLabel() const { return nameLabel_; }
  virtual void setNameLabel(engine::RichLabel* v) { nameLabel_ = v; }
  virtual KyImageLayer* getIconLayer() const { return iconLayer_; }
  virtual void setIconLayer(KyImageLayer* v) { iconLayer_ = v; }
  virtual engine::Label* getDetail() const { return detail_; }
  virtual void setDetail(engine::Label* v) { detail_ = v; }

  engine::Size size() override { return aloneSize(); }
  void resetData(RoomData* data) override;

  // The card's size on the running screen.
  static engine::Size aloneSize();
  // The card's size on a screen of the given width.
  static engine::Size aloneSizeFor(float visibleWidth);

 protected:
  AloneRoomCell() = default;

 private:
  engine::RefPtr<engine::RichLabel> nameLabel_;
  engine::RefPtr<KyImageLayer> iconLayer_;
  engine::RefPtr<engine::Label> detail_;
};
