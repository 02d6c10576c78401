// The launch, the background and the foreground of the system's application,
// headless: the engine through a TestDriver, the packaged assets, a silent
// sound device that records what it is told, a recording platform bridge
// made by the launch, and for the road from launch to the goods list the fake
// back office and game server of tests/peers over loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "app/GameApplication.h"
#include "app/MTNotificationQueue.h"
#include "data/AchievementDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/GLView.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestDriver.h"
#include "net/PomeloManager.h"
#include "tests/support/LaunchedManagers.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/MemoryCredentialStore.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"
#include "ui/LoadingScene.h"

using namespace engine;

namespace {

// What the launch's first step found: nothing of the later steps yet.
struct FirstStepProbe {
  // Each default is the opposite of what the launch test expects, so a probe that the bridge maker
  // never filled in fails there instead of passing by chance.
  bool called = false;
  bool viewAttached = true;
  Size designSize{-1, -1};
  bool premultiplied = true;
  bool serverClientExists = true;
  bool queueDrained = true;
};

// SetUp() puts the process-wide state into a known condition before any application exists, and
// the tests then call launch() themselves, because several must store settings or start peers
// first.
class GameApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(folder.path());
    files->setSearchPaths({MAHJONG_BINARY_DIR "/assets/"});
    // Dropped after the writable path has moved, so that a test does not go on with the store
    // instance of the one before it.
    UserDefault::destroyInstance();
    DeploymentSettings settings;
    settings.backOfficeAddress = "http://127.0.0.1:1";  // nothing listens there
    // The four parts differ from one another, so a part that is lost or put in the wrong place
    // shows when the launch test reads them back.
    settings.textureKey = {0x01020304u, 2, 3, 0xffffffffu};
    DeploymentSettings::setShared(settings);
    // The flag and the key parts start at values the launch has to change. Left over from an
    // earlier test, the right values would hide a launch that sets nothing.
    Texture2D::setPVRImagesHavePremultipliedAlpha(false);
    for (int part = 0; part < 4; ++part) Texture2D::setPVREncryptionKeyPart(part, 0);
    auto backend = std::make_unique<NullAudioBackend>();
    // The raw pointer is taken before the move, since the engine owns the device afterwards. It is
    // good for as long as the engine keeps this backend.
    audio = backend.get();
    AudioEngine::getInstance()->setBackend(std::move(backend));
    audio->clearCalls();  // the volumes a new device is given
    driver = std::make_unique<TestDriver>();
    // The phone's shared view, its frame size set by the renderer's entry;
    // the launch attaches it to the director in place of the driver's.
    view = GLView::create();
    // The fixture's own reference, given back in TearDown(), keeps the view usable for the checks
    // whatever the application and the director do with theirs.
    view->retain();
  }

  void TearDown() override {
    // The application goes first, while the driver, the view and the singletons it worked with are
    // still there. The singletons are released after the fixture has let go of the view.
    application.reset();
    driver.reset();
    view->release();
    TestSingletons::releaseAll();
    // The settings are shared by the whole process, so the defaults are put back for the tests
    // that follow.
    DeploymentSettings::setShared(DeploymentSettings());
  }

  // Makes the application for a frame of that size and runs its launch; the
  // bridge it makes is a recording one.
  // Background music that the silent device counts as playing.
  void playMusic() {
    folder.write("music.mp3", "not decoded");
    AudioEngine::getInstance()->playBackgroundMusic(folder.path() + "music.mp3");
    // Forgets the calls made by starting the music, so that a later look at the device shows just
    // what the pause or the resume did.
    audio->clearCalls();
  }

  // With the default frame the design comes out as large as the frame, 854 x 480. The sound must
  // be stored and the peers started before this call, as the launch reads both the settings and
  // the address.
  void launch(Size frame = {854, 480}, int apnType = 0) {
    view->setFrameSize(frame.width, frame.height);
    // The launch calls this when it wants its bridge, so the probe holds the engine's state at
    // that very moment. Sampling after run() would show the finished launch instead.
    application = std::make_unique<GameApplication>(view, [this, apnType] {
      probe.called = true;
      probe.viewAttached = Director::getInstance()->getOpenGLView() == view;
      probe.designSize = view->getDesignResolutionSize();
      probe.premultiplied = Texture2D::getPVRImagesHavePremultipliedAlpha();
      probe.serverClientExists = PomeloManager::hasInstance();
      probe.queueDrained = isQueueDrained();
      // Ownership passes to the application with the return. The fixture keeps a bare pointer for
      // comparison, which must not be followed once the application is gone.
      bridge = new RecordingAppMiddleLayer();
      bridge->answers.apnType = apnType;
      return bridge;
    });
    // A fatal assertion leaves this helper, not the test that called it, so the test's own checks
    // still run after a failed launch.
    ASSERT_EQ(application->run(), 0);
  }

  // Tells whether the queue's drain is scheduled, not whether the queue is empty: it asks the
  // scheduler for postNotifications on the shared queue.
  static bool isQueueDrained() {
    return Director::getInstance()->getScheduler()->isScheduled(
        MTNotificationQueue::sharedNotificationQueue(), &MTNotificationQueue::postNotifications);
  }

  static void storeSound(bool mute, float music, float effects) {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("isMute", mute);
    store->setFloatForKey("bg_music_vol", music);
    store->setFloatForKey("effects_vol", effects);
  }

  // Declared first and therefore destroyed last, so the folder outlasts the other members of the
  // fixture.
  TempFolder folder;
  MemoryCredentialStore credentials;
  std::unique_ptr<TestDriver> driver;
  GLView* view = nullptr;
  NullAudioBackend* audio = nullptr;
  std::unique_ptr<GameApplication> application;
  RecordingAppMiddleLayer* bridge = nullptr;  // the application's
  FirstStepProbe probe;
};

