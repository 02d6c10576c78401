// The single-player table's own rules and the computer's pacing, on the
// real scene entered through the single-player room entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/AloneDataManager.h"
#include "data/ChatDataManager.h"
#include "data/HallData.h"
#include "engine/core/UserDefault.h"
#include "game/ActionData.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/AloneSeatScene.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatSettingLayer.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "tests/support/LaunchedManagers.h"
#include "tests/support/NotificationRecorder.h"
#include "ui/KyAlertView.h"
#include "ui/KyGuideLayer.h"

namespace {

// Each test enters the real table through enter(), then calls the scene's handlers or steps the
// driver and reads the result from the managers, notifications or nodes. The managers and the
// scene's static counters are shared state, so teardown exits the managers after every test.
class AloneSeatSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The wait counter is static and outlives a scene. Ticks left by one test would make the first
    // move of the next go out early.
    SeatScene::aiThinkTicks = 0;
  }
  void TearDown() override {
    driver.reset();
    LaunchedManagers::exitAll();
    SceneTest::TearDown();
  }

  // Runs the list scene first, then asks for the room and steps until the table is running and has
  // been entered. Both waits are bounded, so a broken transition ends in a recorded failure and
  // nullptr. ADD_FAILURE does not stop the test, hence the ASSERT_NE after each call.
  AloneSeatScene* enter() {
    ProbeScene* list = show(ProbeScene::create("AloneScene"));
    for (int i = 0; i < 100 && driver->runningScene() != list; ++i) driver->step();
    AloneDataManager::sharedManager()->enterRoom(nullptr);
    for (int i = 0; i < 200; ++i) {
      auto* scene = engine::as<AloneSeatScene>(driver->runningScene());
      if (scene && scene->isEnteredOnce()) return scene;
      driver->step();
    }
    ADD_FAILURE() << "the room entry does not open the single-player table";
    return nullptr;
  }

  // Looks at direct children only. An alert without a detail label yields an empty string, so it
  // still counts as an alert when a test expects none.
  static std::vector<std::string> alertMessages(engine::Node* scene) {
    std::vector<std::string> messages;
    for (engine::Node* child : scene->getChildren()) {
      if (auto* alert = engine::as<KyAlertView>(child)) {
        messages.push_back(alert->getDetail() ? alert->getDetail()->getString() : "");
      }
    }
    return messages;
  }

  // A seed whose first draws of the table's source, mod 100, are `draws`.
  static long seedGiving(const std::vector<int>& draws) {
    // Seeds spread over the 32 bits: the first draws of nearby seeds of
    // this generator go together.
    for (long i = 0; i < 2000000; ++i) {
      // The multiplier is odd, so distinct i below 2^32 give distinct seeds: 0 gives 0, 1 gives
      // 2654435761, and 2 wraps round to 1013904226.
      const long seed = long((std::uint64_t(i) * 2654435761ULL) & 0xFFFFFFFFULL);
      RandomSource::shared().seed(seed);
      bool match = true;
      for (int wanted : draws) {
        if (RandomSource::shared().next() % 100 != wanted) {
          match = false;
          break;
        }
      }
      // The shared source has already moved past the matched draws here, so callers must seed it
      // again with the returned value.
      if (match) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
  }

  static ActionData* move(const char* uid, ActionType type) {
    return ActionData::create(engine::String::create(uid), type, engine::Array::create());
  }

  // The 1-s ticks until the parked move went out (0: not within five).
  static int ticksUntilSent(SeatScene* scene) {
    // Sending is seen as the parked move becoming null, so a move must be parked before the call.
    // The loop stops at the sending tick and leaves later ticks unused.
    for (int tick = 1; tick <= 5; ++tick) {
      scene->updateAIAction(SeatScene::kAITick);
      if (!scene->getAIAction()) return tick;
    }
    return 0;
  }
};

TEST_F(AloneSeatSceneTest, TheComputersThinkDelayFollowsItsDraws) {
  AloneSeatScene* scene = enter();
  ASSERT_NE(scene, nullptr);
  // Stops the scene's own timers, so that only the ticks made by hand advance the wait or take
  // draws.
  scene->unscheduleAllSelectors();
  struct Case {
    std::vector<int> draws;
    // The cases sit on both sides of each limit. A first draw up to 50 sends on tick 1. Above that
    // a second draw decides: up to 60 means tick 2, and 61 or more means tick 3. So {51, 60} gives
    // 2 and {51, 61} gives 3.
    int tick;
  } cases[] = {
      {{50}, 1}, {{0}, 1}, {{51, 60}, 2}, {{99, 0}, 2}, {{51, 61}, 3}, {{99, 61}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.draws));
    RandomSource::shared().seed(seedGiving(c.draws));
    SeatScene::aiThinkTicks = 0;
    scene->setAIAction(move("1", kActionTypeDiscard));
    EXPECT_EQ(ticksUntilSent(scene), c.tick);
    EXPECT_EQ(SeatScene::aiThinkTicks, 0) << "reset when sent";
  }
}

