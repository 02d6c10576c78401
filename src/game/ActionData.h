#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "game/MahjongTile.h"

// Held in an int, so that a type the server sends that has no name here is
// still a value of the type, kept as it came.
enum ActionType : int {
  kActionTypeDraw = 1,
  kActionTypeDiscard = 2,
  kActionTypeChow = 3,
  kActionTypePong = 4,
  kActionTypeKong = 5,
  kActionTypeChowKong = 6,
  kActionTypePongKong = 7,
  kActionTypeConcealedKong = 8,
  kActionTypeChowWin = 9,
  kActionTypeDrawWin = 10,
  kActionTypeTing = 11,
  kActionTypePass = 12,
  kActionTypeConfirmWin = 14,
  kActionTypeKongDraw = 15,
  kActionTypeKongDrawWin = 16,
  kActionTypeRedouble = 17,
};

// One move of a hand: who made it, its kind and its tiles. JSON form:
// {"uid", "type", "cards"} with every scalar a string.
class ActionData : public engine::Ref {
 public:
  // `tiles` may be null for a move that carries none.
  static ActionData* create(engine::String* uid, ActionType type, engine::Array* tiles);
  static ActionData* create(engine::Dictionary* dictionary);
  ~ActionData() override;

  virtual engine::String* getID() const { return ID_; }
  virtual void setID(engine::String* uid) { engine::assignRetained(ID_, uid); }
  virtual ActionType getType() const { return type_; }
  virtual void setType(ActionType type) { type_ = type; }
  virtual engine::Array* getTiles() const { return tiles_; }
  virtual void setTiles(engine::Array* tiles) { engine::assignRetained(tiles_, tiles); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);
  virtual bool initWithData(engine::String* uid, ActionType type, engine::Array* tiles);

  engine::Dictionary* dictionary() const;
  // The move's first tile, null when it carries none.
  MahjongTile* firstTile() const;
  bool isBy(const engine::String* uid) const;

 protected:
  ActionData() = default;

 private:
  engine::String* ID_ = nullptr;
  ActionType type_ = static_cast<ActionType>(0);
  engine::Array* tiles_ = nullptr;
};
