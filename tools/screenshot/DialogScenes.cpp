/*
 * Builds posed scenes of the game's dialogs and widgets, filled with made-up data, for the
 * screenshot tool to show by name. menu() maps each name to a builder function; each builder
 * starts from backdrop(), creates one or more nodes, brings them into the wanted state through
 * their own methods and places them with at(). Sample records are built from string pairs by
 * fields(). Some builders also set process-wide state (the user data, the network status, the
 * writable path and the user-default store) and do not put it back, so it lasts beyond the scene
 * that set it.
 */
#include "DialogScenes.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "data/DailyAttendanceData.h"
#include "data/GiftPackage.h"
#include "data/MessageData.h"
#include "data/PlayerData.h"
#include "data/UserDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/PomeloManager.h"
#include "ui/KyCoverFlowTableView.h"
#include "ui/KyDailyAttendanceLayer.h"
#include "ui/KyEditPasswordLayer.h"
#include "ui/KyNetworkStatusLayer.h"
#include "ui/KyProfileLayer.h"
#include "ui/KySystemMessageLayer.h"
#include "ui/KyTipsLabel.h"

using namespace engine;

namespace {

Size visible() {
  return Director::getInstance()->getVisibleSize();
}

Vec2 centre() {
  return {visible().width / 2, visible().height / 2};
}

// The lobby's plum felt, so that dimming and frames show as in the game.
Scene* backdrop() {
  // Loaded before anything else is built, because the carousel cells look their sprites up by
  // frame name alone and find them only if a loaded sheet holds them.
  for (const char* sheet : {"public_pack.plist", "store_pack.plist", "mahjong_pack.plist"}) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  }
  Scene* scene = Scene::create();
  Size size = visible();
  // The negative depths keep both colours behind whatever at() adds, whose default depth is 0; the
  // darker strip lies one step above the felt.
  scene->addChild(LayerColor::create({96, 30, 26, 255}, size.width, size.height), -10);
  scene->addChild(LayerColor::create({52, 18, 14, 255}, size.width, 110), -9);
  return scene;
}

// A null node is skipped, so a builder can pass the result of a create() call straight in; the
// scene then simply lacks that node.
void at(Scene* scene, Node* node, float x, float y, int z = 0) {
  if (!node) return;
  node->setPosition(x, y);
  scene->addChild(node, z);
}

// Every value goes in as a String, numbers and flags included, so a caller writes 500 gold as
// "500". Values must not be null: leave the pair out instead, as message() does for its button.
Dictionary* fields(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  Dictionary* made = Dictionary::create();
  for (const auto& [key, value] : pairs) made->setObject(String::create(value), key);
  return made;
}

// ----------------------------------------------------------- message centre

MessageData* message(const char* id, const char* text, bool read, const char* button = nullptr,
                     const char* action = "0", const char* type = "0") {
  Dictionary* entry =
      fields({{"id", id}, {"message", text}, {"actionType", action}, {"btnType", type}});
  // Without a button the key is left out altogether instead of being stored with a blank value.
  if (button) entry->setObject(String::create(button), "btnName");
  MessageData* made = MessageData::create(entry);
  made->setDidRead(read);
  return made;
}

