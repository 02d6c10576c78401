#pragma once

#include "data/PlayerData.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "ui/UserInfoSceneDelegate.h"

// The user centre's "我的特权" tab: the headline with the player's VIP
// level and its days left (or the invitation to become VIP), the grid of
// every VIP privilege three to a row (those the player's level carries in
// colour, the others grey), and "立刻成为VIP", whatever the level, which
// asks the delegate for VIP goods (type 1) and to come back to tab 2. The
// view draws below its origin, w × h.
class MyPrivilegeView : public engine::Layer {
 public:
  static MyPrivilegeView* create(int width, int height, PlayerData* data);
  ~MyPrivilegeView() override;
  virtual bool initWithSize(int width, int height, PlayerData* data);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  virtual UserInfoSceneDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(UserInfoSceneDelegate* value) { delegate_ = value; }
  virtual PlayerData* getData() const { return data_; }
  virtual void setData(PlayerData* value) { engine::assignRetained(data_, value); }

  virtual void initTopMsg(int level);
  virtual void initMidView(int level);
  virtual void initButton(int level);
  virtual void btnOnClick();

  // Where privilege cell k sits in the grid of a view w wide.
  static engine::Vec2 cellPosition(int width, int index);

  static constexpr const char* kNotVIP = "您还不是VIP玩家，成为VIP可获得以下特权";
  static constexpr const char* kBecomeVIP = "立刻成为VIP";

 protected:
  MyPrivilegeView() = default;

 private:
  ItemData* levelItem(int level) const;
  void buttonOnClick(engine::Ref* sender, engine::ControlEvent event);

  int width_ = 0;
  int height_ = 0;
  UserInfoSceneDelegate* delegate_ = nullptr;
  PlayerData* data_ = nullptr;
};
