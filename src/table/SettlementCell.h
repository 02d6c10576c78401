#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/TableViewCell.h"
#include "game/PointTypeBase.h"

// One row of the settlement's fan list: the fan's name from the middle of
// the row (the list shows only the row's right half) and its value, "%d番",
// ending at the row's right edge. The first row's name is larger and orange.
class SettlementCell : public engine::TableViewCell {
 public:
  static constexpr float kFontSize = 17;
  static constexpr float kFirstFontSize = 20;

  static SettlementCell* create(const engine::Size& size);
  bool init() override;
  virtual engine::Label* getLeftLabel() const { return leftLabel_; }
  virtual void setLeftLabel(engine::Label* label) { leftLabel_ = label; }
  virtual engine::Label* getRightLabel() const { return rightLabel_; }
  virtual void setRightLabel(engine::Label* label) { rightLabel_ = label; }
  virtual PointTypeBase* getPointTypeData() const { return pointTypeData_; }
  virtual void setPointTypeData(PointTypeBase* fan) { pointTypeData_ = fan; }
  virtual bool init(const engine::Size& size);

  // Shows the fan as row `index`; the fan already shown changes nothing.
  // Null shows two blanks.
  void resetData(PointTypeBase* fan, int index);

 protected:
  SettlementCell() = default;

 private:
  engine::RefPtr<engine::Label> leftLabel_;
  engine::RefPtr<engine::Label> rightLabel_;
  engine::RefPtr<PointTypeBase> pointTypeData_;
};
