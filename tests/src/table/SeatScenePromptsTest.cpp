/*
 * Tests the table scene where it has to ask, answer or recover: the win prompt and its claims to
 * the server, the forced-leave prompt, restores and the watchdog, hosting, the result screen,
 * chat, treasure boxes and the network banner. A test describes a seat, turns it into a model and
 * shows the scene; then it posts notifications or calls the scene's delegate methods as the layers
 * would. Results are read from the scene's children, from recorded requests, from counted
 * notifications and from events kept by the bridge. Order matters: the model must be in place
 * before the scene is shown.
 */
#include <gtest/gtest.h>

#include "SeatSceneTestSupport.h"
#include "data/CommonData.h"
#include "engine/base/Integer.h"
#include "game/RandomSource.h"
#include "table/ChatLayer.h"
#include "table/DrawTreatureLayer.h"
#include "table/FlowLayer.h"
#include "table/ForcedLeaveLayer.h"
#include "table/MahjongLayer.h"
#include "table/SeatHostLayer.h"
#include "table/SeatProfileLayer.h"
#include "table/SettlementLayer.h"
#include "table/TreatureInfoLayer.h"
#include "table/WinAlertLayer.h"
#include "ui/KyAlertView.h"

namespace {

using Steps = std::vector<std::string>;

// A self-drawn hand of 12 fans (34, 39, 49, 50) with the 14 just drawn,
// redoubled twice (doubling 4) and its task done (factor 2).
SeatSceneTest::Seat twelveFans() {
  // The tile 14 stands in three places that must agree: last in the hand, as the drawn tile and in
  // the last action. A test that changes one has to change the others.
  SeatSceneTest::Seat seat;
  seat.handA = {2, 2, 2, 4, 4, 5, 5, 6, 6, 7, 8, 9, 14, 14};
  // Each redouble doubles once more, so 2 redoubles make 2 × 2 = 4.
  seat.redoubleA = 2;
  seat.taskDone = true;
  seat.pushA = 14;
  seat.last = R"({"uid": "0", "type": "1", "cards": ["14"]})";
  return seat;
}

class SeatScenePromptTest : public SeatSceneTest {
 protected:
  // The table with the win to be confirmed waiting in its log.
  ProbeSeatScene* confirming(const Seat& seat, int type = kHallTypeOnline) {
    // The confirmation is in the log before the scene exists, so the scene finds it on its own
    // walk through the log and no notification is posted.
    seatAt(model(seat), type, {move(kOwnUid, kActionTypeConfirmWin)});
    ProbeSeatScene* scene = show();
    // Half a second gives the walk time to reach the logged move; read sooner, the prompt could
    // still be missing.
    driver->stepSeconds(0.5f);
    return scene;
  }
};

TEST_F(SeatScenePromptTest, TheWinPromptScoresWithTheRealScorerAndPutsTheLastActionBack) {
  SeatData* seat =
      seatAt(model(twelveFans()), kHallTypeOnline, {move(kOwnUid, kActionTypeConfirmWin)});
  // Taken before the scene is shown, because scoring happens while the prompt opens and the check
  // below compares the same pointer.
  ActionData* lastBefore = seat->getLastAction();
  ProbeSeatScene* scene = show();
  driver->stepSeconds(0.5f);
  WinAlertLayer* prompt = scene->getWinAlert();
  ASSERT_NE(prompt, nullptr);
  // The type is not in the logged move, which says no more than that a win is to be confirmed; it
  // follows from the hand holding the drawn tile.
  EXPECT_EQ(prompt->getType(), kActionTypeDrawWin) << "A holds the drawn tile";
  EXPECT_EQ(prompt->getHuTile()->getTile(), 14);
  // 12 fans × doubling 4 × task 2 = 96 fans at 1000 a fan.
  EXPECT_EQ(prompt->getGold(), std::int64_t{96000});
  EXPECT_EQ(prompt->getParent(), scene);
  EXPECT_EQ(prompt->getZOrder(), SeatScene::kPromptZOrder);
  EXPECT_EQ(seat->getLastAction(), lastBefore) << "the same last action after scoring";
  EXPECT_TRUE(seat->getATiles()->getCanWin());
  // A second confirmation opens no second prompt.
  scene->showWinAlert(scene->getUid(), MahjongTile::creat(14), kActionTypeDrawWin);
  // Counts among the children, since the scene's own pointer would look the same with a second
  // prompt lying over the first.
  int prompts = 0;
  for (engine::Node* child : scene->getChildren())
    prompts += dynamic_cast<WinAlertLayer*>(child) != nullptr;
  EXPECT_EQ(prompts, 1);
}

TEST_F(SeatScenePromptTest, WithoutADrawnTileTheWinIsOnTheOpponentsDiscard) {
  Seat seat = twelveFans();
  // Thirteen tiles and no drawn one: the fourteenth has to come from the opponent's discards, so
  // the last action names the opponent as well.
  seat.handA = {2, 2, 2, 4, 4, 5, 5, 6, 6, 7, 8, 9, 14};
  seat.pushA = 0;
  seat.discardsB = {14};
  seat.last = R"({"uid": "1", "type": "2", "cards": ["14"]})";
  ProbeSeatScene* scene = confirming(seat);
  WinAlertLayer* prompt = scene->getWinAlert();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->getType(), kActionTypeChowWin);
  EXPECT_EQ(prompt->getHuTile()->getTile(), 14);
}

