#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RichLabel.h"

// The tournament table's place label at the left of the table: a small
// frame with "当前排名" over the local player's place and the number of
// entrants ("[b]place/total[/b]"). A plain layer without touches; its owner
// places, shows and hides it.
class SeatRankingLayer : public engine::Layer {
 public:
  static SeatRankingLayer* create();
  ~SeatRankingLayer() override;
  bool init() override;

  virtual engine::RichLabel* getLabel() const { return label_; }
  virtual void setLabel(engine::RichLabel* v) { label_ = v; }

  void resetData(int total, int place);

 protected:
  SeatRankingLayer() = default;

 private:
  engine::RefPtr<engine::RichLabel> label_;
};
