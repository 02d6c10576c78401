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
#include "net/PomeloManager.h"
#include "tests/src/app/jni/JavaVMHarness.h"
#include "tests/support/NotificationRecorder.h"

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
  // one process start from a fresh loop and notification centre.
  engine::Director::destroyInstance();
  engine::NotificationCenter::destroyInstance();
}

}  // namespace