// With loading set, the dialog is reloaded without being given messages and the function returns
// before any row is built. Otherwise the rows cover unread and read entries, short and long texts,
// and entries with and without a button.
Scene* messageCentre(bool loading) {
  Scene* scene = backdrop();
  KySystemMessageLayer* dialog = KySystemMessageLayer::create();
  if (!dialog) return scene;
  at(scene, dialog, 0, 0, 15);
  if (loading) {
    dialog->reloadData();
    dialog->showLoading();
    return scene;
  }
  const char* notice =
      "新春活动：即日起至正月十五，每天登录送[color=ffff6600]2000金币[/color]，"
      "联机场胡牌额外奖励一倍金币，比赛场冠军再送话费券。活动期间每天晚上八点开放"
      "[color=ffff6600]春节大奖赛[/color]，报名免费，欢迎参加。";
  Array* rows = Array::create();
  rows->addObject(
      message("31", "恭喜您获得连胜奖励[color=ffff6600]5000金币[/color]！", false, "领取", "20"));
  rows->addObject(message("30", notice, false));
  rows->addObject(message("29", notice, true));
  rows->addObject(message("28", "您的好友邀请您进入比赛场。", false, "前往", "3", "1"));
  rows->addObject(message("27", "系统维护已经完成，感谢您的耐心等待。", true));
  // The order matters: the rows are handed over first, then the table is reloaded from them, and
  // only then is a cell asked for.
  dialog->setMessages(rows);
  dialog->reloadData();
  TableView* table = dialog->getTable();
  // Index 2 counts from 0 in the order of the addObject calls, so it means the entry with id 29.
  // Entry 30 just before it has the same text but is unread and is not touched. Adding a row above
  // them means changing this index.
  dialog->tableCellTouched(table, table->cellAtIndex(2));  // the read notice, expanded
  // The offset is read after the touch, since expanding a row changes the height the table has to
  // scroll over.
  table->setContentOffset({0, table->minContainerOffset().y}, false);
  return scene;
}

// ------------------------------------------------------------------ sign-in

Array* week() {
  Array* days = Array::create();
  const char* golds[] = {"500", "800", "1000", "1500", "2000", "3000", "5000"};
  for (int i = 0; i < 7; ++i) {
    // Days count from 1 while golds counts from 0: i = 2 gives day 3 with 1000 gold. The loop
    // bound must stay equal to the length of golds. The to_string temporary lives until the end of
    // the whole statement, so its pointer holds through both create calls.
    days->addObject(DailyAttendanceData::create(
        fields({{"days", std::to_string(i + 1).c_str()}, {"gold", golds[i]}})));
  }
  return days;
}

Scene* signIn(int stage) {
  Scene* scene = backdrop();
  KyDailyAttendanceLayer* dialog = KyDailyAttendanceLayer::create(week(), 3);
  if (!dialog) return scene;
  at(scene, dialog, centre().x, centre().y, 15);
  GiftPackage* offer = GiftPackage::create(
      fields({{"id", "1"},
              {"b_desc",
               "[color=ffff6600]6元[/color]超值礼包：60000金币、VIP三天，今日签到再送记牌器！"}}));
  // Stage 0, or any number not tested here, leaves the dialog as created. Stages 2 and 3 show the
  // same offer and differ only in the flag.
  if (stage == 1) dialog->didGetAttendance();
  if (stage == 2) dialog->showAD(offer, true);
  if (stage == 3) dialog->showAD(offer, false);
  return scene;
}

// ------------------------------------------------------------------ profile

// A card as the lobby builds one: an avatar box and the labels.
class DemoCard : public KyProfileLayer {
 public:
  // build() comes before resetData(), so that the labels and the avatar box are already registered
  // with the base class when the data arrives. A failed init gives null, which at() skips.
  static DemoCard* create(PlayerData* data) {
    auto* card = new DemoCard();
    if (!finishCreate(card, card->init())) return nullptr;
    card->build();
    card->resetData(data);
    return card;
  }

 private:
  // The anchor at the left edge and half height makes x the start of the text, so names of
  // different lengths line up on the left and grow to the right.
  Label* label(float x, float y, float size) {
    Label* made = Label::create(" ", "Arial", size);
    made->setAnchorPoint({0, 0.5f});
    made->setPosition(x, y);
    addChild(made, 1);
    return made;
  }
  void build() {
    addChild(LayerColor::create({30, 10, 10, 220}, 330, 96), 0);
    KyImageLayer* box = KyImageLayer::create({76, 76});
    box->setMode(kImageLayerModeAspectFit);
    box->setPosition(10, 10);
    addChild(box, 1);
    setIconLayer(box);
    setName(label(98, 76, 22));
    setTitle(label(98, 50, 18));
    setGold(label(98, 24, 20));
    setScore(label(220, 24, 18));
  }
};