TEST_F(SeatScenePromptTest, AHandThatIsNoWinOpensNoPrompt) {
  Seat seat = twelveFans();
  // The log still asks for a confirmation, but these tiles score as no win, and the scorer has the
  // last word.
  seat.handA = {1, 2, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 16};
  seat.pushA = 16;
  seat.last = R"({"uid": "0", "type": "1", "cards": ["16"]})";
  ProbeSeatScene* scene = confirming(seat);
  EXPECT_EQ(scene->getWinAlert(), nullptr);
}

TEST_F(SeatScenePromptTest, RedoubleAndPassWithoutTheModelOnlyClose) {
  ProbeSeatScene* scene = confirming(twelveFans());
  ASSERT_NE(scene->getWinAlert(), nullptr);
  // Keeps the model alive while the scene lets go of it, so that the same one can be put back for
  // the second half.
  engine::RefPtr<SeatData> kept(scene->getData());
  scene->setData(nullptr);
  scene->winAlertLayerDidSelectedRedouble(scene->getWinAlert());
  EXPECT_EQ(scene->getWinAlert(), nullptr);
  scene->setData(kept);
  // The redouble closed the first prompt; a new one needs the model again for its score, which is
  // why the data was restored first.
  scene->showWinAlert(scene->getUid(), MahjongTile::creat(14), kActionTypeDrawWin);
  ASSERT_NE(scene->getWinAlert(), nullptr);
  // Without the model there is nothing to send, yet the prompt must not stay on the screen.
  scene->setData(nullptr);
  scene->winAlertLayerDidSelectedPass(scene->getWinAlert());
  EXPECT_EQ(scene->getWinAlert(), nullptr);
}

// The win claims as they leave for the server.

class SeatSceneServerTest : public SeatScenePromptTest {};

