/*
 * Steps the director by hand through a two-frame animation on one sprite and compares the frame
 * shown after each step with the expected sequence, ending with the frame the sprite had before.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/EngineSingletons.h"

namespace engine {
namespace {

TEST(AnimateTest, ShowsEachFrameForItsDelayLoopsAndRestoresTheOriginalFrame) {
  RefPtr<Texture2D> texture =
      Texture2D::createWithPixels(3, 1, std::vector<std::uint8_t>(3 * 4, 255));
  ASSERT_TRUE(texture);
  RefPtr<SpriteFrame> original = SpriteFrame::create(texture, {0, 0, 1, 1});
  RefPtr<SpriteFrame> first = SpriteFrame::create(texture, {1, 0, 1, 1});
  RefPtr<SpriteFrame> second = SpriteFrame::create(texture, {2, 0, 1, 1});
  RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(original);
  sprite->onEnter();

  Animation* animation = Animation::create({first, second}, 0.1f, 2);
  animation->setRestoreOriginalFrame(true);
  Animate* animate = Animate::create(animation);
  // Two frames of 0.1 s, played twice: 2 * 0.1 * 2 = 0.4 s.
  EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
  sprite->runAction(animate);

  Director* director = Director::getInstance();
  std::vector<SpriteFrame*> shown;
  // Eight steps of 0.05 s add up to that duration, so each frame spans two steps. Samples are
  // taken after the step: the one at 0.1 s already shows the second frame, and the one at 0.4 s
  // the restored original.
  for (int i = 0; i < 8; ++i) {
    director->step(0.05f);
    shown.push_back(sprite->getSpriteFrame());
  }
  EXPECT_EQ(shown, (std::vector<SpriteFrame*>{first, second, second, first, first, second, second,
                                              original}));
  EXPECT_EQ(Animate::create(nullptr), nullptr);
  sprite->onExit();
  EngineSingletons::releaseAll();
}

}  // namespace
}  // namespace engine
