// Whole single-player hands on the real table scene, headless: the table is
// entered through the single-player room entry, the start button is tapped
// through the touch dispatcher, and a scripted player acts only through
// touches on what the screen shows (the win prompt, the meld chooser, the
// action menu, a tile of the own hand at its world centre, the ting button
// and then the tile twice) until the result screen, then plays the next
// hand. Every frame and every quiet moment is checked against the model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/AloneDataManager.h"
#include "engine/base/IntDictionary.h"
#include "engine/scene/Menu.h"
#include "game/ActionData.h"
#include "game/CalculateFan.h"
#include "game/Group.h"
#include "game/Meld.h"
#include "game/PlayerTiles.h"
#include "game/PointTypeBase.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "game/SettlementData.h"
#include "table/AloneSeatScene.h"
#include "table/FlowLayer.h"
#include "table/MahjongLayer.h"
#include "table/MeldMenu.h"
#include "table/PlayerTileLayer.h"
#include "table/SeatActionMenuLayer.h"
#include "table/SeatAnimate.h"
#include "table/SeatPlayerDetailLayer.h"
#include "table/SettlementLayer.h"
#include "table/TileMenuItem.h"
#include "table/WinAlertLayer.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "tests/support/LaunchedManagers.h"
#include "ui/KyAlertView.h"
#include "ui/KyControlButton.h"

namespace {

constexpr int kAllTiles = 64;
// Frames of 1/20 s: the table's 0.5-s and 1-s ticks every 10 and 20 frames.
constexpr float kFrame = 1.0f / 20;
// The player looks at the screen this often.
constexpr float kLookEvery = 0.25f;
// No hand lasts this long on the virtual clock.
constexpr float kHandLimit = 900;
// A parked computer move goes out on one of its first three 1-s ticks.
constexpr float kThinkLimit = 3 * SeatScene::kAITick + 2 * kFrame;

const char* const kMoveNames[] = {
    SeatDataManager::kDidDraw,          SeatDataManager::kDidDiscard,
    SeatDataManager::kDidPong,          SeatDataManager::kDidChow,
    SeatDataManager::kDidPongKong,      SeatDataManager::kDidChowKong,
    SeatDataManager::kDidConcealedKong, SeatDataManager::kDidTing,
    SeatDataManager::kDidRedouble,      SeatDataManager::kDidPass,
    SeatDataManager::kDidConfirmWin,    SeatDataManager::kDidKongDraw,
    SeatDataManager::kDidChowWin,       SeatDataManager::kDidDrawWin,
};

int meldTileCount(Meld* meld) {
  switch (meld->getType()) {
    case kMeldTypeExposedKong:
    case kMeldTypeConcealedKong:
      return 4;
    case kMeldTypePair:
      return 2;
    default:
      return 3;
  }
}

int count(engine::Array* array) {
  return array ? int(array->count()) : 0;
}

int tilesOf(PlayerTiles* tiles) {
  if (!tiles) return 0;
  // A claimed discard stays in the pile, marked; the tile itself is in the
  // claimer's meld or winning hand.
  int total = count(tiles->getHandTiles());
  if (engine::Array* discards = tiles->getDiscardTiles()) {
    for (engine::Ref* object : *discards) {
      auto* tile = engine::as<MahjongTile>(object);
      total += tile && tile->getStatus() != kTileStatusClaimed ? 1 : 0;
    }
  }
  if (engine::Array* melds = tiles->getMeldDatas()) {
    for (engine::Ref* object : *melds) {
      if (auto* meld = engine::as<Meld>(object)) total += meldTileCount(meld);
    }
  }
  return total;
}

bool onScreen(const engine::Node* node, const engine::Node* scene) {
  const engine::Node* top = node;
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
    top = node;
  }
  return top == scene;
}

// The hand's items on the screen: the row's items and the drawn tile beside
// them, each once.
int shownHandItems(PlayerTileLayer* layer, const engine::Node* scene) {
  std::vector<const engine::Node*> items;
  if (engine::Array* row = layer->getHandTiles()) {
    for (engine::Ref* object : *row) items.push_back(engine::as<engine::Node>(object));
  }
  items.push_back(layer->getDrawItem());
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  return int(std::count_if(items.begin(), items.end(), [&](const engine::Node* item) {
    return item && onScreen(item, scene);
  }));
}

