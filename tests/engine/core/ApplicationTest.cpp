/*
 * Checks that an application is the current instance for as long as it lives, and that run() turns
 * the launch hook's answer into an exit code.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"

namespace {

struct TestApplication : engine::Application {
  bool launchResult = true;
  int launches = 0;
  bool applicationDidFinishLaunching() override {
    ++launches;
    return launchResult;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

TEST(ApplicationTest, RegistersItselfAndRunsTheLaunchHook) {
  EXPECT_EQ(engine::Application::getInstance(), nullptr);
  {
    TestApplication application;
    EXPECT_EQ(engine::Application::getInstance(), &application);
    // A launch that succeeds gives 0, one that fails gives 1, and each run calls the hook again.
    EXPECT_EQ(application.run(), 0);
    application.launchResult = false;
    EXPECT_EQ(application.run(), 1);
    EXPECT_EQ(application.launches, 2);
  }
  EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

}  // namespace