TEST_F(AloneSeatSceneTest, DrawsOwnMovesAndWinClaimsGoOutOnTheFirstTickWithoutADraw) {
  AloneSeatScene* scene = enter();
  ASSERT_NE(scene, nullptr);
  scene->unscheduleAllSelectors();
  const std::pair<const char*, ActionType> cases[] = {{"1", kActionTypeDraw},
                                                      {"1", kActionTypeKongDraw},
                                                      {"0", kActionTypeConfirmWin},
                                                      {"0", kActionTypeDiscard}};
  for (const auto& [uid, type] : cases) {
    // Draws of 95 and 72 would hold an opponent's discard until tick 3, so a move sent on tick 1
    // shows that the delay was bypassed.
    RandomSource::shared().seed(seedGiving({95, 72}));
    scene->setAIAction(move(uid, type));
    EXPECT_EQ(ticksUntilSent(scene), 1) << uid << " " << int(type);
    // The first seeded value is still waiting in the source, which proves that neither parking nor
    // sending consumed one.
    EXPECT_EQ(RandomSource::shared().next() % 100, 95) << "no draw was taken";
  }
}

TEST_F(AloneSeatSceneTest, AMoveParkedAgainKeepsTheTicksWaited) {
  AloneSeatScene* scene = enter();
  ASSERT_NE(scene, nullptr);
  scene->unscheduleAllSelectors();
  RandomSource::shared().seed(seedGiving({95, 72}));
  scene->setAIAction(move("1", kActionTypeDiscard));
  scene->updateAIAction(1);
  scene->updateAIAction(1);
  EXPECT_EQ(SeatScene::aiThinkTicks, 2);
  // Parking a different move replaces the first but leaves the count at 2. If it restarted the
  // wait, the next tick would not send.
  scene->setAIAction(move("1", kActionTypePong));
  scene->updateAIAction(1);
  EXPECT_EQ(scene->getAIAction(), nullptr) << "the third tick sends whatever is parked";
}

// The computer chats only while a hand is playing, as the computer's seat,
// and not while it is hosting.
TEST_F(AloneSeatSceneTest, TheComputerChatsOnlyAsAPlayingComputerThatIsNotHosting) {
  AloneSeatScene* scene = enter();
  ASSERT_NE(scene, nullptr);
  scene->unscheduleAllSelectors();
  SeatDataManager* seats = SeatDataManager::sharedManager();
  ASSERT_TRUE(seats->requestStartGame(nullptr));
  auto recorder = NotificationRecorder::create();
  recorder->observe({ChatDataManager::kDidOnChat});
  // Clears the recorder first, so each result covers only its own ticks.
  auto chatsIn = [&](int ticks) {
    recorder->clear();
    for (int i = 0; i < ticks; ++i) scene->updateAIChat(SeatScene::kChatTick);
    return recorder->count(ChatDataManager::kDidOnChat);
  };
  // The fixed seed makes the chat counts repeatable. The source is not seeded again between
  // phases, so adding or reordering phases can change the draws that later ones see.
  RandomSource::shared().seed(11);
  EXPECT_GT(chatsIn(300), 0);

  seats->getData()->getB()->setIsHost(true);
  EXPECT_EQ(chatsIn(300), 0) << "hosting";
  seats->getData()->getB()->setIsHost(false);

  // In an online game the help flag tells a robot B from a human one, so the same seat is tried
  // with both values.
  seats->setType(kHallTypeOnline);
  seats->setIsHelpB(false);
  EXPECT_EQ(chatsIn(300), 0) << "a human opponent";
  seats->setIsHelpB(true);
  EXPECT_GT(chatsIn(300), 0) << "a robot the client plays";
  // Back to the single-player type, so that the last check differs from the first in the playing
  // flag alone.
  seats->setType(kHallTypeAlone);

  seats->getData()->setIsPlaying(false);
  EXPECT_EQ(chatsIn(300), 0) << "between hands";
}

TEST_F(AloneSeatSceneTest, TheFirstVisitShowsTheCurrencyAlertOnce) {
  AloneSeatScene* scene = enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(alertMessages(scene), (std::vector<std::string>{"禾风豆仅作为单机场结算之用"}));
  // The flag is kept in the user defaults, which is why the second entry below stays silent even
  // though it builds a new scene.
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("kDidShowAloneAlert", false));
  EXPECT_TRUE(scene->getStartBTN()->isVisible()) << "A is neither ready nor playing";

  AloneSeatScene* again = enter();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(alertMessages(again).empty());
}

