/*
 * Drives a probe table scene on a stepped clock and checks the order in which it walks a seat's
 * action log. The tests put a model with a hand-written log at the shared table manager, open the
 * scene, step the driver and compare the strings the probe wrote down. The model has to be in
 * place before the scene is shown, and later changes reach the scene through the manager and
 * posted notifications. Near the end, the same step strings are rebuilt from the log itself, so
 * that a whole single-player hand can be compared with what the scene showed.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SeatSceneTestSupport.h"
#include "data/AloneDataManager.h"
#include "data/RoomData.h"
#include "data/RoomDataManager.h"
#include "game/RandomSource.h"
#include "table/MahjongLayer.h"
#include "table/SeatDiceLayer.h"
#include "table/SeatTimeLayer.h"
#include "table/WinAlertLayer.h"
#include "tests/support/HandDriver.h"

namespace {

using Steps = std::vector<std::string>;

TEST_F(SeatSceneTest, TheLogIsConsumedOnceInOrderStoppingAfterEachDiscard) {
  SeatData* seat = seatAt(model({}), kHallTypeOnline,
                          {move("1", kActionTypeDraw, {5}), move("1", kActionTypeDiscard, {5}),
                           move("0", kActionTypeDraw, {7}), move("0", kActionTypeDiscard, {7}),
                           move("1", kActionTypeDraw, {9})});
  ProbeSeatScene* scene = show();
  EXPECT_TRUE(scene->isDirty());
  EXPECT_TRUE(scene->steps().empty()) << "nothing inside the entry";
  driver->stepSeconds(0.5f);
  // One half-second step takes the draw and the discard behind it, then stops, leaving 5 - 2 = 3
  // actions in the log.
  EXPECT_EQ(scene->steps(), (Steps{"draw 1 5", "discard 1 5"}));
  EXPECT_EQ(seat->getActionList()->count(), 3u);
  EXPECT_TRUE(scene->isDirty());
  driver->stepSeconds(0.5f);
  EXPECT_EQ(scene->steps(), (Steps{"draw 1 5", "discard 1 5", "draw 0 7", "discard 0 7"}));
  driver->stepSeconds(0.5f);
  EXPECT_EQ(scene->steps().back(), "draw 1 9");
  EXPECT_EQ(seat->getActionList()->count(), 0u);
  driver->stepSeconds(3.0f);
  EXPECT_EQ(scene->steps().size(), 5u) << "each action exactly once";
  EXPECT_FALSE(scene->isDirty()) << "the tick after the last finds the log empty";
}

TEST_F(SeatSceneTest, AModelReplacedWhileActionsWaitIsReloadedFirstAndPlaysItsOwnLog) {
  seatAt(model({}), kHallTypeOnline,
         {move("1", kActionTypeDraw, {5}), move("1", kActionTypeDiscard, {5}),
          move("0", kActionTypeDraw, {7}), move("0", kActionTypeDiscard, {7})});
  ProbeSeatScene* scene = show();
  driver->stepSeconds(0.5f);
  // Drops what was heard while opening and during the first tick, so the later comparison sees
  // just the reload for the replaced model and what follows it. The draw and discard of tile 7 are
  // still waiting in the old log at this point.
  scene->heard.clear();
  SeatData* restored = model({});
  seatAt(restored, kHallTypeOnline, {move("0", kActionTypeDraw, {3})});
  post(SeatDataManager::kDidRestore);
  driver->stepSeconds(0.5f);
  EXPECT_EQ(scene->heard, (Steps{"reload", "draw 0 3"}));
  EXPECT_EQ(scene->getData(), restored);
  driver->stepSeconds(2.0f);
  EXPECT_EQ(scene->steps(), (Steps{"draw 0 3"})) << "the replaced model's log is gone with it";
}

TEST_F(SeatSceneTest, NothingChangesTheTableWhileTheDiceAndTheDealRun) {
  // Tile 5 here and tile 6 in the model set later differ on purpose: the one step seen at the end
  // tells which model's log was walked.
  SeatData* seat = seatAt(model({}), kHallTypeOnline, {move("1", kActionTypeDiscard, {5})});
  ProbeSeatScene* scene = show();
  post(SeatDataManager::kDidStartGame);
  EXPECT_TRUE(scene->isPaused());
  EXPECT_FALSE(scene->isDirty());
  ASSERT_NE(childOf<SeatDiceLayer>(scene), nullptr);
  SeatData* shownBefore = scene->getData();
  seatAt(model({}), kHallTypeOnline, {move("1", kActionTypeDiscard, {6})});
  // A discard announced during the pause must neither start the walk nor bring the new model to
  // the play area, even over three seconds of stepping.
  post(SeatDataManager::kDidDiscard);
  driver->stepSeconds(3.0f);
  EXPECT_TRUE(scene->steps().empty());
  EXPECT_EQ(scene->getMahjong()->getData(), shownBefore)
      << "the reload of the start returns while paused";
  EXPECT_TRUE(scene->isPaused());
  (void)seat;
  // The deal animation's end lets the walk go on, from the current model.
  ASSERT_TRUE(
      MainThreadPump::stepUntil([&] { return !scene->isPaused(); }, std::chrono::seconds(5)));
  driver->stepSeconds(0.5f);
  EXPECT_EQ(scene->steps(), (Steps{"discard 1 6"}));
}

TEST_F(SeatSceneTest, AChowOfThreeFourFiveIsAMeldKeyedOnFourClaimingTheFirstTile) {
  // The tiles are given out of order so the two roles can be told apart: 5 comes first and is the
  // claimed tile, while 4 is the middle of the run and names the meld.
  seatAt(model({}), kHallTypeOnline, {move("1", kActionTypeChow, {5, 3, 4})});
  ProbeSeatScene* scene = show();
  driver->stepSeconds(0.5f);
  EXPECT_EQ(scene->steps(), (Steps{"chow 1 4"}));
  ASSERT_NE(scene->lastChow, nullptr);
  EXPECT_EQ(scene->lastChow->getTile()->getTile(), 4);
  EXPECT_EQ(scene->lastChow->getChowTile()->getTile(), 5);
}

TEST_F(SeatSceneTest, AnActionWithTheWrongTilesIsSkippedBeforeThePlayAreaSeesIt) {
  // The draw has no tile, the chow and the pong have two each, and none of them leaves a step.
  // Ting and pass need no tiles, and with no discard in the log to end the tick both come through
  // in a single step.
  seatAt(model({}), kHallTypeOnline,
         {move("1", kActionTypeDraw), move("1", kActionTypeChow, {3, 4}),
          move("1", kActionTypePong, {4, 4}), move("1", kActionTypeTing), move("", kActionTypePass),
          move("1", kActionTypePass)});
  ProbeSeatScene* scene = show();
  driver->stepSeconds(0.5f);
  EXPECT_EQ(scene->steps(), (Steps{"ting 1", "pass 1"}));
}

TEST_F(SeatSceneTest, EveryActionRestartsTheTurnTimerFacingWhoMovesNext) {
  seatAt(model({}), kHallTypeOnline, {move("1", kActionTypeDraw, {5})});
  ProbeSeatScene* scene = show();
  driver->stepSeconds(0.5f);
  SeatTimeLayer* timer = scene->getTimeLayer();
  ASSERT_NE(timer, nullptr);
  // One second of slack, since the clock runs on during the same half-second step that restarts
  // the timer.
  EXPECT_GE(timer->getSecondsShown(), SeatScene::kTurnSeconds - 1);
  EXPECT_TRUE(timer->getIsUp()) << "the opponent drew: it is its turn to discard";
}

TEST_F(SeatSceneTest, ReloadShowsTheRoomAndSeatsAndLeavesTheTableToThePlayArea) {
  SeatData* seat = seatAt(model({}), kHallTypeOnline);
  ProbeSeatScene* scene = show();
  EXPECT_EQ(scene->getData(), seat);
  EXPECT_TRUE(scene->isEnteredOnce());
  EXPECT_EQ(scene->getUid()->getString(), kOwnUid);
  EXPECT_EQ(scene->getSeatName()->getString(), "初级场");
  EXPECT_EQ(scene->getMahjong()->getData(), seat);
  EXPECT_TRUE(SeatDataManager::sharedManager()->getIsHelpB()) << "the opponent is a robot";
}

// Leaving the table refreshes the player's profile from the server, except
// at the single-player table or logged out.
TEST_F(SeatSceneTest, LeavingTheTableAsksForTheProfileAtServerTablesWhileLoggedIn) {
  connect();
  // A failed ASSERT inside connect() returns from that helper alone, so the test has to stop
  // itself here.
  if (HasFatalFailure()) return;
  constexpr const char* kProfile = "user.userHandler.get_player_self_info_simple";
  struct Case {
    const char* what;
    int type;
    bool loggedIn;
    std::size_t asked;
  };
  for (Case c : {Case{"online", kHallTypeOnline, true, 1},
                 {"tournament", kHallTypeRace, true, 1},
                 {"single player", kHallTypeAlone, true, 0},
                 {"logged out", kHallTypeOnline, false, 0}}) {
    seatAt(model({}), c.type);
    show();
    // Set after the scene is shown: connect() and the earlier cases leave the player logged in, so
    // every case opens its table logged in and only the leaving sees the case's own value.
    UserDataManager::sharedManager()->setIsLogin(c.loggedIn);
    // Called without a count, this pumps the main thread for a moment first, so requests already
    // queued are counted as before the leaving.
    const std::size_t before = requestsOf(kProfile).size();
    driver->run(engine::Scene::create());
    driver->step();
    // Waits until the expected total has arrived or the time runs out. Comparing for equality also
    // catches a request too many: with 2 before and 1 asked, 3 must be found.
    EXPECT_EQ(requestsOf(kProfile, before + c.asked).size(), before + c.asked) << c.what;
  }
}

TEST_F(SeatSceneTest, AnExitForTheOpponentKeepsTheTableOpen) {
  seatAt(model({}), kHallTypeOnline);
  ProbeSeatScene* scene = show();
  // An exit naming the other player is ignored, while one naming the own uid, or naming nobody,
  // leaves the table. The probe only records the exit, so the scene stays usable for the next
  // post.
  post(SeatDataManager::kDidExitSeat, engine::String::create(kOtherUid));
  EXPECT_TRUE(scene->steps().empty());
  post(SeatDataManager::kDidForceExitSeat, engine::String::create(kOwnUid));
  EXPECT_EQ(scene->steps(), (Steps{"exit"}));
  post(SeatDataManager::kDidExitSeat);
  EXPECT_EQ(scene->steps(), (Steps{"exit", "exit"}));
}

// The step the probe writes for an action of the log, "" for none.
std::string stepFor(ActionData* action) {
  // The words must match those ProbeSeatScene writes, as the two lists are compared as text. A
  // kong draw shares "draw" because the probe has no separate step for it.
  static const std::map<int, const char*> kNames = {{kActionTypeDraw, "draw"},
                                                    {kActionTypeDiscard, "discard"},
                                                    {kActionTypeChow, "chow"},
                                                    {kActionTypePong, "pong"},
                                                    {kActionTypeChowKong, "chowkong"},
                                                    {kActionTypePongKong, "pongkong"},
                                                    {kActionTypeConcealedKong, "concealedkong"},
                                                    {kActionTypeChowWin, "chowwin"},
                                                    {kActionTypeDrawWin, "drawwin"},
                                                    {kActionTypeTing, "ting"},
                                                    {kActionTypePass, "pass"},
                                                    {kActionTypeConfirmWin, "confirm"},
                                                    {kActionTypeKongDraw, "draw"},
                                                    {kActionTypeRedouble, "redouble"}};
  auto name = kNames.find(action->getType());
  if (name == kNames.end()) return "";
  std::string text = std::string(name->second) + " " + action->getID()->getString();
  engine::Array* tiles = action->getTiles();
  if (action->getType() == kActionTypeChow) {
    // A run n-1, n, n+1 sums to 3n, so a third of the sum is the middle tile in whatever order the
    // tiles are logged: 5, 3, 4 gives 12 / 3 = 4, the code the probe writes for the meld.
    int sum = 0;
    for (engine::Ref* tile : *tiles) sum += MahjongTile::codeOf(tile);
    return text + " " + std::to_string(sum / 3);
  }
  // The code is added for a single tile only; an action with none, such as ting, stays "ting 1".
  if (tiles && tiles->count() == 1)
    text += " " + std::to_string(MahjongTile::codeOf(tiles->firstObject()));
  return text;
}

// A single-player hand through the scene: the local table deals, the
// computer's parked moves and the player's choices (the computer's own, for
// A) go to the table manager at once, and the scene walks the log as it
// grows. Every action the model logs is written down in log order.
struct HandThroughScene {
  Steps logged;
  std::set<const ActionData*> seen;
  bool settled = false;
  bool discardInsideATick = false;

  // Adds the actions not seen before to the record. It has to run before each tick, because the
  // scene takes actions out of the list as it shows them. Calling it again on the same list adds
  // nothing.
  void note(SeatData* seat) {
    for (engine::Ref* object : *seat->getActionList()) {
      auto* action = engine::as<ActionData>(object);
      if (!action || !seen.insert(action).second) continue;
      const std::string step = stepFor(action);
      if (!step.empty()) logged.push_back(step);
      kept.push_back(action);
    }
  }
  // Holds a reference to each noted action. Since `seen` compares addresses, a freed action's
  // address could otherwise be reused by a new one, which would then be taken for already noted.
  std::vector<engine::RefPtr<ActionData>> kept;
};

TEST_F(SeatSceneTest, ASinglePlayerHandRunsFromTheDealToTheResultScreenInLogOrder) {
  bool played = false;
  // A hand may end without a winner, so up to twelve seeded deals are tried and the first win ends
  // the search.
  for (int seed = 0; seed < 12 && !played; ++seed) {
    RandomSource::shared().seed(seed);
    SeatDataManager* manager = SeatDataManager::sharedManager();
    RoomData* room = RoomDataManager::sharedManager()->roomDataWithID("3", "1");
    ASSERT_NE(room, nullptr);
    manager->setData(AloneDataManager::sharedManager()->createAloneSeat(room));
    manager->setType(kHallTypeAlone);
    ProbeSeatScene* scene = show();
    ASSERT_TRUE(manager->requestStartGame(nullptr));
    HandThroughScene hand;
    SeatData* seat = manager->getData();
    hand.note(seat);
    ASSERT_TRUE(MainThreadPump::stepUntil(
        [&] {
          // Noted on every pass of the wait, so that moves logged while the deal is animated are
          // recorded before the scene resumes and consumes them.
          hand.note(seat);
          return !scene->isPaused();
        },
        std::chrono::seconds(10)));
    for (int tick = 0; tick < 600 && !scene->getSettlement(); ++tick) {
      if (ActionData* parked = scene->getAIAction()) {
        // Keeps the action alive once the scene's pointer is cleared, until the manager has dealt
        // with it. Clearing comes before the request so that a move parked during the request
        // would not be wiped.
        engine::RefPtr<ActionData> keep(parked);
        scene->setAIAction(nullptr);
        manager->requestWithAction(parked);
      } else if (WinAlertLayer* prompt = scene->getWinAlert()) {
        scene->winAlertLayerDidSelectedWin(prompt);
      } else if (seat->getIsPlaying() && seat->getActionList()->count() == 0 &&
                 !seat->isNeedNextAI()) {
        PlayerTiles* own = seat->getATiles();
        if (own->getCanDiscard() || own->getCanChow() || own->getCanPong() || own->getCanKong()) {
          if (ActionData* mine = hand_driver::moveOfA(seat)) manager->requestWithAction(mine);
        }
      }
      hand.note(seat);
      const std::size_t before = scene->steps().size();
      driver->stepSeconds(SeatScene::kActionTick);
      const Steps now = scene->steps();
      // Looks at the steps added by this tick except the last, where a discard is allowed. With 4
      // steps before and 7 now, indices 4 and 5 are checked. Writing i + 1 < size avoids the
      // unsigned wrap of size - 1 on an empty list.
      for (std::size_t i = before; i + 1 < now.size(); ++i) {
        if (now[i].starts_with("discard")) hand.discardInsideATick = true;
      }
      if (!seat->getIsPlaying() && !scene->isHandOver() && seat->getActionList()->count() == 0) {
        break;  // a drawn game: try the next deal
      }
    }
    hand.note(seat);
    const Steps shown = scene->steps();
    EXPECT_FALSE(hand.discardInsideATick) << "seed " << seed;
    // Must hold before the comparison below, which reads as many logged entries as there are shown
    // steps and would run past the end of a shorter log.
    ASSERT_LE(shown.size(), hand.logged.size()) << "seed " << seed;
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), hand.logged.begin()))
        << "seed " << seed << ": the steps follow the log, each once";
    // A hand without a result screen still had its shown steps checked against the log; the equal
    // length is required only of a won hand.
    if (!scene->getSettlement()) continue;
    played = true;
    EXPECT_TRUE(scene->isHandOver());
    EXPECT_EQ(shown.size(), hand.logged.size()) << "every logged move was shown";
    EXPECT_TRUE(shown.back().starts_with("drawwin") || shown.back().starts_with("chowwin"));
    // Continue empties the play area and lets the next hand open its own
    // result screen.
    scene->settlementDidSelectedContinue(scene->getSettlement());
    EXPECT_FALSE(scene->isHandOver());
    EXPECT_EQ(scene->getSettlement(), nullptr);
  }
  EXPECT_TRUE(played) << "no deal of the first twelve ended in a win";
}

}  // namespace