TEST_F(SeatSceneServerTest, TheWinSendsTheScoreInSixtyFourBitsAndTheFansInMatchedOrder) {
  connect();
  // The expected score and fans are pieces of the request's text, so both the quoted number and
  // the order of the fans are compared literally.
  struct Case {
    std::vector<int> hand;
    long long base;
    const char* score;
    const char* fans;
  };
  // The first two hands are equal and differ in the base alone: 96 × 1000 = 96000, and 96 ×
  // 100,000,000 = 9,600,000,000, above the 32-bit limit of 4,294,967,295. The third scores 112000
  // / 1000 = 112, which is 14 fans × 4 × 2.
  const Case cases[] = {
      {{2, 2, 2, 4, 4, 5, 5, 6, 6, 7, 8, 9, 14, 14},
       1000,
       R"("score": "96000")",
       R"("point_types": [34, 39, 49, 50])"},
      // 100,000,000 × 12 × 4 × 2 is past 32 bits.
      {{2, 2, 2, 4, 4, 5, 5, 6, 6, 7, 8, 9, 14, 14},
       100000000,
       R"("score": "9600000000")",
       R"("point_types": [34, 39, 49, 50])"},
      // A fan matched twice is sent twice.
      {{1, 2, 3, 5, 5, 6, 7, 8, 10, 10, 10, 11, 11, 11},
       1000,
       R"("score": "112000")",
       R"("point_types": [34, 39, 46, 52, 52])"},
  };
  // Requests of earlier cases stay recorded, so the expected count grows by one with each case and
  // the newest request is the last.
  std::size_t sent = 0;
  for (const Case& c : cases) {
    Seat seat = twelveFans();
    seat.handA = c.hand;
    seat.base = c.base;
    // The drawn tile is the last of the hand; the last action below is built from the same value
    // to keep the two in step.
    seat.pushA = c.hand.back();
    seat.last =
        R"({"uid": "0", "type": "1", "cards": [")" + std::to_string(c.hand.back()) + R"("]})";
    ProbeSeatScene* scene = confirming(seat);
    ASSERT_NE(scene->getWinAlert(), nullptr) << c.score;
    scene->winAlertLayerDidSelectedWin(scene->getWinAlert());
    EXPECT_EQ(scene->getWinAlert(), nullptr);
    const auto wins = requestsOf("game.mahJongExHandler.hucard", sent + 1);
    ASSERT_EQ(wins.size(), ++sent) << c.score;
    EXPECT_TRUE(holdsText(wins.back(), c.score)) << wins.back();
    EXPECT_TRUE(holdsText(wins.back(), c.fans)) << wins.back();
    EXPECT_TRUE(holdsText(wins.back(), R"("winner": "0")")) << wins.back();
  }
  // All three wins were self-drawn, so none may have gone out by the route for a win on a discard.
  EXPECT_TRUE(requestsOf("game.mahJongExHandler.chow_hucard").empty());
}

TEST_F(SeatSceneServerTest, AWinOnADiscardGoesAsAChowWinAndRedoubleCountsOnFromAsRedoubles) {
  connect();
  Seat seat = twelveFans();
  seat.handA = {2, 2, 2, 4, 4, 5, 5, 6, 6, 7, 8, 9, 14};
  seat.pushA = 0;
  seat.discardsB = {14};
  seat.last = R"({"uid": "1", "type": "2", "cards": ["14"]})";
  ProbeSeatScene* scene = confirming(seat);
  ASSERT_NE(scene->getWinAlert(), nullptr);
  // Redoubling closes the prompt and sends the new number of redoubles: the seat starts with 2, so
  // the request holds 3.
  scene->winAlertLayerDidSelectedRedouble(scene->getWinAlert());
  EXPECT_EQ(scene->getWinAlert(), nullptr);
  auto redoubles = requestsOf("game.mahJongExHandler.redouble_win", 1);
  ASSERT_EQ(redoubles.size(), 1u);
  EXPECT_TRUE(holdsText(redoubles[0], "3")) << redoubles[0];
  // Each choice closes the prompt, so it is opened again before the next one. The type passed in
  // decides the route, here that of a win on a discard.
  scene->showWinAlert(scene->getUid(), MahjongTile::creat(14), kActionTypeChowWin);
  scene->winAlertLayerDidSelectedWin(scene->getWinAlert());
  EXPECT_EQ(requestsOf("game.mahJongExHandler.chow_hucard", 1).size(), 1u);
  scene->showWinAlert(scene->getUid(), MahjongTile::creat(14), kActionTypeChowWin);
  // Passing on the win is sent too, as a discard request.
  scene->winAlertLayerDidSelectedPass(scene->getWinAlert());
  EXPECT_EQ(requestsOf("game.mahJongExHandler.discard", 1).size(), 1u) << "the give-up is sent";
}

