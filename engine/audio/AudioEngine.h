#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Background music and sound effects of the game (main thread only).
//
// Names are resolved through FileUtils, so "seat_bg.mp3" finds the packaged
// or downloaded file; a name that resolves to nothing is warned about and
// plays nothing. Volumes are clamped to 0..1 and kept across a change of
// backend.
//
// The engine starts with a silent NullAudioBackend, so that headless runs and
// tests make no sound; the desktop host installs the SDL_mixer backend.
//
// Music: play (looping or once), stop, pause, resume. Pause acts only on
// playing music and resume only on paused music, so coming back to the
// foreground never starts music that was stopped. Effects play once each.
class AudioEngine {
 public:
  static AudioEngine* getInstance();
  // Stops everything and drops the instance with its backend.
  static void destroyInstance();

  // Null installs a fresh NullAudioBackend. The old backend's sound stops.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend* getBackend() const { return backend_.get(); }

  void playBackgroundMusic(const std::string& name, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  // The resolved path of the current music, "" when none was started.
  const std::string& getBackgroundMusicPath() const { return musicPath_; }
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return musicVolume_; }

  // The id of the effect started, 0 when nothing plays.
  unsigned playEffect(const std::string& name);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }

 private:
  enum class MusicState { kStopped, kPlaying, kPaused };

  AudioEngine();
  ~AudioEngine();
  std::string resolve(const std::string& name, const char* operation) const;

  std::unique_ptr<AudioBackend> backend_;
  MusicState musicState_ = MusicState::kStopped;
  std::string musicPath_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