std::vector<int> fanIds(SettlementData* result) {
  std::vector<int> ids;
  if (engine::Array* fans = result ? result->getMatchPointTypeList() : nullptr) {
    for (engine::Ref* object : *fans) {
      if (auto* fan = engine::as<PointTypeBase>(object)) ids.push_back(fan->getTypeID());
    }
  }
  return ids;
}

// Observes every move name; at each one the model has just logged the move
// as its last action, which is what the log gained.
class MoveSpy : public engine::Ref {
 public:
  static MoveSpy* create() {
    auto* spy = new MoveSpy();
    spy->autorelease();
    for (const char* name : kMoveNames) {
      engine::NotificationCenter::getInstance()->addObserver(spy, &MoveSpy::heard, name);
    }
    return spy;
  }
  ~MoveSpy() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
  void heard(engine::Ref*) {
    SeatData* model = SeatDataManager::sharedManager()->getData();
    ActionData* last = model ? model->getLastAction() : nullptr;
    if (!last || (!logged.empty() && logged.back().get() == last)) return;
    logged.emplace_back(last);
  }
  std::vector<engine::RefPtr<ActionData>> logged;
};

struct HandResult {
  bool won = false;
  bool flowed = false;
  bool ownWin = false;
  int moves = 0;
};

class AloneHands : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SeatScene::aiThinkTicks = 0;
    spy = MoveSpy::create();
  }

  void TearDown() override {
    spy = nullptr;
    driver.reset();
    LaunchedManagers::exitAll();
    SceneTest::TearDown();
  }

  AloneSeatScene* table() const { return engine::as<AloneSeatScene>(driver->runningScene()); }
  SeatData* model() const { return SeatDataManager::sharedManager()->getData(); }

  // The single-player room list hands over to the table.
  void enterTable(long seed) {
    RandomSource::shared().seed(seed);
    choices.seed(static_cast<std::uint32_t>(seed));
    show(ProbeScene::create("AloneScene"));
    AloneDataManager::sharedManager()->enterRoom(nullptr);
    for (int i = 0; i < 200 && !(table() && table()->isEnteredOnce()); ++i) frame();
    ASSERT_NE(table(), nullptr) << "the room entry opens the single-player table";
    ASSERT_TRUE(table()->isEnteredOnce());
  }

  // ---------------------------------------------------------------- frames

  void frame() {
    SeatData* before = model();
    std::vector<engine::RefPtr<ActionData>> logBefore = logOf(before);
    const std::size_t heardBefore = spy->logged.size();
    driver->step(1, kFrame);
    clock += kFrame;
    checkLogWalk(before, logBefore, heardBefore);
    checkPacing(heardBefore);
    checkConservation();
  }

  static std::vector<engine::RefPtr<ActionData>> logOf(SeatData* seat) {
    std::vector<engine::RefPtr<ActionData>> entries;
    if (engine::Array* log = seat ? seat->getActionList() : nullptr) {
      for (engine::Ref* object : *log) entries.emplace_back(engine::as<ActionData>(object));
    }
    return entries;
  }

  // The log after a frame is what it held plus what the model logged, with
  // a front part taken off: the table walks it from the front only, so each
  // move is handled once and in the order it was logged.
  void checkLogWalk(SeatData* before, const std::vector<engine::RefPtr<ActionData>>& logBefore,
                    std::size_t heardBefore) {
    if (model() != before) {
      walkedModel = model();
      return;  // a restore: the new model's log starts afresh
    }
    std::vector<engine::RefPtr<ActionData>> expected = logBefore;
    for (std::size_t i = heardBefore; i < spy->logged.size(); ++i) {
      if (std::find(expected.begin(), expected.end(), spy->logged[i]) == expected.end()) {
        expected.push_back(spy->logged[i]);
      }
    }
    std::vector<engine::RefPtr<ActionData>> after = logOf(model());
    ASSERT_LE(after.size(), expected.size()) << "the log gained a move nobody announced";
    const std::size_t taken = expected.size() - after.size();
    for (std::size_t i = 0; i < after.size(); ++i) {
      ASSERT_EQ(after[i], expected[taken + i]) << "the log was not walked from its front";
    }
    for (std::size_t i = 0; i < taken; ++i) {
      ASSERT_EQ(std::count(handled.begin(), handled.end(), expected[i]), 0) << "handled twice";
      handled.push_back(expected[i]);
      trace << int(expected[i]->getType()) << ':'
            << (expected[i]->getID() ? expected[i]->getID()->getString() : "?");
      if (engine::Array* tiles = expected[i]->getTiles()) {
        for (engine::Ref* object : *tiles) {
          if (auto* tile = engine::as<MahjongTile>(object)) trace << '/' << tile->getTile();
        }
      }
      trace << ' ';
    }
  }

  // A move parked by the computer step goes out on one of its first three
  // 1-s ticks; one parked again before it went out replaces it and keeps
  // its ticks. A move sent and the next one parked in the same frame are
  // told apart by what the model logged.
  void checkPacing(std::size_t heardBefore) {
    ASSERT_LE(SeatScene::aiThinkTicks, 2);
    ActionData* parked = table() ? table()->getAIAction() : nullptr;
    if (parkedMove && parked != parkedMove.get()) {
      if (wasLogged(parkedMove, heardBefore)) {
        EXPECT_LE(clock - parkedAt, kThinkLimit) << "a computer move waited too long";
        ++sentComputerMoves;
        parkedAt = -1;
      }
    }
    if (!parked) parkedAt = -1;
    if (parked && parkedAt < 0) parkedAt = clock;
    parkedMove = parked;
  }

  bool wasLogged(ActionData* move, std::size_t heardBefore) const {
    for (std::size_t i = heardBefore; i < spy->logged.size(); ++i) {
      ActionData* logged = spy->logged[i];
      if (logged->getID() && move->getID() && logged->getID()->isEqual(move->getID())) return true;
    }
    return false;
  }

  void checkConservation() {
    SeatData* seat = model();
    if (!seat || !seat->getIsPlaying() || !seat->getATiles() || !seat->getBTiles()) return;
    const int total =
        tilesOf(seat->getATiles()) + tilesOf(seat->getBTiles()) + count(seat->getRemainTiles());
    ASSERT_EQ(total, kAllTiles) << "tiles appeared or vanished: A " << tilesOf(seat->getATiles())
                                << " (hand " << count(seat->getATiles()->getHandTiles()) << "), B "
                                << tilesOf(seat->getBTiles()) << " (hand "
                                << count(seat->getBTiles()->getHandTiles()) << "), wall "
                                << count(seat->getRemainTiles()) << ", remain count "
                                << seat->getRemainCount() << "; " << trace.str();
  }

  // ---------------------------------------------------------------- quiet ticks

  mutable std::string whyNotQuiet;
  bool quiet() const {
    whyNotQuiet = quietReason();
    return whyNotQuiet.empty();
  }
  std::string quietReason() const {
    AloneSeatScene* scene = table();
    SeatData* seat = model();
    if (!scene || !seat || !seat->getIsPlaying()) return "not playing";
    if (scene->isPaused()) return "paused";
    if (scene->isDirty()) return "dirty";
    if (scene->getSettlement() || scene->getWinAlert()) return "prompt";
    if (count(seat->getActionList()) > 0) return "log";
    MahjongLayer* area = scene->getMahjong();
    if (!area || area->getBusy()) return "busy";
    if (area->getData() != seat) return "area data";
    for (engine::Node* child : area->getChildren()) {
      if (engine::as<SeatAnimate>(child) && child != area->getSelfTing() &&
          child != area->getOtherTing() && child != area->getSelfRedouble() &&
          child != area->getOtherRedouble()) {
        return std::string("animation ") + typeid(*child).name();
      }
    }
    return area->getChildByTag(MahjongLayer::kOwnDealTag) ? "deal" : "";
  }

  void checkViewEqualsModel() {
    SeatData* seat = model();
    MahjongLayer* area = table()->getMahjong();
    PlayerTileLayer* own = area->getSelfTileLayer();
    PlayerTileLayer* other = area->getOtherTileLayer();
    ASSERT_TRUE(own && other);
    PlayerTiles* a = seat->getATiles();
    PlayerTiles* b = seat->getBTiles();
    EXPECT_EQ(shownHandItems(own, table()), count(a->getHandTiles()))
        << "own hand items: " << count(own->getHandTiles()) << " and " << own->getDrawItem();
    EXPECT_EQ(shownHandItems(other, table()), count(b->getHandTiles()))
        << "the opponent's items: " << count(other->getHandTiles()) << " and "
        << other->getDrawItem();
    EXPECT_EQ(count(own->getOutTiles()), count(a->getDiscardTiles())) << "own discards";
    EXPECT_EQ(count(other->getOutTiles()), count(b->getDiscardTiles())) << "other discards";
    EXPECT_EQ(count(own->getMelds()), count(a->getMeldDatas())) << "own melds";
    EXPECT_EQ(count(other->getMelds()), count(b->getMeldDatas())) << "other melds";
    ASSERT_NE(area->getRemainCount(), nullptr);
    EXPECT_EQ(area->getRemainCount()->getString(),
              "剩 " + std::to_string(seat->getRemainCount()) + " 张");
    ++quietChecks;
  }

  // ---------------------------------------------------------------- the player

  bool tap(const engine::Node* node) {
    if (!node || !node->isVisible() || !atRest(node)) return false;
    const engine::Vec2 at = engine::TestDriver::centreOf(node);
    lastTap = std::string(typeid(*node).name()) + " at " + std::to_string(at.x) + "," +
              std::to_string(at.y);
    for (const engine::Node* n = node; n; n = n->getParent()) {
      lastTap += std::string(" < ") + typeid(*n).name() + "(" + std::to_string(n->getPositionX()) +
                 "," + std::to_string(n->getPositionY()) + " s" + std::to_string(n->getScale()) +
                 (n->isVisible() ? "" : " hidden") + ")";
    }
    const bool tapped = driver->tapNode(node);
    if (table() && table()->getSelfDetail() && table()->getSelfDetail()->getScale() > 0 &&
        !detailSeen) {
      detailSeen = true;
      ADD_FAILURE() << "detail opened by " << lastTap;
    }
    return tapped;
  }

  // A player touches what stands still: nothing on the way to the node is
  // moving.
  // and it is on the screen.
  bool atRest(const engine::Node* node) const {
    const engine::Node* top = node;
    for (; node; node = node->getParent()) {
      if (node->getNumberOfRunningActions() > 0 || !node->isVisible()) return false;
      top = node;
    }
    return top == driver->runningScene();
  }

  template <class T>
  T* pick(const std::vector<T*>& from) {
    return from.empty() ? nullptr : from[choices() % from.size()];
  }

  // Alerts the table opened (the currency alert of the first visit): their
  // first button.
  bool answerAlerts() {
    for (engine::Node* child : table()->getChildren()) {
      auto* alert = engine::as<KyAlertView>(child);
      if (!alert || !alert->isVisible() || count(alert->getButtons()) == 0) continue;
      auto* button = engine::as<engine::ControlButton>(alert->getButtons()->objectAtIndex(0));
      if (tap(button)) return true;
    }
    return false;
  }

  bool answerWinPrompt() {
    WinAlertLayer* prompt = table()->getWinAlert();
    if (!prompt || !prompt->getAlertView()) return false;
    std::vector<engine::ControlButton*> win, other;
    for (engine::Ref* object : *prompt->getAlertView()->getButtons()) {
      auto* button = engine::as<engine::ControlButton>(object);
      if (!button) continue;
      const std::string title = button->getTitleForState(engine::ControlState::kNormal);
      (title == "吃   胡" || title == "自   摸" ? win : other).push_back(button);
    }
    // Mostly the win, sometimes a redouble or giving up.
    engine::ControlButton* chosen = !win.empty() && choices() % 5 != 0 ? win[0] : pick(other);
    if (!chosen) chosen = pick(win);
    return tap(chosen);
  }

  bool answerChooser(MahjongLayer* area) {
    MeldMenu* chooser = area->getSelfChowMenu() ? area->getSelfChowMenu() : area->getSelfKongMenu();
    if (!chooser || !chooser->getMenu()) return false;
    std::vector<engine::Node*> items(chooser->getMenu()->getChildren().begin(),
                                     chooser->getMenu()->getChildren().end());
    return tap(pick(items));
  }

  bool chooseTingTile(MahjongLayer* area) {
    if (!area->getChoosingTing()) return false;
    if (TileMenuItem* chosen = area->getChooseTingTile()) return tap(chosen);  // the second tap
    PlayerTileLayer* own = area->getSelfTileLayer();
    std::vector<TileMenuItem*> candidates;
    for (engine::Ref* object : *own->getHandTiles()) {
      auto* item = engine::as<TileMenuItem>(object);
      if (item && item->isEnabled()) candidates.push_back(item);
    }
    if (own->getDrawItem() && own->getDrawItem()->isEnabled()) {
      candidates.push_back(own->getDrawItem());
    }
    return tap(pick(candidates));
  }

  bool answerActionMenu(MahjongLayer* area) {
    SeatActionMenuLayer* menu = area->getActionMenu();
    if (!menu || menu->getPosition() != area->menuShownPlace()) return false;
    std::vector<ActionItem*> offered;
    ActionItem* pass = nullptr;
    for (ActionItem* button : {menu->getTingBTN(), menu->getKongBTN(), menu->getPongBTN(),
                               menu->getChowBTN(), menu->getPassBTN()}) {
      if (!button || !button->isVisible()) continue;
      if (button == menu->getPassBTN()) {
        pass = button;
      } else {
        offered.push_back(button);
      }
    }
    if (offered.empty() && !pass) return false;
    // A ready hand is always declared; other claims mostly taken.
    if (!offered.empty() && offered[0] == menu->getTingBTN()) return tap(offered[0]);
    if (!offered.empty() && (choices() % 4 != 0 || !pass)) return tap(pick(offered));
    return tap(pass);
  }

  // The own discard: the tile the computer's judgement would give up, found
  // among the hand's items and tapped at its world centre.
  bool discard(MahjongLayer* area) {
    SeatData* seat = model();
    PlayerTiles* a = seat->getATiles();
    if (!a->getCanDiscard() || !a->getDrawTile() || a->getIsTing() || a->getCanWin()) return false;
    PlayerTileLayer* own = area->getSelfTileLayer();
    std::vector<TileMenuItem*> items;
    for (engine::Ref* object : *own->getHandTiles()) {
      if (auto* item = engine::as<TileMenuItem>(object)) items.push_back(item);
    }
    if (own->getDrawItem()) items.push_back(own->getDrawItem());
    int wanted = -1;
    if (choices() % 3 != 0) {
      ActionData* advice = seat->discardConfirmAIAction(a->getID(), true);
      auto* tile = advice && count(advice->getTiles()) > 0
                       ? engine::as<MahjongTile>(advice->getTiles()->objectAtIndex(0))
                       : nullptr;
      if (tile) wanted = tile->getTile();
    }
    for (TileMenuItem* item : items) {
      if (item->getData() && item->getData()->getTile() == wanted) return tap(item);
    }
    return tap(pick(items));
  }

  // One look at the screen; true when something was touched.
  bool look() {
    AloneSeatScene* scene = table();
    if (!scene || scene->isPaused()) return false;
    if (answerAlerts()) return true;
    if (scene->getSettlement()) return false;  // the hand's end is handled apart
    if (answerWinPrompt()) return true;
    SeatData* seat = model();
    MahjongLayer* area = scene->getMahjong();
    if (!seat || !area) return false;
    if (seat->getIsPlaying() && count(seat->getActionList()) == 0 && !area->getBusy()) {
      if (answerChooser(area) || chooseTingTile(area) || answerActionMenu(area)) return true;
      if (discard(area)) return true;
    }
    if (!seat->getIsPlaying() && scene->getStartBTN() && scene->getStartBTN()->isVisible() &&
        !flowBannerUp()) {
      return tap(scene->getStartBTN());
    }
    return false;
  }

  bool flowBannerUp() const {
    for (engine::Node* child : table()->getChildren()) {
      if (engine::as<FlowLayer>(child)) return true;
    }
    return false;
  }

  // ---------------------------------------------------------------- hands

  // Plays from the start button to the result screen (or the drawn game),
  // checks the result and leaves the table ready for the next hand.
  HandResult playHand() {
    HandResult hand;
    const std::size_t firstMove = handled.size();
    bool started = false;
    std::int64_t goldA = 0, goldB = 0;
    float nextLook = clock;
    const float limit = clock + kHandLimit;
    while (clock < limit && !HasFatalFailure()) {
      frame();
      SeatData* seat = model();
      if (!started && seat && seat->getIsPlaying()) {
        started = true;
        goldA = seat->getA()->getGold();
        goldB = seat->getB()->getGold();
      }
      if (SettlementLayer* result = table()->getSettlement()) {
        checkResult(result, goldA, goldB, hand);
        finishResult(result);
        break;
      }
      if (started && seat && !seat->getIsPlaying() && flowBannerUp()) {
        hand.flowed = true;
        waitForNextStart();
        break;
      }
      if (quiet()) {
        checkViewEqualsModel();
      } else {
        ++notQuiet[whyNotQuiet];
      }
      if (clock >= nextLook) {
        nextLook = clock + kLookEvery;
        look();
      }
    }
    EXPECT_TRUE(hand.won || hand.flowed)
        << "the hand did not end: " << trace.str() << "\nscored: "
        << (model() ? CalculateFan::calculateWithSeatData(model()) != nullptr : false)
        << " playing: " << (model() && model()->getIsPlaying()) << " " << whyUnscored();
    hand.moves = int(handled.size() - firstMove);
    return hand;
  }

  std::string whyUnscored() {
    SeatData* seat = model();
    if (!seat || !seat->getLastAction()) return "no last";
    ActionData* last = seat->getLastAction();
    std::ostringstream out;
    out << "last type " << int(last->getType()) << " by "
        << (last->getID() ? last->getID()->getString() : "?");
    PlayerTiles* winner = seat->getLastActionPlayerTiles();
    if (!winner) return out.str() + " no winner";
    MahjongTile* tile = last->firstTile() ? last->firstTile() : winner->getWinTile();
    out << " tile " << (tile ? tile->getTile() : -1) << " hand";
    for (engine::Ref* o : *winner->getHandTiles())
      out << ' ' << engine::as<MahjongTile>(o)->getTile();
    out << " melds " << count(winner->getMeldDatas());
    auto* copy = engine::Array::createWithArray(winner->getHandTiles());
    if (last->getType() == kActionTypeChowWin && tile) copy->addObject(tile);
    engine::Array* groups = Group::groupArrayWithHandTiles(copy, false);
    out << " groups " << count(groups);
    return out.str();
  }

  void checkResult(SettlementLayer* result, std::int64_t goldA, std::int64_t goldB,
                   HandResult& hand) {
    hand.won = true;
    SeatData* seat = model();
    ASSERT_NE(result->getData(), nullptr);
    SettlementData* expected = CalculateFan::calculateWithSeatData(seat);
    ASSERT_NE(expected, nullptr);
    SettlementData* shown = result->getData();
    EXPECT_EQ(shown->getAllPoint(), expected->getAllPoint());
    EXPECT_EQ(shown->pointProduct(), expected->pointProduct());
    EXPECT_EQ(fanIds(shown), fanIds(expected));
    ASSERT_NE(shown->getWinPlayerID(), nullptr);
    hand.ownWin = shown->getWinPlayerID()->isEqual(seat->getA()->getUid());
    // The stake moved from the loser to the winner, never more than the
    // loser held.
    const std::int64_t paid =
        std::clamp<std::int64_t>(expected->pointProduct(), 0, hand.ownWin ? goldB : goldA);
    EXPECT_EQ(seat->getA()->getGold(), hand.ownWin ? goldA + paid : goldA - paid);
    EXPECT_TRUE(logOf(seat).empty()) << "moves left unhandled at the end";
  }

  // The result screen slides in; Continue deals the next hand at once.
  void finishResult(SettlementLayer* result) {
    for (int i = 0; i < 40 && result->getPositionX() != 0; ++i) frame();
    ASSERT_TRUE(tap(result->getContinueButton()));
    for (int i = 0; i < 40 && table()->getSettlement(); ++i) frame();
    ASSERT_EQ(table()->getSettlement(), nullptr) << "Continue left the result screen up:\n"
                                                 << driver->dump();
  }

  // The drawn-game banner closes itself and the table restores; the start
  // button then deals the next hand.
  void waitForNextStart() {
    EXPECT_TRUE(table()->getStartBTN()->isVisible()) << "the start button comes with the banner";
    for (int i = 0; i < 200 && flowBannerUp(); ++i) frame();
    EXPECT_FALSE(flowBannerUp());
    for (int i = 0; i < 20; ++i) frame();
    ASSERT_TRUE(table()->getStartBTN()->isVisible()) << "the start button after a drawn game";
  }

  // Enters the table with the seed, starts through the start button and
  // plays `hands` hands; the moves' trace.
  std::string playSeed(long seed, int hands) {
    enterTable(seed);
    if (HasFatalFailure()) return "";
    for (int i = 0; i < 10; ++i) frame();
    answerAlerts();  // the currency alert of the first visit
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(table()->getStartBTN()->isVisible());
    EXPECT_TRUE(tap(table()->getStartBTN()));
    for (int h = 0; h < hands && !HasFatalFailure(); ++h) {
      HandResult hand = playHand();
      ++handsPlayed;
      EXPECT_GT(hand.moves, 0);
      if (hand.won && hand.ownWin) ++ownWins;
      if (hand.flowed) ++drawnGames;
      if (hand.flowed && h + 1 < hands) tap(table()->getStartBTN());
    }
    return trace.str();
  }

  // Fresh managers, store and engine for the next seed.
  void restart() {
    TearDown();
    SetUp();
    clock = 0;
    parkedAt = -1;
    parkedMove = nullptr;
    trace.str("");
    handled.clear();
  }

  void playSeeds(long first, long last, int hands) {
    for (long seed = first; seed <= last && !HasFatalFailure(); ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      if (seed != first) restart();
      playSeed(seed, hands);
    }
    std::string reasons;
    for (const auto& [why, times] : notQuiet) reasons += why + "=" + std::to_string(times) + " ";
    EXPECT_GT(quietChecks, 0) << reasons;
    RecordProperty("hands", handsPlayed);
    RecordProperty("own_wins", ownWins);
    RecordProperty("drawn_games", drawnGames);
    RecordProperty("quiet_checks", quietChecks);
    RecordProperty("computer_moves", sentComputerMoves);
    EXPECT_GT(sentComputerMoves, 0);
  }

  engine::RefPtr<MoveSpy> spy;
  std::mt19937 choices;
  float clock = 0;
  float parkedAt = -1;
  engine::RefPtr<ActionData> parkedMove;
  SeatData* walkedModel = nullptr;
  std::vector<engine::RefPtr<ActionData>> handled;
  std::ostringstream trace;
  int quietChecks = 0;
  std::string lastTap;
  bool detailSeen = false;
  std::map<std::string, int> notQuiet;
  int sentComputerMoves = 0;
  int handsPlayed = 0;
  int ownWins = 0;
  int drawnGames = 0;
};