// Leaving: {own leave, the opponent's} × {online, tournament, single
// player} × {hand going on, hand over}.
TEST_F(SeatSceneServerTest,
       ARefusedLeaveOpensTheForcedLeavePromptOnlyForTheOwnOrASinglePlayerLeave) {
  connect();
  struct Case {
    bool own;
    int type;
    bool over;
    bool prompt;
    bool restore;
  };
  // The rows follow two rules. While the hand goes on, the prompt opens if the leave is the
  // player's own or the table is single-player. A restore request goes out if the leave is the
  // player's own and the table is not single-player. Once the hand is over, neither happens.
  const Case cases[] = {
      {true, kHallTypeOnline, false, true, true},  {true, kHallTypeRace, false, true, true},
      {true, kHallTypeAlone, false, true, false},  {false, kHallTypeOnline, false, false, false},
      {false, kHallTypeRace, false, false, false}, {false, kHallTypeAlone, false, true, false},
      {true, kHallTypeOnline, true, false, false}, {true, kHallTypeRace, true, false, false},
      {true, kHallTypeAlone, true, false, false},  {false, kHallTypeOnline, true, false, false},
      {false, kHallTypeRace, true, false, false},  {false, kHallTypeAlone, true, false, false},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, for example "own type ... over", since all rows share
    // the same checks.
    const std::string name = std::string(c.own ? "own" : "other") + " type " +
                             std::to_string(c.type) + (c.over ? " over" : "");
    seatAt(model({}), c.type);
    ProbeSeatScene* scene = show();
    // The scene learns that the hand is over from the win notification, so it has to be shown
    // before this is posted.
    if (c.over) post(SeatDataManager::kDidDrawWin);
    ASSERT_EQ(scene->isHandOver(), c.over) << name;
    SeatDataManager::sharedManager()->setIsSelfLeave(c.own);
    // The recorded requests add up over the rows, so the difference is compared and not the total.
    const std::size_t restores = requestsOf("game.mahJongHandler.restore_seat").size();
    post(PomeloManager::kRequestLeaveInvalid);
    // The prompt is looked for after two frames, not in the same call as the post.
    driver->step(2);
    EXPECT_EQ(childOf<ForcedLeaveLayer>(scene) != nullptr, c.prompt) << name;
    EXPECT_EQ(requestsOf("game.mahJongHandler.restore_seat").size() - restores, c.restore ? 1u : 0u)
        << name;
  }
}

TEST_F(SeatSceneServerTest, TheForcedLeaveConfirmedLeavesWithThePenaltyAndReportsTheRoom) {
  connect();
  seatAt(model({}), kHallTypeOnline);
  ProbeSeatScene* scene = show();
  // At an online table a refused leave opens the prompt for the player's own leave alone; without
  // this flag there would be nothing to confirm.
  SeatDataManager::sharedManager()->setIsSelfLeave(true);
  post(PomeloManager::kRequestLeaveInvalid);
  driver->step(2);
  ForcedLeaveLayer* prompt = childOf<ForcedLeaveLayer>(scene);
  ASSERT_NE(prompt, nullptr);
  // Calls the delegate method directly in place of a tap. The prompt must be gone when it returns,
  // while the request is awaited separately.
  scene->forcedLeaveDidSelectedConfirm(prompt);
  EXPECT_EQ(childOf<ForcedLeaveLayer>(scene), nullptr);
  EXPECT_EQ(requestsOf("game.seatHandler.forcedLeaveSeat", 1).size(), 1u);
  // The first argument is the event's name, the second the name of the room.
  const RecordingAppMiddleLayer::Call* report = bridge.last("onEvent");
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->arguments[0], "2player_forcequit");
  EXPECT_EQ(report->arguments[1], "初级场");
}

TEST_F(SeatSceneServerTest, TheBackKeyAsksToLeaveWithTheModalLoadingLayer) {
  connect();
  seatAt(model({}), kHallTypeOnline);
  ProbeSeatScene* scene = show();
  // The loading layer is there as soon as the key is handled, before any answer to the leave
  // request.
  scene->backOnClick();
  ASSERT_NE(scene->getLoadingLayer(), nullptr);
  EXPECT_EQ(scene->getLoadingLayer()->getLabel()->getString(), "正在请求离开牌桌...");
  EXPECT_EQ(requestsOf("game.seatHandler.leaveSeat", 1).size(), 1u);
}

