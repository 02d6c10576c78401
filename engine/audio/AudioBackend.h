#pragma once

#include <string>

namespace engine {

// What the audio engine plays through. Paths arrive resolved; volumes are
// 0 to 1. Calls come from the main thread.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // False when the file cannot be played (the previous music is stopped
  // either way).
  virtual bool playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  // False once non-looping music has run out, as well as when stopped.
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;

  // A positive id for the effect started, 0 when it cannot be played.
  virtual unsigned playEffect(const std::string& path) = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
