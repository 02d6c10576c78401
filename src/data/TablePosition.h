#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// A place in the tournament system: hall, room, tournament and seat. It is
// the body of the tournament routes and arrives in their pushes. A property
// is null when its key did not come, and `dictionary` writes back only the
// properties that are set, so a position read from a push reproduces its keys.
class TablePosition : public engine::Ref {
 public:
  // Null for a null dictionary.
  static TablePosition* create(engine::Dictionary* dictionary);
  ~TablePosition() override;

  virtual engine::String* getHallID() const { return hallID_; }
  virtual void setHallID(engine::String* value) { engine::assignRetained(hallID_, value); }
  virtual engine::String* getRoomID() const { return roomID_; }
  virtual void setRoomID(engine::String* value) { engine::assignRetained(roomID_, value); }
  virtual engine::String* getRaceID() const { return raceID_; }
  virtual void setRaceID(engine::String* value) { engine::assignRetained(raceID_, value); }
  virtual engine::String* getSeatID() const { return seatID_; }
  virtual void setSeatID(engine::String* value) { engine::assignRetained(seatID_, value); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

  // A new autoreleased dictionary of the properties that are set.
  engine::Dictionary* dictionary() const;

 protected:
  TablePosition() = default;

 private:
  engine::String* hallID_ = nullptr;
  engine::String* roomID_ = nullptr;
  engine::String* raceID_ = nullptr;
  engine::String* seatID_ = nullptr;
};
