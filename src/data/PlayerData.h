/*
 * Declares a reference-counted record whose accessors are plain storage: setters neither check
 * ranges nor update related fields. Derived values, such as the VIP level and the language list,
 * are worked out once while a dictionary is read and do not follow later changes to the goods.
 * Both init methods begin from a cleared record, so an existing player can be filled again. Engine
 * objects are held by reference and may be null, while scalars fall back to 0 or false.
 */
#pragma once

#include <cstdint>

#include "data/PlayerRaceStatus.h"
#include "data/TablePosition.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// The record of a player: the own profile, the two players of a table, the
// single-player players, a tournament result and a ranking entry. Built from
// a dictionary in which every scalar is a string (an engine Integer is read
// too, so a record written by `dictionary` reads back); `dictionary` writes
// back the fields that local storage keeps.
//
// The VIP level and the owned dialect packs come from the "goods": an owned
// item is merged over its catalogue definition, the best VIP card (the later
// of equal levels) raises `VipLevel`, and every dialect pack joins
// `OwnLanguageList`, which always holds the default pack "89".
class PlayerData : public engine::Ref {
 public:
  // Gives a player with no uid, name or lists; all scalars are zero or false except MaxRedouble,
  // which is 3, and Probability, which is 5.
  static PlayerData* create();
  // Null for a null dictionary. An empty one still gives a player, with the default achievement
  // name and language pack.
  static PlayerData* create(engine::Dictionary* dictionary);
  ~PlayerData() override;

  virtual engine::String* getUid() const { return uid_; }
  // This and the other setters of engine objects keep a reference until the field is replaced or
  // cleared. The getters return the bare pointer, so a caller who needs the object beyond the next
  // set must retain it.
  virtual void setUid(engine::String* uid) { engine::assignRetained(uid_, uid); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* name) { engine::assignRetained(name_, name); }
  virtual int getSex() const { return sex_; }
  virtual void setSex(int sex) { sex_ = sex; }
  virtual int getVoucher() const { return voucher_; }
  virtual void setVoucher(int voucher) { voucher_ = voucher; }
  virtual std::int64_t getGold() const { return gold_; }
  // Kept in 64 bits, as is the score; narrowing either to int would cut large amounts.
  virtual void setGold(std::int64_t gold) { gold_ = gold; }
  virtual std::int64_t getScore() const { return score_; }
  virtual void setScore(std::int64_t score) { score_ = score; }
  virtual int getVipLevel() const { return vipLevel_; }
  // Stores the level alone. The remaining days and the goods list stay as they were, so a caller
  // changing the level must also see to the days.
  virtual void setVipLevel(int level) { vipLevel_ = level; }
  virtual int getVipRemainDay() const { return vipRemainDay_; }
  // The days of the VIP card that decided the level, or 0 when no card reached the level of the
  // profile.
  virtual void setVipRemainDay(int days) { vipRemainDay_ = days; }
  virtual int getBelle() const { return belle_; }
  virtual void setBelle(int belle) { belle_ = belle; }
  virtual bool getRobot() const { return robot_; }
  virtual void setRobot(bool robot) { robot_ = robot; }
  virtual bool getIsReady() const { return isReady_; }
  virtual void setIsReady(bool ready) { isReady_ = ready; }
  virtual bool getIsHost() const { return isHost_; }
  virtual void setIsHost(bool host) { isHost_ = host; }
  virtual int getRedBlood() const { return redBlood_; }
  // Read from the key "blood", while the blue value comes from "hBlood".
  virtual void setRedBlood(int blood) { redBlood_ = blood; }
  virtual int getBlueBlood() const { return blueBlood_; }
  virtual void setBlueBlood(int blood) { blueBlood_ = blood; }
  virtual TablePosition* getPosition() const { return position_; }
  virtual void setPosition(TablePosition* position) { engine::assignRetained(position_, position); }
  virtual int getWinGamesCount() const { return winGamesCount_; }
  virtual void setWinGamesCount(int count) { winGamesCount_ = count; }
  virtual int getLoseGamesCount() const { return loseGamesCount_; }
  virtual void setLoseGamesCount(int count) { loseGamesCount_ = count; }
  virtual int getDrawGamesCount() const { return drawGamesCount_; }
  virtual void setDrawGamesCount(int count) { drawGamesCount_ = count; }
  virtual engine::String* getAchievementID() const { return achievementID_; }
  virtual void setAchievementID(engine::String* id) { engine::assignRetained(achievementID_, id); }
  virtual engine::String* getAchievementName() const { return achievementName_; }
  // Reading a profile without a name puts in the default one, but a player from the plain create
  // has null here.
  virtual void setAchievementName(engine::String* name) {
    engine::assignRetained(achievementName_, name);
  }
  virtual engine::String* getIconName() const { return iconName_; }
  virtual void setIconName(engine::String* name) { engine::assignRetained(iconName_, name); }
  virtual engine::String* getIconURL() const { return iconURL_; }
  virtual void setIconURL(engine::String* url) { engine::assignRetained(iconURL_, url); }
  virtual bool getStartRaceDouble() const { return startRaceDouble_; }
  virtual void setStartRaceDouble(bool value) { startRaceDouble_ = value; }
  virtual float getExtraWinGoldPer() const { return extraWinGoldPer_; }
  virtual void setExtraWinGoldPer(float percent) { extraWinGoldPer_ = percent; }
  virtual float getExtraWinBloodPer() const { return extraWinBloodPer_; }
  virtual void setExtraWinBloodPer(float percent) { extraWinBloodPer_ = percent; }
  virtual bool getIsVIP() const { return isVIP_; }
  // Comes from "startRedVIP" and is independent of VipLevel: a player can have a level above 0
  // while this is false.
  virtual void setIsVIP(bool value) { isVIP_ = value; }
  virtual bool getIsOffLine() const { return isOffLine_; }
  virtual void setIsOffLine(bool value) { isOffLine_ = value; }
  virtual float getDrawWinPer() const { return drawWinPer_; }
  // Reading a dictionary stores only 0 or 1 here, unlike the two extra win values, which keep
  // their fraction.
  virtual void setDrawWinPer(float value) { drawWinPer_ = value; }
  virtual bool getStartHintTingAndPoint() const { return startHintTingAndPoint_; }
  virtual void setStartHintTingAndPoint(bool value) { startHintTingAndPoint_ = value; }
  virtual bool getStartLoginDoubleGold() const { return startLoginDoubleGold_; }
  virtual void setStartLoginDoubleGold(bool value) { startLoginDoubleGold_ = value; }
  virtual bool getStartTaskDouble() const { return startTaskDouble_; }
  virtual void setStartTaskDouble(bool value) { startTaskDouble_ = value; }
  virtual PlayerRaceStatus getRaceStatus() const { return raceStatus_; }
  virtual void setRaceStatus(PlayerRaceStatus status) { raceStatus_ = status; }
  virtual int getRaceRanking() const { return raceRanking_; }
  virtual void setRaceRanking(int ranking) { raceRanking_ = ranking; }
  virtual engine::Array* getGoodsList() const { return goodsList_; }
  // Null when the profile had no "goods" array, and an empty array when it had one without usable
  // items, so callers must allow for both.
  virtual void setGoodsList(engine::Array* goods) { engine::assignRetained(goodsList_, goods); }
  virtual int getMaxRedouble() const { return maxRedouble_; }
  // The plain create sets 3, but a dictionary without "maxDouble" gives 0.
  virtual void setMaxRedouble(int count) { maxRedouble_ = count; }
  virtual int getProbability() const { return probability_; }
  virtual void setProbability(int probability) { probability_ = probability; }
  virtual engine::Array* getOwnLanguageList() const { return ownLanguageList_; }
  // The item ids of the packs as engine Strings, the default pack first once a dictionary has been
  // read. Null on a player from the plain create.
  virtual void setOwnLanguageList(engine::Array* list) {
    engine::assignRetained(ownLanguageList_, list);
  }
  virtual bool getIsUserInfoEdited() const { return isUserInfoEdited_; }
  // Neither read from a dictionary nor written to one; both init methods reset it to false.
  virtual void setIsUserInfoEdited(bool value) { isUserInfoEdited_ = value; }
  virtual bool init();
  // Replaces the whole record instead of merging into it. A null dictionary returns false before
  // anything is cleared, so the old values survive.
  virtual bool initWithDictionary(engine::Dictionary* dictionary);
  // The default avatars by sex.
  virtual const char* bigIconName() const;
  // Both icon methods return string literals, which the caller must not free. They look at the sex
  // alone, not at IconName or IconURL.
  virtual const char* smallIconName() const;