// Restores and the watchdog (at the single-player table a restore posts its
// "kDidRestore" at once, which makes it visible here).

class SeatSceneRestoreTest : public SeatSceneTest {
 protected:
  int restores() const { return recorder->count(SeatDataManager::kDidRestore); }
  // A move of the opponent's logged at the current time.
  void event(SeatData* seat) {
    seat->getActionList()->addObject(move(kOtherUid, kActionTypePass));
    post(SeatDataManager::kDidPass);
  }
};

TEST_F(SeatSceneRestoreTest, TheWatchdogRestoresThirtyToThirtyFiveSecondsAfterTheLastEvent) {
  // The watchdog ticks every 5 s from the entry. The walk that finds an
  // event re-arms it; found just before a tick the restore comes 30.5 s
  // later, found just after one 34 s later.
  struct Case {
    float found;  // seconds after the entry
    float restoreAfter;
  };
  // Both restores fall on the same tick, 45 s after the entry: 45 - 14.5 = 30.5 and 45 - 11 = 34.
  // The wait depends on where between two ticks the event is found.
  for (Case c : {Case{14.5f, 30.5f}, Case{11.0f, 34.0f}}) {
    SeatData* seat = seatAt(model({}), kHallTypeAlone);
    ProbeSeatScene* scene = show(true);
    recorder->clear();
    // Stops 0.55 s early: half a second is left for the walk, and 0.05 s keeps the later checks
    // off the exact moment of a tick.
    driver->stepSeconds(c.found - 0.5f - 0.05f);
    event(seat);
    driver->stepSeconds(0.5f);  // the walk finds it and re-arms
    EXPECT_TRUE(scene->isWatchdogArmed());
    // Re-arming starts the count from zero, so time that passed before the event does not shorten
    // the wait.
    EXPECT_EQ(scene->getWatchdogSeconds(), 0);
    // For the first case the clock now stands at 13.95 + 0.5 + 30.4 = 44.85 s, just before the
    // tick; the next 0.2 s carry it to 45.05 s, just past it.
    driver->stepSeconds(c.restoreAfter - 0.1f);
    EXPECT_EQ(restores(), 0) << "found at " << c.found;
    driver->stepSeconds(0.2f);
    EXPECT_EQ(restores(), 1) << "found at " << c.found;
    // The bounds in general: a restore never comes before the limit and at most one tick after it.
    EXPECT_GE(c.restoreAfter, SeatScene::kWatchdogLimit);
    EXPECT_LE(c.restoreAfter, SeatScene::kWatchdogLimit + SeatScene::kWatchdogTick);
  }
}

TEST_F(SeatSceneRestoreTest, TheWatchdogSleepsWhileNoHandIsPlaying) {
  SeatData* seat = seatAt(model({}), kHallTypeAlone);
  // Set before the scene is shown, so the watchdog finds no playing hand from the start, even
  // though an event follows.
  seat->setIsPlaying(false);
  ProbeSeatScene* scene = show(true);
  event(seat);
  // Far beyond the longest wait of 35 s, so a watchdog armed by mistake would have restored by
  // now.
  driver->stepSeconds(60);
  EXPECT_FALSE(scene->isWatchdogArmed());
  EXPECT_EQ(scene->getWatchdogSeconds(), 0);
  EXPECT_EQ(restores(), 0);
}

