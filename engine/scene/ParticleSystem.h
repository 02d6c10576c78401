#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Dictionary;

// Settings of an emitter, as read from a particle file (DEVELOPERS.md,
// "Particle files").
struct ParticleConfig {
  std::string texture;
  int maxParticles = 100;
  float duration = -1;  // seconds; -1 for ever
  float emissionRate = 10;
  float life = 1, lifeVariance = 0;
  float startSize = 10, startSizeVariance = 0, endSize = -1;  // -1: as at the start
  float speed = 0, speedVariance = 0;
  float angle = 90, angleVariance = 0;  // degrees, 90 is up
  float gravityX = 0, gravityY = 0;
  float positionVarianceX = 0, positionVarianceY = 0;
  Color4F startColor{1, 1, 1, 1};
  Color4F endColor{1, 1, 1, 0};
  bool additive = false;
};

// An emitter of textured square particles.
//
// - Loaded from a particle file; a missing or unreadable file gives null.
//   Numbers out of range are brought into it (at most kMaxParticles, no
//   negative lives, sizes or rates; colour components 0 to 1), with one
//   warning line. The texture is a frame name of the frame cache or a
//   picture file beside the particle file (or on the search paths); without
//   one the particles are drawn as plain squares.
// - It simulates on its per-frame update, which runs while it is running
//   (scheduled at onEnter): particles are emitted at the emission rate, up to
//   the maximum, for the duration, move with their speed and the gravity,
//   and blend their size and colour from start to end over their life.
// - Particles live in the node's space: they move with the emitter.
// - `setAutoRemoveOnFinish`: once the duration is over and the last
//   particle died, the node removes itself from its parent.
// - Random numbers come from a generator of its own, seeded by
//   `setRandomSeed`, so runs can be repeated.
class ParticleSystem : public Node {
 public:
  static ParticleSystem* create(const std::string& plistFile);
  static ParticleSystem* createWithConfig(const ParticleConfig& config);
  ~ParticleSystem() override;

  static constexpr int kMaxParticles = 10000;
  // False for a null dictionary; `adjusted` tells whether values had to be
  // brought into their range.
  static bool readConfig(Dictionary* dictionary, ParticleConfig& config, bool* adjusted = nullptr);

  const ParticleConfig& getConfig() const { return config_; }
  void resetSystem();
  void stopSystem();
  bool isActive() const { return active_; }
  std::size_t getParticleCount() const { return particles_.size(); }
  void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
  void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  Texture2D* getTexture() const { return texture_; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
  std::string describe() const override;

 protected:
  ParticleSystem() = default;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color4F color;
    Color4F colorDelta;
    float size = 0;
    float sizeDelta = 0;
    float timeToLive = 0;
  };

  bool initWithConfig(const ParticleConfig& config, const std::string& folder);
  void loadTexture(const std::string& folder);
  void emit();
  float spread(float variance);

  ParticleConfig config_;
  Texture2D* texture_ = nullptr;
  Rect textureRect_;
  std::vector<Particle> particles_;
  BlendFunc blend_ = BlendFunc::premultiplied();
  std::mt19937 random_{1};
  float elapsed_ = 0;
  float emitCounter_ = 0;
  bool active_ = true;
  bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
