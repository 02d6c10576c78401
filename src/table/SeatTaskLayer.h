#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RichLabel.h"
#include "game/SeatTaskData.h"
#include "table/TileMenuItem.h"
#include "ui/KyImageLayer.h"

// The in-hand task card of the online table, 108 × 150 around the layer's
// origin: the picture of the move to make (chow, pong, kong, win or
// redouble), what it must involve (a tile, a fan's name or a number of
// redoubles) and the reward multiplier. The card is rebuilt only when
// another task object is given; the same object again changes nothing. A
// plain layer without touches; its owner places, shows and hides it.
class SeatTaskLayer : public engine::Layer {
 public:
  static constexpr float kCardWidth = 108;
  static constexpr float kCardHeight = 150;

  static SeatTaskLayer* create();
  ~SeatTaskLayer() override;
  bool init() override;

  engine::Size getCardSize() const { return cardSize; }
  virtual KyImageLayer* getTitle() const { return title_; }
  virtual void setTitle(KyImageLayer* v) { title_ = v; }
  virtual engine::RichLabel* getDetail() const { return detail_; }
  virtual void setDetail(engine::RichLabel* v) { detail_ = v; }
  virtual engine::RichLabel* getAward() const { return award_; }
  virtual void setAward(engine::RichLabel* v) { award_ = v; }
  virtual TileMenuItem* getTile() const { return tile_; }
  virtual void setTile(TileMenuItem* v) { tile_ = v; }
  virtual SeatTaskData* getData() const { return data_; }
  virtual void setData(SeatTaskData* v) { data_ = v; }

  void resetData(SeatTaskData* task);

  // The picture of a task's move, or null for a move without one.
  static const char* titleFrameFor(int action);

 protected:
  SeatTaskLayer() = default;

 private:
  void removeTile();
  void showTile(MahjongTile* tile);

  engine::Size cardSize{kCardWidth, kCardHeight};
  engine::RefPtr<KyImageLayer> title_;
  engine::RefPtr<engine::RichLabel> detail_;
  engine::RefPtr<engine::RichLabel> award_;
  engine::RefPtr<TileMenuItem> tile_;
  engine::RefPtr<SeatTaskData> data_;
};