// Checks the launch at two moments: through the probe, what was not yet done when the bridge was
// made, and after run() the finished state. A step moved ahead of the bridge's making fails the
// first half.
TEST_F(GameApplicationTest, TheLaunchMakesTheBridgeFirstAndEndsOnTheLaunchScreen) {
  launch({1920, 1080});

  ASSERT_TRUE(probe.called);
  EXPECT_FALSE(probe.viewAttached);
  EXPECT_EQ(probe.designSize, Size(0, 0));
  EXPECT_FALSE(probe.premultiplied);
  EXPECT_FALSE(probe.serverClientExists);
  EXPECT_FALSE(probe.queueDrained);

  EXPECT_EQ(GameApplication::appMiddleLayer, bridge);
  Director* director = Director::getInstance();
  EXPECT_EQ(director->getOpenGLView(), view);
  // One sixtieth of a second as a double, compared exactly. The queue's interval further down is
  // the same fraction as a float, hence its different digits.
  EXPECT_EQ(director->getAnimationInterval(), 0.016666666666666666);
  // The width is 480 * 1920 / 1080 = 853.333, which a float cannot hold exactly, so it is compared
  // with a tolerance; the height is exact.
  EXPECT_NEAR(view->getDesignResolutionSize().width, 853.333f, 0.001f);
  EXPECT_EQ(view->getDesignResolutionSize().height, 480);
  EXPECT_TRUE(Texture2D::getPVRImagesHavePremultipliedAlpha());
  std::vector<std::uint32_t> key;
  for (int part = 0; part < 4; ++part) key.push_back(Texture2D::getPVREncryptionKeyPart(part));
  EXPECT_EQ(key, (std::vector<std::uint32_t>{0x01020304u, 2, 3, 0xffffffffu}));
  EXPECT_TRUE(isQueueDrained());
  EXPECT_TRUE(PomeloManager::hasInstance());
  EXPECT_EQ(GameApplication::kQueueDrainInterval, 0.016666668f);

  // One frame is run before the running scene is asked for.
  driver->step();
  auto* scene = as<LoadingScene>(director->getRunningScene());
  ASSERT_NE(scene, nullptr);
  EXPECT_STREQ(scene->getSceneName(), "LoadingScene");
}