  // Builds a new dictionary on each call, so changing the result's entries does not alter the
  // player's scalars. The uid and name objects are shared with the player, not copied.
  engine::Dictionary* dictionary() const;

 protected:
  PlayerData() = default;

 private:
  // Leaves MaxRedouble and Probability at 0; init sets its own defaults afterwards.
  void clear();
  void readProfile(engine::Dictionary* dictionary);
  void readPrivileges(engine::Dictionary* dictionary);
  // Must run after readProfile: it takes the profile's VIP level as the one to beat, then
  // overwrites it.
  void readGoods(engine::Dictionary* dictionary);

  // The pointers start as null because assignRetained is handed the old value at the first set.
  engine::String* uid_ = nullptr;
  engine::String* name_ = nullptr;
  int sex_ = 0;
  int voucher_ = 0;
  std::int64_t gold_ = 0;
  std::int64_t score_ = 0;
  int vipLevel_ = 0;
  int vipRemainDay_ = 0;
  int belle_ = 0;
  bool robot_ = false;
  bool isReady_ = false;
  bool isHost_ = false;
  int redBlood_ = 0;
  int blueBlood_ = 0;
  TablePosition* position_ = nullptr;
  int winGamesCount_ = 0;
  int loseGamesCount_ = 0;
  int drawGamesCount_ = 0;
  engine::String* achievementID_ = nullptr;
  engine::String* achievementName_ = nullptr;
  engine::String* iconName_ = nullptr;
  engine::String* iconURL_ = nullptr;
  bool startRaceDouble_ = false;
  float extraWinGoldPer_ = 0;
  float extraWinBloodPer_ = 0;
  bool isVIP_ = false;
  bool isOffLine_ = false;
  float drawWinPer_ = 0;
  bool startHintTingAndPoint_ = false;
  bool startLoginDoubleGold_ = false;
  bool startTaskDouble_ = false;
  PlayerRaceStatus raceStatus_ = kRaceStatusNone;
  int raceRanking_ = 0;
  engine::Array* goodsList_ = nullptr;
  // The 0 here and in Probability holds only until one of the init methods has run, which both
  // create functions see to.
  int maxRedouble_ = 0;
  int probability_ = 0;
  engine::Array* ownLanguageList_ = nullptr;
  bool isUserInfoEdited_ = false;
};