Scene* profile() {
  Scene* scene = backdrop();
  // Set before the cards exist, because DemoCard::create already runs resetData. The uid equals
  // that of the first card and differs from the second, so the picture holds the local player and
  // somebody else.
  UserDataManager::sharedManager()->setUid("10001");
  UserDataManager::sharedManager()->setUnreadCount(3);
  PlayerData* own = PlayerData::create(fields({{"uid", "10001"},
                                               {"nickName", "雀友1024"},
                                               {"sex", "0"},
                                               {"gold", "123456"},
                                               {"score", "860"},
                                               {"vip", "2"},
                                               {"achievementName", "清一色大师"},
                                               {"startRedVIP", "1"}}));
  // This record has no vip and no startRedVIP entry, so the second card is drawn from incomplete
  // data.
  PlayerData* other = PlayerData::create(fields({{"uid", "20002"},
                                                 {"nickName", "东风不败"},
                                                 {"sex", "1"},
                                                 {"gold", "50000"},
                                                 {"score", "12"},
                                                 {"achievementName", ""}}));
  at(scene, DemoCard::create(own), 40, 300);
  at(scene, DemoCard::create(other), 440, 300);
  return scene;
}

// --------------------------------------------------------------- cover flow

class DemoCarousel : public KyCoverFlowTableViewDataSource {
 public:
  Node* coverFlowTableCellAtIndex(KyCoverFlowTableView*, unsigned index) override {
    // Each row has room for three faces; nullptr marks an unused place.
    const char* faces[][3] = {{"1w.png", "fa.png", "9w.png"},
                              {"dong.png", "nan.png", nullptr},
                              {"fa.png", "zhong.png", "baiban.png"}};
    const char* titles[] = {"比赛场", "单机场", "联机场"};
    Node* cell = Node::create();
    cell->setContentSize({240, 240});
    // Laid out around the cell's centre, which the carousel places.
    const Vec2 middle(120, 120);
    if (Sprite* ring = Sprite::createWithSpriteFrameName("match_setting_bg.png")) {
      ring->setScale(1.8f);
      ring->setPosition(middle);
      cell->addChild(ring, 0);
    }
    // Tiles are 50 apart around the middle: x runs -50, 0, 50, which is 70, 120, 170 in the cell.
    // A nullptr is skipped before the step, but a face whose sprite cannot be made still uses up
    // its place. The row with two faces therefore sits left of the middle.
    float x = -50;
    // The remainder keeps any index inside the three rows; the title below is picked the same way.
    for (const char* face : faces[index % 3]) {
      if (!face) continue;
      if (Sprite* tile = Sprite::createWithSpriteFrameName(face)) {
        tile->setPosition(middle + Vec2(x, 20));
        cell->addChild(tile, 1);
      }
      x += 50;
    }
    Label* title = Label::create(titles[index % 3], "Arial", 34);
    title->setColor({255, 226, 140});
    title->setPosition(middle + Vec2(0, -80));
    cell->addChild(title, 2);
    return cell;
  }
  // The count matches the rows of faces and titles, and the size below matches the content size
  // set on each cell; change them together.
  unsigned numberOfCellsInCoverFlowTableView(KyCoverFlowTableView*) override { return 3; }
  Size coverFlowTableCellSize(KyCoverFlowTableView*) override { return {240, 240}; }
};

Scene* coverFlow() {
  // Static because the view is given its address and goes on living in the returned scene after
  // this function ends.
  static DemoCarousel carousel;
  Scene* scene = backdrop();
  KyCoverFlowTableView* view = KyCoverFlowTableView::create(&carousel, {visible().width, 400});
  if (!view) return scene;
  view->setAnchorPoint({0, 0});
  at(scene, view, 0, 40, 1);
  return scene;
}

