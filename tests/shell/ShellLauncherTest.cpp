/*
 * Opens the desktop shell offscreen and muted, then drives it through surface creation, a
 * recreated surface, minimising, restoring and closing. The fixture only opens the launcher; a
 * test that needs the game running calls surfaceCreated itself, and steps the Director by hand
 * when it needs a frame. Results are read mostly from process-wide singletons such as Application,
 * Director and AudioEngine, so teardown closes the launcher and then releases them before the next
 * test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "DesktopAppMiddleLayer.h"
#include "ShellLauncher.h"
#include "app/GameApplication.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/GLSurface.h"
#include "tests/support/TestSingletons.h"
#include "ui/LoadingScene.h"

using namespace engine;

namespace {

class ShellLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DesktopHost::Options options;
    options.width = 640;
    options.height = 360;
    options.offscreen = true;
    options.mute = true;
    ASSERT_TRUE(launcher_.open(options));
    // The launch screen logs in: its account keys stay in the test's folder.
    FileUtils::getInstance()->setWritablePath(::testing::TempDir());
  }
  // Also runs after tests that have already closed the launcher themselves, so close() has to
  // accept a second call.
  void TearDown() override {
    launcher_.close();
    TestSingletons::releaseAll();
  }
  ShellLauncher launcher_;
};

TEST_F(ShellLauncherTest, TheLaunchMakesTheDesktopBridgeAndClosingDeletesIt) {
  // Opening the host in SetUp is not enough to make the bridge; it appears with the first
  // surfaceCreated.
  EXPECT_EQ(GameApplication::appMiddleLayer, nullptr);
  launcher_.surfaceCreated(640, 360);
  EXPECT_NE(dynamic_cast<DesktopAppMiddleLayer*>(GameApplication::appMiddleLayer), nullptr);
  ASSERT_NE(launcher_.getApplication(), nullptr);
  EXPECT_EQ(Application::getInstance(), launcher_.getApplication());
  launcher_.close();
  EXPECT_EQ(GameApplication::appMiddleLayer, nullptr);
}

// The design height stays at 480 and the width follows the surface's shape: 480 * 1920 / 1080 =
// 853.33, and 480 * 1024 / 768 = 640.
TEST_F(ShellLauncherTest, TheFirstInitialisationSetsTheDesignFromTheSurfaceShape) {
  struct Case {
    int width, height;
    float designWidth;
  };
  // Each case is a first initialisation of its own process.
  for (Case c : {Case{1920, 1080, 853.3333f}, Case{1024, 768, 640}}) {
    // A launcher of its own for each case; the fixture's launcher_ is open as well but gets no
    // surface in this test.
    ShellLauncher launcher;
    DesktopHost::Options options;
    options.offscreen = true;
    options.mute = true;
    ASSERT_TRUE(launcher.open(options));
    launcher.surfaceCreated(c.width, c.height);
    GLView* view = launcher.getHost().getView();
    EXPECT_EQ(view->getFrameSize(), Size(float(c.width), float(c.height)));
    EXPECT_NEAR(view->getDesignResolutionSize().width, c.designWidth, 0.001);
    EXPECT_EQ(view->getDesignResolutionSize().height, 480);
    // Drops the Director this case used, so that the next case starts with a new one and counts as
    // a first initialisation again.
    Director::destroyInstance();
  }
}

TEST_F(ShellLauncherTest, LaterInitialisationsReloadAndComeToTheForeground) {
  // Counts the foreground events: none for the first initialisation, then one for each later one.
  int posts = 0;
  Ref* observer = Node::create();
  NotificationCenter::getInstance()->addObserver(
      observer, [&](Ref*) { ++posts; }, "event_come_to_foreground");
  launcher_.surfaceCreated(640, 360);
  Director::getInstance()->step(1.0f / 60);
  Ref* firstScene = Director::getInstance()->getRunningScene();
  ASSERT_NE(firstScene, nullptr);
  EXPECT_EQ(posts, 0);

  // Recreating the surface counts as an initialisation by itself, so with the surfaceCreated calls
  // before and after it the total below is 3.
  ASSERT_TRUE(launcher_.recreateSurface());
  EXPECT_EQ(posts, 1);
  launcher_.surfaceCreated(640, 360);
  EXPECT_EQ(posts, 2);
  // A frame has to be drawn after the reload, or the quad count below would still describe a frame
  // from before it.
  Director::getInstance()->step(1.0f / 60);
  EXPECT_EQ(Director::getInstance()->getRunningScene(), firstScene);  // no second launch
  EXPECT_EQ(launcher_.getInitialisations(), 3);
  auto* renderer = launcher_.getHost().getView()->getRenderer();
  EXPECT_GT(renderer->getLastFrameStats().quads, 0u);  // it still draws
  // The callback holds a reference to the local posts, so it must be gone before the test returns.
  NotificationCenter::getInstance()->removeAllObservers(observer);
}

TEST_F(ShellLauncherTest, MinimisingTheWindowStopsTheLoopAndTheSoundUntilRestored) {
  auto backend = std::make_unique<NullAudioBackend>();
  // The plain pointer is taken before the move, as the engine owns the backend from then on.
  NullAudioBackend* sound = backend.get();
  AudioEngine::getInstance()->setBackend(std::move(backend));
  std::string music = ::testing::TempDir() + "shell_music_" + std::to_string(getpid()) + ".mp3";
  // The file only has to exist under the music's name; the test looks at the calls that reach the
  // backend, not at decoded sound.
  ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("not decoded", music));
  launcher_.surfaceCreated(640, 360);
  ASSERT_NE(Application::getInstance(), nullptr);
  AudioEngine::getInstance()->playBackgroundMusic(music);
  // Forgets the calls made while the music started, since the operations are compared as a whole
  // list below.
  sound->clearCalls();
  DesktopGLView* view = launcher_.getHost().getView();
  // Sends the event through SDL's own queue and polls at once, so the view handles it by the same
  // path as a real window event. The window ID ties it to this view's window.
  auto sendWindowEvent = [&](SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(view->getSurface()->getWindow());
    event.window.event = what;
    SDL_PushEvent(&event);
    view->pollEvents();
  };

  sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(Director::getInstance()->isPaused());
  // A paused Director may still be stepped; the unchanged total shows that such a step counts no
  // frame.
  auto frames = Director::getInstance()->getTotalFrames();
  Director::getInstance()->step(1.0f / 60);
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames);
  EXPECT_EQ(sound->getOperations(), (std::vector<std::string>{"pauseMusic", "pauseAllEffects"}));

  sound->clearCalls();
  sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(Director::getInstance()->isPaused());
  EXPECT_EQ(sound->getOperations(), (std::vector<std::string>{"resumeMusic", "resumeAllEffects"}));
  EXPECT_TRUE(AudioEngine::getInstance()->isBackgroundMusicPlaying());

  launcher_.close();
  EXPECT_EQ(Application::getInstance(), nullptr);
  // Takes the recording backend out of the engine, so sound must not be used after this line.
  AudioEngine::getInstance()->setBackend(nullptr);
  std::remove(music.c_str());
}

TEST_F(ShellLauncherTest, TheProgramStartsOnTheLaunchScreen) {
  launcher_.surfaceCreated(640, 360);
  // One frame of a sixtieth of a second brings the launch scene up but is too short for its splash
  // to finish.
  Director::getInstance()->step(1.0f / 60);
  auto* scene = as<LoadingScene>(Director::getInstance()->getRunningScene());
  ASSERT_NE(scene, nullptr);
  EXPECT_STREQ(scene->getSceneName(), "LoadingScene");
  EXPECT_FALSE(scene->isSplashDone());
}

}  // namespace
