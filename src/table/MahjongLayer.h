#pragma once

#include "engine/base/Array.h"
#include "engine/base/IntDictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "game/ActionData.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"
#include "game/SeatData.h"
#include "table/MeldMenu.h"
#include "table/MeldMenuDelegate.h"
#include "table/PlayerTileLayer.h"
#include "table/PlayerTileLayerDelegate.h"
#include "table/RedoubleAnimate.h"
#include "table/SeatActionMenuDelegate.h"
#include "table/SeatActionMenuLayer.h"
#include "table/SeatAnimateDelegate.h"
#include "table/TileMenuItem.h"
#include "table/TingAnimate.h"
#include "table/TingLayer.h"
#include "ui/MahjongLayerDelegate.h"

// The play area of the table: both players' tile layers, the claim bar, the
// meld choosers, the ready-hand panel, the ting and redouble markers, the
// claim and win animations and the wall counter.
//
// - It shows the table model it is given and never changes it: the own
//   discard goes to the delegate as an ActionData, every claim goes out
//   through SeatDataManager for player A, and a move is shown only when
//   the table scene hands the applied ActionData to `actionWithData`.
// - `busy` is set by an accepted own discard tap, by the tap that confirms
//   the ting discard and by the arrival of the own discard; it is cleared by
//   any draw and by every reload. While it is set every tap and every claim
//   button is refused.
// - The first tap on a ting candidate previews what the hand would wait on
//   (the tile is raised and the panel shows the waits); a second tap on the
//   same tile discards it and declares ting.
// - Claims end in a full `reloadData`; draws and discards are shown one by
//   one. Claim and win animations remove themselves at their end; the ting
//   and redouble markers stay on the table.
class MahjongLayer : public engine::Layer,
                     public PlayerTileLayerDelegate,
                     public MeldMenuDelegate,
                     public SeatActionMenuDelegate,
                     public SeatAnimateDelegate {
 public:
  static constexpr int kTileLayerZOrder = 1;
  static constexpr int kMarkerZOrder = 3;
  static constexpr int kMenuZOrder = 4;
  static constexpr int kAnimateZOrder = 20;
  static constexpr float kPanelScale = 0.8f;
  static constexpr float kPanelShownY = 74 + 140;
  static constexpr float kPanelHiddenY = -100;
  static constexpr float kPanelHiddenBelow = -70;
  static constexpr float kChooserY = 74 + 110;
  static constexpr float kMenuY = 170;
  static constexpr float kMenuRightMargin = 30;
  static constexpr float kMenuSlideSeconds = 0.2f;
  static constexpr float kPanelSlideSeconds = 0.1f;
  static constexpr int kLowWall = 6;
  // The wall count at the dealer's first draw, 64 - 2 × 13 - 1: the deal
  // animation already showed that tile as the dealer's 14th.
  static constexpr int kDealerFirstDrawWall = 37;
  // The deal animation's rows (tags of the two nodes while it runs).
  static constexpr int kOwnDealTag = 9101;
  static constexpr int kOtherDealTag = 9102;
  static constexpr float kDealFaceDown = 3.2f;
  static constexpr float kDealEnd = 3.7f;

  static MahjongLayer* create();
  bool init() override;
  ~MahjongLayer() override;

  virtual SeatActionMenuLayer* getActionMenu() const { return actionMenu_; }
  virtual void setActionMenu(SeatActionMenuLayer* menu) { actionMenu_ = menu; }
  virtual PlayerTileLayer* getSelfTileLayer() const { return selfTileLayer_; }
  virtual void setSelfTileLayer(PlayerTileLayer* layer) { selfTileLayer_ = layer; }
  virtual PlayerTileLayer* getOtherTileLayer() const { return otherTileLayer_; }
  virtual void setOtherTileLayer(PlayerTileLayer* layer) { otherTileLayer_ = layer; }
  virtual MeldMenu* getSelfChowMenu() const { return selfChowMenu_; }
  virtual void setSelfChowMenu(MeldMenu* menu) { selfChowMenu_ = menu; }
  virtual MeldMenu* getSelfKongMenu() const { return selfKongMenu_; }
  virtual void setSelfKongMenu(MeldMenu* menu) { selfKongMenu_ = menu; }
  virtual TingLayer* getSelfTingLayer() const { return selfTingLayer_; }
  virtual void setSelfTingLayer(TingLayer* layer) { selfTingLayer_ = layer; }
  virtual TingAnimate* getSelfTing() const { return selfTing_; }
  virtual void setSelfTing(TingAnimate* marker) { selfTing_ = marker; }
  virtual TingAnimate* getOtherTing() const { return otherTing_; }
  virtual void setOtherTing(TingAnimate* marker) { otherTing_ = marker; }
  virtual RedoubleAnimate* getSelfRedouble() const { return selfRedouble_; }
  virtual void setSelfRedouble(RedoubleAnimate* marker) { selfRedouble_ = marker; }
  virtual RedoubleAnimate* getOtherRedouble() const { return otherRedouble_; }
  virtual void setOtherRedouble(RedoubleAnimate* marker) { otherRedouble_ = marker; }
  virtual engine::Label* getRemainCount() const { return remainCount_; }
  virtual void setRemainCount(engine::Label* label) { remainCount_ = label; }
  virtual TileMenuItem* getChooseTingTile() const { return chooseTingTile_; }
  virtual void setChooseTingTile(TileMenuItem* item) { chooseTingTile_ = item; }
  virtual engine::String* getUid() const { return uid_; }
  virtual void setUid(engine::String* uid) { uid_ = uid; }
  virtual engine::Array* getCanChows() const { return canChows_; }
  virtual void setCanChows(engine::Array* melds) { canChows_ = melds; }
  virtual engine::Array* getCanKongs() const { return canKongs_; }
  virtual void setCanKongs(engine::Array* melds) { canKongs_ = melds; }
  virtual engine::IntDictionary* getCanTings() const { return canTings_; }
  virtual void setCanTings(engine::IntDictionary* map) { canTings_ = map; }
  virtual SeatData* getData() const { return data_; }
  virtual void setData(SeatData* data) { data_ = data; }
  virtual MahjongLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(MahjongLayerDelegate* delegate) { delegate_ = delegate; }

  bool getBusy() const { return busy_; }
  bool getTingPanelShown() const { return tingPanelShown_; }
  bool getChoosingTing() const { return choosingTing_; }
  bool getOwnTing() const { return ownTing_; }
  bool getCanChow() const { return canChow_; }
  bool getCanPong() const { return canPong_; }
  bool getCanKong() const { return canKong_; }
  bool getCanTing() const { return canTing_; }

  // Called by the table scene.
  virtual void reloadData();
  virtual void actionWithData(ActionData* action);
  virtual void reloadActionMenu();
  virtual void showDrawTilesAnimate(engine::Array* handA, engine::Array* handB);
  virtual void flow(engine::String* uid);
  virtual void hideActionMenu();
  virtual void hideTingLayer();

  virtual void showTingLayer();
  virtual void clear();
  virtual void reloadRemainTilesCount();

  // One operation per move, reached through actionWithData.
  using engine::Layer::draw;  // the node's drawing stays reachable
  virtual void draw(engine::String* uid, MahjongTile* tile);
  virtual void kongDraw(engine::String* uid, MahjongTile* tile);
  virtual void discard(engine::String* uid, MahjongTile* tile);
  virtual void chow(engine::String* uid, Meld* meld);
  virtual void pong(engine::String* uid, MahjongTile* tile);
  virtual void chowKong(engine::String* uid, MahjongTile* tile);
  virtual void pongKong(engine::String* uid, MahjongTile* tile);
  virtual void concealedKong(engine::String* uid, MahjongTile* tile);
  virtual void chowWin(engine::String* uid, MahjongTile* tile);
  virtual void drawWin(engine::String* uid, MahjongTile* tile);
  virtual void ting(engine::String* uid);
  virtual void redouble(engine::String* uid, int times);
  virtual void confirmWin(engine::String* uid, MahjongTile* tile);
  virtual void pass(engine::String* uid);

  // PlayerTileLayerDelegate
  void playerTileLayerDidClick(PlayerTileLayer* layer) override;
  bool playerTileLayerDidSelectedTile(PlayerTileLayer* layer, TileMenuItem* item) override;
  bool playerTileLayerDidSelectedTingTile(PlayerTileLayer* layer, TileMenuItem* item) override;
  void playerTileLayerDidFinishedAnimate(PlayerTileLayer* layer) override;
  // MeldMenuDelegate
  void meldMenuDidSelectedMeldData(MeldMenu* menu, Meld* meld) override;
  // SeatActionMenuDelegate
  void seatActionMenuDidSelectedChow(SeatActionMenuLayer* menu) override;
  void seatActionMenuDidSelectedPong(SeatActionMenuLayer* menu) override;
  void seatActionMenuDidSelectedKong(SeatActionMenuLayer* menu) override;
  void seatActionMenuDidSelectedTing(SeatActionMenuLayer* menu) override;
  void seatActionMenuDidSelectedPass(SeatActionMenuLayer* menu) override;
  // SeatAnimateDelegate
  bool seatAnimateWillStart(SeatAnimate* animate) override;
  void seatAnimateDidStart(SeatAnimate* animate) override;
  void seatAnimateDidEnd(SeatAnimate* animate) override;

  // Where the claim bar rests while shown and while hidden.
  engine::Vec2 menuShownPlace() const;
  engine::Vec2 menuHiddenPlace() const;

 protected:
  MahjongLayer() = default;

 private:
  engine::Size visibleSize() const;
  bool isOwn(const engine::String* uid) const;
  PlayerTileLayer* layerOf(const engine::String* uid) const;
  PlayerTiles* ownTiles() const;
  PlayerTiles* otherTiles() const;
  void reloadMarkers(PlayerTiles* tiles, bool isSelf);
  void moveMenuTo(const engine::Vec2& place);
  void shrinkMenuToPass();
  void removeChoosers();
  void removeTingPanel();
  // A copy of the table manager's model (the shown one without it), so the
  // panel may score on it freely; null without a model or player A.
  SeatData* cloneTable() const;
  TingLayer* putUpPanel(engine::Array* waits, SeatData* copy, bool showCounts,
                        const engine::Vec2& at);
  void toggleTingPanel();
  void revealOtherHand();
  void playClaim(SeatAnimateType type, engine::String* uid);
  void playWin(engine::String* uid, MahjongTile* tile);
  void addDealRow(engine::Array* hand, bool isSelf);
  void finishDeal(engine::Node* row, bool isSelf);

  engine::RefPtr<SeatActionMenuLayer> actionMenu_;
  engine::RefPtr<PlayerTileLayer> selfTileLayer_;
  engine::RefPtr<PlayerTileLayer> otherTileLayer_;
  engine::RefPtr<MeldMenu> selfChowMenu_;
  engine::RefPtr<MeldMenu> selfKongMenu_;
  engine::RefPtr<TingLayer> selfTingLayer_;
  engine::RefPtr<TingAnimate> selfTing_;
  engine::RefPtr<TingAnimate> otherTing_;
  engine::RefPtr<RedoubleAnimate> selfRedouble_;
  engine::RefPtr<RedoubleAnimate> otherRedouble_;
  engine::RefPtr<engine::Label> remainCount_;
  engine::RefPtr<TileMenuItem> chooseTingTile_;
  engine::RefPtr<engine::String> uid_;
  engine::RefPtr<engine::Array> canChows_;
  engine::RefPtr<engine::Array> canKongs_;
  engine::RefPtr<engine::IntDictionary> canTings_;
  engine::RefPtr<SeatData> data_;
  MahjongLayerDelegate* delegate_ = nullptr;

  bool busy_ = false;
  bool tingPanelShown_ = false;
  bool choosingTing_ = false;
  bool ownTing_ = false;
  bool canChow_ = false;
  bool canPong_ = false;
  bool canKong_ = false;
  bool canTing_ = false;
};
