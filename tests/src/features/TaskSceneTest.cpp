// The tasks screen headless against the real task manager connected to the
// fake game server: the cards' progress, bar, reward and button, a claim with
// its sound played once, a challenge that opens the task's screen, and the
// player strip.
#include "app/GameApplication.h"
#include "data/PlayerData.h"
#include "data/RewardData.h"
#include "engine/base/Integer.h"
#include "engine/core/FileUtils.h"
#include "features/TaskScene.h"
#include "tests/src/features/FeatureSceneTest.h"
#include "util/ZJSON.h"

namespace {

// Task 1 ("小试牛刀", 1 game) is done; task 2 ("连战连捷", 3 wins) is at 1;
// task 3 ("大显身手", action 2: the lobby) has not started.
constexpr const char* kTasks = R"({"progress": {"tasks": [
  {"id": "1", "finish": "1"}, {"id": "2", "finish": "1"}, {"id": "3", "finish": "0"}],
  "task_gold": {"1": "200"}}})";

// Fixture that opens the tasks screen through openTasks and looks its cards up by task id. Tests
// call connect first, because openTasks waits for the server's list.
class TaskSceneTest : public FeatureSceneTest {
 protected:
  // The list's answer is the visit-th since the connection.
  TaskScene* openTasks(int visit = 1) {
    // The hall goes on the stack before the tasks screen, so the hall's id lies directly beneath
    // it. A further call appends the pair again, since nothing is removed here.
    for (int id : {kSceneIDHall, kSceneIDTask}) {
      stackEntries.emplace_back(engine::Integer::create(id));
      KyScene::sceneStack()->addObject(stackEntries.back().get());
    }
    TaskScene* scene = show(TaskScene::create());
    // The wait takes a count because notifications add up over the connection: on a second visit
    // the first answer is already counted, and waiting for 1 would not wait for the new list.
    // EXPECT is used since ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(waitFor("kDidGetTaskList", visit));
    driver->step();
    return scene;
  }

  // Finds a card by its record's id, so tests don't depend on row order. Cells without a record,
  // without an id or without a parent are passed over, and null means that no attached card shows
  // the task.
  TaskTableCell* cardOf(TaskScene* scene, const std::string& id) {
    for (TaskTableCell* cell : engine::NodeFinder::findAllOf<TaskTableCell>(scene)) {
      TaskData* task = cell->getData();
      if (task && task->getID() && task->getID()->getString() == id && cell->getParent()) {
        return cell;
      }
    }
    return nullptr;
  }

  // The bars' sheet, which the screen adds while it lives.
  static void loadBarSheet() {
    // A failed ASSERT returns from this helper alone; the calling test runs on.
    ASSERT_TRUE(
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("loading_pack.plist"));
  }

  // Holds a reference to the stack's entries for as long as the fixture lives.
  std::vector<engine::RefPtr<engine::Integer>> stackEntries;
};

TEST_F(TaskSceneTest, CardsShowProgressRewardAndTheirButton) {
  connect(kTasks);
  TaskScene* scene = openTasks();
  EXPECT_FALSE(scene->isLoadingShown());
  ASSERT_EQ(scene->getDataSource()->count(), 3u);

  TaskTableCell* running = cardOf(scene, "2");
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(running->getDescribe()->getString(), "连战连捷");
  EXPECT_EQ(running->getProgress()->getString(), "1/3");
  EXPECT_TRUE(running->getToDoBTN()->isVisible());
  EXPECT_TRUE(running->getToDoBTN()->isEnabled());
  EXPECT_FALSE(running->getGetAwardBTN()->isVisible());
  // A full bar is the card's width less 250, and the lengths below are measured against it.
  // Progress 1 of 3 fills a third of it, while the finished task fills it exactly.
  const float full = running->getContentSize().width - 250;
  EXPECT_TRUE(running->getProgressTimer()->isVisible());
  EXPECT_EQ(running->getProgressTimer()->getContentSize(),
            engine::Size(TaskTableCell::barLength(full, 1, 3), 22));
  EXPECT_EQ(running->getGoldAward()->getString(), "奖励500金币");

  TaskTableCell* done = cardOf(scene, "1");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->getProgress()->getString(), "MAX");
  EXPECT_FALSE(done->getToDoBTN()->isVisible());
  EXPECT_TRUE(done->getGetAwardBTN()->isVisible());
  EXPECT_TRUE(done->getGetAwardBTN()->isEnabled());
  EXPECT_EQ(done->getProgressTimer()->getContentSize().width, full);

  // With no progress the bar is hidden, not drawn at its minimum length.
  TaskTableCell* idle = cardOf(scene, "3");
  ASSERT_NE(idle, nullptr);
  EXPECT_FALSE(idle->getProgressTimer()->isVisible());

  engine::TableView* table = scene->getTableView()->getTable();
  EXPECT_EQ(table->getTouchPriority(), -2);
  // The first row is 30 points higher than the second, so row offsets can't be had by multiplying
  // one height.
  EXPECT_EQ(scene->getTableView()->tableCellSizeForIndex(table, 0).height, 126);
  EXPECT_EQ(scene->getTableView()->tableCellSizeForIndex(table, 1).height, 96);
}

