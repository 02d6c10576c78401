#pragma once

#include "data/ItemData.h"
#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "features/NormalGoodsView.h"
#include "features/VIPView.h"
#include "ui/NormalGoodsViewDelegate.h"
#include "ui/VIPViewDelegate.h"

// The store's tab bar and content area. The frame reaches from the layer's
// origin down to 40 points above the screen's bottom; the row of tabs (one
// per `StoreData` record, built once, at the first reload with at least two
// records) sits above it; below them either the VIP tab or the goods list of
// the selected tab. Both views are made on first need and then only shown or
// hidden.
//
// The tab first shown is the last record of the store's entrance type (the
// first record's type when the entrance type is 0); every tab shown becomes
// the store's entrance type. A switch of tab starts the new list at its
// top; a reload of the same tab keeps its scroll position.
class ShelfLayer : public engine::Layer {
 public:
  static ShelfLayer* create(KyItemType type);
  ~ShelfLayer() override;

  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* value) { engine::assignRetained(menu_, value); }
  virtual engine::Array* getItems() const { return items_; }
  virtual void setItems(engine::Array* value) { engine::assignRetained(items_, value); }
  virtual int getSelectedIndex() const { return selectedIndex_; }
  virtual void setSelectedIndex(int value) { selectedIndex_ = value; }
  virtual VIPView* getVIPTable() const { return vipTable_; }
  virtual void setVIPTable(VIPView* value) { engine::assignRetained(vipTable_, value); }
  virtual NormalGoodsView* getNormalTable() const { return normalTable_; }
  virtual void setNormalTable(NormalGoodsView* value) {
    engine::assignRetained(normalTable_, value);
  }
  virtual engine::Array* getTabDataList() const { return tabDataList_; }
  virtual void setTabDataList(engine::Array* value) { engine::assignRetained(tabDataList_, value); }
  virtual NormalGoodsViewDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(NormalGoodsViewDelegate* value) { delegate_ = value; }
  virtual VIPViewDelegate* getVIPDelegate() const { return vipDelegate_; }
  virtual void setVIPDelegate(VIPViewDelegate* value) { vipDelegate_ = value; }
  bool getScrollToTop() const { return scrollToTop_; }

  virtual bool initWithType(KyItemType type);
  virtual void reloadData(bool animated);
  virtual void initTabMenu(KyItemType selectedType);
  virtual engine::MenuItem* itemWithTitle(const char* title);
  virtual void itemOnClick(engine::Ref* sender);
  virtual void selectWithIndex(int index);
  virtual void showSelectedTabView(int index);

  static constexpr int kMenuTouchPriority = -2;
  static constexpr float kTabHeight = 43;
  // The user-default bool set once the dialect-pack tab's "新" was shown.
  static constexpr const char* kDidShowLanguageNewKey = "kDidShowLanguageNew";
  static constexpr const char* kDialectPackTabTitle = "方言包";
  // The width of a tab item for a title label this wide.
  static float tabWidth(float labelWidth);

 protected:
  ShelfLayer() = default;

 private:
  void clearProperties();
  engine::Size contentViewSize() const;
  void showVIPView(engine::Array* goods);
  void showGoodsView(engine::Array* goods, KyItemType type);
  static void addNewBadge(engine::Node* item);

  engine::Menu* menu_ = nullptr;
  engine::Array* items_ = nullptr;
  int selectedIndex_ = -1;
  VIPView* vipTable_ = nullptr;
  NormalGoodsView* normalTable_ = nullptr;
  engine::Array* tabDataList_ = nullptr;
  NormalGoodsViewDelegate* delegate_ = nullptr;
  VIPViewDelegate* vipDelegate_ = nullptr;
  bool scrollToTop_ = true;
};
