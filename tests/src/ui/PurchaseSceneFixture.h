/*
 * Puts a KyScene screen on the test driver with real store and player data behind it and a
 * recorder in place of the app shell. SetUp lays the files and settings first, then the bridge,
 * the goods and the player, and runs the screen last, so that it finds them all in place. An
 * action under test then shows up in one of three places: the screen's list of moves, its child
 * nodes or the bridge.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "data/GoodsData.h"
#include "data/PlayerData.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/RichLabel.h"
#include "tests/support/InterfaceKitFixture.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "ui/KyBuyLayer.h"
#include "ui/KyControlButton.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyPayLayer.h"
#include "ui/KyPayTypePicker.h"
#include "ui/KyScene.h"

// A screen on the scene base whose moves to other screens are only
// recorded, so that a test sees where an action or a guide button leads.
class RecordingScreen : public KyScene {
 public:
  // The private constructor leaves this as the only way to make the screen, so init() is called on
  // each one.
  static RecordingScreen* create() {
    auto* screen = new RecordingScreen();
    return engine::finishCreate(screen, screen->init());
  }

  // Oldest move first. The overrides below add to it without calling the base, so the move is
  // noted and this screen goes on running.
  std::vector<std::string> shown;
  void setMusic(const char* music) { backgroundMusic = music; }
  void setName(const char* name) { sceneName = name; }

  void showHallScene(bool) override { shown.push_back("hall"); }
  void showOnlineScene(bool) override { shown.push_back("online"); }
  void showRaceScene(bool) override { shown.push_back("race"); }
  void showVoucherRaceScene(bool) override { shown.push_back("voucherRace"); }
  // The tab goes in as its number, so a tab of value 2 is recorded as "store:2".
  void showStoreScene(KyItemType tab, bool) override {
    shown.push_back("store:" + std::to_string(tab));
  }
  void showUserInfoScene(bool) override { shown.push_back("userInfo"); }
  void showSettingScene(bool) override { shown.push_back("setting"); }
  void showTaskScene(bool) override { shown.push_back("task"); }
  void showAchievementScene(bool) override { shown.push_back("achievement"); }
  void showActivityScene(bool) override { shown.push_back("activity"); }
  // Null arguments are recorded as empty, since a std::string cannot be built from a null pointer:
  // a null title with the url "u" gives "page:@u".
  void showProtocolScene(const char* title, const char* url, bool) override {
    shown.push_back(std::string("page:") + (title ? title : "") + "@" + (url ? url : ""));
  }
  void showMessages(bool) override { shown.push_back("messages"); }

 private:
  RecordingScreen() = default;
};

// The scene base on a running screen with the packaged item, guide, store
// and settings files, the goods list the game server would send, a logged-in
// player (uid "20001") and the recording bridge as the shell.
class PurchaseSceneTest : public test_support::InterfaceKitFixture {
 protected:
  void SetUp() override {
    InterfaceKitFixture::SetUp();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder.path());
    files->setSearchPaths({MAHJONG_BINARY_DIR "/assets/", MAHJONG_SOURCE_DIR "/assets/config/"});
    // Dropped once the writable path points to the temp folder, so that the settings are opened
    // afresh and not carried over from an earlier test.
    engine::UserDefault::destroyInstance();
    MainThreadPump::installQueueDrain();
    bridge.answers.operatorType = 1;
    bridge.answers.payAccepted = true;
    bridge.install();
    // The connection is announced before sampleGoods() posts the list, the same order as in a real
    // launch.
    store()->didConnectedServer();
    sampleGoods();
    // Exactly the price of one prop 21 (5000 gold) and one voucher goods 70 (10 vouchers), so a
    // single purchase of either empties that balance.
    logIn(5000, 10);
    screen = RecordingScreen::create();
    driver().run(screen);
  }

  void TearDown() override {
    // The fixture does not own the screen; it only forgets the pointer before the base takes its
    // world down.
    screen = nullptr;
    InterfaceKitFixture::TearDown();
  }

  static StoreDataManager* store() { return StoreDataManager::sharedManager(); }

  // The goods list as the game server sends it (item definitions come from
  // item_config.json): gold packs 84 (4 yuan, 50000), 9 (10, 100000) and 10
  // (30, 350000); the prop 21 (5000 gold); the voucher goods 70 (10); the
  // single-player currency 110; the VIP week card 61 (SMS only); the free
  // pack 8 (discount 0); the dialect pack 90; the lobby pack 100.
  void sampleGoods() {
    engine::Array* goods = engine::Array::create();
    // Each value is a string, numbers too, as the store is given them in the reply.
    auto add = [&](const char* id, const char* type, const char* rmb, const char* discount) {
      engine::Dictionary* record = engine::Dictionary::create();
      record->setObject(engine::String::create(id), "itemId");
      record->setObject(engine::String::create(type), "type");
      record->setObject(engine::String::create(rmb), "rmb");
      record->setObject(engine::String::create(discount), "discount");
      goods->addObject(record);
    };
    add("84", "2", "4", "100");
    add("9", "2", "10", "100");
    add("10", "2", "30", "100");
    add("21", "3", "0", "100");
    add("70", "8", "0", "100");
    add("110", "13", "2", "100");
    add("61", "1", "2", "100");
    add("8", "2", "2", "0");
    add("90", "7", "1", "100");
    add("100", "11", "6", "100");
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(goods, "goods_config");
    // Posted under the route's name, so the list enters the store by the same way as a reply from
    // the game server.
    engine::NotificationCenter::getInstance()->postNotification(StoreDataManager::kGoodsRoute,
                                                                reply);
  }

  // Puts a whole new PlayerData in place, so a test can call it again to change the balance or the
  // uid.
  void logIn(std::int64_t gold, int vouchers, const char* uid = "20001") {
    UserDataManager* user = UserDataManager::sharedManager();
    user->setUid(uid);
    user->setIsLogin(true);
    PlayerData* player = PlayerData::create();
    player->setUid(engine::String::create(uid));
    player->setGold(gold);
    player->setVoucher(vouchers);
    user->setData(player);
  }

  GoodsData* goods(int itemID) { return store()->goodsDataWithID(itemID); }

  // The guide popups up on the screen (not the waiting form), oldest first.
  std::vector<KyGuideLayer*> guides() const {
    std::vector<KyGuideLayer*> found;
    for (engine::Node* child : screen->getChildren()) {
      auto* guide = dynamic_cast<KyGuideLayer*>(child);
      // The waiting form is a KyGuideLayer as well, so the cast alone would count it; it is told
      // apart by its pointer.
      if (guide && guide != screen->getWaitingLayer()) found.push_back(guide);
    }
    return found;
  }
  std::vector<int> guideTags() const {
    std::vector<int> tags;
    for (KyGuideLayer* guide : guides()) tags.push_back(guide->getTag());
    return tags;
  }
  KyGuideLayer* lastGuide() const {
    std::vector<KyGuideLayer*> all = guides();
    return all.empty() ? nullptr : all.back();
  }
  static std::string textOf(KyGuideLayer* guide) {
    auto* label = guide ? dynamic_cast<engine::RichLabel*>(guide->getMessageLabel()) : nullptr;
    return label ? label->getString() : "<none>";
  }
  static std::string titleOf(KyControlButton* button);

  // Returns the first direct child of that type in child order, or null; nodes deeper down are not
  // searched.
  template <class T>
  T* child() const {
    for (engine::Node* node : screen->getChildren()) {
      if (auto* found = dynamic_cast<T*>(node)) return found;
    }
    return nullptr;
  }

  // guides() returns its own vector, so removing children does not disturb this loop. The waiting
  // form stays up.
  void closeAllGuides() {
    for (KyGuideLayer* guide : guides()) guide->removeFromParent();
  }

  // Declared before the bridge and therefore destroyed after it.
  TempFolder folder;
  RecordingAppMiddleLayer bridge;
  RecordingScreen* screen = nullptr;
};

// Needs inline because it is defined in a header outside the class, and several test sources may
// include it.
inline std::string PurchaseSceneTest::titleOf(KyControlButton* button) {
  return button ? button->getTitleForState(engine::ControlState::kNormal) : "<none>";
}