TEST_F(TaskSceneTest, BarLengthsFollowProgressWithinTheirBounds) {
  // On a full length of 250, 1 of 100 would give 2.5 and is raised to 28, 50 of 100 gives 125, and
  // 150 of 100 would give 375 and is cut to 250. 1 of 3 gives about 83.3, so the length isn't
  // rounded to whole points.
  const struct {
    int progress, condition;
    float length;
  } cases[] = {{1, 100, 28}, {50, 100, 125}, {100, 100, 250}, {150, 100, 250}, {1, 3, 250.0f / 3}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(TaskTableCell::barLength(250, c.progress, c.condition), c.length)
        << c.progress << "/" << c.condition;
  }
}

TEST_F(TaskSceneTest, AClaimPlaysTheGoldSoundOnceAndReloadsTheList) {
  connect(kTasks);
  TaskScene* scene = openTasks();
  TaskTableCell* done = cardOf(scene, "1");
  ASSERT_NE(done, nullptr);
  ASSERT_TRUE(driver->tapNode(done->getGetAwardBTN()));
  // Both checks come before any wait for the answer: the tap itself disables the button and shows
  // the loading sign, which blocks a second claim of the same reward.
  EXPECT_FALSE(done->getGetAwardBTN()->isEnabled());
  EXPECT_TRUE(scene->isLoadingShown());
  std::string sent = serverSaw("game.taskHandler.get_task_reward");
  EXPECT_NE(sent.find("\"task_id\": \"1\""), std::string::npos) << sent;
  ASSERT_TRUE(waitFor("kDidReceiveTask"));
  driver->step(3);
  EXPECT_EQ(effectsPlayed("/add_gold.mp3"), 1);
  EXPECT_FALSE(scene->isLoadingShown());
  // The claimed task no longer has a card after the answer.
  EXPECT_EQ(cardOf(scene, "1"), nullptr);
  bool reported = false;
  // The last matching call with a second argument decides, and that argument must not be empty.
  // The size is tested before the arguments are indexed.
  for (const auto& call : bridge.calls) {
    if (call.name == "onEvent" && call.arguments.size() > 1 && call.arguments[0] == "task_fetch") {
      reported = !call.arguments[1].empty();
    }
  }
  EXPECT_TRUE(reported);
}

TEST_F(TaskSceneTest, AClaimWithoutTheBridgeIsStillSent) {
  connect(kTasks);
  TaskScene* scene = openTasks();
  // The layer is a static pointer shared with the other tests, so it is saved here and put back
  // once the request has been seen.
  AppMiddleLayer* saved = GameApplication::appMiddleLayer;
  GameApplication::appMiddleLayer = nullptr;
  // Opening the screen may already have recorded calls; clearing them lets the last check speak
  // for the claim alone.
  bridge.calls.clear();
  ASSERT_TRUE(driver->tapNode(cardOf(scene, "1")->getGetAwardBTN()));
  EXPECT_FALSE(serverSaw("game.taskHandler.get_task_reward").empty());
  GameApplication::appMiddleLayer = saved;
  EXPECT_TRUE(bridge.calls.empty());
}

