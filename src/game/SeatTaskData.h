#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "game/MahjongTile.h"

// Both held in an int, so that any value the server sends is a defined one.
enum SeatTaskAction : int {
  kSeatTaskActionChow = 1,
  kSeatTaskActionPong = 2,
  kSeatTaskActionKong = 3,
  kSeatTaskActionWin = 4,
  kSeatTaskActionRedouble = 6,
};

enum TaskValueType : int {
  kTaskValueTypeTile = 1,
  kTaskValueTypePoint = 2,
  kTaskValueTypeRedouble = 3,
};

// The in-hand task of an online table: a move to make with a given tile, fan
// type or number of times; fulfilling it multiplies the win by
// `redoubleAward`. JSON: {"action", "type", "value", "redouble"}, strings.
class SeatTaskData : public engine::Ref {
 public:
  static SeatTaskData* create(engine::Dictionary* dictionary);
  ~SeatTaskData() override;

  virtual SeatTaskAction getAction() const { return action_; }
  virtual void setAction(SeatTaskAction action) { action_ = action; }
  virtual TaskValueType getType() const { return type_; }
  virtual void setType(TaskValueType type) { type_ = type; }
  virtual engine::String* getValue() const { return value_; }
  virtual void setValue(engine::String* value) { engine::assignRetained(value_, value); }
  virtual MahjongTile* getTile() const { return tile_; }
  virtual void setTile(MahjongTile* tile) { engine::assignRetained(tile_, tile); }
  virtual engine::String* getPointName() const { return pointName_; }
  virtual void setPointName(engine::String* name) { engine::assignRetained(pointName_, name); }
  virtual int getRedoubleAward() const { return redoubleAward_; }
  virtual void setRedoubleAward(int award) { redoubleAward_ = award; }
  virtual int getRedouble() const { return redouble_; }
  virtual void setRedouble(int count) { redouble_ = count; }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

  engine::Dictionary* dictionary() const;

 protected:
  SeatTaskData() = default;

 private:
  void readValue();

  SeatTaskAction action_ = static_cast<SeatTaskAction>(0);
  TaskValueType type_ = static_cast<TaskValueType>(0);
  engine::String* value_ = nullptr;
  MahjongTile* tile_ = nullptr;
  engine::String* pointName_ = nullptr;
  int redoubleAward_ = 0;
  int redouble_ = 0;
};
