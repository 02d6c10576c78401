#pragma once

#include "engine/base/String.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/TableViewCell.h"

// A section heading of the settings list: the text in bold, "Arial" 30,
// on a row as wide as the window and 40 high.
class TitleCell : public engine::TableViewCell {
 public:
  static TitleCell* create(const char* text);
  ~TitleCell() override;

  virtual engine::String* getTitle() const { return title_; }
  virtual void setTitle(engine::String* value) { engine::assignRetained(title_, value); }
  virtual engine::RichLabel* getTitleLabel() const { return titleLabel_; }
  virtual void setTitleLabel(engine::RichLabel* value) {
    engine::assignRetained(titleLabel_, value);
  }

  virtual bool initWithText(const char* text);

  static constexpr float kHeight = 40;

 protected:
  TitleCell() = default;

 private:
  engine::String* title_ = nullptr;
  engine::RichLabel* titleLabel_ = nullptr;
};
