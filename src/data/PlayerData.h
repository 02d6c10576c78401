#pragma once

#include <cstdint>

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// The record of a player: the own profile, the two players of a table, the
// single-player players. Built from a dictionary in which every scalar is a
// string; `dictionary` writes back the fields that local storage keeps.
class PlayerData : public engine::Ref {
 public:
  static PlayerData* create();
  static PlayerData* create(engine::Dictionary* dictionary);
  ~PlayerData() override;

  virtual engine::String* getUid() const { return uid_; }
  virtual void setUid(engine::String* uid) { engine::assignRetained(uid_, uid); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* name) { engine::assignRetained(name_, name); }
  virtual int getSex() const { return sex_; }
  virtual void setSex(int sex) { sex_ = sex; }
  virtual int getVoucher() const { return voucher_; }
  virtual void setVoucher(int voucher) { voucher_ = voucher; }
  virtual std::int64_t getGold() const { return gold_; }
  virtual void setGold(std::int64_t gold) { gold_ = gold; }
  virtual std::int64_t getScore() const { return score_; }
  virtual void setScore(std::int64_t score) { score_ = score; }
  virtual bool getRobot() const { return robot_; }
  virtual void setRobot(bool robot) { robot_ = robot; }
  virtual bool getIsReady() const { return isReady_; }
  virtual void setIsReady(bool ready) { isReady_ = ready; }
  virtual bool getIsHost() const { return isHost_; }
  virtual void setIsHost(bool host) { isHost_ = host; }
  virtual int getWinGamesCount() const { return winGamesCount_; }
  virtual void setWinGamesCount(int count) { winGamesCount_ = count; }
  virtual int getLoseGamesCount() const { return loseGamesCount_; }
  virtual void setLoseGamesCount(int count) { loseGamesCount_ = count; }
  virtual int getDrawGamesCount() const { return drawGamesCount_; }
  virtual void setDrawGamesCount(int count) { drawGamesCount_ = count; }
  virtual float getExtraWinGoldPer() const { return extraWinGoldPer_; }
  virtual void setExtraWinGoldPer(float percent) { extraWinGoldPer_ = percent; }
  virtual float getExtraWinBloodPer() const { return extraWinBloodPer_; }
  virtual void setExtraWinBloodPer(float percent) { extraWinBloodPer_ = percent; }
  virtual bool getStartHintTingAndPoint() const { return startHintTingAndPoint_; }
  virtual void setStartHintTingAndPoint(bool value) { startHintTingAndPoint_ = value; }
  virtual int getMaxRedouble() const { return maxRedouble_; }
  virtual void setMaxRedouble(int count) { maxRedouble_ = count; }
  virtual int getProbability() const { return probability_; }
  virtual void setProbability(int probability) { probability_ = probability; }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

  engine::Dictionary* dictionary() const;

 protected:
  PlayerData() = default;

 private:
  void clear();

  engine::String* uid_ = nullptr;
  engine::String* name_ = nullptr;
  int sex_ = 0;
  int voucher_ = 0;
  std::int64_t gold_ = 0;
  std::int64_t score_ = 0;
  bool robot_ = false;
  bool isReady_ = false;
  bool isHost_ = false;
  int winGamesCount_ = 0;
  int loseGamesCount_ = 0;
  int drawGamesCount_ = 0;
  float extraWinGoldPer_ = 0;
  float extraWinBloodPer_ = 0;
  bool startHintTingAndPoint_ = false;
  int maxRedouble_ = 0;
  int probability_ = 0;
};
