#pragma once

#include "data/PlayerData.h"
#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "features/MyGoodsItem.h"
#include "ui/UserInfoSceneDelegate.h"

// The user centre's "我的道具" tab: every prop of the catalogue (one per
// name) as a card ⌊w/4⌋ wide in one row from the left, each with the days
// the player's copy of that prop has left (0 for one not owned). There is
// no view without a player or without a prop in the catalogue. The view
// draws below its origin, w × h.
class MyGoodsView : public engine::Layer {
 public:
  static MyGoodsView* create(int width, int height, PlayerData* data);
  ~MyGoodsView() override;
  virtual bool initWithSize(int width, int height, PlayerData* data);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  virtual UserInfoSceneDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(UserInfoSceneDelegate* value) { delegate_ = value; }
  virtual PlayerData* getData() const { return data_; }
  virtual void setData(PlayerData* value) { engine::assignRetained(data_, value); }
  virtual engine::Array* getItemList() const { return itemList_; }
  virtual void setItemList(engine::Array* value) { engine::assignRetained(itemList_, value); }

  // Hands the view's delegate to every card.
  virtual void setItemsDelegate();

 protected:
  MyGoodsView() = default;

 private:
  int remainDaysOf(ItemData* prop, engine::Array* owned) const;

  int width_ = 0;
  int height_ = 0;
  UserInfoSceneDelegate* delegate_ = nullptr;
  PlayerData* data_ = nullptr;
  engine::Array* itemList_ = nullptr;
};
