#pragma once

#include "data/RankingData.h"
#include "engine/scene/Label.h"
#include "engine/scene/TableViewCell.h"

// One line of the tournament standings: place, nickname and tournament
// score, 37 high, the three texts in the colour of the place (blue, orange,
// yellow for the first three, gold-brown after them). The placeholders "??",
// "????" and "???" stay until a record is given.
class RankingTableCell : public engine::TableViewCell {
 public:
  static constexpr float kHeight = 37;

  static RankingTableCell* create(float width);

  virtual engine::Label* getRanking() const { return ranking_; }
  virtual void setRanking(engine::Label* label) { ranking_ = label; }
  virtual engine::Label* getNickName() const { return nickName_; }
  virtual void setNickName(engine::Label* label) { nickName_ = label; }
  virtual engine::Label* getScore() const { return score_; }
  virtual void setScore(engine::Label* label) { score_ = label; }
  virtual RankingData* getData() const { return data_; }
  virtual void setData(RankingData* data) { data_ = data; }
  virtual bool initWithWidth(float width);

  // Nothing when the record is the one shown.
  void resetData(RankingData* data);

  static engine::Color3B colourOfPlace(int place);

 protected:
  RankingTableCell() = default;

 private:
  engine::Label* addColumn(const char* placeholder, double share, float width);

  engine::RefPtr<engine::Label> ranking_;
  engine::RefPtr<engine::Label> nickName_;
  engine::RefPtr<engine::Label> score_;
  engine::RefPtr<RankingData> data_;
};
