/*
 * Calls the shell's native methods the way Java would, each on a new thread, and checks what
 * reaches the game's main thread. A call is followed by a look that finds nothing yet, then
 * frame() steps the director, the notification queue is drained and the relay hands the call on.
 * Results are read from two recorders: RecordingRelay keeps payment results, NotificationRecorder
 * keeps posted notifications, and both know the thread. The getters go the other way and answer
 * from copies that stepped time refreshes. LaunchedPaymentRoad repeats the payment case with the
 * relay made by a real launch and the real store.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/GameApplication.h"
#include "app/MTNotificationQueue.h"
#include "app/ShellCallRelay.h"
#include "app/ShellNativeMethods.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/GLView.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "net/PomeloManager.h"
#include "tests/src/app/jni/JavaVMHarness.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

namespace {

// Seconds per stepped frame, about 0.017. That is far below the second the getters' copies may
// take to refresh, so those tests step longer spans with stepFor instead.
constexpr float kFrame = 1.0f / 60;

// The relay with the store's part recorded: the payment results it hands on.
class RecordingRelay : public ShellCallRelay {
 public:
  struct Order {
    int code;
    std::string orderNum, orderMsg, gid;
    std::thread::id thread;
    // Compares the thread as well as the code and texts, so a single EXPECT_EQ on the orders also
    // fails when a right result was delivered on a wrong thread.
    bool operator==(const Order&) const = default;
  };

  // init() runs on the finished object, not in the constructor, so virtual calls made from it
  // already reach the override below.
  static RecordingRelay* create() {
    auto* relay = new RecordingRelay();
    return engine::finishCreate(relay, relay->init());
  }

  std::vector<Order> orders;

 protected:
  // Takes the place of the store, so a payment test changes no order data. The thread id has to be
  // read here, while the delivering thread is running.
  void deliverPaymentOrder(int code, const std::string& orderNum, const std::string& orderMsg,
                           const std::string& gid) override {
    orders.push_back({code, orderNum, orderMsg, gid, std::this_thread::get_id()});
  }
};

// Gives -12345 for missing arguments, a missing key or a value of another type. The tests expect
// -1 as a real status, so -1 could not serve as the mark for "not there".
int integerAt(engine::Ref* object, const char* key) {
  auto* args = engine::as<engine::Dictionary>(object);
  auto* value = args ? engine::as<engine::Integer>(args->objectForKey(key)) : nullptr;
  return value ? value->getValue() : -12345;
}

std::string stringAt(engine::Ref* object, const char* key) {
  auto* args = engine::as<engine::Dictionary>(object);
  auto* value = args ? engine::as<engine::String>(args->objectForKey(key)) : nullptr;
  return value ? value->getString() : "<none>";
}

class ShellNatives : public testing::Test {
 protected:
  // The writable path moves to the temporary folder before the user defaults are dropped, so the
  // instance made next is made with the new path in place and not with values of an earlier test.
  void SetUp() override {
    JavaVMHarness::env();
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::destroyInstance();
    MainThreadPump::installQueueDrain();
    relay = RecordingRelay::create();
    recorder = NotificationRecorder::create();
    // seen() and names() can only speak of what is observed here. A test that expects silence
    // proves it for these five names.
    recorder->observe({ShellCallRelay::kNetworkStatus, ShellCallRelay::kDownloadStatus,
                       "kDidUnzipSuccess", "refresh_view", "kDidDisconnectServer"});
  }

  // The queue is posted once more while relay and recorder still exist, so a hand-off that a test
  // left behind does not wait for the next one. Both are then let go before the singletons are
  // released.
  void TearDown() override {
    MTNotificationQueue::sharedNotificationQueue()->postNotifications(0);
    relay = nullptr;
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  // Arguments and answer travel as text whatever their Java type: "-1" is a number, "true" a
  // boolean, and nullptr a Java null. The getters are therefore compared with "false" and not with
  // false.
  static std::string call(const char* method, const std::vector<const char*>& arguments = {}) {
    return StandIn::callNativeOnNewThread(method, arguments);
  }
  static void frame() { engine::Director::getInstance()->step(kFrame); }

  TempFolder folder;
  engine::RefPtr<RecordingRelay> relay;
  engine::RefPtr<NotificationRecorder> recorder;
  // Taken when the fixture is built, on the thread that later steps the frames.
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(ShellNatives, APaymentResultReachesTheStoreOnTheMainThreadInTheNextFrame) {
  // The emoji lies outside the basic plane: Java holds it as two surrogates, which JNI's modified
  // UTF-8 writes in six bytes where standard UTF-8 has four. Equal texts at the end show that the
  // relay gets standard UTF-8.
  call("nativePaymentOrderOK", {"1", "订单😀-0001", "支付成功", "g42"});
  EXPECT_TRUE(relay->orders.empty());
  frame();
  EXPECT_EQ(relay->orders,
            std::vector<RecordingRelay::Order>({{1, "订单😀-0001", "支付成功", "g42", mainThread}}));
}

TEST_F(ShellNatives, NullTextsOfAPaymentResultCountAsEmpty) {
  call("nativePaymentOrderOK", {"-1", nullptr, nullptr, nullptr});
  frame();
  EXPECT_EQ(relay->orders, std::vector<RecordingRelay::Order>({{-1, "", "", "", mainThread}}));
}

TEST_F(ShellNatives, TheNetworkStatusArrivesAsAnIntegerOnTheMainThread) {
  call("nativeNotifyNetworkStatus", {"-1"});
  EXPECT_EQ(recorder->count(ShellCallRelay::kNetworkStatus), 0);
  frame();
  ASSERT_EQ(recorder->count(ShellCallRelay::kNetworkStatus), 1);
  EXPECT_EQ(integerAt(recorder->last(ShellCallRelay::kNetworkStatus), "status"), -1);
  EXPECT_TRUE(recorder->allOnThread(mainThread));
}

TEST_F(ShellNatives, CallsOfManyThreadsAtOnceAllArriveInTheNextFrame) {
  // Sixteen calls wait before the single frame, eight of each method. Counts of 8 and 8 show that
  // nothing is lost between threads and that one frame takes the whole backlog.
  StandIn::callNativeOnNewThreads("nativeNotifyNetworkStatus", {"3"}, 8);
  StandIn::callNativeOnNewThreads("nativePaymentOrderOK", {"1", "o", "m", "g"}, 8);
  frame();
  EXPECT_EQ(recorder->count(ShellCallRelay::kNetworkStatus), 8);
  EXPECT_EQ(relay->orders.size(), 8u);
  EXPECT_TRUE(recorder->allOnThread(mainThread));
}

TEST_F(ShellNatives, AHandOffWithoutItsArgumentsIsRefusedWithAWarning) {
  auto* center = engine::NotificationCenter::getInstance();
  // Posted straight to the center without an object, past the native methods and the queue. The
  // payment handler has to stop before deliverPaymentOrder, or orders would hold a record.
  center->postNotification(ShellCallRelay::kShellPaymentOrder);
  center->postNotification(ShellCallRelay::kShellSetMuteStatus);
  EXPECT_TRUE(relay->orders.empty());
}

TEST_F(ShellNatives, ADownloadStatusCarriesItsPackage) {
  call("nativeNotifyDownloadStatus", {"2", "com.vamro.方言😀"});
  frame();
  engine::Ref* args = recorder->last(ShellCallRelay::kDownloadStatus);
  EXPECT_EQ(integerAt(args, "status"), 2);
  EXPECT_EQ(stringAt(args, "pkg"), "com.vamro.方言😀");
  EXPECT_TRUE(recorder->allOnThread(mainThread));
}

TEST_F(ShellNatives, AnUnpackedFolderIsAnnouncedThenTheScreensRefresh) {
  call("nativeNotifyUnzip", {"/sdcard/包/config_normal/"});
  EXPECT_TRUE(recorder->seen().empty());
  frame();
  // names() is compared in order: screens that refresh must already have been told of the new
  // folder.
  EXPECT_EQ(recorder->names(), std::vector<std::string>({"kDidUnzipSuccess", "refresh_view"}));
  auto* path = engine::as<engine::String>(recorder->last("kDidUnzipSuccess"));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->getString(), "/sdcard/包/config_normal/");
  EXPECT_TRUE(recorder->allOnThread(mainThread));
}

TEST_F(ShellNatives, AnUnzipWithoutAPathQueuesNothing) {
  call("nativeNotifyUnzip", {nullptr});
  call("nativeNotifyUnzip", {""});
  frame();
  EXPECT_TRUE(recorder->seen().empty());
}

// The getter reads a copy, not the setting. After 0.5 s the copy is still old; at 0.5 + 0.55 =
// 1.05 s the one-second mark has passed, with a little room for rounding in the frame steps.
TEST_F(ShellNatives, TheMuteCopyFollowsTheStoredStateWithinASecond) {
  SettingDataManager::sharedManager()->setMuteStatus(true);
  EXPECT_EQ(call("nativeGetMuteStatus"), "false");
  MainThreadPump::stepFor(0.5f);
  EXPECT_EQ(call("nativeGetMuteStatus"), "false");
  MainThreadPump::stepFor(0.55f);
  EXPECT_EQ(call("nativeGetMuteStatus"), "true");
  SettingDataManager::sharedManager()->setMuteStatus(false);
  MainThreadPump::stepFor(1.0f);
  EXPECT_EQ(call("nativeGetMuteStatus"), "false");
}

// The first empty answer comes before any refresh, the second after a refresh that found no
// account.
TEST_F(ShellNatives, TheUserIDIsEmptyBeforeAnyLoginAndThenTheAccounts) {
  EXPECT_EQ(call("nativeGetUID"), "");
  MainThreadPump::stepFor(1.0f);
  EXPECT_EQ(call("nativeGetUID"), "");
  UserDataManager::sharedManager()->setUserID("玩家😀01");
  MainThreadPump::stepFor(1.0f);
  EXPECT_EQ(call("nativeGetUID"), "玩家😀01");
}

TEST_F(ShellNatives, TheShellsMuteSwitchSetsTheVolumesWithoutStoringTheState) {
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  call("nativeSetMuteStatus", {"true"});
  frame();
  // 0 and 0.5 have exact float values, so plain equality is enough here.
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
  EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
  call("nativeSetMuteStatus", {"false"});
  frame();
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
  EXPECT_EQ(audio->getEffectsVolume(), 0.5f);
  EXPECT_FALSE(SettingDataManager::sharedManager()->getMuteStatus());
}

TEST_F(ShellNatives, LogoutDropsTheServerClientBeforeTheFrameLoopEnds) {
  // Creates the client, so that the logout has one to drop. Later checks use hasInstance(), which
  // can report that it is gone.
  PomeloManager::sharedManger();
  call("nativeLogout");
  EXPECT_TRUE(PomeloManager::hasInstance());
  frame();
  EXPECT_FALSE(PomeloManager::hasInstance());
  EXPECT_EQ(recorder->count("kDidDisconnectServer"), 1);
  EXPECT_TRUE(engine::Director::getInstance()->isEnding());
}

TEST_F(ShellNatives, TheFinishedResourceCheckIsStored) {
  call("nativeNotifyComplete");
  EXPECT_FALSE(
      engine::UserDefault::getInstance()->getBoolForKey(ShellCallRelay::kResourceCompleteKey));
  frame();
  EXPECT_TRUE(
      engine::UserDefault::getInstance()->getBoolForKey(ShellCallRelay::kResourceCompleteKey));
}

// With relay and director both gone, the getters still answer from their initial copies, false and
// an empty text.
TEST_F(ShellNatives, WithoutARelayTheQueriesAnswerTheEmptyCopies) {
  relay = nullptr;
  engine::Director::destroyInstance();
  EXPECT_EQ(call("nativeGetMuteStatus"), "false");
  EXPECT_EQ(call("nativeGetUID"), "");
}

// The payment road as the phone runs it: the shell's report on a Java
// thread, the relay the launch made, the real store.
class LaunchedPaymentRoad : public testing::Test {
 protected:
  // No relay is created and no queue drain installed here, unlike in ShellNatives: the launch has
  // to bring both. The search path points to the built assets that the launched game loads.
  void SetUp() override {
    JavaVMHarness::env();
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::FileUtils::getInstance()->setSearchPaths({MAHJONG_BINARY_DIR "/assets/"});
    engine::UserDefault::destroyInstance();
    view = engine::GLView::create();
    view->setFrameSize(854, 480);
    recorder = NotificationRecorder::create();
    recorder->observe({StoreDataManager::kOrderStatusSuccess});
  }

  // The application goes first because it was given the view as a plain pointer.
  void TearDown() override {
    application.reset();
    MTNotificationQueue::sharedNotificationQueue()->postNotifications(0);
    recorder = nullptr;
    view = nullptr;
    TestSingletons::releaseAll();
  }

  void launch() {
    // Ends the old application before the new one is built. With the assignment alone, the new one
    // would be constructed while the old one still lived.
    application.reset();
    application = std::make_unique<GameApplication>(view.get());
    ASSERT_EQ(application->run(), 0);
  }

  static void frame() { engine::Director::getInstance()->step(kFrame); }

  TempFolder folder;
  engine::RefPtr<engine::GLView> view;
  std::unique_ptr<GameApplication> application;
  engine::RefPtr<NotificationRecorder> recorder;
};

// A second launch in one process replaces the first launch's relay: each
// payment is still handled once.
TEST_F(LaunchedPaymentRoad, APaidOrderIsConfirmedOnceTwoFramesAfterTheShellsReport) {
  launch();
  launch();
  // Message and gid are empty, so the goods "84" expected below match the end of the order number,
  // the only text the report carries.
  StandIn::callNativeOnNewThread("nativePaymentOrderOK", {"1", "20261229A84", "", ""});
  frame();  // the relay hands the report to the store
  EXPECT_EQ(recorder->count(StoreDataManager::kOrderStatusSuccess), 0);
  StoreDataManager* store = StoreDataManager::sharedManager();
  EXPECT_TRUE(store->containOrder("20261229A84"));
  frame();  // the store's confirmation
  ASSERT_EQ(recorder->count(StoreDataManager::kOrderStatusSuccess), 1);
  auto* goods = engine::as<engine::String>(recorder->last(StoreDataManager::kOrderStatusSuccess));
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->getString(), "84");
  // One more frame would bring a second confirmation if the first launch's relay were still
  // listening.
  frame();
  EXPECT_EQ(recorder->count(StoreDataManager::kOrderStatusSuccess), 1);
  ASSERT_NE(store->getOrderList(), nullptr);
  EXPECT_EQ(store->getOrderList()->count(), 1u);
  EXPECT_TRUE(recorder->allOnThread(std::this_thread::get_id()));
}

}  // namespace