// The height is fixed and the width follows the frame's proportions: 1024 x 768 gives 480 * 1024 /
// 768 = 640, and 2400 x 1080 gives 1066.667.
TEST_F(GameApplicationTest, TheDesignIs480PointsHighAndAsWideAsTheFrameAsks) {
  struct Case {
    Size frame;
    float width;
  };
  for (Case c : {Case{{1920, 1080}, 853.3333f}, Case{{1024, 768}, 640}, Case{{854, 480}, 854},
                 Case{{800, 480}, 800}, Case{{2400, 1080}, 1066.6667f}}) {
    Size design = GameApplication::designSizeForFrame(c.frame);
    EXPECT_NEAR(design.width, c.width, 0.001f) << c.frame.width << " x " << c.frame.height;
    EXPECT_EQ(design.height, 480);
  }
  // The table asks the function alone; one real launch shows that its result reaches the view.
  launch({1024, 768});
  EXPECT_EQ(view->getDesignResolutionSize(), Size(640, 480));
}

// Muting silences the device but must not overwrite the stored volumes, or unmuting would have
// nothing to go back to. The device gets 0 twice while the settings still answer 0.25 and 0.75.
TEST_F(GameApplicationTest, AMutedPlayerKeepsTheStoredVolumes) {
  storeSound(true, 0.25f, 0.75f);
  launch();
  EXPECT_EQ(audio->getCalls(), (std::vector<NullAudioBackend::Call>{{"setMusicVolume", "", 0},
                                                                    {"setEffectsVolume", "", 0}}));
  EXPECT_TRUE(SettingDataManager::sharedManager()->getMuteStatus());
  EXPECT_EQ(SettingDataManager::sharedManager()->getBgMusicVol(), 0.25f);
  EXPECT_EQ(SettingDataManager::sharedManager()->getEffectVol(), 0.75f);
}

TEST_F(GameApplicationTest, AnUnmutedPlayerHasBothStoredVolumesAppliedAgainMusicFirst) {
  storeSound(false, 0.25f, 0.75f);
  launch();
  // The whole list is compared, so the repeated pair is part of what is pinned: dropping the
  // second round or swapping music and effects fails the test.
  EXPECT_EQ(audio->getCalls(),
            (std::vector<NullAudioBackend::Call>{{"setMusicVolume", "", 0.25f},
                                                 {"setEffectsVolume", "", 0.75f},
                                                 {"setMusicVolume", "", 0.25f},
                                                 {"setEffectsVolume", "", 0.75f}}));
  EXPECT_FALSE(SettingDataManager::sharedManager()->getMuteStatus());
}

TEST_F(GameApplicationTest, TheManagersSeeTheConnectionInCreationOrderAndTheLaunchScreenLast) {
  launch({854, 480}, kAPNNone);  // no network: the launch screen does not log in
  driver->step();
  Ref* scene = Director::getInstance()->getRunningScene();
  ASSERT_NE(as<LoadingScene>(scene), nullptr);

  // The data managers, which are all there is to the launch's table but
  // the server client (made again after the launch screen dropped it).
  std::vector<Ref*> expected = LaunchedManagers::inCreationOrder();
  // The last entry of the table is the server client, which gives up its place to the launch
  // screen, the observer expected at the end.
  expected.pop_back();
  expected.push_back(scene);
  std::vector<Ref*> observers =
      NotificationCenter::getInstance()->observersOf(PomeloManager::kDidStartServer);
  // Removes observers that are not in the expected list. The rest keep their relative order, so
  // the comparison below checks the order of registration as well as the membership.
  std::erase_if(observers, [&](Ref* observer) {
    return std::find(expected.begin(), expected.end(), observer) == expected.end();
  });
  EXPECT_EQ(observers, expected);
  EXPECT_EQ(observers.front(), AchievementDataManager::sharedManager());
}

