#pragma once

#include <string>

#include "data/RoomData.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableViewCell.h"
#include "ui/RoomCellDelegate.h"

// The base of every room card of the room lists (online, tournament and
// single player). It holds the room shown and tells its delegate (not
// retained) of a tap on the card, its gold or its voucher button, with
// itself; without a delegate a tap does nothing. The derived cards build
// their look and make themselves; the base has no creation function.
class RoomCell : public engine::TableViewCell {
 public:
  ~RoomCell() override;

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* v) { background_ = v; }
  virtual RoomData* getData() const { return data_; }
  virtual void setData(RoomData* v) { data_ = v; }
  virtual RoomCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(RoomCellDelegate* v) { delegate_ = v; }

  // The card's size; zero in the base.
  virtual engine::Size size() { return {}; }
  // Keeps the room; the derived cards draw it.
  virtual void resetData(RoomData* data) { setData(data); }

  virtual void cellOnClick(engine::Ref* sender);
  virtual void goldOnClick(engine::Ref* sender);
  virtual void voucherOnClick(engine::Ref* sender);

 protected:
  RoomCell() = default;

  // The pieces the list cards share. The plate is a menu item over the
  // whole card (at z 0, touch priority 0) that reports a tap through
  // `cellOnClick`; its pressed face is drawn at opacity 180.
  void addPlate(engine::Node* normal, engine::Node* selected, engine::Vec2 position);
  // The detail line: 20-point caption in the given colour, centred at
  // (width / 2, y), at z 1.
  engine::Label* addDetailLabel(engine::Color3B color, float y);
  // The room's name: bold, gradient and shadowed, centred in a box the
  // card's width and 40 high at (width / 2, y), at z 2.
  engine::RichLabel* addNameLabel(float fontSize, float y);
  // "[b]name[/b]" of a room; an unnamed room gives an empty bold name.
  static std::string boldName(RoomData* room);

 private:
  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<RoomData> data_;
  RoomCellDelegate* delegate_ = nullptr;
};
