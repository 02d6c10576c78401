#pragma once

#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "game/SeatData.h"

// The ready-hand panel: a framed row of the tiles the local player's hand
// waits on, around the layer's origin (its anchor counts; content size
// zero). Each wait is scored on the given copy of the table model as a win
// on a discard by player A; a wait that scores nothing gets no cell.
//
// - Owners of 雀神秘籍 see each tile's fans (all fans × doubling × task) and
//   the badge "daoju_miji.png" at the frame's top-left corner; others see a
//   hint over the row whose words 雀神秘籍 open a notice of where to get it.
// - The panel of a hand already ting (showCounts) shows under each tile how
//   many copies are left unseen ("%d张", the mark "hupaibuneng.png" when
//   none) and, with the item, the chance that the next draw is that tile.
// - The copy is changed (its last action is overwritten): pass a clone.
class TingLayer : public engine::Layer {
 public:
  static constexpr float kCellStep = 65;
  static constexpr float kHintFontSize = 22;
  static constexpr float kCellFontSize = 20;

  // Null for null or empty waits, or a copy without player A.
  static TingLayer* create(engine::Array* waits, SeatData* copy, bool showCounts);
  using engine::Layer::init;
  virtual bool init(engine::Array* waits, SeatData* copy, bool showCounts);

  virtual engine::Array* getData() const { return data_; }
  virtual void setData(engine::Array* waits) { data_ = waits; }
  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* menu) { menu_ = menu; }
  virtual engine::Array* getTileItems() const { return tileItems_; }
  virtual void setTileItems(engine::Array* items) { tileItems_ = items; }

  // What one wait shows, as scored on the copy.
  struct Wait {
    int code = 0;
    int fans = 0;  // all fans × doubling × task; 0 when not shown
    int left = 0;  // unseen copies
    int wall = 0;  // tiles left in the wall
  };
  const std::vector<Wait>& getWaits() const { return waits_; }
  bool getHasItem() const { return hasItem_; }
  engine::Size getFrameSize() const { return frameSize_; }
  // The cells, in the order built.
  const std::vector<engine::Node*>& getCells() const { return cells_; }

  void mijiOnClick(engine::Ref* sender, engine::ControlEvent event);

 protected:
  TingLayer() = default;

 private:
  engine::Node* makeCell(const Wait& wait, bool showCounts) const;
  float addHint(float width, float& height, float& dy, bool showCounts);

  engine::RefPtr<engine::Array> data_;
  engine::RefPtr<engine::Menu> menu_;
  engine::RefPtr<engine::Array> tileItems_;
  std::vector<Wait> waits_;
  std::vector<engine::Node*> cells_;  // children of this layer
  bool hasItem_ = false;
  engine::Size frameSize_;
};
