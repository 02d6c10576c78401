#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing and records every call, in order, so that tests can tell
// what would have sounded. Music counts as playing from a successful
// playMusic until it is stopped (never running out by itself).
class NullAudioBackend : public AudioBackend {
 public:
  struct Call {
    std::string operation;  // the backend operation's name, "playMusic" ...
    std::string path;       // for playMusic and playEffect
    float value = 0;        // the volume of the volume setters, 1 for a looping playMusic
    bool operator==(const Call&) const = default;
  };

  bool playMusic(const std::string& path, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override { return musicPlaying_; }
  void setMusicVolume(float volume) override;
  unsigned playEffect(const std::string& path) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;

  const std::vector<Call>& getCalls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // The operations alone, for compact expectations.
  std::vector<std::string> getOperations() const;

  // Makes playMusic and playEffect fail, as for a file that cannot be read.
  void setFailing(bool failing) { failing_ = failing; }

 private:
  void record(const char* operation, const std::string& path = {}, float value = 0);

  std::vector<Call> calls_;
  bool musicPlaying_ = false;
  bool failing_ = false;
  unsigned nextEffectId_ = 1;
};

}  // namespace engine