// ------------------------------------------------------------ tips, network

Scene* tips() {
  Scene* scene = backdrop();
  Array* list = Array::create();
  for (const char* tip :
       {"小贴士：听牌以后要多留意对手打出的牌。", "小贴士：清一色加上碰碰胡，番数翻倍！",
        "小贴士：比赛场每轮淘汰一半选手，稳住心态最重要。"}) {
    list->addObject(String::create(tip));
  }
  // Half of 520 by 60 is taken off the centre to centre the bar. The tips are given a width of
  // 500, which leaves 10 on either side.
  at(scene, LayerColor::create({20, 8, 8, 200}, 520, 60), centre().x - 260, centre().y - 30);
  at(scene, KyTipsLabel::create(list, 500), centre().x, centre().y, 1);
  return scene;
}

Scene* network(int level) {
  Scene* scene = backdrop();
  // Set before the layer is created, so that it finds the level from the start.
  PomeloManager::NetworkStatus = level;
  at(scene, KyNetworkStatusLayer::create(), 0, 0, 5);
  return scene;
}

// ----------------------------------------------------------------- password

Scene* password(bool firstTime) {
  Scene* scene = backdrop();
  // The dialog reads and writes the user-default store: a store of its own
  // keeps the player's untouched.
  static const std::filesystem::path store =
      std::filesystem::temp_directory_path() / ("mahjong-screenshot-" + std::to_string(getpid()));
  std::filesystem::create_directories(store);
  // Registered after store is constructed, so at exit it runs before store is destroyed. Building
  // both password scenes registers it twice; the second run finds nothing left, and the error code
  // overload reports failures without throwing.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(store, ignored);
  });
  FileUtils::getInstance()->setWritablePath(store.string());
  // The current instance is dropped only after the path has changed, so the next getInstance()
  // makes a new one under the new folder. The flag is then written before the dialog is created.
  UserDefault::destroyInstance();
  UserDefault::getInstance()->setBoolForKey(KyEditPasswordLayer::kSetPasswordFirstTimeKey,
                                            firstTime);
  KyEditPasswordLayer* dialog = KyEditPasswordLayer::create();
  if (!dialog) return scene;
  if (firstTime) {
    // The two entries differ by their last two digits being swapped, so the confirmation does not
    // match the new password.
    dialog->getNewPswEditBox()->setText("1234567");
    dialog->getConfirmPswEditBox()->setText("1234576");
  } else {
    // Here the new password and its confirmation agree, which leaves the old password as the entry
    // in question.
    dialog->getOldPswEditBox()->setText("wrong1");
    dialog->getNewPswEditBox()->setText("1234567");
    dialog->getConfirmPswEditBox()->setText("1234567");
  }
  // Calls the button's handler directly, with no sender, so the scene shows the dialog after the
  // press.
  dialog->confirmOnClick(nullptr, ControlEvent::kTouchUpInside);
  at(scene, dialog, 0, 0, 20);
  return scene;
}

}  // namespace

// The list is made once, on the first call. It holds functions, so asking for the menu builds no
// scene and touches none of the shared state.
const SceneMenu& DialogScenes::menu() {
  static const SceneMenu scenes({
      {"message-centre", [] { return messageCentre(false); }},
      {"message-centre-loading", [] { return messageCentre(true); }},
      {"sign-in", [] { return signIn(0); }},
      {"sign-in-claimed", [] { return signIn(1); }},
      {"sign-in-offer", [] { return signIn(2); }},
      {"sign-in-offer-close", [] { return signIn(3); }},
      {"profile", profile},
      {"cover-flow", coverFlow},
      {"tips", tips},
      {"network-good", [] { return network(1); }},
      {"network-slow", [] { return network(2); }},
      {"network-bad", [] { return network(3); }},
      {"password", [] { return password(true); }},
      {"password-change", [] { return password(false); }},
  });
  return scenes;
}
