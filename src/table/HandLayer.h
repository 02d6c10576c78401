#pragma once

#include "engine/base/Array.h"
#include "engine/base/IntDictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "game/PlayerTiles.h"
#include "table/HandLayerDelegate.h"

// A static view of one player's hand and melds, laid out like the table's
// hand rows around the layer's origin (its anchor counts; content size
// zero): a 780-point row, tiles 56 apart, the drawn tile set apart at the
// end. The own (or revealed) hand reads left to right with the drawn tile
// at 362 and the melds from -316 going right; another player's mirrors it,
// face down unless the opponent's tiles are shown. The settlement screen
// shows the winner's hand revealed.
class HandLayer : public engine::Layer {
 public:
  static constexpr float kRowWidth = 14 * 55 + 10;  // 780
  static constexpr float kTileStep = 56;
  static constexpr float kGap = 10;
  static constexpr float kMeldStep = 168;
  static constexpr float kMeldScale = 0.85f;

  // Null for null tiles.
  static HandLayer* create(PlayerTiles* tiles, bool revealed);
  using engine::Layer::init;
  virtual bool init(PlayerTiles* tiles, bool revealed);

  virtual engine::Array* getHandTiles() const { return handTiles_; }
  virtual void setHandTiles(engine::Array* items) { handTiles_ = items; }
  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* menu) { menu_ = menu; }
  virtual PlayerTiles* getData() const { return data_; }
  virtual void setData(PlayerTiles* tiles) { data_ = tiles; }
  virtual engine::String* getID() const { return ID_; }
  virtual void setID(engine::String* uid) { ID_ = uid; }
  virtual engine::IntDictionary* getTingMap() const { return tingMap_; }
  virtual void setTingMap(engine::IntDictionary* map) { tingMap_ = map; }
  virtual HandLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(HandLayerDelegate* delegate) { delegate_ = delegate; }

 protected:
  HandLayer() = default;

 private:
  void itemOnClick(engine::Ref* sender);
  static bool belongsToLocalPlayer(PlayerTiles* tiles);

  engine::RefPtr<engine::Array> handTiles_;
  engine::RefPtr<engine::Menu> menu_;
  engine::RefPtr<PlayerTiles> data_;
  engine::RefPtr<engine::String> ID_;
  engine::RefPtr<engine::IntDictionary> tingMap_;
  HandLayerDelegate* delegate_ = nullptr;
};