TEST_F(GameApplicationTest, TheBackgroundDropsTheConnectionAndStopsTheLoopAndTheSound) {
  launch({854, 480}, kAPNNone);
  driver->step();
  playMusic();

  application->applicationDidEnterBackground();
  EXPECT_FALSE(PomeloManager::hasInstance());
  EXPECT_TRUE(Director::getInstance()->isPaused());
  EXPECT_EQ(audio->getOperations(), (std::vector<std::string>{"pauseMusic", "pauseAllEffects"}));
  // The frame count is taken while paused and compared after a step. An unchanged count shows that
  // the loop itself stands still, beyond the paused flag.
  const auto frames = Director::getInstance()->getTotalFrames();
  driver->step();
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames);

  audio->clearCalls();
  application->applicationWillEnterForeground();
  EXPECT_FALSE(Director::getInstance()->isPaused());
  EXPECT_EQ(audio->getOperations(), (std::vector<std::string>{"resumeMusic", "resumeAllEffects"}));
  // Logging in again asks the back office, which is not there: the road
  // ends in a notification, never in a crash.
  RefPtr<NotificationRecorder> login = NotificationRecorder::create();
  // Any one of the three names is enough, since the test asks for an answer to the failed attempt
  // and not for a particular one.
  login->observe({"kLoginFailed", "kConnectedFailed", "kDidDisconnectServer"});
  EXPECT_TRUE(MainThreadPump::stepUntil([&] { return !login->seen().empty(); }));
}

TEST_F(GameApplicationTest, WithNoServerAtAllTheLaunchGoesOnToTheLobby) {
  // Observing starts before the launch, so that a failure posted early in it is not missed.
  RefPtr<NotificationRecorder> failures = NotificationRecorder::create();
  failures->observe({"kLoginFailed", "kConnectedFailed", PomeloManager::kDidDisconnectServer});
  launch();
  ASSERT_TRUE(MainThreadPump::stepUntil([] {
    // The cast gives null while there is no scene of that type, and the condition then simply asks
    // again after the next step.
    auto* scene = as<KyScene>(Director::getInstance()->getRunningScene());
    return scene && std::string(scene->getSceneName()) == "HallScene";
  })) << driver->dump();
  // Shows that the lobby was reached after a connection had failed, not because none was tried.
  EXPECT_FALSE(failures->seen().empty());
  EXPECT_FALSE(UserDataManager::sharedManager()->getIsLogin());
}

// The static pointer must be cleared along with the bridge, or code that reads it after the
// application's end would follow a dangling pointer.
TEST_F(GameApplicationTest, DestroyingTheApplicationDeletesTheBridge) {
  launch();
  ASSERT_NE(GameApplication::appMiddleLayer, nullptr);
  application.reset();
  EXPECT_EQ(GameApplication::appMiddleLayer, nullptr);
}

// The road from launch to the goods list against the fakes, then the
// background and the foreground.
class GameApplicationRoadTest : public GameApplicationTest {
 protected:
  // Both peers are started with this same secret.
  static constexpr const char* kSecret = "secret-of-the-road";

  void startPeers() {
    // The game server comes first because the back office is told its port on the command line.
    ASSERT_TRUE(gameServer.start(
        PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
        {"--config", std::string(R"({"secret": ")") + kSecret + R"(", "lifetime": 60})"}));
    ASSERT_TRUE(backOffice.start(
        PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_back_office.py"),
        {"--secret", kSecret, "--connector-port", std::to_string(gameServer.port())}));
    // Starts from a copy of the shared settings, so the texture key of SetUp() stays and just the
    // address changes. It has to happen before launch().
    DeploymentSettings settings = DeploymentSettings::shared();
    settings.backOfficeAddress = "http://127.0.0.1:" + std::to_string(backOffice.port());
    DeploymentSettings::setShared(settings);
  }

  int requestsOf(const std::string& route) {
    // Reads until 50 ms pass without a new line, so that requests the server has just reported are
    // in lines() before the count.
    while (gameServer.readLine(std::chrono::milliseconds(50))) {
    }
    int found = 0;
    for (const std::string& line : gameServer.lines()) {
      // The count covers the server's whole output since its start, so it grows through a test.
      // The closing quote after the route keeps a longer route with the same beginning from
      // matching.
      if (line.find(R"("event": "request")") != std::string::npos &&
          line.find(R"("route": ")" + route + "\"") != std::string::npos) {
        ++found;
      }
    }
    return found;
  }

