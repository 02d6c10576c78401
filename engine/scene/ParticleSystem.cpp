/*
 * Turns a particle file or a ready config into a node that simulates and draws small squares.
 * Creation fills a ParticleConfig, limits the particle count again and looks for a texture;
 * failing to find one is not an error. While the node is entered, update ages the living
 * particles, drops the dead, emits new ones and then checks the duration, in that order. draw
 * turns what update left in particles_ into quads and changes nothing. active_ governs emission
 * alone, so particles already out live on after a stop.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <numbers>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/FileUtils.h"
#include "engine/core/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/QuadBuilder.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {

// Reads the numbers and colours of a particle file, bringing each into its
// range and remembering whether any had to be.
class ConfigReader {
 public:
  explicit ConfigReader(Dictionary* dictionary) : dictionary_(dictionary) {}

  // An absent key gives the fallback silently, while a NaN or infinite value gives it and marks
  // the file as adjusted. The other number readers build on this, so std::clamp gets no NaN from
  // the file.
  float any(const char* key, float fallback) {
    if (!dictionary_->hasKey(key)) return fallback;
    float value = dictionary_->floatForKey(key, fallback);
    if (std::isfinite(value)) return value;
    adjusted_ = true;
    return fallback;
  }
  float within(const char* key, float fallback, float low, float high) {
    float value = any(key, fallback);
    float kept = std::clamp(value, low, high);
    adjusted_ = adjusted_ || kept != value;
    return kept;
  }
  float atLeastZero(const char* key, float fallback) {
    return within(key, fallback, 0, std::numeric_limits<float>::max());
  }
  // The text must hold four numbers parted by white space, or the whole colour falls back. Parsed
  // components are limited one by one: "2 0.5 0 1" becomes 1, 0.5, 0, 1 and counts as adjusted.
  Color4F color(const char* key, Color4F fallback) {
    if (!dictionary_->hasKey(key)) return fallback;
    std::string text = dictionary_->stringForKey(key);
    Color4F parsed;
    if (std::sscanf(text.c_str(), "%f %f %f %f", &parsed.r, &parsed.g, &parsed.b, &parsed.a) != 4) {
      adjusted_ = true;
      return fallback;
    }
    for (float* c : {&parsed.r, &parsed.g, &parsed.b, &parsed.a}) {
      // Non-finite components become 0 before the clamp. A NaN differs from everything, so the
      // comparison below still reports it.
      float kept = std::isfinite(*c) ? std::clamp(*c, 0.0f, 1.0f) : 0.0f;
      adjusted_ = adjusted_ || kept != *c;
      *c = kept;
    }
    return parsed;
  }
  bool adjusted() const { return adjusted_; }

 private:
  Dictionary* dictionary_;
  bool adjusted_ = false;
};

// Tests the path's parts without touching the disk. One ".." anywhere refuses the name, so
// "a/../b.png" fails although it would end up inside, while "a/b.png" passes.
bool isInsideFolder(const std::string& name) {
  std::filesystem::path path(name);
  if (name.empty() || path.is_absolute()) return false;
  return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

// Maps 0 to 1 onto 0 to 255, rounding to nearest: 0.5 gives 127.5 and so 128. The clamp comes
// first because a value outside the range would wrap in eight bits.
std::uint8_t channel(float value) {
  return std::uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

// The values already in the config serve as fallbacks, so a file may name just the settings it
// changes. With a null dictionary neither the config nor the adjusted flag is written.
bool ParticleSystem::readConfig(Dictionary* d, ParticleConfig& c, bool* adjusted) {
  if (!d) return false;
  ConfigReader read(d);
  c.texture = d->stringForKey("texture");
  // The range is applied while the value is still a float, so the cast to int can't overflow. A
  // fraction is cut off without counting as adjusted: 12.7 gives 12.
  c.maxParticles = int(read.within("maxParticles", float(c.maxParticles), 0, float(kMaxParticles)));
  c.duration = read.any("duration", c.duration);
  // Any negative duration means endless and is stored as -1; this does not count as an adjustment.
  if (c.duration < 0) c.duration = -1;
  c.emissionRate = read.atLeastZero("emissionRate", c.emissionRate);
  c.life = read.atLeastZero("life", c.life);
  c.lifeVariance = read.atLeastZero("lifeVariance", c.lifeVariance);
  c.startSize = read.atLeastZero("startSize", c.startSize);
  c.startSizeVariance = read.atLeastZero("startSizeVariance", c.startSizeVariance);
  c.endSize = read.any("endSize", c.endSize);
  c.speed = read.any("speed", c.speed);
  c.speedVariance = read.atLeastZero("speedVariance", c.speedVariance);
  c.angle = read.any("angle", c.angle);
  c.angleVariance = read.atLeastZero("angleVariance", c.angleVariance);
  c.gravityX = read.any("gravityX", c.gravityX);
  c.gravityY = read.any("gravityY", c.gravityY);
  c.positionVarianceX = read.atLeastZero("positionVarianceX", c.positionVarianceX);
  c.positionVarianceY = read.atLeastZero("positionVarianceY", c.positionVarianceY);
  c.startColor = read.color("startColor", c.startColor);
  c.endColor = read.color("endColor", c.endColor);
  c.additive = d->stringForKey("additive") == "1";
  if (adjusted) *adjusted = read.adjusted();
  return true;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  std::string path = FileUtils::getInstance()->fullPathForFilename(plistFile);
  // When the lookup finds no full path, the name is tried as given. The folder for the texture
  // below follows the same choice.
  auto* dictionary = as<Dictionary>(PropertyList::readFile(path.empty() ? plistFile : path));
  ParticleConfig config;
  bool adjusted = false;
  if (!readConfig(dictionary, config, &adjusted)) {
    log("Warning: ParticleSystem::create: cannot read %s", plistFile.c_str());
    return nullptr;
  }
  if (adjusted) {
    log("Warning: ParticleSystem::create: values of %s out of range were brought into it",
        plistFile.c_str());
  }
  auto* system = new ParticleSystem();
  std::string folder = std::filesystem::path(path.empty() ? plistFile : path).parent_path();
  return finishCreate(system, system->initWithConfig(config, folder));
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
  auto* system = new ParticleSystem();
  return finishCreate(system, system->initWithConfig(config, {}));
}

ParticleSystem::~ParticleSystem() {
  // Gives up the reference that loadTexture took through assignRetained.
  assignRetained(texture_, static_cast<Texture2D*>(nullptr));
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, const std::string& folder) {
  if (!Node::init()) return false;
  config_ = config;
  // Configs from createWithConfig have not been through readConfig, so the limit is applied here
  // too. A negative count would otherwise become a huge size in the reserve below.
  config_.maxParticles = std::clamp(config_.maxParticles, 0, kMaxParticles);
  setAnchorPoint({0.5f, 0.5f});
  if (config_.additive) blend_ = {BlendFunc::kOne, BlendFunc::kOne};
  particles_.reserve(std::size_t(config_.maxParticles));
  loadTexture(folder);
  return true;
}

// Looks in the frame cache first, then beside the particle file, then by bare name through the
// texture cache. The first hit wins, so a frame hides a picture file of the same name.
void ParticleSystem::loadTexture(const std::string& folder) {
  const std::string& name = config_.texture;
  if (name.empty()) return;
  SpriteFrameCache* frames = SpriteFrameCache::getInstance();
  if (frames->hasSpriteFrame(name)) {
    SpriteFrame* frame = frames->getSpriteFrameByName(name);
    assignRetained(texture_, frame->getTexture());
    textureRect_ = frame->getRect();
    return;
  }
  Texture2D* texture = nullptr;
  // The folder is empty for systems made by createWithConfig, which skips this step. Absolute
  // names and names with ".." are tried neither here nor in the lookup by name below.
  if (!folder.empty() && isInsideFolder(name)) {
    std::string beside = (std::filesystem::path(folder) / name).string();
    if (FileUtils::getInstance()->isFileExist(beside)) {
      texture = TextureCache::getInstance()->addImage(beside);
    }
  }
  if (!texture && isInsideFolder(name)) texture = TextureCache::getInstance()->addImage(name);
  if (!texture) {
    log("Warning: ParticleSystem::create: no texture %s, drawing plain squares", name.c_str());
    return;
  }
  assignRetained(texture_, texture);
  textureRect_ = Rect(Vec2(), texture->getContentSize());
}

// Gives an even spread from -variance to +variance. A number is drawn even for a variance of 0, so
// zeroing one setting does not shift the random numbers the others get.
float ParticleSystem::spread(float variance) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  return variance * unit(random_);
}

// The order of the spread calls (life, position x and y, angle, speed, size) is part of what a
// seed reproduces; reordering them changes the look of seeded runs.
void ParticleSystem::emit() {
  Particle particle;
  // The variance can push a life to zero or below. The small floor keeps the divisions by
  // timeToLive below finite.
  particle.timeToLive = std::max(0.0001f, config_.life + spread(config_.lifeVariance));
  particle.position = {spread(config_.positionVarianceX), spread(config_.positionVarianceY)};
  float radians = (config_.angle + spread(config_.angleVariance)) * std::numbers::pi_v<float> / 180;
  float speed = config_.speed + spread(config_.speedVariance);
  particle.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
  particle.size = std::max(0.0f, config_.startSize + spread(config_.startSizeVariance));
  float endSize = config_.endSize < 0 ? particle.size : config_.endSize;
  // Deltas are rates per second. A size going from 10 to 4 over a life of 2 seconds gives -3.
  particle.sizeDelta = (endSize - particle.size) / particle.timeToLive;
  particle.color = config_.startColor;
  const Color4F& end = config_.endColor;
  float life = particle.timeToLive;
  particle.colorDelta = {(end.r - particle.color.r) / life, (end.g - particle.color.g) / life,
                         (end.b - particle.color.b) / life, (end.a - particle.color.a) / life};
  particles_.push_back(particle);
}

// Starts over at once, dropping the living particles. The random generator runs on, so a
// repeatable run needs setRandomSeed again.
void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

// Clears the fraction of a particle still owed along with the flag. update also calls this when
// the duration is over.
void ParticleSystem::stopSystem() {
  active_ = false;
  emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

void ParticleSystem::update(float dt) {
  // A NaN passes the first test, as comparisons with it are false, so isfinite has to catch it.
  // One bad step would otherwise spoil positions and the emission counter for good.
  if (dt <= 0 || !std::isfinite(dt)) return;
  for (Particle& p : particles_) {
    p.timeToLive -= dt;
    // Velocity changes before position, so a step's gravity already moves the particle within that
    // step.
    p.velocity += Vec2(config_.gravityX, config_.gravityY) * dt;
    p.position += p.velocity * dt;
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.color.r += p.colorDelta.r * dt;
    p.color.g += p.colorDelta.g * dt;
    p.color.b += p.colorDelta.b * dt;
    p.color.a += p.colorDelta.a * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });

  // New particles start after the others aged, so they begin their life whole.
  if (active_ && config_.emissionRate > 0) {
    // The counter carries fractions between frames. At a rate of 10 and a step of 0.25 it reaches
    // 2.5: two particles come out and 0.5 stays for the next frame.
    emitCounter_ += dt * config_.emissionRate;
    while (emitCounter_ >= 1 && int(particles_.size()) < config_.maxParticles) {
      emit();
      emitCounter_ -= 1;
    }
    // A full system does not save up particles for later.
    emitCounter_ = std::min(emitCounter_, 1.0f);
  }
  elapsed_ += dt;
  // This comes after emission, so a duration of 0 still lets the first step emit before the system
  // stops.
  if (active_ && config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();

  // An endless system gets here only after stopSystem, since its duration does not end it.
  if (!active_ && particles_.empty() && autoRemoveOnFinish_ && getParent()) {
    // The parent may hold the last reference. Without this one the node could be destroyed inside
    // removeFromParent, while its own update is still running.
    RefPtr<ParticleSystem> keepAlive(this);
    removeFromParent();
  }
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
  if (!renderer || particles_.empty()) return;
  std::vector<Quad> quads;
  quads.reserve(particles_.size());
  for (const Particle& p : particles_) {
    // Colours are multiplied by alpha here because the default blend function expects
    // premultiplied input. With additive blending the same product makes a particle fade out. Red
    // at alpha 0.5 and full opacity gives 128, 0, 0, 128.
    float alpha = std::clamp(p.color.a, 0.0f, 1.0f) * (float(getOpacity()) / 255);
    Color4B tint{channel(p.color.r * alpha), channel(p.color.g * alpha), channel(p.color.b * alpha),
                 channel(alpha)};
    float half = p.size / 2;
    // The position is the square's centre, so half the size is taken off to get its lower-left
    // corner.
    Rect local(p.position.x - half, p.position.y - half, p.size, p.size);
    quads.push_back(makeTexturedQuad(nodeToWorld, local, texture_, textureRect_, tint));
  }
  renderer->drawQuads(texture_, blend_, Shader::kTextureColor, quads.data(), quads.size());
}

std::string ParticleSystem::describe() const {
  return "particles=" + std::to_string(particles_.size()) + (active_ ? "" : " stopped");
}

}  // namespace engine
