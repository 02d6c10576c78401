#pragma once

#include "data/PointHelpData.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/TableViewCell.h"
#include "features/HandTilesLayer.h"

// One fan type of the help screen, built from the bottom up: the example
// hand (when the entry has one) scaled to the row's width less 40, the
// explanation above it and the fan's name above that. A row with a hand is
// 180 high, one without 108 (0.6 of 180); without a hand the texts start 20
// points above the bottom.
class PointHelpCell : public engine::TableViewCell {
 public:
  static PointHelpCell* create(float width, float height);
  ~PointHelpCell() override;

  virtual engine::RichLabel* getTitle() const { return title_; }
  virtual void setTitle(engine::RichLabel* value) { engine::assignRetained(title_, value); }
  virtual engine::RichLabel* getDetail() const { return detail_; }
  virtual void setDetail(engine::RichLabel* value) { engine::assignRetained(detail_, value); }
  virtual PointHelpData* getData() const { return data_; }
  virtual void setData(PointHelpData* value) { engine::assignRetained(data_, value); }
  virtual HandTilesLayer* getHandTiles() const { return handTiles_; }
  virtual void setHandTiles(HandTilesLayer* value) { engine::assignRetained(handTiles_, value); }

  virtual bool initWithSize(float width, float height);
  // Fills the row; nothing when the entry is the one shown already.
  virtual void resetData(PointHelpData* data);

  float getCellWidth() const { return cellWidth_; }
  float getCellHeight() const { return cellHeight_; }

  // The example hand's scale in a row of that width: (width − 40) / 780.
  static float handScale(float width) { return (width - 40) / HandTilesLayer::kStripWidth; }

 protected:
  PointHelpCell() = default;

 private:
  engine::RichLabel* title_ = nullptr;
  engine::RichLabel* detail_ = nullptr;
  PointHelpData* data_ = nullptr;
  HandTilesLayer* handTiles_ = nullptr;
  float cellWidth_ = 0;
  float cellHeight_ = 0;
};
