#pragma once

#include <cstdint>

#include "data/PlayerData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One entry of a ranking list: a leaderboard tab's entry or a place of the
// tournament ranking. Read from the server's dictionary (every scalar a
// string); `Ranking` is the place the list handling gives it, -1 for an own
// entry that is not in the list. `Player` is the whole dictionary read as a
// player record, for the player detail popup, when the entry has a "uid".
class RankingData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static RankingData* create(engine::Dictionary* dictionary);
  ~RankingData() override;

  virtual engine::String* getID() const { return ID_; }
  virtual void setID(engine::String* id) { engine::assignRetained(ID_, id); }
  virtual engine::String* getNickName() const { return nickName_; }
  virtual void setNickName(engine::String* name) { engine::assignRetained(nickName_, name); }
  virtual engine::String* getIconName() const { return iconName_; }
  virtual void setIconName(engine::String* name) { engine::assignRetained(iconName_, name); }
  virtual engine::String* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::String* text) { engine::assignRetained(describe_, text); }
  // 0 female, any other value male.
  virtual int getSex() const { return sex_; }
  virtual void setSex(int sex) { sex_ = sex; }
  virtual int getRanking() const { return ranking_; }
  virtual void setRanking(int ranking) { ranking_ = ranking; }
  virtual std::int64_t getScore() const { return score_; }
  virtual void setScore(std::int64_t score) { score_ = score; }
  virtual PlayerData* getPlayer() const { return player_; }
  virtual void setPlayer(PlayerData* player) { engine::assignRetained(player_, player); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);
  // The default small avatar of the entry's sex.
  virtual const char* smallIconName() const;

 protected:
  RankingData() = default;

 private:
  engine::String* ID_ = nullptr;
  engine::String* nickName_ = nullptr;
  engine::String* iconName_ = nullptr;
  engine::String* describe_ = nullptr;
  int sex_ = 0;
  int ranking_ = 0;
  std::int64_t score_ = 0;
  PlayerData* player_ = nullptr;
};
