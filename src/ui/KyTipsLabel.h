#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

// One line of advice at a time from a list of tips: every 5 s, counted from
// the label's entry, another tip chosen at random (the same one may come
// again) replaces the shown one. The old text folds up towards its top edge
// while the new one unfolds from its bottom edge, both in 0.5 s. A chosen
// element that is not a string is skipped: that flip does not happen.
class KyTipsLabel : public engine::Node {
 public:
  static constexpr float kInterval = 5.0f;
  static constexpr float kFlipDuration = 0.5f;

  // Null when the list is null or empty or its first element is no string.
  static KyTipsLabel* create(engine::Array* tips, float width);
  ~KyTipsLabel() override;

  virtual engine::Label* getTop() const { return top_; }
  virtual void setTop(engine::Label* label) { engine::assignRetained(top_, label); }
  virtual engine::Label* getBottom() const { return bottom_; }
  virtual void setBottom(engine::Label* label) { engine::assignRetained(bottom_, label); }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* tips) { engine::assignRetained(dataSource_, tips); }
  virtual bool initWithArray(engine::Array* tips, float width);

  bool init() override;
  void onEnter() override;
  void onExit() override;

  void updateTips(float dt);

 protected:
  KyTipsLabel() = default;
  // The index of the next tip among `count` (a random one).
  virtual unsigned nextTipIndex(unsigned count);

 private:
  engine::Label* makeLabel();

  engine::Label* top_ = nullptr;
  engine::Label* bottom_ = nullptr;
  engine::Array* dataSource_ = nullptr;
  float topHeight_ = 0;
  float bottomHeight_ = 0;
};
