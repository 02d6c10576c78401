/*
 * Holds one room's values behind plain getters and setters, normally filled once through create.
 * Object members are kept by reference: their setters go through engine::assignRetained, and the
 * getters hand out the held pointer without retaining it, so a caller that keeps one beyond the
 * room's life needs its own reference. Reading leaves the room unchanged except through iconUrl,
 * which may store the address it builds.
 */
#pragma once

#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One room of a hall from "room_config.json": its mode, ids, stakes, entry
// bounds, tournament sign-up costs and prizes, texts and icon. Every scalar
// arrives as a string; an absent key leaves the default.
class RoomData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static RoomData* create(engine::Dictionary* dictionary);
  ~RoomData() override;

  // `HallType`.
  virtual int getType() const { return type_; }
  virtual void setType(int type) { type_ = type; }
  virtual engine::String* getID() const { return ID_; }
  virtual void setID(engine::String* id) { engine::assignRetained(ID_, id); }
  virtual engine::String* getHallID() const { return hallID_; }
  virtual void setHallID(engine::String* id) { engine::assignRetained(hallID_, id); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* name) { engine::assignRetained(name_, name); }
  virtual int getEachPoint() const { return eachPoint_; }
  virtual void setEachPoint(int value) { eachPoint_ = value; }
  virtual int getMinPoint() const { return minPoint_; }
  virtual void setMinPoint(int value) { minPoint_ = value; }
  virtual std::int64_t getMaxGold() const { return maxGold_; }
  virtual void setMaxGold(std::int64_t value) { maxGold_ = value; }
  virtual std::int64_t getMinGold() const { return minGold_; }
  virtual void setMinGold(std::int64_t value) { minGold_ = value; }
  virtual std::int64_t getGoldCondision() const { return goldCondision_; }
  virtual void setGoldCondision(std::int64_t value) { goldCondision_ = value; }
  virtual int getVoucherCondision() const { return voucherCondision_; }
  virtual void setVoucherCondision(int value) { voucherCondision_ = value; }
  virtual engine::String* getDetail() const { return detail_; }
  virtual void setDetail(engine::String* text) { engine::assignRetained(detail_, text); }
  virtual engine::String* getSubDetail() const { return subDetail_; }
  virtual void setSubDetail(engine::String* text) { engine::assignRetained(subDetail_, text); }
  virtual engine::String* getInfo() const { return info_; }
  virtual void setInfo(engine::String* text) { engine::assignRetained(info_, text); }
  virtual engine::Array* getAwardList() const { return awardList_; }
  virtual void setAwardList(engine::Array* list) { engine::assignRetained(awardList_, list); }
  virtual engine::String* getDateCondision() const { return dateCondision_; }
  virtual void setDateCondision(engine::String* text) {
    engine::assignRetained(dateCondision_, text);
  }
  virtual int getHeadCount() const { return headCount_; }
  virtual void setHeadCount(int count) { headCount_ = count; }
  virtual int getBestChance() const { return bestChance_; }
  virtual void setBestChance(int percent) { bestChance_ = percent; }
  virtual int getClearPercent() const { return clearPercent_; }
  virtual void setClearPercent(int percent) { clearPercent_ = percent; }
  virtual engine::String* getIconName() const { return iconName_; }
  virtual void setIconName(engine::String* name) { engine::assignRetained(iconName_, name); }
  // Returns the stored address as it is. Unlike iconUrl it builds nothing from the icon name, so
  // it can still be null or empty for a room that has only a name.
  virtual engine::String* getIconURL() const { return iconURL_; }
  virtual void setIconURL(engine::String* url) { engine::assignRetained(iconURL_, url); }
  virtual engine::String* getDefaultIcon() const { return defaultIcon_; }
  virtual void setDefaultIcon(engine::String* name) { engine::assignRetained(defaultIcon_, name); }
  // Resets the numbers only; object members keep what they hold.
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

  // The icon address: "iconUrl" when set, else the settings' icon base
  // followed by "iconName", which is then kept as the address.
  engine::String* iconUrl();

 protected:
  // Protected so that outside code goes through create, which also runs initWithDictionary.
  RoomData() = default;

 private:
  // Needs a non-null dictionary, which initWithDictionary has checked before the call.
  void readAwards(engine::Dictionary* dictionary);

  int type_ = 0;
  engine::String* ID_ = nullptr;
  engine::String* hallID_ = nullptr;
  engine::String* name_ = nullptr;
  int eachPoint_ = 0;
  int minPoint_ = 0;
  // -1 tells a room without a configured upper bound from one whose bound is 0. minGold_ needs no
  // such mark, because its default of 0 already admits any non-negative amount.
  std::int64_t maxGold_ = -1;
  std::int64_t minGold_ = 0;
  // -1 means the configuration named no gold cost, which keeps a configured 0 distinct;
  // voucherCondision_ follows the same rule.
  std::int64_t goldCondision_ = -1;
  int voucherCondision_ = -1;
  engine::String* detail_ = nullptr;
  engine::String* subDetail_ = nullptr;
  engine::String* info_ = nullptr;
  // RewardData objects in configuration order. Null when there was no "rewards" array, but an
  // empty list when the array had no usable element.
  engine::Array* awardList_ = nullptr;
  // Read from the key "dataTimer" and kept as text; this class does not parse it.
  engine::String* dateCondision_ = nullptr;
  int headCount_ = 0;
  // Read from the key "level".
  int bestChance_ = 0;
  int clearPercent_ = 0;
  engine::String* iconName_ = nullptr;
  // The configured address or, once iconUrl had to build one, the joined address.
  engine::String* iconURL_ = nullptr;
  engine::String* defaultIcon_ = nullptr;
};
