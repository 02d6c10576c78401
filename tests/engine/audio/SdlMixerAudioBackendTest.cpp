/*
 * Runs SdlMixerAudioBackend on real sound files, without AudioEngine in between. A new backend is
 * made for each test, and playback takes real time, so the music tests sleep or poll. Together
 * they check when music counts as playing, how effects are cached and what a file that cannot be
 * decoded returns.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/audio/SdlMixerAudioBackend.h"

using namespace engine;

namespace {

const std::string kData = std::string(MAHJONG_SOURCE_DIR) + "/tests/engine/audio/data/";

// SDL's dummy driver consumes sound at the real rate without a sound card.
class SdlMixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hint must be set before create, since SDL reads it when it starts its audio.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    backend_ = SdlMixerAudioBackend::create();
    ASSERT_NE(backend_, nullptr);
  }
  std::unique_ptr<SdlMixerAudioBackend> backend_;
};

TEST_F(SdlMixerAudioBackendTest, Mp3MusicPlaysOnceAndRunsOut) {
  ASSERT_TRUE(backend_->playMusic(kData + "tone.mp3", false));
  EXPECT_TRUE(backend_->isMusicPlaying());
  // The tone lasts 0.2 s; wait for it at most 3 s.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (backend_->isMusicPlaying() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(backend_->isMusicPlaying());
}

TEST_F(SdlMixerAudioBackendTest, LoopingMusicStopsOnlyWhenStopped) {
  ASSERT_TRUE(backend_->playMusic(kData + "tone.mp3", true));
  // This is twice the length of the tone, so music that did not loop would have ended by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_TRUE(backend_->isMusicPlaying());
  backend_->pauseMusic();
  backend_->resumeMusic();
  backend_->stopMusic();
  EXPECT_FALSE(backend_->isMusicPlaying());
}

TEST_F(SdlMixerAudioBackendTest, EffectsAreDecodedOncePerPath) {
  EXPECT_NE(backend_->playEffect(kData + "tone.wav"), 0u);
  EXPECT_NE(backend_->playEffect(kData + "tone.wav"), 0u);
  EXPECT_NE(backend_->playEffect(kData + "tone.mp3"), 0u);
  // Three plays but two paths: the second tone.wav reuses the decoded sound.
  EXPECT_EQ(backend_->getCachedEffectCount(), 2u);
  backend_->pauseAllEffects();
  backend_->resumeAllEffects();
  backend_->setEffectsVolume(0.5f);
  backend_->stopAllEffects();
}

TEST_F(SdlMixerAudioBackendTest, ManyEffectsAtOnceFindChannels) {
  int started = 0;
  // The comparison adds 1 for each effect that got an id, so a sum of 40 means none was turned
  // away.
  for (int i = 0; i < 40; ++i) started += backend_->playEffect(kData + "tone.wav") != 0;
  EXPECT_EQ(started, 40);
}

TEST_F(SdlMixerAudioBackendTest, FilesThatAreNotSoundFail) {
  std::string path = ::testing::TempDir() + "not_sound_" + std::to_string(getpid()) + ".mp3";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // playMusic opens it.
  std::ofstream(path) << "this is not a sound file";
  EXPECT_FALSE(backend_->playMusic(path, true));
  EXPECT_FALSE(backend_->isMusicPlaying());
  EXPECT_EQ(backend_->playEffect(path), 0u);
  EXPECT_FALSE(backend_->playMusic(kData + "missing.mp3", true));
  // Neither failure may leave an entry in the cache.
  EXPECT_EQ(backend_->getCachedEffectCount(), 0u);
  std::remove(path.c_str());
}

}  // namespace
