/*
 * Taps and drags on the seat settings panel, then checks what reaches its delegate, the stored
 * settings and the download list. The menu() helper builds a panel that starts hidden, wires the
 * recording delegate and, when packs are passed, fills the language table; own() decides which
 * packs the user holds. The pack tests call both, open the panel with show() and step the driver
 * before they look up a table cell. The data managers are shared objects that the panel reads and
 * writes too, so a test states the ownership and settings it relies on and may compare the
 * download count with one taken just before the tap.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "data/DownloadDataManager.h"
#include "data/ItemData.h"
#include "data/SettingDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/TableView.h"
#include "table/LanguageTableCell.h"
#include "table/SeatSettingLayer.h"
#include "ui/KyAlertView.h"

namespace {

struct SettingDelegate : SeatSettingDelegate {
  std::vector<std::string> heard;
  void seatSettingDidSelectedMusic(SeatSettingLayer*) override { heard.push_back("music"); }
  void seatSettingDidSelectedRob(SeatSettingLayer*) override { heard.push_back("rob"); }
  void seatSettingDidSelectedExit(SeatSettingLayer*) override { heard.push_back("exit"); }
  void seatSettingDidSelectedChat(SeatSettingLayer*) override { heard.push_back("chat"); }
};

class SeatSettingLayerTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    engine::UserDefault::getInstance()->setStringForKey("kUserIDKey", "10001");
  }
  // Numeric fields go in as strings too, so the id is formatted with "%d" first. Both URLs point
  // at the local machine, so a fetch started by a tap sends nothing over the network.
  static ItemData* pack(int id, const char* name, const char* file) {
    auto* record = engine::Dictionary::create();
    record->setObject(engine::String::createWithFormat("%d", id), "id");
    record->setObject(engine::String::create("7"), "type");
    record->setObject(engine::String::create(name), "name");
    record->setObject(engine::String::create(file), "fileName");
    record->setObject(engine::String::create("http://127.0.0.1:9/packs/sound.zip"), "soundUrl");
    record->setObject(engine::String::create("http://127.0.0.1:9/packs/voice.zip"), "voiceUrl");
    return ItemData::create(record);
  }
  // The scene owns the returned layer, while the layer is given a pointer to the fixture's
  // delegate. The table is reloaded after the data source is set, since it builds its rows from
  // that list. Without packs the data source is left as create() made it.
  SeatSettingLayer* menu(std::initializer_list<ItemData*> packs = {}) {
    SeatSettingLayer* layer = SeatSettingLayer::create();
    layer->setDelegate(&delegate);
    scene->addChild(layer, SeatSettingLayer::kClosedZOrder);
    if (packs.size() > 0) {
      auto* list = engine::Array::create();
      for (ItemData* item : packs) list->addObject(item);
      layer->setDataSource(list);
      layer->getLanguageTable()->reloadData();
    }
    return layer;
  }
  // Replaces the whole list rather than adding to it. own({}) therefore installs an empty list,
  // which makes every pack one the user doesn't hold.
  static void own(std::initializer_list<const char*> ids) {
    auto* list = engine::Array::create();
    for (const char* id : ids) list->addObject(engine::String::create(id));
    UserDataManager::sharedManager()->setUserLangList(list);
  }
  // Searches the table container's children by row index, because child order need not be row
  // order. The result is nullptr when the row has no cell at the moment. Look the cell up again
  // after a choice or a step instead of keeping the pointer, as the table may rebuild its rows.
  LanguageTableCell* cellOf(SeatSettingLayer* layer, unsigned index) {
    for (engine::Node* child : layer->getLanguageTable()->getContainer()->getChildren()) {
      auto* cell = engine::as<LanguageTableCell>(child);
      if (cell && cell->getIdx() == index) return cell;
    }
    return nullptr;
  }
  // Treats a missing list as empty, so counts can be compared before anything has been queued.
  std::size_t listed() const {
    engine::Array* list = DownloadDataManager::sharedManager()->getDownloadList();
    return list ? list->count() : 0;
  }
  SettingDelegate delegate;
};

TEST_F(SeatSettingLayerTest, OpeningWithMusicOffShowsOnlyTheStopIconAndATapSwapsIt) {
  SeatSettingLayer* layer = menu();
  layer->setIsMusicOn(false);
  EXPECT_TRUE(layer->getIsHidden());
  // The panel starts closed; this tap on its corner switch opens it, which shows in three places
  // at once: the hidden flag, the scale and the z-order.
  driver->tapNode(layer->getSwitchBTN());
  EXPECT_FALSE(layer->getIsHidden());
  EXPECT_FLOAT_EQ(layer->getNode()->getScale(), 1);
  EXPECT_EQ(layer->getZOrder(), SeatSettingLayer::kOpenZOrder);
  EXPECT_TRUE(layer->getMusicCloseBTN()->isVisible());
  EXPECT_FALSE(layer->getMusicOpenBTN()->isVisible());

  driver->tapNode(layer->getMusicCloseBTN());
  EXPECT_TRUE(layer->getIsMusicOn());
  EXPECT_TRUE(layer->getMusicOpenBTN()->isVisible());
  EXPECT_FALSE(layer->getMusicCloseBTN()->isVisible());
  EXPECT_EQ(delegate.heard, (std::vector<std::string>{"music"}));

  driver->tapNode(layer->getRobBTN());
  driver->tapNode(layer->getExitBTN());
  layer->hide();  // the table closes the panel; the chat button is a corner button
  driver->tapNode(layer->getChatBTN());
  // The vector is compared whole, so a doubled or misplaced callback fails the check just as a
  // missing one does.
  EXPECT_EQ(delegate.heard, (std::vector<std::string>{"music", "rob", "exit", "chat"}));
}

TEST_F(SeatSettingLayerTest, ATapOutsideThePanelClosesItAndOneOnThePanelDoesNot) {
  SeatSettingLayer* layer = menu();
  layer->show();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // The panel's empty area between the title row and the pack chooser.
  driver->tap({visible.width / 2 + 150, visible.height / 2 + 190});
  EXPECT_FALSE(layer->getIsHidden());
  // A point near the screen's corner, well away from the centred panel. Closing has to undo all
  // that opening did: scale back to 0 and the z-order back to the closed value.
  driver->tap({30, 30});
  EXPECT_TRUE(layer->getIsHidden());
  EXPECT_FLOAT_EQ(layer->getNode()->getScale(), 0);
  EXPECT_EQ(layer->getZOrder(), SeatSettingLayer::kClosedZOrder);
}

TEST_F(SeatSettingLayerTest, TheSlidersAndTheSwitchGoToTheSettings) {
  SettingDataManager* settings = SettingDataManager::sharedManager();
  // Both values are stored before menu(), because the panel takes over the switch state and slider
  // position while it is being set up.
  settings->setReadTileStatus(true);
  settings->setBgMusicVol(0.5f);
  SeatSettingLayer* layer = menu();
  EXPECT_TRUE(layer->getReadTile()->isOn());
  EXPECT_FLOAT_EQ(layer->getMusicSlider()->getValue(), 0.5f);
  layer->show();

  driver->tapNode(layer->getReadTile());
  EXPECT_FALSE(layer->getReadTile()->isOn());
  EXPECT_FALSE(settings->getReadTileStatus());
  EXPECT_GE(clicks(), 1);

  engine::ControlSlider* music = layer->getMusicSlider();
  const engine::Vec2 centre = engine::TestDriver::centreOf(music);
  const float half = music->getContentSize().width / 2;
  // Half the slider's width from its centre reaches the right end, so the volume goes from 0.5 to
  // nearly 1. The limits 0.9 and 0.1 leave some room at the ends, while the stored value must
  // match what the slider itself reports.
  driver->drag(centre, centre + engine::Vec2(half, 0));
  EXPECT_NEAR(settings->getBgMusicVol(), music->getValue(), 1e-5);
  EXPECT_GT(settings->getBgMusicVol(), 0.9f);
  engine::ControlSlider* effect = layer->getEffectSlider();
  const engine::Vec2 effectCentre = engine::TestDriver::centreOf(effect);
  driver->drag(effectCentre, effectCentre - engine::Vec2(half, 0));
  EXPECT_LT(settings->getEffectVol(), 0.1f);
}

TEST_F(SeatSettingLayerTest, ChoosingAnOwnedPackStoresItAndFetchesItOnce) {
  own({"31"});
  SeatSettingLayer* layer = menu({pack(30, "普通话", "mandarin"), pack(31, "四川话", "sichuan")});
  layer->show();
  driver->step();
  ASSERT_NE(cellOf(layer, 1), nullptr);
  // This entry lies below the pack's own folder, "sound/sichuan/", so the pack counts as being
  // downloaded. Choosing it must still store the language, yet add nothing to the list.
  DownloadDataManager::sharedManager()->addLPToDownloadList("sound/sichuan/sound");
  const std::size_t before = listed();

  driver->tapNode(cellOf(layer, 1)->getIcon());
  SettingDataManager* settings = SettingDataManager::sharedManager();
  EXPECT_EQ(settings->getCurLanguageID(), 31);
  EXPECT_EQ(settings->getCurLanguageStr(), "四川话");
  EXPECT_EQ(layer->getLanguage()->getString(), "方言包（四川话）");
  EXPECT_EQ(listed(), before) << "the pack's folder is downloading already";
  // The choice changes which row carries the mark, so the driver steps once and the cell is
  // fetched afresh before its mark is read.
  driver->step();
  ASSERT_NE(cellOf(layer, 1), nullptr);
  EXPECT_TRUE(cellOf(layer, 1)->getMark()->isVisible());
  const int clicksBefore = clicks();

  // The pack in use: only the click.
  driver->tapNode(cellOf(layer, 1)->getIcon());
  EXPECT_EQ(clicks(), clicksBefore + 1);
  EXPECT_EQ(listed(), before);
}

TEST_F(SeatSettingLayerTest, APackWhoseNameOnlyBeginsLikeADownloadingOneIsFetched) {
  own({"32"});
  SeatSettingLayer* layer = menu({pack(32, "川普", "sichuan2")});
  layer->show();
  driver->step();
  // "sound/sichuan" is also how "sound/sichuan2" begins. A plain comparison of leading characters
  // would take sichuan2 as already downloading and skip it; the match has to respect the end of
  // the folder name.
  DownloadDataManager::sharedManager()->addLPToDownloadList("sound/sichuan");
  const std::size_t before = listed();
  driver->tapNode(cellOf(layer, 0)->getIcon());
  EXPECT_EQ(listed(), before + 2) << "sound and voice of sichuan2 are asked for";
}

TEST_F(SeatSettingLayerTest, APackWithoutAPlainNameIsNeverUsed) {
  own({"33"});
  // A known language is stored first, so that a refused choice can be recognised by the id staying
  // 30. The pack is owned, which leaves its file name, with its dots and slashes, as the reason
  // for the refusal.
  SettingDataManager::sharedManager()->setCurLanguage(30, "mandarin");
  SeatSettingLayer* layer = menu({pack(33, "坏包", "../../config_normal")});
  layer->show();
  driver->step();
  driver->tapNode(cellOf(layer, 0)->getIcon());
  EXPECT_EQ(SettingDataManager::sharedManager()->getCurLanguageID(), 30);
  EXPECT_EQ(listed(), 0u);
  // Letters, digits, hyphen and underscore are accepted, while a slash or an empty name is not.
  // The name becomes a folder under "sound/", so a separator in it would lead to a different
  // folder.
  EXPECT_TRUE(SeatSettingLayer::isPlainPackName("si-chuan_2"));
  EXPECT_FALSE(SeatSettingLayer::isPlainPackName("a/b"));
  EXPECT_FALSE(SeatSettingLayer::isPlainPackName(""));
  EXPECT_EQ(SeatSettingLayer::packFolder("sichuan"), "sound/sichuan/");
}

// The notice is centred on the screen, where its only button closes it.
TEST_F(SeatSettingLayerTest, APackNotOwnedAsksThePlayerToBuyItInANoticeItsButtonCloses) {
  own({});
  SeatSettingLayer* layer = menu({pack(34, "东北话", "dongbei")});
  layer->show();
  driver->step();
  driver->tapNode(cellOf(layer, 0)->getIcon());
  KyAlertView* alert = nullptr;
  int alerts = 0;
  // The loop counts the notices instead of stopping at the first, so one tap that opened two would
  // be noticed.
  for (engine::Node* child : layer->getChildren()) {
    if (auto* found = engine::as<KyAlertView>(child)) {
      alert = found;
      ++alerts;
    }
  }
  EXPECT_EQ(alerts, 1);
  EXPECT_NE(SettingDataManager::sharedManager()->getCurLanguageID(), 34);
  EXPECT_TRUE(cellOf(layer, 0)->getIcon()->isGrey());

  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getZOrder(), 10);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  EXPECT_EQ(alert->getPosition(), engine::Vec2(visible.width / 2, visible.height / 2));
  driver->stepSeconds(0.3f);  // the pop-in
  engine::Node* button = driver->findByText("确   定");
  ASSERT_NE(button, nullptr);
  const engine::Vec2 at = driver->centreOf(button);
  EXPECT_TRUE(at.x > 0 && at.x < visible.width && at.y > 0 && at.y < visible.height)
      << "on screen at " << at.x << ", " << at.y;
  // Removal from the parent may drop the last reference to the notice. This extra one keeps the
  // object alive so that its parent and running state can be read after the tap.
  engine::RefPtr<KyAlertView> held(alert);
  driver->tapNode(button);
  driver->step();
  EXPECT_EQ(alert->getParent(), nullptr);
  EXPECT_FALSE(alert->isRunning()) << "its touch blocker went with it";
}

}  // namespace
