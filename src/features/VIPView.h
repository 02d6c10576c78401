#pragma once

#include "data/ItemData.h"
#include "engine/base/Array.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/VIPViewDelegate.h"

// The VIP tab of the store: a column of the VIP levels on the left (one item
// per level 1 to 3 that has goods, its tag the level, its user object the
// level's first goods) and, for the level chosen, its privileges in a grid
// of three columns (a privilege the level lacks in grey) and one button per
// goods that buys it. Everything lies below the view's origin; the detail
// layer starts 118 points right of it.
//
// The view is built once from the goods of that moment; the goods of each
// level come from `StoreDataManager::goodsListWithTypeAndLevel`. A goods
// button's press reaches the delegate as `VIPViewDidSelectedWithData`.
class VIPView : public engine::Layer {
 public:
  // The level whose detail a new view shows first; −1 at program start.
  static int mCurVIPLevel;

  // Null for a null or empty goods array.
  static VIPView* create(int width, int height, engine::Array* goods);
  ~VIPView() override;

  virtual int getWidth() const { return width_; }
  virtual void setWidth(int value) { width_ = value; }
  virtual int getHeight() const { return height_; }
  virtual void setHeight(int value) { height_ = value; }
  virtual engine::Menu* getVIPMenu() const { return vipMenu_; }
  virtual void setVIPMenu(engine::Menu* value) { engine::assignRetained(vipMenu_, value); }
  virtual engine::Layer* getLayer() const { return layer_; }
  virtual void setLayer(engine::Layer* value) { engine::assignRetained(layer_, value); }
  virtual engine::Scale9Sprite* getMenuItemBg() const { return menuItemBg_; }
  virtual void setMenuItemBg(engine::Scale9Sprite* value) {
    engine::assignRetained(menuItemBg_, value);
  }
  virtual engine::Array* getData() const { return data_; }
  virtual void setData(engine::Array* value) { engine::assignRetained(data_, value); }
  virtual VIPViewDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(VIPViewDelegate* value) { delegate_ = value; }

  virtual bool initWithData(int width, int height, engine::Array* goods);
  virtual void initVIPView();
  virtual void showVIPDetailView(int level);
  virtual void menuOnClick(engine::Ref* sender);
  virtual void btnOnClick(engine::Ref* sender, engine::ControlEvent event);

  static constexpr float kColumnWidth = 118;
  static constexpr float kPrivilegeIconSize = 41;
  // The y of level L's item in a view h high: −⌊h/5⌋ − 1.5 (L − 1) h / 5 +
  // 10 − 10 (L − 1), in double precision.
  static float levelItemY(int level, int height);
  // The place of privilege i in the detail layer of a view w wide.
  static engine::Vec2 privilegeCellPosition(unsigned index, int width);
  // The x of goods button j of n in the detail layer of a view w wide.
  static float goodsButtonX(unsigned index, unsigned count, int width);

 protected:
  VIPView() = default;

 private:
  void clearProperties();
  void addLevelItem(int level);
  void addPrivilegeGrid(engine::Layer* detail, ItemData* levelItem);
  void addGoodsButtons(engine::Layer* detail, engine::Label* description, int level);

  int width_ = 0;
  int height_ = 0;
  engine::Menu* vipMenu_ = nullptr;
  engine::Layer* layer_ = nullptr;
  engine::Scale9Sprite* menuItemBg_ = nullptr;
  engine::Array* data_ = nullptr;
  VIPViewDelegate* delegate_ = nullptr;
};
