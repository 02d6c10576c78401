#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// The treasure box of one room of one hall type, from "treature_config.json":
// its hall type, ids, title, rich-text description and prizes (the item ids
// under "goods", resolved against the item catalogue).
class TreatureInfoData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static TreatureInfoData* create(engine::Dictionary* dictionary);
  ~TreatureInfoData() override;

  virtual int getType() const { return type_; }
  virtual void setType(int value) { type_ = value; }
  virtual engine::String* getID() const { return id_; }
  virtual void setID(engine::String* value) { engine::assignRetained(id_, value); }
  virtual engine::String* getHallID() const { return hallID_; }
  virtual void setHallID(engine::String* value) { engine::assignRetained(hallID_, value); }
  virtual engine::String* getRoomID() const { return roomID_; }
  virtual void setRoomID(engine::String* value) { engine::assignRetained(roomID_, value); }
  virtual engine::String* getTitle() const { return title_; }
  virtual void setTitle(engine::String* value) { engine::assignRetained(title_, value); }
  virtual engine::String* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::String* value) { engine::assignRetained(describe_, value); }
  virtual engine::Array* getTreatures() const { return treatures_; }
  virtual void setTreatures(engine::Array* value) { engine::assignRetained(treatures_, value); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

 protected:
  TreatureInfoData() = default;

 private:
  int type_ = 0;
  engine::String* id_ = nullptr;
  engine::String* hallID_ = nullptr;
  engine::String* roomID_ = nullptr;
  engine::String* title_ = nullptr;
  engine::String* describe_ = nullptr;
  engine::Array* treatures_ = nullptr;
};
