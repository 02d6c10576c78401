/*
 * Drives the Director frame by frame and checks how scenes are replaced, pushed, popped and faded.
 * Scene requests are only noted when made and take effect during a later step(), so tests compare
 * the state before and after stepping. JournalScene writes its hooks and its destruction into one
 * shared journal, which makes both the hook order and the moment of release visible. Tests that
 * look at a later phase clear the journal first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionScene.h"
#include "engine/testing/EngineSingletons.h"

namespace engine {
namespace {

// Kept outside the test bodies because scenes write to it from their destructors, and some are
// destroyed only in TearDown, after the locals of the test have gone.
std::vector<std::string> journal;

class JournalScene : public Scene {
 public:
  static JournalScene* create(std::string name) {
    auto* scene = new JournalScene();
    scene->name_ = std::move(name);
    return finishCreate(scene, scene->init());
  }
  // Shows when the last reference went, which can be later than the exit.
  ~JournalScene() override { journal.push_back(name_ + ".released"); }
  void onEnter() override {
    journal.push_back(name_ + ".enter");
    Scene::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    journal.push_back(name_ + ".enterFinished");
    Scene::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    journal.push_back(name_ + ".exitStart");
    Scene::onExitTransitionDidStart();
  }
  void onExit() override {
    journal.push_back(name_ + ".exit");
    Scene::onExit();
  }

 private:
  std::string name_;
};

using Journal = std::vector<std::string>;

class SceneStackTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  void TearDown() override {
    EngineSingletons::releaseAll();
    // A transition switches touch dispatching off while it runs. A test that ends or fails in the
    // middle of one would otherwise leave it off for the next.
    TouchDispatcher::getInstance().setDispatchEvents(true);
  }
  void step(int frames = 1, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->step(dt);
  }
  // The test framework builds a new fixture for each test, so the instance is fetched again after
  // the previous TearDown released the singletons.
  Director* director = Director::getInstance();
};

TEST_F(SceneStackTest, ReplacingWithoutATransitionExitsBeforeEnteringAndReleasesAfter) {
  director->runWithScene(JournalScene::create("a"));
  step();
  director->replaceScene(JournalScene::create("b"));
  // The request alone changes nothing; "b" has not been entered yet.
  EXPECT_EQ(journal, (Journal{"a.enter", "a.enterFinished"}));
  step();
  EXPECT_EQ(journal, (Journal{"a.enter", "a.enterFinished", "a.exitStart", "a.exit", "b.enter",
                              "b.enterFinished", "a.released"}));
}

// A picture (a file of the given name in a scratch folder, 4 x 4 pixels).
std::string picture(const std::string& name) {
  // The process id in the folder name keeps test programs running at the same time from sharing
  // files.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("scene-stack-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string path = (folder / name).string();
  // Four bytes for each of the 4 x 4 pixels, 64 in all, each 255.
  Image::savePng(path, 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255), false);
  return path;
}

TEST_F(SceneStackTest, APictureOnlyTheOldSceneShowedLeavesTheTextureCacheWithIt) {
  const std::string own = picture("own.png"), shared = picture("shared.png"),
                    kept = picture("kept.png");
  JournalScene* first = JournalScene::create("a");
  first->addChild(Sprite::create(own));
  first->addChild(Sprite::create(shared));
  first->addChild(Sprite::create(kept));
  // A reference from outside any scene. It has to keep "kept.png" in the cache after both the
  // scene and its sprite have gone.
  RefPtr<Texture2D> holder(TextureCache::getInstance()->getTextureForKey(kept));
  director->runWithScene(first);
  step();
  JournalScene* second = JournalScene::create("b");
  second->addChild(Sprite::create(shared));
  director->replaceScene(second);
  step();
  // The old scene must be gone before the cache is looked at, since its sprites hold their
  // textures.
  EXPECT_EQ(journal.back(), "a.released");
  TextureCache* cache = TextureCache::getInstance();
  EXPECT_EQ(cache->getTextureForKey(own), nullptr);
  // The sprite in the new scene still uses this one, so the change of scene must not drop it.
  EXPECT_NE(cache->getTextureForKey(shared), nullptr);
  EXPECT_EQ(cache->getTextureForKey(kept), holder.get());
  TextureCache::destroyInstance();
  std::filesystem::remove_all(std::filesystem::path(own).parent_path());
}

TEST_F(SceneStackTest, TheLastRequestOfAFrameWinsAndARequestFromACallbackWaitsForTheFrame) {
  JournalScene* first = JournalScene::create("a");
  director->runWithScene(first);
  step();
  journal.clear();
  // The action runs inside the next step. "callback done" comes before "a.exitStart" in the
  // journal, which proves that neither request cut into the running callback, and the change still
  // happens within that same frame.
  first->runAction(CallFunc::create([&] {
    director->replaceScene(JournalScene::create("dropped"));
    director->replaceScene(JournalScene::create("c"));
    journal.push_back("callback done");
  }));
  step();
  // The dropped scene never enters; it goes with the frame's autorelease pool.
  EXPECT_EQ(journal, (Journal{"callback done", "a.exitStart", "a.exit", "c.enter",
                              "c.enterFinished", "a.released", "dropped.released"}));
}

TEST_F(SceneStackTest, TransitionOrderAndTouchesIgnoredWhileItRuns) {
  director->runWithScene(JournalScene::create("a"));
  step();
  journal.clear();
  auto* in = JournalScene::create("b");
  auto* transition = TransitionScene::create(1.0f, in);
  ASSERT_NE(transition, nullptr);
  EXPECT_EQ(transition->getInScene(), in);
  director->replaceScene(transition);
  step();
  // Both scenes are on stage now: the old one has begun to leave but not exited, and the new one
  // has entered without its enterFinished.
  EXPECT_EQ(journal, (Journal{"a.exitStart", "b.enter"}));
  EXPECT_FALSE(TouchDispatcher::getInstance().isDispatchEvents());
  EXPECT_EQ(director->getRunningScene(), transition);
  // Ends the transition by hand instead of waiting out its one second. The remaining hooks of both
  // scenes follow in the next frame.
  transition->finish();
  step();
  EXPECT_EQ(journal,
            (Journal{"a.exitStart", "b.enter", "a.exit", "b.enterFinished", "a.released"}));
  EXPECT_EQ(director->getRunningScene(), in);
  EXPECT_TRUE(TouchDispatcher::getInstance().isDispatchEvents());
}

TEST_F(SceneStackTest, TransitionIntoTheRunningSceneOrNullFails) {
  auto* a = JournalScene::create("a");
  director->runWithScene(a);
  step();
  // A scene cannot be outgoing and incoming at once, so create refuses the running scene just as
  // it refuses null.
  EXPECT_EQ(TransitionScene::create(1, a), nullptr);
  EXPECT_EQ(TransitionFade::create(1, nullptr), nullptr);
}

TEST_F(SceneStackTest, FadeCoversTheOutgoingSceneThenUncoversTheIncomingOneInOneSecond) {
  NullRenderer renderer;
  SceneStack::getInstance().setRenderer(&renderer);
  auto* a = JournalScene::create("a");
  a->addChild(LayerColor::create({255, 0, 0, 255}, 10, 10));
  director->runWithScene(a);
  step();
  auto* b = JournalScene::create("b");
  director->replaceScene(TransitionFade::create(TransitionFade::kDefaultDuration, b));
  // A step of zero length lets the change of scene happen without using up any of the fade's time.
  step(1, 0);  // the transition starts
  // 0.3 s into a fade of one second, before the half-way point at 0.5 s where the visible scene
  // changes; the four steps further down reach 0.7 s.
  step(3);
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  step(4);  // past half-way
  EXPECT_FALSE(a->isVisible());
  EXPECT_TRUE(b->isVisible());
  EXPECT_NE(director->getRunningScene(), b);
  step(3);  // done at 1.0 s, replaced on the following frame
  EXPECT_EQ(director->getRunningScene(), b);
  EXPECT_EQ(journal.back(), "a.released");
  // The renderer is a local, so the stack must let go of it before the test body ends.
  SceneStack::getInstance().setRenderer(nullptr);
}

TEST_F(SceneStackTest, PushKeepsTheSceneBelowAndPopReturnsToIt) {
  auto* a = JournalScene::create("a");
  director->runWithScene(a);
  step();
  director->pushScene(JournalScene::create("b"));
  step();
  EXPECT_EQ(SceneStack::getInstance().getStackDepth(), 2u);
  journal.clear();
  director->popScene();
  step();
  // The scene below was left when "b" was pushed, so it enters again in full. "b" is released
  // last, as nothing holds it after the pop.
  EXPECT_EQ(journal,
            (Journal{"b.exitStart", "b.exit", "a.enter", "a.enterFinished", "b.released"}));
  // Popping the last scene marks the director as ending at once, without another step.
  director->popScene();
  EXPECT_TRUE(director->isEnding());
}

TEST_F(SceneStackTest, ATransitionReplacedBeforeItsEndTakesBothScenesOut) {
  director->runWithScene(JournalScene::create("a"));
  step();
  director->replaceScene(TransitionScene::create(1, JournalScene::create("b")));
  step();
  journal.clear();
  director->replaceScene(JournalScene::create("c"));
  step();
  // "a" already had its exitStart and "b" its enter before the journal was cleared, so "a" lacks
  // just the exit. "b" gets both exit hooks although it never received enterFinished.
  EXPECT_EQ(journal, (Journal{"a.exit", "b.exitStart", "b.exit", "c.enter", "c.enterFinished",
                              "b.released", "a.released"}));
}

TEST_F(SceneStackTest, AReplacementAskedInTheFrameATransitionFinishesWinsAndTakesItsSceneOut) {
  director->runWithScene(JournalScene::create("a"));
  step();
  auto* in = JournalScene::create("b");
  // Keeps "b" alive past the step, so that isRunning() can be asked afterwards. Its release is
  // then recorded by the test's own release() at the end.
  in->retain();
  auto* transition = TransitionScene::create(1, in);
  director->replaceScene(transition);
  step();
  journal.clear();
  transition->finish();
  // finish() would make "b" the running scene, but this later request in the same frame takes
  // precedence, so "b" leaves without an enterFinished.
  director->replaceScene(JournalScene::create("c"));
  step();
  EXPECT_EQ(journal, (Journal{"a.exit", "b.exitStart", "b.exit", "c.enter", "c.enterFinished",
                              "a.released"}));
  EXPECT_FALSE(in->isRunning());
  in->release();
  EXPECT_EQ(journal.back(), "b.released");
}

TEST_F(SceneStackTest, ATransitionStartedDuringAnotherEndsInItsOwnScene) {
  director->runWithScene(JournalScene::create("a"));
  step();
  director->replaceScene(TransitionFade::create(1, JournalScene::create("b")));
  step(3);  // the fade to b is under way
  auto* c = JournalScene::create("c");
  // The running scene is the first fade itself at this point. Its end must not bring "b" back
  // after the second fade has taken over.
  director->replaceScene(TransitionFade::create(1, c));
  // 2.5 s, well beyond the one second of either fade, so a late finish of the first would show up
  // here.
  step(25);  // both fades would have ended by now
  EXPECT_EQ(director->getRunningScene(), c);
  EXPECT_TRUE(c->isRunning());
  EXPECT_TRUE(TouchDispatcher::getInstance().isDispatchEvents());
  std::vector<std::string> names;
  for (const std::string& line : journal) {
    if (line.starts_with("b.")) names.push_back(line);
  }
  // "b" enters once, leaves once and is freed, with no enterFinished, since its own transition
  // never completed.
  EXPECT_EQ(names, (Journal{"b.enter", "b.exitStart", "b.exit", "b.released"}));
}

}  // namespace
}  // namespace engine
