#pragma once

#include "data/RankingData.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableViewCell.h"
#include "ui/KyImageLayer.h"

// One row of the leaderboards: the place (with a tinted badge for places
// 1 to 3), the small avatar, the nickname and the entry's description.
// Places 1 to 3 colour the badge, the nickname and the description with the
// place colour and write the place in dark text; every other place, and an
// entry not in the list ("未入榜"), uses (187, 165, 90).
class RankingCell : public engine::TableViewCell {
 public:
  static RankingCell* create(float width, float height);
  ~RankingCell() override;

  virtual engine::Label* getRanking() const { return ranking_; }
  virtual void setRanking(engine::Label* value) { engine::assignRetained(ranking_, value); }
  virtual engine::Scale9Sprite* getRankingBackground() const { return rankingBackground_; }
  virtual void setRankingBackground(engine::Scale9Sprite* value) {
    engine::assignRetained(rankingBackground_, value);
  }
  virtual KyImageLayer* getIconLayer() const { return iconLayer_; }
  virtual void setIconLayer(KyImageLayer* value) { engine::assignRetained(iconLayer_, value); }
  virtual engine::Label* getNickName() const { return nickName_; }
  virtual void setNickName(engine::Label* value) { engine::assignRetained(nickName_, value); }
  virtual engine::RichLabel* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::RichLabel* value) { engine::assignRetained(describe_, value); }
  virtual RankingData* getData() const { return data_; }
  virtual void setData(RankingData* value) { engine::assignRetained(data_, value); }

  virtual bool initWithSize(float width, float height);
  // Fills the row; nothing when the entry is the one shown already.
  virtual void resetData(RankingData* data);

  // The colour of a place (the badge tint and the row's texts).
  static engine::Color3B placeColour(int place);
  static constexpr engine::Color3B kPlainColour{187, 165, 90};
  static constexpr engine::Color3B kDarkColour{28, 28, 28};

 protected:
  RankingCell() = default;

 private:
  engine::Label* ranking_ = nullptr;
  engine::Scale9Sprite* rankingBackground_ = nullptr;
  KyImageLayer* iconLayer_ = nullptr;
  engine::Label* nickName_ = nullptr;
  engine::RichLabel* describe_ = nullptr;
  RankingData* data_ = nullptr;
};
