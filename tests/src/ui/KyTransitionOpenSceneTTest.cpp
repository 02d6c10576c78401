/*
 * Runs the KyTransitionOpenSceneT slide frame by frame and checks that the old scene rises while
 * the new one stays at the origin.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/testing/TestDriver.h"
#include "ui/KyTransitionOpenSceneT.h"

namespace {

TEST(KyTransitionOpenSceneTTest, TheOldSceneLiftsAwayWhileTheNewOneStandsStill) {
  engine::TestDriver driver({854, 480});
  engine::RefPtr<engine::Scene> launch = engine::Scene::create();
  engine::RefPtr<engine::Scene> hall = engine::Scene::create();
  driver.run(launch);
  KyTransitionOpenSceneT* transition = KyTransitionOpenSceneT::create(1.0f, hall);
  ASSERT_NE(transition, nullptr);
  EXPECT_FALSE(transition->isInSceneOnTop());  // the new scene is uncovered from below
  driver.run(transition);

  float lastLift = 0;
  float firstQuarter = 0;
  // Positions are read before each step, so frame 0 sees the untouched start.
  for (int frame = 0; frame < 60; ++frame) {
    EXPECT_EQ(hall->getPosition(), engine::Vec2(0, 0)) << "frame " << frame;
    EXPECT_GE(launch->getPositionY(), lastLift);
    lastLift = launch->getPositionY();
    if (frame == 14) firstQuarter = lastLift;
    driver.step();
  }
  // A steady rise would have covered only 14/60 of the way by frame 14, less than this quarter of
  // 119.875.
  EXPECT_GT(firstQuarter, 479.5f / 4);  // fast at first, slowing down
  driver.step();
  EXPECT_EQ(driver.runningScene(), hall);
  EXPECT_NEAR(launch->getPositionY(), 479.5f, 0.01f);
  EXPECT_EQ(launch->getPositionX(), 0);
  EXPECT_EQ(hall->getPosition(), engine::Vec2(0, 0));
}

}  // namespace
