/*
 * Keeps one shared player that turns names into full paths and passes requests on to the current
 * backend. Music requests also move a stopped, playing or paused state held here, which pause and
 * resume consult before reaching the backend. Volumes are clamped and remembered here, so a
 * replacement backend can be given the same levels.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace engine {

namespace {

AudioEngine* instance = nullptr;

float clampVolume(float volume) {
  // std::clamp would let NaN through, since comparisons with it are false, so NaN becomes silence
  // first.
  if (std::isnan(volume)) return 0;
  return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  if (!instance) instance = new AudioEngine();
  return instance;
}

void AudioEngine::destroyInstance() {
  delete instance;
  instance = nullptr;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioEngine::~AudioEngine() {
  backend_->stopMusic();
  backend_->stopAllEffects();
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_->stopMusic();
  backend_->stopAllEffects();
  // backend_ is never left null, which is why the other methods call it without a check.
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // The new backend has no music loaded, so the state drops to stopped and a later resume does
  // nothing.
  musicState_ = MusicState::kStopped;
  musicPath_.clear();
  backend_->setMusicVolume(musicVolume_);
  backend_->setEffectsVolume(effectsVolume_);
}

std::string AudioEngine::resolve(const std::string& name, const char* operation) const {
  if (name.empty()) {
    log("Warning: AudioEngine::%s: no file named", operation);
    return {};
  }
  std::string path = FileUtils::getInstance()->fullPathForFilename(name);
  if (path.empty()) log("Warning: AudioEngine::%s: %s not found", operation, name.c_str());
  return path;
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
  std::string path = resolve(name, "playBackgroundMusic");
  // An unresolved name leaves the current music, its path and its state as they were.
  if (path.empty()) return;
  // The path is kept even when the backend then refuses the file, and stopping does not clear it.
  musicPath_ = path;
  musicState_ = backend_->playMusic(path, loop) ? MusicState::kPlaying : MusicState::kStopped;
}

void AudioEngine::stopBackgroundMusic() {
  backend_->stopMusic();
  musicState_ = MusicState::kStopped;
}

void AudioEngine::pauseBackgroundMusic() {
  if (musicState_ != MusicState::kPlaying) return;
  backend_->pauseMusic();
  musicState_ = MusicState::kPaused;
}

void AudioEngine::resumeBackgroundMusic() {
  if (musicState_ != MusicState::kPaused) return;
  backend_->resumeMusic();
  musicState_ = MusicState::kPlaying;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
  // Music played once can run out while the state still says playing, so the backend is asked too.
  return musicState_ == MusicState::kPlaying && backend_->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  backend_->setMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& name) {
  std::string path = resolve(name, "playEffect");
  if (path.empty()) return 0;
  return backend_->playEffect(path);
}

void AudioEngine::pauseAllEffects() {
  backend_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
  backend_->resumeAllEffects();
}

void AudioEngine::stopAllEffects() {
  backend_->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  backend_->setEffectsVolume(effectsVolume_);
}

}  // namespace engine
