#pragma once

#include "data/ItemData.h"
#include "engine/base/Ref.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Sprite.h"
#include "ui/KyImageLayer.h"
#include "ui/KyMenuItem.h"

// One treasure box of the draw, a menu item of the box's size: the open
// box with the prize's icon above it and the prize's text below, which can
// close over the prize (and take part in the shuffle) and open again on
// another prize, glowing when it is the one the player picked.
//
// The steps, each 0.1 s unless said: close() moves the icon into the box
// and fades it; iconDidMoveInBox swaps the open box for the closed one;
// boxDidClose hides the text and shuffles (to the row's centre and back,
// 0.5 s each way). openWithData(prize, picked) shows the new prize, swaps
// the boxes back (the others' dimmed to 160) and, in boxDidOpen, lifts the
// icon out; iconDidMoveOutBox shows the text; the picked box sparkles.
class DrawTreatureCell : public KyMenuItem {
 public:
  static constexpr float kIconSide = 70;
  static constexpr float kIconRise = 40;

  static DrawTreatureCell* create(float width, float height);

  virtual engine::Sprite* getBackground1() const { return background1_; }
  virtual void setBackground1(engine::Sprite* sprite) { background1_ = sprite; }
  virtual engine::Sprite* getBackground2() const { return background2_; }
  virtual void setBackground2(engine::Sprite* sprite) { background2_ = sprite; }
  virtual engine::Sprite* getSelectedBackground() const { return selectedBackground_; }
  virtual void setSelectedBackground(engine::Sprite* sprite) { selectedBackground_ = sprite; }
  virtual KyImageLayer* getIconLayer() const { return iconLayer_; }
  virtual void setIconLayer(KyImageLayer* layer) { iconLayer_ = layer; }
  virtual engine::RichLabel* getName() const { return name_; }
  virtual void setName(engine::RichLabel* label) { name_ = label; }
  virtual ItemData* getData() const { return data_; }
  virtual void setData(ItemData* data) { data_ = data; }
  using KyMenuItem::init;
  virtual bool init(float width, float height);

  void initWithData(ItemData* prize);
  void close();
  void openWithData(ItemData* prize, bool picked);
  bool getIsSelected() const { return isSelected_; }

  void boxDidOpen();
  void iconDidMoveOutBox();
  void iconDidMoveInBox();
  void boxDidClose();

 protected:
  DrawTreatureCell() = default;

 private:
  void showIcon(ItemData* prize);

  engine::RefPtr<engine::Sprite> background1_;
  engine::RefPtr<engine::Sprite> background2_;
  engine::RefPtr<engine::Sprite> selectedBackground_;
  engine::RefPtr<KyImageLayer> iconLayer_;
  engine::RefPtr<engine::RichLabel> name_;
  engine::RefPtr<ItemData> data_;
  float width_ = 0;
  float height_ = 0;
  bool isSelected_ = false;
};