TEST_F(SeatSceneRestoreTest, EveryRefusedMoveRestoresUnlessTheHandIsOver) {
  seatAt(model({}), kHallTypeAlone);
  ProbeSeatScene* scene = show();
  // One scene takes all four refusals in turn, and each must add exactly one restore; an earlier
  // restore must not swallow a later one.
  for (const char* refusal :
       {PomeloManager::kRequestNeedRestore, PomeloManager::kRequestPlayerCardInvalid,
        PomeloManager::kRequestActionInvalid, PomeloManager::kRequestPlayerNotEnough}) {
    const int before = restores();
    post(refusal);
    EXPECT_EQ(restores(), before + 1) << refusal;
  }
  // A finished hand has its result to show, so a refusal that arrives late must not restore the
  // table.
  post(SeatDataManager::kDidChowWin);
  EXPECT_TRUE(scene->isHandOver());
  const int before = restores();
  post(PomeloManager::kRequestNeedRestore);
  EXPECT_EQ(restores(), before);
}

TEST_F(SeatSceneRestoreTest, ADrawnGameRestoresOnlyWhileTheHandIsNotOver) {
  // Has the bridge take the scene's events, which are read back below.
  bridge.install();
  seatAt(model({}), kHallTypeAlone);
  ProbeSeatScene* scene = show();
  post(SeatDataManager::kDidFlow);
  driver->step(2);
  FlowLayer* banner = childOf<FlowLayer>(scene);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments[0], "round_single");
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "WIFI_unknown_平");
  // Counted after the drawn game was announced, so the one restore that follows belongs to the
  // banner's removal.
  const int before = restores();
  scene->flowLayerWillRemove(banner);
  EXPECT_EQ(restores(), before + 1);
  // The tiles of the finished hand are dropped as well, so none of them remain on the table for
  // the next one.
  EXPECT_EQ(scene->getMahjong()->getData(), nullptr);

  // The same drawn game again, but with a win before it: the hand already counts as over, and the
  // banner's removal must leave the number of restores alone.
  post(SeatDataManager::kDidDrawWin);
  post(SeatDataManager::kDidFlow);
  driver->step(2);
  scene->flowLayerWillRemove(childOf<FlowLayer>(scene));
  EXPECT_EQ(restores(), before + 1) << "a drawn game after the win does not restore";
}

TEST_F(SeatSceneRestoreTest, TheOpponentLeavingBeforeTheHandRestoresWithoutTheAlert) {
  SeatData* seat = seatAt(model({}), kHallTypeAlone);
  seat->setIsPlaying(false);
  ProbeSeatScene* scene = show();
  // The notification carries the uid of the player who left as its object.
  post(SeatDataManager::kDidLeavePlayer, engine::String::create(kOtherUid));
  EXPECT_EQ(restores(), 1);
  EXPECT_EQ(childOf<KyAlertView>(scene), nullptr);

  // A new model with its hand playing and a new scene; the recorder keeps its count, so the next
  // restore is the second.
  seat = seatAt(model({}), kHallTypeAlone);
  scene = show();
  post(SeatDataManager::kDidLeavePlayer, engine::String::create(kOtherUid));
  KyAlertView* alert = childOf<KyAlertView>(scene);
  ASSERT_NE(alert, nullptr) << "a playing hand tells why it ended";
  EXPECT_EQ(restores(), 2);
}

TEST_F(SeatSceneRestoreTest, OwnHostingEndsWithARestoreAndARobotsHostingIsCancelledAtOnce) {
  // The base recording is extended by the cancel notification, which the second half of the test
  // counts.
  recorder->observe({SeatDataManager::kDidCancelHost});
  seatAt(model({}), kHallTypeAlone);
  ProbeSeatScene* scene = show();
  post(SeatDataManager::kDidHosting, engine::String::create(kOwnUid));
  EXPECT_TRUE(scene->getIsHosting());
  EXPECT_TRUE(scene->getHostLayer()->isVisible());
  // The end of the own hosting hides the layer and restores once, so that the table is taken over
  // in its current state.
  post(SeatDataManager::kDidCancelHost, engine::String::create(kOwnUid));
  EXPECT_FALSE(scene->getIsHosting());
  EXPECT_FALSE(scene->getHostLayer()->isVisible());
  EXPECT_EQ(restores(), 1);

  // The own cancel above has been counted already, so only an increase from here on proves that
  // the scene cancelled the opponent's hosting.
  const int cancels = recorder->count(SeatDataManager::kDidCancelHost);
  post(SeatDataManager::kDidHosting, engine::String::create(kOtherUid));
  EXPECT_GT(recorder->count(SeatDataManager::kDidCancelHost), cancels)
      << "robots the client plays never stay hosting";
  EXPECT_FALSE(scene->getIsHosting());
}