// 5 × 20 seeds of two hands each: 200 hands.
TEST_F(AloneHands, SeedsOneToTwentyPlayTwoHandsEach) {
  playSeeds(1, 20, 2);
}
TEST_F(AloneHands, SeedsTwentyOneToFortyPlayTwoHandsEach) {
  playSeeds(21, 40, 2);
}
TEST_F(AloneHands, SeedsFortyOneToSixtyPlayTwoHandsEach) {
  playSeeds(41, 60, 2);
}
TEST_F(AloneHands, SeedsSixtyOneToEightyPlayTwoHandsEach) {
  playSeeds(61, 80, 2);
}
TEST_F(AloneHands, SeedsEightyOneToHundredPlayTwoHandsEach) {
  playSeeds(81, 100, 2);
}

TEST_F(AloneHands, TheSameSeedReplaysTheSameHands) {
  const std::string first = playSeed(4242, 2);
  restart();
  const std::string second = playSeed(4242, 2);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

}  // namespace

namespace {

// The first hand of this seed runs the wall out: the drawn-game banner
// closes, the table restores to a fresh local model, the start button shows
// again and deals the next hand.
constexpr long kDrawnGameSeed = 393;

TEST_F(AloneHands, ADrawnGameGivesAFreshTableAndTheStartButtonDealsTheNextHand) {
  playSeed(kDrawnGameSeed, 1);
  ASSERT_EQ(drawnGames, 1) << "the seed's first hand is a drawn game";
  SeatData* fresh = model();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(table()->getData(), fresh);
  EXPECT_FALSE(fresh->getIsPlaying());
  EXPECT_EQ(count(fresh->getActionList()), 0);
  EXPECT_EQ(fresh->getATiles() ? count(fresh->getATiles()->getHandTiles()) : 0, 0)
      << "the drawn hand's tiles are gone";
  ASSERT_TRUE(table()->getStartBTN()->isVisible());
  ASSERT_TRUE(tap(table()->getStartBTN()));
  const HandResult next = playHand();
  EXPECT_GT(next.moves, 0);
  EXPECT_TRUE(next.won || next.flowed);
}

}  // namespace
