#include <gtest/gtest.h>

#include <string>

#include "data/PlayerData.h"
#include "data/RaceDataManager.h"
#include "engine/core/Director.h"
#include "engine/testing/NodeFinder.h"
#include "game/PlayerTiles.h"
#include "lobby/RaceScene.h"
#include "lobby/RaceWaitScene.h"
#include "table/MahjongLayer.h"
#include "table/PlayerTileLayer.h"
#include "table/RaceSeatScene.h"
#include "table/SeatActionMenuLayer.h"
#include "table/TileMenuItem.h"
#include "tests/src/table/SeatSceneTestSupport.h"

namespace {

// A tournament on screen against the fake game server: the player signs up
// by tapping a card, waits with the entrants counted, is seated when the
// tournament starts, plays at the tournament table and, eliminated, sees
// the result panel and goes back to the room list.
class RaceRoadTest : public SeatSceneTest {
 protected:
  void TearDown() override {
    RaceScene::SelectedIndex = -1;
    SeatSceneTest::TearDown();
  }

  template <class Screen>
  Screen* runningAs() const {
    return engine::as<Screen>(engine::Director::getInstance()->getRunningScene());
  }

  template <class Screen>
  Screen* waitFor() {
    Screen* found = nullptr;
    MainThreadPump::stepUntil([&] {
      found = runningAs<Screen>();
      return found != nullptr;
    });
    return found;
  }

  // One command a line.
  bool push(const std::string& route, std::string body) {
    for (char& c : body) {
      if (c == '\n') c = ' ';
    }
    return gameServer.send(R"({"cmd": "push", "route": ")" + route + R"(", "body": )" + body + "}");
  }

  // Plays by touch up to the own next discard: claims the table offers are
  // passed with the claim bar's pass button. The own drawn tile once the
  // table waits for it to be given up; null when that does not come in 10 s.
  TileMenuItem* drawnTileToDiscard(RaceSeatScene* table) {
    TileMenuItem* drawn = nullptr;
    MainThreadPump::stepUntil(
        [&] {
          SeatData* seat = table->getData();
          MahjongLayer* area = table->getMahjong();
          if (!seat || !area || table->isPaused() || area->getBusy()) return false;
          if (seat->getActionList()->count() > 0) return false;
          SeatActionMenuLayer* menu = area->getActionMenu();
          if (menu && menu->getPosition() == area->menuShownPlace() && menu->getPassBTN() &&
              menu->getPassBTN()->isVisible()) {
            driver->tapNode(menu->getPassBTN());
            return false;
          }
          if (!seat->getATiles()->getCanDiscard()) return false;
          drawn = area->getSelfTileLayer()->getDrawItem();
          return drawn != nullptr;
        },
        std::chrono::seconds(10));
    return drawn;
  }

  static void ownPlayer() {
    PlayerData* own = PlayerData::create();
    own->setUid(engine::String::create(kOwnUid));
    own->setName(engine::String::create("主人"));
    own->setGold(12000);
    UserDataManager::sharedManager()->setData(own);
  }
};

constexpr const char* kTournament = R"({
  "profile": {"status": "1",
              "positionObj": {"hallId": "2", "roomId": "1", "raceId": "101"}},
  "table": {"opponent": "person", "uid": "0"},
  "race": {"entrants": 8, "script": {"game.competitionHandler.sign_up_score": [[
    {"route": "onReport", "body": {"len": "8"}}]]}}})";

