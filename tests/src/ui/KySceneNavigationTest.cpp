// The scene base's navigation: the stack of scene ids, the show operations
// with and without the fade, and popScene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneStack.h"
#include "engine/scene/TransitionFade.h"
#include "lobby/HallScene.h"
#include "lobby/RaceScene.h"
#include "tests/src/ui/SceneTestSupport.h"

namespace {

// Calls the show operations and popScene on a probe or on the screen they opened, then compares
// the stack of scene ids and the screen that ends up running. The stack changes as soon as the
// call is made, while the new screen runs only after frames have been stepped. A test therefore
// checks the stack and the fade first and calls runningName last.
class KySceneNavigationTest : public SceneTest {
 protected:
  // The class name of the screen that runs once the change is over.
  std::string runningName() {
    // Steps past the fade's one second; during it the running scene is the transition, which has
    // no screen name.
    driver->stepSeconds(1.1f);
    auto* scene = engine::as<KyScene>(driver->runningScene());
    return scene ? scene->getSceneName() : "";
  }

  // Whether the change just asked for goes through the fade.
  bool nextIsFade() {
    // Only meaningful before a frame is stepped, while the new scene is still pending.
    return engine::as<engine::TransitionFade>(engine::SceneStack::getInstance().getNextScene()) !=
           nullptr;
  }

  ProbeScene* probe = nullptr;
  void SetUp() override {
    SceneTest::SetUp();
    probe = show(ProbeScene::create());
    // A static that outlives the test; -1 stands for no tab chosen.
    RaceScene::SelectedIndex = -1;
  }
};

// Going back removes the current entry and the one below it, then shows the latter's screen, which
// appends its id again. With {1, 3, 12}, 12 and 3 go, the store opens and adds 3, giving {1, 3}.
// An id that opens nothing, such as 42, is not added back, so {1, 42, 3} ends as {1}.
TEST_F(KySceneNavigationTest, PopSceneGoesBackOneScreenAtATime) {
  struct Case {
    const char* name;
    std::vector<int> before;
    bool fade;
    std::vector<int> after;
    const char* shown;  // "" when the running screen stays
  };
  const Case cases[] = {
      {"lobby, store, settings: back to the store", {1, 3, 12}, true, {1, 3}, "StoreScene"},
      {"lobby, store: back to the lobby", {1, 3}, true, {1}, "HallScene"},
      {"a web page opened from the settings", {1, 12, 17}, true, {1, 12}, "SettingScene"},
      {"a web page is never opened again", {1, 17, 12}, true, {1}, ""},
      {"the first screen after the launch's hand-over", {3}, false, {1}, "HallScene"},
      {"an unknown id removes both entries", {1, 42, 3}, true, {1}, ""},
      {"each id reopens its own screen", {1, 16, 2}, false, {1, 16}, "RankingScene"},
      {"a table screen", {1, 4, 7, 3}, true, {1, 4, 7}, "OnlineSeatScene"},
      {"the tournament waiting room", {1, 5, 10, 8}, true, {1, 5, 10}, "RaceWaitScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver->run(ProbeScene::create());
    auto* from = engine::as<ProbeScene>(driver->runningScene());
    // Set after the new probe runs, so popScene meets exactly this stack.
    setStack(c.before);
    from->popScene(c.fade);
    EXPECT_EQ(stack(), c.after);
    const bool changes = *c.shown != '\0';
    // Without a new screen nothing is pending, and the fade asked for could not be seen.
    if (changes) {
      EXPECT_EQ(nextIsFade(), c.fade);
    }
    EXPECT_EQ(runningName(), changes ? c.shown : "ProbeScene");
  }
}

// The stack holds the only references to its entries once the frame that
// made them has drained its pool.
TEST_F(KySceneNavigationTest, PopSceneReadsTheEntryBeforeDroppingIt) {
  setStack({1, 3, 12});
  driver->step();
  // An id read after its removal would come from an object already freed.
  probe->popScene(false);
  EXPECT_EQ(stack(), (std::vector<int>{1, 3}));
  EXPECT_EQ(runningName(), "StoreScene");
}

TEST_F(KySceneNavigationTest, AnEmptyStackOrAStackOfSomethingElseKeepsTheScreen) {
  probe->popScene(true);
  EXPECT_TRUE(stack().empty());
  // The top entry is a proper number but the one to go back to is a string, so popScene must leave
  // both in place.
  KyScene::sceneStack()->addObject(engine::String::create("3"));
  KyScene::sceneStack()->addObject(engine::Integer::create(12));
  probe->popScene(true);
  EXPECT_EQ(KyScene::sceneStack()->count(), 2u);
  EXPECT_EQ(runningName(), "ProbeScene");
}

TEST_F(KySceneNavigationTest, EveryShowAppendsItsIdAndTheLobbyResetsTheStack) {
  probe->showStoreScene(false);
  EXPECT_EQ(stack(), (std::vector<int>{3}));
  EXPECT_EQ(runningName(), "StoreScene");
  // The probe has been replaced, so each further call goes to the screen now running.
  auto* store = engine::as<KyScene>(driver->runningScene());
  store->showProtocolScene("用户协议", "http://127.0.0.1/doc/eula.html", false);
  EXPECT_EQ(stack(), (std::vector<int>{3, 17}));
  EXPECT_EQ(runningName(), "ProtocolScene");
  engine::as<KyScene>(driver->runningScene())->showHallScene(false);
  EXPECT_EQ(stack(), (std::vector<int>{1}));
  EXPECT_EQ(runningName(), "HallScene");
}

TEST_F(KySceneNavigationTest, TheVoucherTournamentsOpenOnTheSecondTabOnlyFromTheirOwnEntry) {
  setStack({1});
  probe->showVoucherRaceScene(false);
  EXPECT_EQ(RaceScene::SelectedIndex, 1);
  // The voucher entry has no id of its own: it pushes 5, the tournament list's, so going back
  // cannot tell the two apart.
  EXPECT_EQ(stack(), (std::vector<int>{1, 5}));
  EXPECT_EQ(runningName(), "RaceScene");
  // Clears the choice, so a 1 at the end could only come from the way back.
  RaceScene::SelectedIndex = -1;
  auto* race = engine::as<KyScene>(driver->runningScene());
  race->showStoreScene(false);
  EXPECT_EQ(runningName(), "StoreScene");
  engine::as<KyScene>(driver->runningScene())->popScene(true);
  EXPECT_EQ(runningName(), "RaceScene");
  // Nothing on the way back chose the second tab again: the list, entered
  // without a choice, shows its first hall.
  EXPECT_EQ(RaceScene::SelectedIndex, 0);
}

TEST_F(KySceneNavigationTest, TheStoreTabEntryAlwaysFades) {
  // Asks for no fade and gets one all the same; the item type is kept in the store's data for the
  // screen to read.
  probe->showStoreScene(kItemTypeProp, false);
  EXPECT_TRUE(nextIsFade());
  EXPECT_EQ(StoreDataManager::sharedManager()->getEntranceType(), kItemTypeProp);
  EXPECT_EQ(runningName(), "StoreScene");
}

TEST_F(KySceneNavigationTest, TheFadeTakesOneSecond) {
  probe->showHelpScene(true);
  // One frame makes the transition the running scene, where its duration can be read.
  driver->step();
  auto* fade = engine::as<engine::TransitionFade>(driver->runningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
  EXPECT_EQ(runningName(), "HelpScene");
}

}  // namespace
