#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound through SDL_mixer: music streamed from its file (mp3, ogg, wav),
// effects decoded once per path and kept, since the game plays the same few
// sounds over and over. One instance at a time owns the audio device.
class SdlMixerAudioBackend : public AudioBackend {
 public:
  // Null (with a warning) when no audio device can be opened; SDL's "dummy"
  // audio driver (SDL_AUDIODRIVER=dummy) gives a silent device.
  static std::unique_ptr<SdlMixerAudioBackend> create();
  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  bool playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;
  unsigned playEffect(const std::string& path) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;

  std::size_t getCachedEffectCount() const { return chunks_.size(); }

 private:
  SdlMixerAudioBackend() = default;
  bool init();
  Mix_Chunk* chunkFor(const std::string& path);
  int startOnFreeChannel(Mix_Chunk* chunk);

  bool audioStarted_ = false;
  bool deviceOpen_ = false;
  Mix_Music* music_ = nullptr;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  int channels_ = 0;
  int effectsVolume_ = 128;
  unsigned nextEffectId_ = 1;
};

}  // namespace engine