// The result screen.

TEST_F(SeatSceneRestoreTest, BackFromTheResultScreenClearsItSoThatTheNextHandShowsItsOwn) {
  Seat seat = twelveFans();
  seat.last = R"({"uid": "0", "type": "10", "cards": ["14"]})";
  seatAt(model(seat), kHallTypeAlone);
  UserDataManager::sharedManager()->setIsLogin(true);
  ProbeSeatScene* scene = show();
  // The result screen is opened by the end of the win animation, which is reported here directly
  // instead of being played.
  scene->mahjongLayerDidPlayedAnimate(scene->getMahjong(), kSeatAnimateTypeWin, true);
  SettlementLayer* first = scene->getSettlement();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(scene->isHandOver());
  // The screen moves into place and must rest at the origin by 0.3 s.
  driver->stepSeconds(0.3f);
  EXPECT_EQ(first->getPosition(), engine::Vec2(0, 0));
  // Keeps the layer alive after the scene drops it. Its parent can then be read below, and its
  // address cannot be given to the next result screen, which would make the comparison of the two
  // pointers meaningless.
  engine::RefPtr<SettlementLayer> keep(first);
  scene->settlementDidSelectedBack(first);
  // The scene forgets the screen at once, while the layer itself leaves the tree within the
  // following 0.3 s.
  EXPECT_EQ(scene->getSettlement(), nullptr);
  EXPECT_FALSE(scene->isHandOver());
  driver->stepSeconds(0.3f);
  EXPECT_EQ(first->getParent(), nullptr);
  // The leave went out: a single-player table refuses it while the hand is
  // on, and the forced-leave prompt offers to leave with the penalty.
  EXPECT_NE(childOf<ForcedLeaveLayer>(scene), nullptr);

  // A scene that kept the old pointer would take the result as already shown and open none for
  // this hand.
  scene->mahjongLayerDidPlayedAnimate(scene->getMahjong(), kSeatAnimateTypeWin, true);
  EXPECT_NE(scene->getSettlement(), nullptr) << "a later hand still shows its result";
  EXPECT_NE(scene->getSettlement(), first);
  scene->settlementDidSelectedContinue(scene->getSettlement());
  EXPECT_EQ(scene->getSettlement(), nullptr);
}

// Chat, the treasure boxes and the delay banner.

TEST_F(SeatSceneTest, AnOnlinePlayerSendsOneChatItemAFiveSecondWindow) {
  // The sent chat items are counted by this notification, for there is no connection to read
  // requests from here.
  recorder->observe({"kDidOnChat"});
  // The computer chats for the robot opponent on its 5-s tick; this seed's
  // first draws (73, 46, 70, ...) keep it silent.
  RandomSource::shared().seed(3);
  seatAt(model({}), kHallTypeOnline);
  ProbeSeatScene* scene = show();
  // An item made from an empty record is enough: the test looks at whether it is sent and by whom,
  // not at its text.
  auto* phrase = CommonData::create(engine::Dictionary::create());
  ASSERT_NE(phrase, nullptr);
  ASSERT_NE(scene->getChat(), nullptr);
  scene->seatSettingDidSelectedChat(scene->getSettingMenu());
  EXPECT_TRUE(scene->getChat()->isShown());
  scene->chatLayerDidSelectedCommon(scene->getChat(), phrase);
  EXPECT_FALSE(scene->getChat()->isShown()) << "a sent item closes the panel";
  EXPECT_EQ(recorder->count("kDidOnChat"), 1);
  // The scene writes the sender's uid into the item before it is sent.
  EXPECT_EQ(phrase->getUid()->getString(), kOwnUid);
  // No panel is given this time, as the refusal must depend on the window and not on the panel
  // being open.
  scene->chatLayerDidSelectedCommon(nullptr, phrase);
  EXPECT_EQ(recorder->count("kDidOnChat"), 1) << "the second item of the window is not sent";
  KyAlertView* alert = childOf<KyAlertView>(scene);
  ASSERT_NE(alert, nullptr);
  // The window has passed after 5 s, and the very same item may be sent again.
  driver->stepSeconds(5.0f);
  EXPECT_TRUE(scene->getCanChat());
  scene->chatLayerDidSelectedCommon(nullptr, phrase);
  EXPECT_EQ(recorder->count("kDidOnChat"), 2);
}

