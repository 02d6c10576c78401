#pragma once

#include "data/ItemData.h"
#include "engine/base/Array.h"
#include "engine/scene/Control.h"
#include "features/ShelfLayer.h"
#include "features/StoreProfileLayer.h"
#include "ui/KyScene.h"
#include "ui/NormalGoodsViewDelegate.h"
#include "ui/VIPViewDelegate.h"

// The shop (scene id 3), or the exchange screen when it was opened with the
// entrance type 8 (`kItemTypeExchange`): the title, the back button, the
// service line, the player's vouchers and gold, and the tab bar with the
// content of the selected tab (`ShelfLayer`).
//
// When entered it shows the tabs it has at once (the exchange tabs, which it
// then asks the server for again, or the store's) and follows "refresh_view",
// "kDidGetGoodsList" and "kDidGetExchangeList" (which keep the tab list it
// has) and "kDidGetProfile". A press on a goods button becomes a purchase of
// the scene base (`KyScene::buyGoods`). Leaving, by the back button, the back
// key or any other way, sets the store's entrance type back to 2, so that a
// store opened later without a type opens on the gold tab.
class StoreScene : public KyScene, public NormalGoodsViewDelegate, public VIPViewDelegate {
 public:
  static StoreScene* create();
  ~StoreScene() override;
  bool init() override;

  virtual KyItemType getEntranceType() const { return entranceType_; }
  virtual void setEntranceType(KyItemType value) { entranceType_ = value; }
  virtual ShelfLayer* getShelfLayer() const { return shelfLayer_; }
  virtual void setShelfLayer(ShelfLayer* value) { engine::assignRetained(shelfLayer_, value); }
  virtual StoreProfileLayer* getProfile() const { return profile_; }
  virtual void setProfile(StoreProfileLayer* value) { engine::assignRetained(profile_, value); }
  virtual engine::Array* getCurTabDataList() const { return curTabDataList_; }
  virtual void setCurTabDataList(engine::Array* value) {
    engine::assignRetained(curTabDataList_, value);
  }

  void onEnter() override;
  void onExit() override;

  virtual void refreshView(engine::Ref* object);
  virtual void handleProfile(engine::Ref* object);
  void normalGoodsViewDidSelectedWithData(NormalGoodsView* view, GoodsData* goods) override;
  void VIPViewDidSelectedWithData(VIPView* view, GoodsData* goods) override;
  void backOnClick() override;

  static constexpr const char* kStoreTitle = "[b]商   城[/b]";
  static constexpr const char* kExchangeTitle = "[b]兑   换[/b]";
  static constexpr int kServiceTouchPriority = -131;

 protected:
  StoreScene() = default;

 private:
  void clearProperties();
  void addTitle();
  void addBackButton();
  void addServiceLine();
  void addProfile();
  void addShelf();
  void buy(GoodsData* goods);
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);
  void serviceOnClick(engine::Ref* sender, engine::ControlEvent event);

  KyItemType entranceType_ = KyItemType(0);
  ShelfLayer* shelfLayer_ = nullptr;
  StoreProfileLayer* profile_ = nullptr;
  engine::Array* curTabDataList_ = nullptr;
};