TEST_F(TaskSceneTest, AChallengeOpensTheScreenOfTheTasksAction) {
  connect(kTasks);
  TaskScene* scene = openTasks();
  TaskTableCell* idle = cardOf(scene, "3");
  ASSERT_NE(idle, nullptr);
  ASSERT_TRUE(driver->tapNode(idle->getToDoBTN()));
  EXPECT_FALSE(idle->getToDoBTN()->isEnabled());
  // Steps past the change of scene before the running scene is examined.
  driver->stepSeconds(1.5f);
  EXPECT_EQ(driver->runningScene()->getChildren().empty(), false);
  // openTasks left the tasks screen's id on top; after the challenge the hall's id must be there
  // instead.
  auto* top = engine::as<engine::Integer>(KyScene::sceneStack()->lastObject());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->getValue(), kSceneIDHall);
  EXPECT_EQ(engine::as<TaskScene>(driver->runningScene()), nullptr);
}

// The ids of the packaged "task_config.json", in file order.
std::vector<std::string> packagedTaskIDs() {
  // A file that doesn't parse to an array gives an empty list, which the caller turns into a
  // failure. Entries without a string id are skipped.
  auto* files = engine::FileUtils::getInstance();
  auto* tasks = engine::as<engine::Array>(ZJSON::objectWithBuffer(
      files->getDataFromFile(files->fullPathForFilename("task_config.json"))));
  std::vector<std::string> ids;
  for (std::size_t i = 0; tasks && i < tasks->count(); ++i) {
    auto* task = engine::as<engine::Dictionary>(tasks->objectAtIndex(i));
    auto* id = task ? engine::as<engine::String>(task->objectForKey("id")) : nullptr;
    if (id) ids.push_back(id->getString());
  }
  return ids;
}

