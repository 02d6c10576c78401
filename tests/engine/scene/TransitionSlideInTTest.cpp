#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideInT.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

TEST(TransitionSlideInTTest, TheNewSceneComesDownFromTheTopAndPushesTheOldOneOut) {
  TestDriver driver({854, 480});
  RefPtr<Scene> outgoing = Scene::create();
  RefPtr<Scene> incoming = Scene::create();
  driver.run(outgoing);
  auto* transition = TransitionSlideInT::create(1.0f, incoming);
  ASSERT_NE(transition, nullptr);
  EXPECT_FALSE(transition->isInSceneOnTop());
  driver.run(transition);
  EXPECT_NEAR(incoming->getPositionY(), 479.5f, 20);  // one frame into the move
  EXPECT_GT(incoming->getPositionY(), 400);

  driver.stepSeconds(0.25f);  // eased: more than a quarter of the way
  EXPECT_LT(incoming->getPositionY(), 479.5f * 0.75f);
  EXPECT_NEAR(outgoing->getPositionY() - incoming->getPositionY(), -479.5f, 0.01f);

  driver.stepSeconds(1.0f);
  EXPECT_EQ(driver.runningScene(), incoming);
  EXPECT_NEAR(incoming->getPositionY(), 0, 0.01f);
  EXPECT_NEAR(outgoing->getPositionY(), -479.5f, 0.01f);
}

TEST(TransitionSlideInTTest, IntoTheRunningSceneIsRefused) {
  TestDriver driver;
  Scene* scene = Scene::create();
  driver.run(scene);
  EXPECT_EQ(TransitionSlideInT::create(1.0f, scene), nullptr);
}

}  // namespace
}  // namespace engine