TEST_F(SeatSceneTest, TheBoxesOpenThePrizeListBelowAFullBarAndTheDrawAtFifty) {
  seatAt(model({}), kHallTypeOnline);
  ProbeSeatScene* scene = show();
  // Builds an own strip and hands it to the scene, so that its position and width are known to the
  // test.
  SeatProfileLayer* strip =
      SeatProfileLayer::create(scene->getData()->getA(), kHallTypeOnline, true, false);
  ASSERT_NE(strip, nullptr);
  strip->setPosition(300, 30);
  scene->addChild(strip, 5);
  scene->setSelfInfo(strip);
  // Sets the number alone, without running the bar's animation; 49 and 50 lie on either side of
  // the choice between the two layers.
  strip->setBloodInt(49);
  scene->profileDidClickedTreature(strip);
  EXPECT_NE(childOf<TreatureInfoLayer>(scene), nullptr);
  EXPECT_EQ(childOf<DrawTreatureLayer>(scene), nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "WIFI_unknown_没满血");
  strip->setBloodInt(50);
  scene->profileDidClickedTreature(strip);
  DrawTreatureLayer* draw = childOf<DrawTreatureLayer>(scene);
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "WIFI_unknown_满血");
  // The strip's position is the middle of its lower edge, while its children are placed from its
  // left end. Half the width is taken off to turn a child's place into one in the scene; for a
  // strip 400 wide at x = 300 the origin is x = 100.
  const engine::Vec2 origin =
      strip->getPosition() - engine::Vec2{strip->getContentSize().width / 2, 0};
  EXPECT_EQ(draw->headTarget, origin + strip->getIconLayer()->getPosition());
  EXPECT_EQ(draw->goldTarget, origin + strip->getGoldIcon()->getPosition());
}

TEST_F(SeatSceneTest, TheDelayBannerHidesOnABetterNetworkAndTheLoadingLayerTakesItsSpinner) {
  seatAt(model({}), kHallTypeOnline);
  ProbeSeatScene* scene = show();
  // Label and banner are made by hand and given to the scene, so both its showing and its hiding
  // can be read from them.
  engine::Label* label = engine::Label::create("网络延迟", "Arial", 20);
  engine::Scale9Sprite* banner = engine::Scale9Sprite::create();
  scene->addChild(label);
  scene->addChild(banner);
  scene->setDelayLabel(label);
  scene->setDelayBG(banner);
  scene->showNetworkDelay();
  EXPECT_TRUE(label->isVisible());
  EXPECT_TRUE(banner->isVisible());
  ASSERT_NE(scene->getDelayLoading(), nullptr);
  // The two spinners must not turn together, so the loading layer removes the one of the banner
  // and leaves label and background alone.
  scene->showLoading(KyScene::visibleCentre(), false, "…");
  EXPECT_EQ(scene->getDelayLoading(), nullptr);
  EXPECT_TRUE(label->isVisible()) << "the banner itself stays";
  // Shown once more to get a spinner back; otherwise the last check would pass without the status
  // change having removed anything.
  scene->showNetworkDelay();
  // The new status travels as a boxed integer, and 1 counts as good enough to take the whole
  // banner away.
  post(PomeloManager::kDidChangedNetworkStatus, engine::Integer::create(1));
  EXPECT_FALSE(label->isVisible());
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(scene->getDelayLoading(), nullptr);
}

}  // namespace
