/*
 * Tests AudioEngine against a NullAudioBackend that records the calls it receives. The tests drive
 * the engine through its public methods and compare the recorded operations, so a call the engine
 * holds back shows as a missing entry. The engine and FileUtils are singletons, so the fixture
 * prepares both before a test and destroys both after it. File names resolve against the test data
 * folder, the only search path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/FileUtils.h"

using namespace engine;

namespace {

const std::string kData = std::string(MAHJONG_SOURCE_DIR) + "/tests/engine/audio/data/";

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::getInstance()->setSearchPaths({kData});
    auto backend = std::make_unique<NullAudioBackend>();
    // The engine owns the backend after the move; this pointer only observes it and must not be
    // used once a test has installed another one.
    backend_ = backend.get();
    audio()->setBackend(std::move(backend));
    // setBackend sends both volumes to a new backend. They are dropped here so that getCalls()[0]
    // is the first call of the test itself.
    backend_->clearCalls();
  }
  void TearDown() override {
    AudioEngine::destroyInstance();
    FileUtils::destroyInstance();
  }
  static AudioEngine* audio() { return AudioEngine::getInstance(); }

  NullAudioBackend* backend_ = nullptr;
};

using Operations = std::vector<std::string>;

TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops) {
  audio()->playBackgroundMusic("tone.mp3");
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  EXPECT_EQ(audio()->getBackgroundMusicPath(), kData + "tone.mp3");
  audio()->pauseBackgroundMusic();
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  audio()->resumeBackgroundMusic();
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  audio()->stopBackgroundMusic();
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  EXPECT_EQ(backend_->getOperations(),
            (Operations{"playMusic", "pauseMusic", "resumeMusic", "stopMusic"}));
  EXPECT_EQ(backend_->getCalls()[0].value, 1.0f);  // looping by default
}

// Of the six calls only the play and the stop may reach the backend. The value 0 recorded with the
// play is its loop argument, false.
TEST_F(AudioEngineTest, PauseAndResumeOnlyActOnTheirOwnStates) {
  audio()->pauseBackgroundMusic();   // nothing plays
  audio()->resumeBackgroundMusic();  // nothing paused
  audio()->playBackgroundMusic("tone.mp3", false);
  audio()->resumeBackgroundMusic();  // already playing
  audio()->stopBackgroundMusic();
  audio()->resumeBackgroundMusic();  // stopped music stays stopped
  EXPECT_EQ(backend_->getOperations(), (Operations{"playMusic", "stopMusic"}));
  EXPECT_EQ(backend_->getCalls()[0].value, 0.0f);
}

TEST_F(AudioEngineTest, MissingFilesPlayNothing) {
  audio()->playBackgroundMusic("no_such.mp3");
  EXPECT_EQ(audio()->playEffect("no_such.mp3"), 0u);
  EXPECT_EQ(audio()->playEffect(""), 0u);
  // Seen from the data folder this path leads to a file that exists, so the 0 shows a refused name
  // and not an absent file.
  EXPECT_EQ(audio()->playEffect("../data/tone.mp3"), 0u);  // outside the search paths
  EXPECT_TRUE(backend_->getCalls().empty());
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

// The backend records playMusic even though it fails; the engine does not count the music as
// playing and so does not pass the pause on.
TEST_F(AudioEngineTest, FailedMusicCountsAsStopped) {
  backend_->setFailing(true);
  audio()->playBackgroundMusic("tone.mp3");
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  audio()->pauseBackgroundMusic();
  EXPECT_EQ(backend_->getOperations(), (Operations{"playMusic"}));
}

// The same file played twice gets two different ids, neither of them the 0 that means failure.
TEST_F(AudioEngineTest, EffectsPlayOnceByPathAndPauseTogether) {
  unsigned first = audio()->playEffect("tone.wav");
  unsigned second = audio()->playEffect("tone.wav");
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, first);
  audio()->pauseAllEffects();
  audio()->resumeAllEffects();
  audio()->stopAllEffects();
  EXPECT_EQ(backend_->getOperations(), (Operations{"playEffect", "playEffect", "pauseAllEffects",
                                                   "resumeAllEffects", "stopAllEffects"}));
  EXPECT_EQ(backend_->getCalls()[0].path, kData + "tone.wav");
}

TEST_F(AudioEngineTest, VolumesAreClampedAndOutliveABackend) {
  struct Case {
    float given;
    float kept;
  };
  for (Case c : {Case{0.25f, 0.25f}, Case{-1, 0}, Case{3, 1}, Case{0, 0}}) {
    audio()->setBackgroundMusicVolume(c.given);
    audio()->setEffectsVolume(c.given);
    EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.kept);
    EXPECT_EQ(audio()->getEffectsVolume(), c.kept);
    // The effects volume is set second, so it is the last call recorded; -1 has to arrive as 0 and
    // 3 as 1.
    EXPECT_EQ(backend_->getCalls().back().value, c.kept);
  }
  // Two different values, so that swapped volumes would show.
  audio()->setBackgroundMusicVolume(0.5f);
  audio()->setEffectsVolume(0.75f);
  auto next = std::make_unique<NullAudioBackend>();
  NullAudioBackend* nextBackend = next.get();
  audio()->setBackend(std::move(next));
  EXPECT_EQ(nextBackend->getCalls(),
            (std::vector<NullAudioBackend::Call>{{"setMusicVolume", "", 0.5f},
                                                 {"setEffectsVolume", "", 0.75f}}));
}

TEST_F(AudioEngineTest, ANewBackendStopsTheOldOnesSound) {
  audio()->playBackgroundMusic("tone.mp3");
  backend_->clearCalls();
  // The engine keeps the old backend alive only until the new one is in.
  auto recorded = std::make_shared<std::vector<std::string>>();
  struct Spy : NullAudioBackend {
    std::shared_ptr<std::vector<std::string>> log;
    // The spy is gone when the test looks at its calls, so the destructor saves them in a vector
    // shared with the test. The base part is destroyed later, so getOperations still works here.
    ~Spy() override { *log = getOperations(); }
  };
  auto spy = std::make_unique<Spy>();
  spy->log = recorded;
  audio()->setBackend(std::move(spy));
  // Taking the spy out destroys it, which fills recorded. Nothing was played on it, yet it is told
  // to stop both music and effects.
  audio()->setBackend(nullptr);
  EXPECT_EQ(*recorded,
            (Operations{"setMusicVolume", "setEffectsVolume", "stopMusic", "stopAllEffects"}));
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

}  // namespace
