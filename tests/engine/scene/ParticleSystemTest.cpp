/*
 * Loads particle effects from plist files written by the tests, runs them on simulated time and
 * checks particle counts, drawn quads and the handling of odd values. The fixture keeps a running
 * root node; systems added to it advance when seconds() updates the director's scheduler, so
 * results do not depend on the real clock.
 */
#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/engine/scene/WidgetFixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public widget_testing::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    root_ = Node::create();
    // This reference keeps the root alive until TearDown, which leaves and releases it before the
    // base fixture cleans up.
    root_->retain();
    root_->onEnter();
  }
  void TearDown() override {
    root_->onExit();
    root_->release();
    WidgetFixture::TearDown();
  }
  // The extra text goes inside the dict, so it has to be complete key and value pairs. The picture
  // is written along with the plist because the effect names it as its texture.
  std::string writeEffect(const std::string& extra) {
    writePicture("spark.png", 8, 8);
    writeText("effect.plist",
              "<plist version=\"1.0\"><dict>"
              "<key>texture</key><string>spark.png</string>"
              "<key>maxParticles</key><integer>20</integer>"
              "<key>emissionRate</key><real>10</real>"
              "<key>life</key><real>0.95</real>"
              "<key>startSize</key><real>8</real><key>endSize</key><real>2</real>"
              "<key>speed</key><real>60</real><key>angle</key><real>90</real>"
              "<key>startColor</key><string>1 0.5 0 1</string>"
              "<key>endColor</key><string>1 1 1 0</string>" +
                  extra + "</dict></plist>");
    return path("effect.plist");
  }
  static void seconds(float total) {
    // Adding 0.1f repeatedly can end slightly below the total, which would cost an extra update.
    // The small margin prevents that: 0.5 gives five updates.
    for (float t = 0; t < total - 1e-4f; t += 0.1f) {
      Director::getInstance()->getScheduler()->update(0.1f);
    }
  }

  Node* root_ = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateMovesUpAndDrawsTexturedQuads) {
  ParticleSystem* system = ParticleSystem::create(writeEffect("<key>additive</key><true/>"));
  ASSERT_NE(system, nullptr);
  ASSERT_NE(system->getTexture(), nullptr);
  // The additive key stands for the one/one blend pair.
  EXPECT_EQ(system->getBlendFunc(), (BlendFunc{BlendFunc::kOne, BlendFunc::kOne}));
  system->setPosition(100, 100);
  root_->addChild(system);
  // Ten a second for half a second makes five.
  seconds(0.5f);
  EXPECT_EQ(system->getParticleCount(), 5u);
  // By 1.5 s fifteen have been emitted, and those born up to 0.5 s are gone, leaving ten. A life
  // of 0.95 s falls between two updates, so rounding cannot decide whether a particle is still
  // counted.
  seconds(1.0f);  // the first ones died after their life of 0.95 s
  EXPECT_EQ(system->getParticleCount(), 10u);

  widget_testing::RecordingRenderer renderer;
  system->visit(&renderer, AffineTransform::identity());
  ASSERT_EQ(renderer.calls.size(), 1u);
  EXPECT_EQ(renderer.calls[0].quads.size(), 10u);
  // Particles start at y 100 with size 8, so a lower edge begins near 96 and angle 90 carries it
  // upwards.
  for (const Quad& quad : renderer.calls[0].quads) EXPECT_GT(quad.bl.y, 95);
}

TEST_F(ParticleSystemTest, DurationEndsEmissionAndAutoRemoveTakesItAway) {
  ParticleSystem* system =
      ParticleSystem::create(writeEffect("<key>duration</key><real>0.3</real>"));
  ASSERT_NE(system, nullptr);
  system->setAutoRemoveOnFinish(true);
  root_->addChild(system);
  seconds(0.5f);
  EXPECT_FALSE(system->isActive());
  // Emission has stopped, but the system must stay while its last particles live; those born
  // around 0.3 s last until about 1.25 s.
  EXPECT_EQ(root_->getChildrenCount(), 1u);
  seconds(1.5f);
  // Asks the root and not the system, which may have been freed by its own removal.
  EXPECT_EQ(root_->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, OutOfRangeValuesAreBroughtIntoRange) {
  writeText("odd.plist",
            "<plist><dict><key>maxParticles</key><integer>99999999</integer>"
            "<key>life</key><real>-4</real><key>emissionRate</key><real>-1</real>"
            "<key>startColor</key><string>2 x</string><key>texture</key>"
            "<string>../../etc/passwd</string></dict></plist>");
  ParticleSystem* system = ParticleSystem::create(path("odd.plist"));
  // Bad values inside a readable file are corrected or dropped, and the system is still created. A
  // file that cannot be found, as in the last check, gives null.
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->getConfig().maxParticles, ParticleSystem::kMaxParticles);
  EXPECT_EQ(system->getConfig().life, 0);
  EXPECT_EQ(system->getConfig().emissionRate, 0);
  EXPECT_EQ(system->getConfig().startColor, (Color4F{1, 1, 1, 1}));
  EXPECT_EQ(system->getTexture(), nullptr);
  EXPECT_EQ(ParticleSystem::create(path("missing.plist")), nullptr);
}

}  // namespace
}  // namespace engine