TEST_F(AloneSeatSceneTest, OnlyTheLocalPlayersWinsAreCounted) {
  AloneSeatScene* scene = enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(AloneSeatScene::winCount, 0);
  // Three wins are reported, two for seat "0" and one for seat "1". A count of 2 shows that both
  // kinds of win count and that the opponent's does not.
  scene->didChowWin(engine::String::create("0"), MahjongTile::creat(3));
  scene->didDrawWin(engine::String::create("0"), MahjongTile::creat(5));
  scene->didChowWin(engine::String::create("1"), MahjongTile::creat(5));
  EXPECT_EQ(AloneSeatScene::winCount, 2);
}

TEST_F(AloneSeatSceneTest, TheHostingButtonOnlyOpensTheRefusal) {
  AloneSeatScene* scene = enter();
  ASSERT_NE(scene, nullptr);
  auto recorder = NotificationRecorder::create();
  recorder->observe({SeatDataManager::kDidHosting});
  scene->seatSettingDidSelectedRob(scene->getSettingMenu());
  const std::vector<std::string> messages = alertMessages(scene);
  EXPECT_NE(std::find(messages.begin(), messages.end(), "主人～～单机场不能托管哦～～"),
            messages.end());
  // The alert alone would not prove a refusal, so the test also checks that no hosting notice went
  // out and that A's flag stayed off.
  EXPECT_EQ(recorder->count(SeatDataManager::kDidHosting), 0);
  EXPECT_FALSE(SeatDataManager::sharedManager()->getData()->getA()->getIsHost());
}

TEST_F(AloneSeatSceneTest, TheStartButtonDealsAtOnce) {
  AloneSeatScene* scene = enter();
  ASSERT_NE(scene, nullptr);
  for (int i = 0; i < 30; ++i) driver->step();
  ASSERT_TRUE(driver->tapText("确   定"));  // the currency alert
  auto recorder = NotificationRecorder::create();
  recorder->observe({SeatDataManager::kDidStartGame});
  ASSERT_TRUE(driver->tapNode(scene->getStartBTN()));
  // No step is run between the tap and this check, so the deal must happen inside the tap itself.
  EXPECT_EQ(recorder->count(SeatDataManager::kDidStartGame), 1);
  EXPECT_FALSE(scene->getStartBTN()->isVisible());
  EXPECT_TRUE(SeatDataManager::sharedManager()->getData()->getIsPlaying());
}

TEST_F(AloneSeatSceneTest, ClosingTheBalanceOffersGoesBackToTheHall) {
  for (int type : {AloneSeatScene::kAloneGoldGuide, AloneSeatScene::kAloneGoldChargeGuide}) {
    AloneSeatScene* scene = enter();
    ASSERT_NE(scene, nullptr);
    KyGuideLayer* guide = KyGuideLayer::create(nullptr, "offer", true, nullptr, nullptr, false);
    // The tag marks which balance offer the guide stands for. Its text is the same in both rounds.
    guide->setTag(type);
    scene->addChild(guide, KyScene::kPopupZOrder);
    scene->guideCancelOnClick(guide);
    // Gives the scene change time to finish before the running scene is read.
    driver->stepSeconds(1.5f);
    auto* now = engine::as<KyScene>(driver->runningScene());
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(std::string(now->getSceneName()), "HallScene") << type;
  }
}

TEST_F(AloneSeatSceneTest, LeavingBetweenHandsOpensTheSingleplayerRoomList) {
  AloneSeatScene* scene = enter();
  ASSERT_NE(scene, nullptr);
  // No hand was started in this test, so the request is made between hands.
  SeatDataManager::sharedManager()->requestExitSeat(nullptr);
  driver->stepSeconds(1.5f);
  auto* now = engine::as<KyScene>(driver->runningScene());
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(std::string(now->getSceneName()), "AloneScene");
}

TEST_F(AloneSeatSceneTest, ATopUpOfTheBalanceReachesTheModelAndTheOwnStrip) {
  AloneSeatScene* scene = enter();
  ASSERT_NE(scene, nullptr);
  AloneDataManager* alone = AloneDataManager::sharedManager();
  const std::int64_t before = alone->getA()->getGold();
  ASSERT_EQ(before, 100000) << "the starting balance";
  // The strip shortens amounts by 万 (10,000) and 千 (1,000): 100000 reads 10万, and 105000 reads
  // 10万5千 after the top-up.
  EXPECT_EQ(scene->getSelfInfo()->getGold()->getString(), "10万");
  alone->addGold(5000);  // as a purchase of single-player currency does
  SeatData* model = SeatDataManager::sharedManager()->getData();
  // Compares pointers: the table's A is the very object the single-player manager holds, so a
  // change of balance needs no copying between them.
  EXPECT_EQ(model->getA(), alone->getA());
  EXPECT_EQ(model->getA()->getGold(), before + 5000);
  EXPECT_EQ(scene->getSelfInfo()->getGold()->getString(), "10万5千");
}

}  // namespace
