/*
 * Checks how help.json becomes the sections of the help screen, from the section list down to the
 * tiles and melds of the example hands. Each test writes its file through the fixture and then
 * reads the sections from the shared HelpDataManager, which keeps its last good list when a reload
 * fails.
 */
#include <gtest/gtest.h>

#include "data/HelpDataManager.h"
#include "data/PointHelpData.h"
#include "game/Meld.h"
#include "tests/src/data/PeripherySession.h"
#include "tests/support/NoPackagedFiles.h"

namespace {

class HelpDataManagerTest : public PeripherySession {
 protected:
  // The help list must have loaded and must hold the index, since neither is checked here.
  static PointHelpList* section(std::size_t index) {
    return engine::as<PointHelpList>(
        HelpDataManager::sharedManager()->getHelpList()->objectAtIndex(index));
  }
};

TEST_F(HelpDataManagerTest, ExampleHandsDropInvalidTileCodes) {
  // Of the four hand tiles, code 17 is dropped and 16 is kept, which leaves three. The winning
  // tile 0 is no valid code either and becomes null, and the meld without cards is left out.
  writeConfig("help.json", R"([{"name": "番", "list": [
      {"name_rtf": "a", "hand_tiles": {"hand_tiles": ["1", "1", "17", "16"], "win_tile": "0",
                                       "melds": [{"type": "4", "cards": ["2", "2", "2"]},
                                                 {"type": "4", "cards": []}]}},
      "skipped",
      {"name_rtf": "b", "hand_tiles": {"win_tile": "9"}}]}])");
  ASSERT_NE(HelpDataManager::sharedManager()->getHelpList(), nullptr);
  engine::Array* entries = section(0)->getList();
  // The text entry takes up no place, so entry "b" is at index 1.
  ASSERT_EQ(entries->count(), 2u);
  HandTilesData* hand = engine::as<PointHelpData>(entries->objectAtIndex(0))->getHandTiles();
  ASSERT_NE(hand->getHandTiles(), nullptr);
  ASSERT_EQ(hand->getHandTiles()->count(), 3u);
  const short codes[] = {1, 1, 16};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(engine::as<MahjongTile>(hand->getHandTiles()->objectAtIndex(i))->getTile(), codes[i]);
  }
  EXPECT_EQ(hand->getWinTile(), nullptr);
  EXPECT_EQ(hand->getMelds()->count(), 1u);
  HandTilesData* other = engine::as<PointHelpData>(entries->objectAtIndex(1))->getHandTiles();
  EXPECT_EQ(other->getWinTile()->getTile(), 9);
  EXPECT_EQ(other->getMelds(), nullptr);
  EXPECT_EQ(other->getHandTiles(), nullptr);
}

TEST_F(HelpDataManagerTest, SectionListsAreNullOnlyWithoutTheKey) {
  // A section without a list has null, while one with an empty list has an empty array. Callers
  // can tell a web page from a list by this.
  writeConfig("help.json", R"([{"name": "页", "url": "http://x/"}, {"name": "空", "list": []}])");
  EXPECT_EQ(section(0)->getList(), nullptr);
  EXPECT_EQ(section(0)->getURL()->getString(), "http://x/");
  ASSERT_NE(section(1)->getList(), nullptr);
  EXPECT_EQ(section(1)->getList()->count(), 0u);
}

TEST_F(HelpDataManagerTest, BrokenReloadKeepsThePreviousSections) {
  NoPackagedFiles packaged;  // the reader's own handling of an unreadable file
  writeConfig("help.json", R"([{"name": "一"}, {"name": "二"}])");
  HelpDataManager* manager = HelpDataManager::sharedManager();
  engine::Array* loaded = manager->getHelpList();
  writeConfig("help.json", "[{");
  manager->reloadConfig();
  // Comparing pointers shows that the old list itself is kept, not an equal copy. This holds for
  // broken JSON and also for valid JSON that is an object instead of a list.
  EXPECT_EQ(manager->getHelpList(), loaded);
  writeConfig("help.json", R"({"name": "not a list"})");
  manager->reloadConfig();
  EXPECT_EQ(manager->getHelpList(), loaded);
  // An empty array is a valid list, so unlike the two failures above it does replace the sections.
  writeConfig("help.json", "[]");
  manager->reloadConfig();
  EXPECT_EQ(manager->getHelpList()->count(), 0u);
}

TEST_F(HelpDataManagerTest, PackagedHelpLoads) {
  engine::FileUtils::getInstance()->addSearchPath(MAHJONG_SOURCE_DIR "/assets/config/", true);
  ASSERT_NE(HelpDataManager::sharedManager()->getHelpList(), nullptr);
  EXPECT_EQ(HelpDataManager::sharedManager()->getHelpList()->count(), 4u);
  EXPECT_EQ(section(1)->getList()->count(), 3u);
  // The tab the tournament room list opens the help on.
  EXPECT_EQ(section(3)->getName()->getString(), "比赛说明");
  EXPECT_FALSE(section(3)->getList()->empty());
  // With no section chosen the index is -1, which is no position in the list and so cannot be
  // mistaken for a tab.
  EXPECT_EQ(HelpDataManager::selectedHelpIndex, -1);
}

}  // namespace
