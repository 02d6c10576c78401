#pragma once

#include <cstdint>

#include "data/ItemData.h"
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/String.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RichLabel.h"

class DrawTreatureCell;

// The full-screen popup in which a full blood bar opens a treasure box.
// Entered, it asks TreatureDataManager for the goods of a draw; when they
// arrive ("kDidGetTreatureGoods") it shows one open box per prize, closes
// and shuffles them after 2 s, lets the player pick one from 4 s on with a
// countdown of 5 (the first box is taken 6 s after they became tappable),
// then opens every box: the picked one shows the prize the server chose
// (the draw id) and flies it to the own strip, the others deal out the
// remaining prizes at random. The pick is confirmed to the server; the
// popup stays until its close button.
//
// A goods list may name the chosen prize's id more than once: the first of
// them opens the picked box, the others are dealt out like any prize.
// Leaving the screen stops every pending step.
class DrawTreatureLayer : public engine::Layer {
 public:
  static constexpr float kBoxWidth = 104;
  static constexpr float kBoxHeight = 150;
  static constexpr int kCatcherPriority = -137;
  static constexpr int kControlPriority = -139;
  static constexpr int kCountdown = 5;

  // Null on failure.
  static DrawTreatureLayer* create();
  bool init() override;
  // Kept for the prize-list form of the popup; no creation path uses it.
  virtual bool initWithGoods(engine::Array* goods, engine::String* drawID);
  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* menu) { menu_ = menu; }
  virtual engine::Array* getItems() const { return items_; }
  virtual void setItems(engine::Array* items) { items_ = items; }
  virtual engine::RichLabel* getRemainTime() const { return remainTime_; }
  virtual void setRemainTime(engine::RichLabel* label) { remainTime_ = label; }
  virtual engine::RichLabel* getResultInfo() const { return resultInfo_; }
  virtual void setResultInfo(engine::RichLabel* label) { resultInfo_ = label; }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* goods) { dataSource_ = goods; }
  virtual engine::String* getDrawID() const { return drawID_; }
  virtual void setDrawID(engine::String* id) { drawID_ = id; }

  // The places the prize flies to, in the layer's coordinates.
  engine::Vec2 headTarget;
  engine::Vec2 goldTarget;
  engine::Vec2 voucherTarget;

  void onEnter() override;
  void onExit() override;

  void setGoodsAndDrawID(engine::Array* goods, engine::String* drawID);
  void handleDrawTreatureGoodsList(engine::Ref* object);
  void itemOnClick(engine::Ref* sender);
  void selectWithIndex(int index);
  void delayClose(float dt);
  void startSelected(float dt);
  void updateTimer(float dt);
  void playGetGoodsAnimate(DrawTreatureCell* box);
  void closeOnClick(engine::Ref* sender, engine::ControlEvent event);

  std::int32_t getCountdownValue() const { return countdown_; }
  // Where a prize of that item type flies.
  engine::Vec2 targetForItemType(int itemType) const;

 protected:
  DrawTreatureLayer() = default;

 private:
  bool buildFrame();
  void showResult(ItemData* prize);
  void reportPrize(ItemData* prize);

  engine::RefPtr<engine::Menu> menu_;
  engine::RefPtr<engine::Array> items_;
  engine::RefPtr<engine::RichLabel> remainTime_;
  engine::RefPtr<engine::RichLabel> resultInfo_;
  engine::RefPtr<engine::Array> dataSource_;
  engine::RefPtr<engine::String> drawID_;
  float boxWidth_ = kBoxWidth;
  float boxHeight_ = kBoxHeight;
  std::int32_t countdown_ = 0;
};
