#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableViewCell.h"

// A row of the settings list that leads somewhere: a card 176 points
// narrower than the window (58 high in a 68-point row), the text at its left
// and an arrow at its right. While pressed the card is dimmed to opacity 100
// and the text turns (255, 102, 0).
class NormalCell : public engine::TableViewCell {
 public:
  static NormalCell* create(const char* text);
  ~NormalCell() override;

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* value) {
    engine::assignRetained(background_, value);
  }
  virtual engine::Label* getTitle() const { return title_; }
  virtual void setTitle(engine::Label* value) { engine::assignRetained(title_, value); }

  virtual bool initWithText(const char* text);
  // The pressed look, or the plain one.
  virtual void setPressed(bool pressed);

  static constexpr float kHeight = 68;
  static constexpr float kCardInset = 176;

 protected:
  NormalCell() = default;

 private:
  engine::Scale9Sprite* background_ = nullptr;
  engine::Label* title_ = nullptr;
};