  PeerProcess gameServer;
  PeerProcess backOffice;
};

TEST_F(GameApplicationRoadTest, LaunchToTheGoodsListThenBackgroundAndForeground) {
  startPeers();
  RefPtr<NotificationRecorder> recorder = NotificationRecorder::create();
  recorder->observe({"kDidQuickRegister", "kDidLoginSuccessful", PomeloManager::kDidStartServer,
                     PomeloManager::kDidDisconnectServer, "kDidGetProfile",
                     StoreDataManager::kDidGetGoodsList});
  storeSound(false, 1, 1);
  launch();

  // Start server seen by the managers in creation order; the profile and
  // then the goods list, which the launch screen asks for, arrive.
  ASSERT_TRUE(MainThreadPump::stepUntil(
      [&] { return recorder->count(StoreDataManager::kDidGetGoodsList) > 0; },
      std::chrono::seconds(20)))
      << testing::PrintToString(recorder->names());
  std::vector<std::string> names = recorder->names();
  // Gives the position of the first occurrence, or the size of the list for a missing name. A
  // missing profile therefore fails the second comparison, as the size is never less than a found
  // position.
  auto at = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  EXPECT_LT(at(PomeloManager::kDidStartServer), at("kDidGetProfile"));
  EXPECT_LT(at("kDidGetProfile"), at(StoreDataManager::kDidGetGoodsList));
  EXPECT_TRUE(UserDataManager::sharedManager()->getIsLogin());
  EXPECT_TRUE(PomeloManager::sharedManger()->getIsConnected());
  EXPECT_EQ(requestsOf("user.userHandler.get_player_self_info_simple"), 1);
  auto* scene = as<LoadingScene>(Director::getInstance()->getRunningScene());
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->isLoaded());
  std::vector<Ref*> inOrder = LaunchedManagers::inCreationOrder();
  inOrder.back() = scene;  // the server client posts the name
  std::vector<Ref*> observers =
      NotificationCenter::getInstance()->observersOf(PomeloManager::kDidStartServer);
  std::erase_if(observers, [&](Ref* observer) {
    return std::find(inOrder.begin(), inOrder.end(), observer) == inOrder.end();
  });
  EXPECT_EQ(observers, inOrder);

  // Background: the connection is dropped, the loop and the sound stop.
  recorder->clear();
  playMusic();
  application->applicationDidEnterBackground();
  EXPECT_FALSE(PomeloManager::hasInstance());
  // The server's own report is awaited for up to five seconds, because it is another process and
  // notices the closed connection in its own time.
  EXPECT_TRUE(gameServer.waitFor(R"("event": "closed")", std::chrono::seconds(5)).has_value());
  EXPECT_TRUE(Director::getInstance()->isPaused());
  EXPECT_EQ(audio->getOperations(), (std::vector<std::string>{"pauseMusic", "pauseAllEffects"}));

  // Foreground: the loop and the sound go on, the saved token connects again.
  audio->clearCalls();
  application->applicationWillEnterForeground();
  EXPECT_FALSE(Director::getInstance()->isPaused());
  EXPECT_EQ(audio->getOperations(), (std::vector<std::string>{"resumeMusic", "resumeAllEffects"}));
  ASSERT_TRUE(
      MainThreadPump::stepUntil([&] { return recorder->count(PomeloManager::kDidStartServer) > 0; },
                                std::chrono::seconds(10)))
      << testing::PrintToString(recorder->names());
  EXPECT_TRUE(PomeloManager::sharedManger()->getIsConnected());
  EXPECT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidGetProfile") > 0; }));
  // The count runs on from the first login, so 2 means exactly one more profile request after the
  // return to the foreground.
  EXPECT_EQ(requestsOf("user.userHandler.get_player_self_info_simple"), 2);
}

}  // namespace
