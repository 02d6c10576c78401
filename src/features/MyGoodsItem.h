#pragma once

#include "data/ItemData.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "ui/UserInfoSceneDelegate.h"

// One prop card of the user centre's "我的道具" tab: the icon, the name
// and the description, in colour when the player owns the prop (days left
// above 0) and grey otherwise, the days left above the buy button of an
// owned one, and "购   买", which asks the delegate for props (type 3) and
// to come back to tab 3. The card draws below its origin.
class MyGoodsItem : public engine::Layer {
 public:
  static MyGoodsItem* create(ItemData* data, int remainDays, int itemWidth, int itemHeight);
  ~MyGoodsItem() override;
  virtual bool initWithData(ItemData* data, int remainDays, int itemWidth, int itemHeight);

  int getItemWidth() const { return itemWidth_; }
  int getItemHeight() const { return itemHeight_; }
  int getRemainDays() const { return remainDays_; }
  virtual UserInfoSceneDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(UserInfoSceneDelegate* value) { delegate_ = value; }
  virtual ItemData* getData() const { return data_; }
  virtual void setData(ItemData* value) { engine::assignRetained(data_, value); }

  virtual void buyButtonOnClick();

  static constexpr const char* kBuyTitle = "购   买";
  static constexpr engine::Color3B kDaysColour{170, 238, 0};

 protected:
  MyGoodsItem() = default;

 private:
  void buttonOnClick(engine::Ref* sender, engine::ControlEvent event);

  int itemWidth_ = 0;
  int itemHeight_ = 0;
  int remainDays_ = 0;
  UserInfoSceneDelegate* delegate_ = nullptr;
  ItemData* data_ = nullptr;
};
