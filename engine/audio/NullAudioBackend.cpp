/*
 * Stands in for a real player by appending each operation to a list, with its path or volume, and
 * keeping just enough state to answer whether music plays and which effect id comes next. Calls
 * are recorded before their outcome is decided, so failed ones appear too.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

void NullAudioBackend::record(const char* operation, const std::string& path, float value) {
  calls_.push_back({operation, path, value});
}

bool NullAudioBackend::playMusic(const std::string& path, bool loop) {
  record("playMusic", path, loop ? 1.0f : 0.0f);
  // A failed start also ends the earlier music, as the backend contract asks.
  musicPlaying_ = !failing_;
  return !failing_;
}

void NullAudioBackend::stopMusic() {
  record("stopMusic");
  musicPlaying_ = false;
}

void NullAudioBackend::pauseMusic() {
  record("pauseMusic");
}

void NullAudioBackend::resumeMusic() {
  record("resumeMusic");
}

void NullAudioBackend::setMusicVolume(float volume) {
  record("setMusicVolume", {}, volume);
}

unsigned NullAudioBackend::playEffect(const std::string& path) {
  record("playEffect", path);
  // A failure returns 0 without using up an id, so successes count 1, 2, 3.
  return failing_ ? 0 : nextEffectId_++;
}

void NullAudioBackend::pauseAllEffects() {
  record("pauseAllEffects");
}

void NullAudioBackend::resumeAllEffects() {
  record("resumeAllEffects");
}

void NullAudioBackend::stopAllEffects() {
  record("stopAllEffects");
}

void NullAudioBackend::setEffectsVolume(float volume) {
  record("setEffectsVolume", {}, volume);
}

std::vector<std::string> NullAudioBackend::getOperations() const {
  std::vector<std::string> operations;
  operations.reserve(calls_.size());
  for (const Call& call : calls_) operations.push_back(call.operation);
  return operations;
}

}  // namespace engine