TEST_F(RaceRoadTest, SignUpWaitPlayAndTheResult) {
  // The managers listen from the connection on, as after the launch.
  RaceDataManager::sharedManager();
  connect(kTournament);
  ownPlayer();
  bridge.answers.apnType = 0;
  driver->run(RaceScene::create());
  driver->step(2);

  // Sign-up with the first card's gold button.
  engine::Node* button = driver->findButtonByTitle("5000金币\n报名参赛");
  ASSERT_NE(button, nullptr) << driver->dump();
  ASSERT_TRUE(driver->tapNode(button));
  RaceWaitScene* waiting = waitFor<RaceWaitScene>();
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(requestsOf("game.competitionHandler.sign_up_score").size(), 1u);

  // Waiting: the own record and the entrants so far.
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return waiting->getWaitStart()->isVisible(); }));
  EXPECT_EQ(waiting->getWaitStart()->getCount()->getString(), "8/16");
  EXPECT_FLOAT_EQ(waiting->getWaitStart()->getProgress()->getContentSize().width, 225);

  // The tournament starts: the player is seated at the tournament table.
  ASSERT_TRUE(push("onStart", R"({"raceId": "101"})"));
  RaceSeatScene* table = waitFor<RaceSeatScene>();
  ASSERT_NE(table, nullptr);
  ASSERT_FALSE(requestsOf("game.competitionHandler.enter_seat", 1).empty());
  // Nobody presses ready: the table asks to start by itself and is dealt.
  ASSERT_FALSE(requestsOf("game.mahJongHandler.startGame", 1).empty());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] {
    SeatData* seat = table->getData();
    return seat && seat->getIsPlaying();
  }));
  // Two turns played by touch: the drawn tile is tapped and sent, the
  // opponent answers, its discard's claims are passed and the own next draw
  // waits to be given up.
  for (std::size_t turn = 1; turn <= 2; ++turn) {
    TileMenuItem* drawn = drawnTileToDiscard(table);
    ASSERT_NE(drawn, nullptr) << "turn " << turn;
    const std::string card = R"("card": )" + std::to_string(drawn->getData()->getTile()) + ",";
    ASSERT_TRUE(driver->tapNode(drawn));
    std::vector<std::string> sent = requestsOf("game.mahJongExHandler.popcard", turn);
    ASSERT_EQ(sent.size(), turn);
    EXPECT_TRUE(holdsText(sent.back(), card)) << sent.back();
  }
  EXPECT_FALSE(requestsOf("game.mahJongExHandler.drawCard", 1).empty());
  EXPECT_EQ(table->getData()->getATiles()->getDiscardTiles()->count(), 2u);

  // Leaving is refused by touch too.
  table->backOnClick();
  EXPECT_NE(engine::NodeFinder::findContainingText(table, "比赛不能退出，加油哦！"), nullptr);

  // Eliminated in fifth place: 8 s later the waiting room shows the result.
  ASSERT_TRUE(push("onEliminate", R"({"player": {"uid": "0", "nickName": "主人",
      "scoreRanking": "5", "positionObj": {"hallId": "2", "roomId": "1", "raceId": "101"}},
      "award": {"gold": "1000"}})"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return table->isRaceOver(); }));
  MainThreadPump::stepFor(7.5f);
  EXPECT_EQ(runningAs<RaceWaitScene>(), nullptr);
  RaceWaitScene* result = waitFor<RaceWaitScene>();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return result->getResult()->isVisible(); }));
  EXPECT_EQ(result->getResult()->getTitle()->getString(), "[b]您获得 第 [size=40]5[/size] 名[/b]");
  EXPECT_NE(result->getResult()->getDetail()->getString().find("1000金币"), std::string::npos);

  // Back to the room list from the result panel.
  MainThreadPump::stepFor(0.5f);
  ASSERT_TRUE(driver->tapNode(result->getResult()->getBackBTN()));
  EXPECT_NE(waitFor<RaceScene>(), nullptr);
}

}  // namespace

namespace {

// The quick sign-up against a tournament that runs by itself: the fee comes
// off the profile, the waiting room shows the entrants gathering (not "比赛
// 已经结束！"), and withdrawing gives the fee back.
constexpr const char* kScheduledTournament = R"({
  "profile": {"gold": "12000"}, "table": {"uid": "0"},
  "race": {"rooms": {"2/1": {"gold": 5000, "head": 16, "name": "每日金币赛"}},
           "schedule": {"join_every": 60, "entrants": 3}}})";

TEST_F(RaceRoadTest, QuickSignUpWaitsWithTheEntrantsAndWithdrawingGivesTheFeeBack) {
  RaceDataManager::sharedManager();
  connect(kScheduledTournament);
  ownPlayer();
  driver->run(RaceScene::create());
  driver->step(2);
  auto* list = runningAs<RaceScene>();
  ASSERT_NE(list, nullptr);
  list->showQuickSignUpRace("正在快速报名比赛...", nullptr);
  engine::RefPtr<RaceWaitScene> waiting(waitFor<RaceWaitScene>());  // kept should it be left
  ASSERT_NE(waiting, nullptr);
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return waiting->getWaitStart()->isVisible(); }))
      << driver->dump();
  EXPECT_EQ(waiting->getWaitStart()->getCount()->getString(), "3/16");
  EXPECT_EQ(LoadingDataManager::sharedManager()->getData(), nullptr) << "no notice of an end";
  UserDataManager::sharedManager()->requestProfile();
  ASSERT_TRUE(MainThreadPump::stepUntil(
      [] { return UserDataManager::sharedManager()->getData()->getGold() == 7000; }));

  ASSERT_TRUE(driver->tapNode(driver->findButtonByTitle("退   赛")));
  EXPECT_NE(waitFor<RaceScene>(), nullptr);
  UserDataManager::sharedManager()->requestProfile();
  EXPECT_TRUE(MainThreadPump::stepUntil(
      [] { return UserDataManager::sharedManager()->getData()->getGold() == 12000; }));
}

}  // namespace
