#pragma once

#include "data/ItemData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableViewCell.h"
#include "ui/KyImageLayer.h"

// One dialect pack of the table settings' chooser: the pack's icon (grey
// while the player does not own it) and the tick of the pack in use.
class LanguageTableCell : public engine::TableViewCell {
 public:
  static constexpr float kIconSize = 64;
  static constexpr const char* kPlaceholder = "shop_demo02.png";

  static LanguageTableCell* create(const engine::Size& size);
  using engine::TableViewCell::init;
  virtual bool init(const engine::Size& size);
  ~LanguageTableCell() override;

  virtual KyImageLayer* getIcon() const { return icon_; }
  virtual void setIcon(KyImageLayer* icon) { icon_ = icon; }
  virtual engine::Sprite* getMark() const { return mark_; }
  virtual void setMark(engine::Sprite* mark) { mark_ = mark; }
  virtual ItemData* getData() const { return data_; }
  virtual void setData(ItemData* data) { data_ = data; }
  virtual void resetData(ItemData* data);
  // Shows or hides the tick.
  virtual void setSelected(bool selected);

 protected:
  LanguageTableCell() = default;

 private:
  engine::RefPtr<KyImageLayer> icon_;
  engine::RefPtr<engine::Sprite> mark_;
  engine::RefPtr<ItemData> data_;
};
