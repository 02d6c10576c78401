#pragma once

#include "data/CommonData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/TableViewCell.h"

// One fixed phrase of the chat's phrase list: its text at the left of the
// row, vertically centred.
class CommonTableCell : public engine::TableViewCell {
 public:
  static constexpr float kFontSize = 24;

  static CommonTableCell* create(float width, float height);
  using engine::TableViewCell::init;
  virtual bool init(float width, float height);
  ~CommonTableCell() override;

  virtual engine::Label* getContent() const { return content_; }
  virtual void setContent(engine::Label* label) { content_ = label; }
  virtual CommonData* getData() const { return data_; }
  virtual void setData(CommonData* data) { data_ = data; }
  virtual void resetData(CommonData* data);

 protected:
  CommonTableCell() = default;

 private:
  engine::RefPtr<engine::Label> content_;
  engine::RefPtr<CommonData> data_;
};
