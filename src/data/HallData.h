#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// Where a hall's rooms and tables are played: halls, rooms, tables, treasure
// boxes and settlements carry it as an int, 0 standing for none.
enum HallType {
  kHallTypeOnline = 1,  // online two-player rooms and tables
  kHallTypeRace = 2,    // tournament rooms and tables
  kHallTypeAlone = 3,   // single player against the computer, every move played locally
};

// One hall of "hall_config.json": a play mode or tournament group with its
// `HallType`, id and name, and the hall's rooms as the room manager listed
// them when the hall was built.
class HallData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static HallData* create(engine::Dictionary* dictionary);
  ~HallData() override;

  // `HallType`.
  virtual int getType() const { return type_; }
  virtual void setType(int type) { type_ = type; }
  virtual engine::String* getID() const { return ID_; }
  virtual void setID(engine::String* id) { engine::assignRetained(ID_, id); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* name) { engine::assignRetained(name_, name); }
  virtual engine::Array* getRooms() const { return rooms_; }
  virtual void setRooms(engine::Array* rooms) { engine::assignRetained(rooms_, rooms); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

 protected:
  HallData() = default;

 private:
  int type_ = 0;
  engine::String* ID_ = nullptr;
  engine::String* name_ = nullptr;
  engine::Array* rooms_ = nullptr;
};
