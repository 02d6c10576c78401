/*
 * Declares the state that the moves, the flag updates and the stored form share. Object fields are
 * written through setters that use assignRetained(), so assigning a pointer directly would bypass
 * the reference counting. The can... queries only read. The moves change the tiles but leave the
 * claim flags alone; resetStatusWithActionData() recomputes those in a call of its own.
 */
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/IntDictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "game/ActionData.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"

// One player's tiles at the table: the sorted concealed hand, the tile to be
// discarded from, the discard row, the melds, and the claim flags that tell
// the screens and the computer opponent what the player may do next.
//
// The moves (draw, discard, chow...) check every condition before they change
// anything, so a refused move leaves the record as it was.
class PlayerTiles : public engine::Ref {
 public:
  static PlayerTiles* create();
  // Builds the record from the form that dictionary() writes. Invalid tiles are logged and
  // dropped, so the result may hold fewer tiles than the input.
  static PlayerTiles* create(engine::Dictionary* dictionary);
  ~PlayerTiles() override;

  virtual engine::String* getID() const { return ID_; }
  virtual void setID(engine::String* uid) { engine::assignRetained(ID_, uid); }
  virtual engine::Array* getHandTiles() const { return handTiles_; }
  // Swaps the array without recounting the tally; insertHandTile() and deleteHandTile() update
  // both.
  virtual void setHandTiles(engine::Array* tiles) { engine::assignRetained(handTiles_, tiles); }
  virtual MahjongTile* getDrawTile() const { return drawTile_; }
  virtual void setDrawTile(MahjongTile* tile) { engine::assignRetained(drawTile_, tile); }
  virtual bool getIsKongDraw() const { return isKongDraw_; }
  virtual void setIsKongDraw(bool value) { isKongDraw_ = value; }
  virtual engine::Array* getDiscardTiles() const { return discardTiles_; }
  virtual void setDiscardTiles(engine::Array* tiles) {
    engine::assignRetained(discardTiles_, tiles);
  }
  virtual MahjongTile* getDiscardTile() const { return discardTile_; }
  virtual void setDiscardTile(MahjongTile* tile) { engine::assignRetained(discardTile_, tile); }
  virtual engine::Array* getMeldDatas() const { return meldDatas_; }
  virtual void setMeldDatas(engine::Array* melds) { engine::assignRetained(meldDatas_, melds); }
  virtual MahjongTile* getWinTile() const { return winTile_; }
  virtual void setWinTile(MahjongTile* tile) { engine::assignRetained(winTile_, tile); }
  virtual int getRedouble() const { return redouble_; }
  virtual void setRedouble(int count) { redouble_ = count; }
  virtual bool getIsTing() const { return isTing_; }
  virtual void setIsTing(bool value) { isTing_ = value; }
  virtual bool getTaskStatus() const { return taskStatus_; }
  virtual void setTaskStatus(bool value) { taskStatus_ = value; }
  virtual engine::Array* getTileCountArray() const { return tileCountArray_; }
  virtual void setTileCountArray(engine::Array* counts) {
    engine::assignRetained(tileCountArray_, counts);
  }
  virtual bool getCanDraw() const { return canDraw_; }
  virtual void setCanDraw(bool value) { canDraw_ = value; }
  virtual bool getCanKongDraw() const { return canKongDraw_; }
  virtual void setCanKongDraw(bool value) { canKongDraw_ = value; }
  virtual bool getCanDiscard() const { return canDiscard_; }
  virtual void setCanDiscard(bool value) { canDiscard_ = value; }
  virtual bool getCanChow() const { return canChow_; }
  virtual void setCanChow(bool value) { canChow_ = value; }
  virtual bool getCanPong() const { return canPong_; }
  virtual void setCanPong(bool value) { canPong_ = value; }
  virtual bool getCanKong() const { return canKong_; }
  virtual void setCanKong(bool value) { canKong_ = value; }
  virtual bool getCanTing() const { return canTing_; }
  virtual void setCanTing(bool value) { canTing_ = value; }
  virtual bool getCanWin() const { return canWin_; }
  virtual void setCanWin(bool value) { canWin_ = value; }
  virtual engine::Array* getCanChowList() const { return canChowList_; }
  virtual void setCanChowList(engine::Array* melds) { engine::assignRetained(canChowList_, melds); }
  virtual engine::Array* getCanKongList() const { return canKongList_; }
  virtual void setCanKongList(engine::Array* melds) { engine::assignRetained(canKongList_, melds); }
  virtual engine::IntDictionary* getCanTingMap() const { return canTingMap_; }
  virtual void setCanTingMap(engine::IntDictionary* map) {
    engine::assignRetained(canTingMap_, map);
  }
  virtual engine::Array* getCanWinList() const { return canWinList_; }
  virtual void setCanWinList(engine::Array* tiles) { engine::assignRetained(canWinList_, tiles); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

  engine::Dictionary* dictionary() const;

  // Inserts before the first element of equal or greater code.
  static bool InsertTile(engine::Array* array, MahjongTile* tile);
  static bool deleteTile(engine::Array* array, const MahjongTile* tile);

  // Returns false for a null tile, an invalid code or a fifth copy, and then changes nothing.
  bool insertHandTile(MahjongTile* tile);
  bool deleteHandTile(const MahjongTile* tile);
  bool setHandTilesWithArray(const engine::Array* tiles);
  bool addOutTile(MahjongTile* tile);
  bool addMeldData(Meld* meld);

  bool canPong(const MahjongTile* tile) const;
  bool canChowKong(const MahjongTile* tile) const;
  bool canPongKong(const MahjongTile* tile) const;
  bool canConcealedKong(const MahjongTile* tile) const;
  // Null for a missing or empty hand, otherwise an array that may be empty, so a caller has to
  // test for both.
  engine::Array* kongTiles() const;
  // The melds that could be made by claiming this tile with two from the hand; null if there are
  // none.
  engine::Array* chowMeldWithTile(const MahjongTile* tile) const;
  // Maps the code of a possible discard to the array that discard() then stores as canWinList_.
  engine::IntDictionary* tingDictionaryWithTile() const;
  bool canChowWin(const MahjongTile* tile) const;
  bool canDrawWin() const;

  // The rules of the table moves on this record.
  bool draw(MahjongTile* tile);
  // Follows the same conditions as draw() but leaves getIsKongDraw() true.
  bool kongDraw(MahjongTile* tile);
  bool discard(MahjongTile* tile);
  // Takes a chow whose array() has three tiles, the last two of which must come from the hand.
  bool chow(Meld* meld);
  bool pong(MahjongTile* tile);
  bool chowKong(MahjongTile* tile);
  bool pongKong(MahjongTile* tile);
  bool concealedKong(MahjongTile* tile);
  // Whether the latest discard is of the tile's code, so the opponent may
  // claim it; the be... moves mark it claimed.
  bool canBeClaimed(const MahjongTile* tile) const;
  bool beChow(MahjongTile* tile);
  bool bePong(MahjongTile* tile);
  bool beChowKong(MahjongTile* tile);
  bool beChowWin(MahjongTile* tile);
  bool ting();
  bool chowWin(MahjongTile* tile);
  bool drawWin(MahjongTile* tile);
  bool redouble(int count);

  // Recomputes this record's claim flags from a logged move.
  void resetStatusWithActionData(const ActionData* action);

  // Tiles of the code in the hand.
  int handCount(int code) const;
  // Melded tiles are not included, so after one pong from 13 tiles this is 11.
  int handSize() const { return handTiles_ ? static_cast<int>(handTiles_->count()) : 0; }

 protected:
  PlayerTiles() = default;

 private:
  int countedTiles(int code) const;
  void setCountedTiles(int code, int count);
  bool drawInto(MahjongTile* tile, bool fromKong);
  bool markLatestDiscardClaimed(MahjongTile* tile);
  void removeFromHand(int code, int times);
  MahjongTile* lastHandTile() const;

  // Eight bools in a row: two swapped arguments still compile, so check the order against this
  // declaration.
  void setFlags(bool draw, bool kongDraw, bool discard, bool chow, bool pong, bool kong, bool ting,
                bool win);
  void clearLists();
  void clearAllFlags();
  void clearClaims();
  void applyAfterDrawFlags();
  bool applySharedFlags(const ActionData* action);
  void applyOwnerFlags(const ActionData* action);
  void applyOtherFlags(const ActionData* action);
  void offerClaimsOn(const MahjongTile* tile);
  void applyOwnerPass();

  engine::String* ID_ = nullptr;
  // Sorted by code and includes the drawn tile. It is null until the first tile is inserted.
  engine::Array* handTiles_ = nullptr;
  // Set while the player is due to discard. After a chow or pong it is the last hand tile instead
  // of a drawn one.
  MahjongTile* drawTile_ = nullptr;
  // Written by each successful draw, so it describes the latest one.
  bool isKongDraw_ = false;
  engine::Array* discardTiles_ = nullptr;
  // The newest entry of discardTiles_, held a second time so that a claim can mark it directly.
  MahjongTile* discardTile_ = nullptr;
  engine::Array* meldDatas_ = nullptr;
  MahjongTile* winTile_ = nullptr;
  int redouble_ = 0;
  bool isTing_ = false;
  bool taskStatus_ = false;
  // One Integer per tile code, code c at index c - 1. It counts the hand only, not melds or
  // discards, and enforces the limit of four copies.
  engine::Array* tileCountArray_ = nullptr;
  bool canDraw_ = false;
  bool canKongDraw_ = false;
  bool canDiscard_ = false;
  bool canChow_ = false;
  bool canPong_ = false;
  bool canKong_ = false;
  bool canTing_ = false;
  bool canWin_ = false;
  // Melds on offer for the latest discard, null when no chow is possible.
  engine::Array* canChowList_ = nullptr;
  // Filled only for kongs in the player's own turn; a kong on a discard sets canKong_ alone.
  engine::Array* canKongList_ = nullptr;
  engine::IntDictionary* canTingMap_ = nullptr;
  // Unlike the three fields above, it survives the clearing of the flags, so the waits stay known
  // while the other player moves.
  engine::Array* canWinList_ = nullptr;
};
