#include <gtest/gtest.h>

#include "app/AndroidAppMiddleLayer.h"
#include "app/GameApplication.h"
#include "app/JniEntryPoints.h"
#include "app/MTNotificationQueue.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/JniHelper.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/GLSurface.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneStack.h"
#include "net/PomeloManager.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/src/app/jni/JavaVMHarness.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/TestSingletons.h"

namespace {

TEST(JniEntryPoints, LoadingTheLibraryHandsTheVMToTheEngineAndAsksForJni14) {
  JavaVM* vm = JavaVMHarness::vm();
  EXPECT_EQ(engine::JniHelper::getJavaVM(), vm);
  EXPECT_EQ(JNI_OnLoad(vm, nullptr), 0x00010004);
  EXPECT_EQ(engine::JniHelper::getJavaVM(), vm);
}

TEST(JniEntryPoints, AnEmptySurfaceLaunchesNothing) {
  JavaVMHarness::env();
  StandIn::surfaceCreated(0, 480);
  EXPECT_EQ(engine::Director::getInstance()->getOpenGLView(), nullptr);
  EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

// One process, one launch: the whole life of the entry is one test.
TEST(JniEntryPoints, TheFirstSurfaceLaunchesTheApplicationAndLaterOnesOnlyRestore) {
  JavaVMHarness::env();
  engine::RefPtr<NotificationRecorder> recorder = NotificationRecorder::create();
  recorder->observe({"event_come_to_foreground"});

  StandIn::surfaceCreated(1920, 1080);
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = director->getOpenGLView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getFrameSize().width, 1920);
  EXPECT_EQ(view->getFrameSize().height, 1080);
  EXPECT_NEAR(view->getDesignResolutionSize().width, 853.333f, 0.001f);
  EXPECT_EQ(view->getDesignResolutionSize().height, 480);
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
  engine::Application* application = engine::Application::getInstance();
  ASSERT_NE(application, nullptr);
  EXPECT_NE(dynamic_cast<GameApplication*>(application), nullptr);
  EXPECT_EQ(director->getOpenGLView(), view);
  EXPECT_TRUE(director->getScheduler()->isScheduled(MTNotificationQueue::sharedNotificationQueue(),
                                                    &MTNotificationQueue::postNotifications));
  EXPECT_TRUE(PomeloManager::hasInstance());
  EXPECT_NE(dynamic_cast<AndroidAppMiddleLayer*>(GameApplication::appMiddleLayer), nullptr);
  EXPECT_EQ(recorder->count("event_come_to_foreground"), 0);

  StandIn::surfaceCreated(1080, 720);
  EXPECT_EQ(recorder->count("event_come_to_foreground"), 1);
  StandIn::surfaceCreated(1080, 720);
  EXPECT_EQ(recorder->count("event_come_to_foreground"), 2);
  EXPECT_EQ(engine::Application::getInstance(), application);
  EXPECT_EQ(director->getOpenGLView(), view);
  EXPECT_EQ(view->getFrameSize().width, 1920);

  // What the launch made lives for the process; later tests of a run in
  // one process start from fresh managers and a fresh engine.
  recorder = nullptr;
  TestSingletons::releaseAll();
}

// The shell owns the GL context and makes it again after a loss; the plain
// view the entry made must then have the scenes' renderer make its shaders
// and textures again, or the next frames draw nothing. The shell's context
// is an offscreen surface here and the scenes draw with a GLES2 renderer in
// it, as on the phone.
TEST(JniEntryPoints, ALostContextIsRestoredOnTheViewTheEntryMade) {
  using namespace engine::testing_support;
  JavaVMHarness::env();
  StandIn::surfaceCreated(854, 480);
  ASSERT_NE(engine::Director::getInstance()->getOpenGLView(), nullptr);

  OffscreenRenderer gl;
  ASSERT_TRUE(gl.open(8, 8));
  engine::SceneStack::getInstance().setRenderer(gl.renderer.get());
  engine::RefPtr<engine::Texture2D> red(
      engine::Texture2D::createWithPixels(1, 1, {255, 0, 0, 255}));
  auto drawnColour = [&] {
    gl.renderer->beginFrame(gl.designSize(), {0, 0, 0, 1});
    engine::Quad quad = makeQuad(engine::Rect(0, 0, 8, 8));
    gl.renderer->drawQuads(red.get(), engine::BlendFunc::premultiplied(),
                           engine::Shader::kTextureColor, &quad, 1);
    auto frame = gl.renderer->readFramePixels();
    gl.renderer->endFrame();
    Rgba centre = pixelAt(frame, gl.width, 4, 4);
    return std::vector<int>{centre.r, centre.g, centre.b, centre.a};
  };
  ASSERT_EQ(drawnColour(), (std::vector<int>{255, 0, 0, 255}));

  ASSERT_TRUE(gl.surface->recreateContext());  // the shell's half
  StandIn::surfaceCreated(854, 480);
  EXPECT_EQ(drawnColour(), (std::vector<int>{255, 0, 0, 255}));

  engine::SceneStack::getInstance().setRenderer(nullptr);
  red = nullptr;
  gl.close();
  TestSingletons::releaseAll();
}

}  // namespace
