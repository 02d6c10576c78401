#pragma once

#include "engine/base/Array.h"
#include "engine/base/IntDictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "game/MahjongTile.h"
#include "game/PlayerTiles.h"
#include "table/PlayerTileLayerDelegate.h"
#include "table/PlayerTileLayout.h"
#include "table/TileMenuItem.h"

// One player's tiles at the two-player table: the concealed hand in a row
// with the drawn tile set apart at its end, the exposed melds beside the
// hand, and the discards in a grid towards the middle of the table. The
// opponent's side (at the top) mirrors the own side (at the bottom); see
// PlayerTileLayout for the numbers.
//
// - The model (`PlayerTiles`) stays the truth. `resetData` rebuilds
//   everything from it, on copies of its tiles; between resets the layer
//   changes only through `draw` and `discard`, which animate one tile and
//   never touch the model.
// - Only the own hand takes touches (priority -1). A tap on a hand tile does
//   nothing unless a tile has been drawn and a delegate is set; the delegate
//   decides whether it becomes a discard. While the own hand is ting its
//   tiles are dimmed and a catcher over the row (priority -2) reports taps
//   through `playerTileLayerDidClick`.
// - While the row re-sorts after a discard the hand takes no touches; they
//   come back when the longest move is over.
// - The opponent's discards never run ahead of the model: one the model has
//   not recorded yet is not drawn.
class PlayerTileLayer : public engine::Layer {
 public:
  static constexpr int kHandMenuPriority = -1;
  static constexpr int kTingCatcherPriority = -2;
  static constexpr int kMeldZOrder = 2;
  static constexpr float kMeldScale = 0.85f;
  static constexpr float kFlightSpeed = 1200;  // points a second (distance × 0.5 / 600 s)

  static PlayerTileLayer* create(bool isSelf);
  using engine::Layer::init;
  virtual bool init(bool isSelf);

  virtual void resetData(PlayerTiles* tiles);
  virtual void clearAll();
  using engine::Layer::draw;  // the node's drawing stays reachable
  virtual void draw(MahjongTile* tile);
  virtual void discard(TileMenuItem* item);
  virtual void discard(MahjongTile* tile);
  virtual void shouldTing(engine::IntDictionary* map);
  virtual void ting(TileMenuItem* item);
  virtual void sortHandTiles();

  virtual engine::Array* getHandTiles() const { return handTiles_; }
  virtual void setHandTiles(engine::Array* items) { handTiles_ = items; }
  virtual engine::Menu* getHandMenu() const { return handMenu_; }
  virtual void setHandMenu(engine::Menu* menu) { handMenu_ = menu; }
  virtual TileMenuItem* getDrawItem() const { return drawItem_; }
  virtual void setDrawItem(TileMenuItem* item) { drawItem_ = item; }
  virtual KyMenuItem* getTingItem() const { return tingItem_; }
  virtual void setTingItem(KyMenuItem* item) { tingItem_ = item; }
  virtual engine::Array* getMelds() const { return melds_; }
  virtual void setMelds(engine::Array* melds) { melds_ = melds; }
  virtual engine::Array* getOutTiles() const { return outTiles_; }
  virtual void setOutTiles(engine::Array* items) { outTiles_ = items; }
  virtual engine::Menu* getOutMenu() const { return outMenu_; }
  virtual void setOutMenu(engine::Menu* menu) { outMenu_ = menu; }
  virtual PlayerTiles* getData() const { return data_; }
  virtual void setData(PlayerTiles* tiles) { data_ = tiles; }
  virtual engine::String* getID() const { return ID_; }
  virtual void setID(engine::String* uid) { ID_ = uid; }
  virtual engine::IntDictionary* getTingMap() const { return tingMap_; }
  virtual void setTingMap(engine::IntDictionary* map) { tingMap_ = map; }
  virtual PlayerTileLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(PlayerTileLayerDelegate* delegate) { delegate_ = delegate; }

  bool getIsSelf() const { return isSelf_; }
  bool getIsTing() const { return isTing_; }
  bool getFaceUp() const { return faceUp_; }
  bool getTingChoosing() const { return tingChoosing_; }
  TileMenuItem* getChosenTingItem() const { return chosenTingItem_; }
  const PlayerTileLayout& getLayout() const { return layout_; }
  // The hand row and the discard grid (null while the layer is empty).
  engine::Node* getHandRow() const { return handRow_; }
  engine::Node* getDiscardNode() const { return discardNode_; }

 protected:
  PlayerTileLayer() = default;

 private:
  void itemOnClick(engine::Ref* sender);
  void tingCatcherOnClick(engine::Ref* sender);
  TileMenuItem* makeHandItem(MahjongTile* tile);
  bool handItemEnabled() const;
  void buildHandRow(engine::Array* hand, MahjongTile* drawn);
  void buildMelds(engine::Array* melds);
  void buildDiscards(engine::Array* discards);
  void addTingCatcher();
  TileMenuItem* itemWithCode(int code) const;
  void setHandTouch(bool enabled);
  float sortItemInto(TileMenuItem* item, const engine::Vec2& target, bool wasDrawn);

  engine::RefPtr<engine::Array> handTiles_;
  engine::RefPtr<engine::Menu> handMenu_;
  engine::RefPtr<TileMenuItem> drawItem_;
  engine::RefPtr<KyMenuItem> tingItem_;
  engine::RefPtr<engine::Array> melds_;
  engine::RefPtr<engine::Array> outTiles_;
  engine::RefPtr<engine::Menu> outMenu_;
  engine::RefPtr<PlayerTiles> data_;
  engine::RefPtr<engine::String> ID_;
  engine::RefPtr<engine::IntDictionary> tingMap_;
  engine::RefPtr<engine::Node> handRow_;
  engine::RefPtr<engine::Node> discardNode_;
  PlayerTileLayerDelegate* delegate_ = nullptr;

  bool isSelf_ = false;
  bool isTing_ = false;
  bool faceUp_ = false;
  bool tingChoosing_ = false;
  TileMenuItem* chosenTingItem_ = nullptr;  // one of handTiles_ while choosing
  PlayerTileLayout layout_;
};