TEST_F(TaskSceneTest, EveryChallengeOfThePackagedCatalogueLeavesTheScreen) {
  const std::vector<std::string> ids = packagedTaskIDs();
  ASSERT_FALSE(ids.empty());
  std::string tasks;
  // Builds the server's list with each task at finish "0", so that the cards offer the challenge
  // button. Ids 1 and 2 would give {"id": "1", "finish": "0"}, {"id": "2", "finish": "0"}.
  for (const std::string& id : ids) {
    tasks += (tasks.empty() ? "" : ", ") + std::string(R"({"id": ")") + id + R"(", "finish": "0"})";
  }
  connect(R"({"progress": {"tasks": [)" + tasks + "]}}");
  int visit = 0;
  for (const std::string& id : ids) {
    TaskScene* scene = openTasks(++visit);
    // The card's row brought to the top of the list, where its button shows.
    engine::TableView* table = scene->getTableView()->getTable();
    // The row is the id's index in the vector, taken from its address. This works because the loop
    // binds a reference to the element; a copied string would give a meaningless difference.
    const auto row = unsigned(&id - ids.data());
    // Moves the row's y to one first-row height below the top of the view. With a view of 400, a
    // first row of 126 and a row at y 1000, the offset is 400 - 126 - 1000 = -726, and the row
    // lands at 274. The false skips the animation, so the tap can follow directly.
    table->setContentOffset({0, table->getViewSize().height - TaskTableView::kFirstRowHeight -
                                    table->offsetFromIndex(row).y},
                            false);
    TaskTableCell* card = cardOf(scene, id);
    ASSERT_NE(card, nullptr) << id;
    ASSERT_TRUE(driver->tapNode(card->getToDoBTN())) << id;
    driver->stepSeconds(1.5f);
    EXPECT_EQ(engine::as<TaskScene>(driver->runningScene()), nullptr)
        << "task " << id << " stays on the tasks screen";
  }
}

TEST_F(TaskSceneTest, VIPAboveLevelOneShowsTheDoubledRewardInYellow) {
  loadBarSheet();
  engine::Scene* scene = engine::Scene::create();
  driver->run(scene);
  engine::Dictionary* record = engine::Dictionary::create();
  record->setObject(engine::String::create("9"), "id");
  record->setObject(engine::String::create("3"), "condition");
  engine::Dictionary* reward = engine::Dictionary::create();
  reward->setObject(engine::String::create("500"), "gold");
  record->setObject(reward, "reward");
  // The doubling starts at level 2: level 1 reads the same as having no player data at all.
  const struct {
    int vip;  // −1: no player data
    const char* text;
    engine::Color3B colour;
  } cases[] = {{-1, "奖励500金币", {187, 165, 90}},
               {1, "奖励500金币", {187, 165, 90}},
               {2, "奖励500金币 x 2", {255, 241, 0}},
               {3, "奖励500金币 x 2", {255, 241, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vip);
    PlayerData* player = nullptr;
    if (c.vip >= 0) {
      player = PlayerData::create();
      player->setVipLevel(c.vip);
    }
    // The player is set before the cell is made and filled, and each case uses a new cell, so no
    // text or colour carries over from the case before.
    UserDataManager::sharedManager()->setData(player);
    TaskTableCell* cell = TaskTableCell::create(700, 96);
    cell->resetData(TaskData::create(record));
    EXPECT_EQ(cell->getGoldAward()->getString(), c.text);
    EXPECT_EQ(cell->getGoldAward()->getColor(), c.colour);
  }
}

TEST_F(TaskSceneTest, AConditionOfZeroIsDoneAndLeavesTheBar) {
  loadBarSheet();
  engine::Dictionary* record = engine::Dictionary::create();
  record->setObject(engine::String::create("9"), "id");
  record->setObject(engine::String::create("0"), "condition");
  TaskTableCell* cell = TaskTableCell::create(700, 96);
  ASSERT_NE(cell->getProgressTimer(), nullptr);
  // A condition of zero gives no ratio to size the bar by, so the size is noted before the reset
  // and must be the same after it.
  const engine::Size before = cell->getProgressTimer()->getContentSize();
  cell->resetData(TaskData::create(record));
  EXPECT_EQ(cell->getProgress()->getString(), "MAX");
  EXPECT_TRUE(cell->getGetAwardBTN()->isVisible());
  EXPECT_EQ(cell->getProgressTimer()->getContentSize(), before);
  // A card without a record keeps its placeholders.
  TaskTableCell* empty = TaskTableCell::create(700, 96);
  empty->resetData(nullptr);
  EXPECT_EQ(empty->getDescribe()->getString(), "??????");
  EXPECT_EQ(empty->getProgress()->getString(), "?/?");
}

TEST_F(TaskSceneTest, TheStripIsOneCentredRow) {
  connect(R"({"profile": {"gold": "88888888", "voucher": "12"}, "progress": {"tasks": []}})");
  TaskScene* scene = openTasks();
  TaskProfileLayer* strip = scene->getProfile();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->getPosition(), engine::Vec2(427, 22));
  EXPECT_EQ(strip->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_FALSE(strip->isIgnoreAnchorPointForPosition());
  // The strip is laid out from left to right with gaps of 5, each x following from the widths
  // before it. With a name of 60, a title of 80, a voucher text of 24 and a gold text of 96, the
  // title is at 65, the voucher box at 150 and 64 wide, the gold box at 219 and 131 wide, and the
  // strip 355 wide.
  const float nameEnd = strip->getName()->getContentSize().width + 5;
  EXPECT_EQ(strip->getTitle()->getPositionX(), nameEnd);
  const float voucherAt = nameEnd + strip->getTitle()->getContentSize().width + 5;
  EXPECT_EQ(strip->getVoucherBG()->getPositionX(), voucherAt);
  // The box is the text plus 40 but at least 50 wide, so the minimum applies to texts narrower
  // than 10.
  const float voucherBox = std::max(strip->getVoucher()->getContentSize().width + 40, 50.0f);
  EXPECT_EQ(strip->getVoucherBG()->getContentSize().width, voucherBox);
  const float goldAt = voucherAt + voucherBox + 5;
  EXPECT_EQ(strip->getGoldBG()->getPositionX(), goldAt);
  // The gold box is never narrower than the voucher box, even when its own text is short.
  const float goldBox = std::max(voucherBox, strip->getGold()->getContentSize().width + 35);
  EXPECT_EQ(strip->getGoldBG()->getContentSize().width, goldBox);
  EXPECT_EQ(strip->getContentSize(), engine::Size(goldAt + goldBox + 5, 0));
  // An empty list shows no cards.
  EXPECT_TRUE(engine::NodeFinder::findAllOf<TaskTableCell>(scene).empty());
}

}  // namespace
