/*
 * Plays the table's claim, ting, win and redouble animations on a test scene and checks when they
 * start and end, which sprites they show and where these come to rest. An animation gets a
 * recording delegate, joins the scene, is told to play and then moves only as the driver's clock
 * is stepped, so times are checked on both sides of a deadline. Ting, win and redouble look for an
 * effect pack and fall back to a plain word animation without one; the tests write, hide or damage
 * packs to reach both ways. Static flags remember a loaded pack.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "TableTestSupport.h"
#include "table/ChowAnimate.h"
#include "table/KongAnimate.h"
#include "table/PongAnimate.h"
#include "table/RedoubleAnimate.h"
#include "table/SeatAnimate.h"
#include "table/TileMenuItem.h"
#include "table/TingAnimate.h"
#include "table/WinAnimate.h"
#include "util/KyUtil.h"

namespace {

struct Timeline : SeatAnimateDelegate {
  bool allow = true;
  int starts = 0;
  int ends = 0;
  bool seatAnimateWillStart(SeatAnimate*) override { return allow; }
  void seatAnimateDidStart(SeatAnimate*) override { ++starts; }
  void seatAnimateDidEnd(SeatAnimate*) override { ++ends; }
};

class SeatAnimateTest : public TableWidgetTest {
 protected:
  // A pack loaded by one test would otherwise count as loaded in the next, since the flags outlive
  // the fixture. They are cleared on the way out too, for other tests in the same process.
  void SetUp() override {
    TableWidgetTest::SetUp();
    TingAnimate::DidLoadTingEffect = false;
    WinAnimate::DidLoadWinEffect = false;
    RedoubleAnimate::DidLoadRedoubleEffect = false;
  }
  void TearDown() override {
    TingAnimate::DidLoadTingEffect = false;
    WinAnimate::DidLoadWinEffect = false;
    RedoubleAnimate::DidLoadRedoubleEffect = false;
    TableWidgetTest::TearDown();
  }
  // The delegate has to be set before play(), which asks it for leave and reports the start to it.
  // Being on the scene is what lets the stepped clock move the animation.
  template <class T>
  T* added(T* animate) {
    animate->setDelegate(&timeline);
    scene->addChild(animate, 20);
    return animate;
  }
  // Both ends are included: {"hu_000%02d.png", 0, 7} names the eight frames hu_00000.png to
  // hu_00007.png.
  struct Strip {
    const char* pattern;  // one %02d
    int first, last;
  };
  // Writes a pack under the writable "image/effect/": a sprite list whose
  // frames are cut from a built sheet, with its texture file and, unless
  // told otherwise, the compressed texture whose presence marks the pack
  // complete.
  void writePack(const std::string& stem, std::initializer_list<Strip> strips,
                 bool withTexture = true) {
    std::ifstream sheet(kAssets + "seat_pack.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(sheet)), std::istreambuf_iterator<char>());
    folder.write("image/effect/" + stem + ".png", bytes);
    std::string frames;
    char name[64];
    for (const Strip& strip : strips) {
      for (int i = strip.first; i <= strip.last; ++i) {
        std::snprintf(name, sizeof name, strip.pattern, i);
        // Every frame is the same 20 by 20 corner of the sheet, as only the names and the times
        // matter here, not the picture.
        frames +=
            std::string("<key>") + name +
            "</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
            "<key>width</key><integer>20</integer><key>height</key><integer>20</integer></dict>";
      }
    }
    folder.write("image/effect/" + stem + ".plist",
                 "<plist version=\"1.0\"><dict><key>texture</key><string>" + stem +
                     ".png</string><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    // The contents are plain text, no texture: the list above names the .png, and this file only
    // has to exist.
    if (withTexture) folder.write("image/effect/" + stem + ".pvr.ccz", "packed texture");
  }
  // The packaged assets as a build without the three animation packs: the
  // search path becomes a folder of links to every other packaged file.
  void hidePackagedPacks() {
    namespace fs = std::filesystem;
    const fs::path bare = fs::path(folder.path()) / "assets-without-packs";
    fs::create_directories(bare);
    for (const auto& entry : fs::directory_iterator(kAssets)) {
      const std::string name = entry.path().filename().string();
      // Files with "_animate." in their name, such as ting_animate.plist, get no link. The search
      // path is then replaced and not extended, since the packs would still be found through the
      // old one.
      if (name.find("_animate.") == std::string::npos)
        fs::create_symlink(entry.path(), bare / name);
    }
    engine::FileUtils::getInstance()->setSearchPaths({bare.string() + "/"});
  }
  static std::string packaged(const std::string& name) {
    std::ifstream in(kAssets + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // When each frame of the strips was shown by a sprite of the animation:
  // the clock runs one frame at a time for `seconds`, and every stretch of
  // frames in which a sprite shows the frame is one showing.
  struct Showings {
    std::vector<float> starts;  // seconds after the call
    // An entry is made when its frame is first shown, so -1 is met only when a test asks for a
    // frame never seen. It would pass any upper limit, which is why the number of starts is
    // asserted first.
    float last = -1;
  };
  // play() has to come first: the frames are looked up once, before the clock moves, and a frame
  // not loaded by then is never counted as shown.
  std::map<std::string, Showings> watch(engine::Node* animate, float seconds,
                                        std::initializer_list<Strip> strips) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    std::vector<std::pair<std::string, engine::SpriteFrame*>> names;
    char name[64];
    for (const Strip& strip : strips) {
      for (int i = strip.first; i <= strip.last; ++i) {
        std::snprintf(name, sizeof name, strip.pattern, i);
        names.emplace_back(name, cache->getSpriteFrameByName(name));
      }
    }
    std::map<std::string, Showings> seen;
    std::map<std::string, bool> showing;
    constexpr float kFrame = 1.0f / 60;
    // The 0.5 rounds to the nearest frame: 0.65 s gives 39 steps and so 40 looks, the first of
    // them before any time has passed. The times are right only while step() moves the clock by
    // 1/60 s.
    const int frames = int(seconds / kFrame + 0.5f);
    for (int step = 0; step <= frames; ++step) {
      if (step > 0) driver->step();
      const float now = step * kFrame;
      for (const auto& [frameName, frame] : names) {
        bool shown = false;
        for (engine::Node* child : animate->getChildren()) {
          auto* sprite = engine::as<engine::Sprite>(child);
          shown = shown || (frame && sprite && sprite->isFrameDisplayed(frame));
        }
        if (shown && !showing[frameName]) seen[frameName].starts.push_back(now);
        if (shown) seen[frameName].last = now;
        showing[frameName] = shown;
      }
    }
    return seen;
  }
  bool hasFrame(const char* name) {
    return engine::SpriteFrameCache::getInstance()->hasSpriteFrame(name);
  }
  // Looks at direct children only. A frame that is not in the cache gives 0, the same as one no
  // sprite shows.
  int spritesShowing(engine::Node* node, const char* frame) {
    auto* wanted = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    int count = 0;
    for (engine::Node* child : node->getChildren()) {
      auto* sprite = engine::as<engine::Sprite>(child);
      if (sprite && wanted && sprite->isFrameDisplayed(wanted)) ++count;
    }
    return count;
  }
  // Only the end of the path is compared, so the folder does not matter. Earlier effects stay in
  // the record until it is cleared, which the claim test does before each case.
  bool spoke(const char* sound) const {
    for (const std::string& path : effects()) {
      if (path.ends_with(sound)) return true;
    }
    return false;
  }
  Timeline timeline;
};

TEST_F(SeatAnimateTest, ClaimsPlayTheirWordSpeakAt100msAndEndAt1100ms) {
  struct Case {
    SeatAnimateType type;
    const char* word;
    const char* sound;
  } cases[] = {{kSeatAnimateTypeChow, "chow_02.png", "chow.mp3"},
               {kSeatAnimateTypePong, "pong_02.png", "pong.mp3"},
               {kSeatAnimateTypeKong, "kong_02.png", "kong.mp3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // Resets the counts in place: the object keeps its address, so it can serve as delegate again.
    timeline = {};
    audio->clearCalls();
    SeatAnimate* animate = added(SeatAnimate::createWithType(c.type, true));
    ASSERT_NE(animate, nullptr);
    EXPECT_EQ(animate->getType(), c.type);
    ASSERT_TRUE(animate->play());
    EXPECT_EQ(timeline.starts, 1);
    EXPECT_EQ(spritesShowing(animate, c.word), 1);
    EXPECT_EQ(spritesShowing(animate, "pong_00006.png"), 1);
    driver->stepSeconds(0.05f);
    EXPECT_FALSE(spoke(c.sound));
    driver->stepSeconds(0.1f);
    EXPECT_TRUE(spoke(c.sound));
    EXPECT_FALSE(animate->play()) << "a second play while playing is refused";
    // This makes 0.05 + 0.1 + 0.9 = 1.05 s, just short of the end at 1.1 s; the next step reaches
    // 1.15 s.
    driver->stepSeconds(0.9f);
    EXPECT_EQ(timeline.ends, 0);
    driver->stepSeconds(0.1f);
    EXPECT_EQ(timeline.ends, 1);
    EXPECT_FALSE(animate->isPlaying());
    EXPECT_EQ(animate->getChildrenCount(), 0u) << "word and flash have removed themselves";
    animate->removeFromParent();
  }
  EXPECT_EQ(SeatAnimate::createWithType(SeatAnimateType(9), true), nullptr);
}

TEST_F(SeatAnimateTest, TheWordSitsLowAndLargeOnTheOwnSideHighAndSmallOnTheOpponents) {
  SeatAnimate* own = added(PongAnimate::create(true));
  SeatAnimate* other = added(PongAnimate::create(false));
  own->play();
  other->play();
  auto* cache = engine::SpriteFrameCache::getInstance();
  auto wordOf = [&](SeatAnimate* animate) -> engine::Node* {
    for (engine::Node* child : animate->getChildren()) {
      auto* sprite = engine::as<engine::Sprite>(child);
      if (sprite->isFrameDisplayed(cache->getSpriteFrameByName("pong_02.png"))) return sprite;
    }
    return nullptr;
  };
  EXPECT_EQ(wordOf(own)->getPosition(), engine::Vec2(427, 200));
  // The word starts at 15 times its resting scale, 15 * 1.3 = 19.5, and has shrunk to 1.3 by 0.25
  // s; the opponent's rests at 0.7.
  EXPECT_FLOAT_EQ(wordOf(own)->getScale(), 15 * 1.3f);
  EXPECT_EQ(wordOf(other)->getPosition(), engine::Vec2(427, 360));
  driver->stepSeconds(0.25f);
  EXPECT_NEAR(wordOf(own)->getScale(), 1.3f, 1e-4);
  EXPECT_NEAR(wordOf(other)->getScale(), 0.7f, 1e-4);
  EXPECT_EQ(wordOf(own)->getOpacity(), 255);
}

TEST_F(SeatAnimateTest, ARefusedStartRunsNothing) {
  timeline.allow = false;
  SeatAnimate* animate = added(WinAnimate::create(true));
  EXPECT_FALSE(animate->play());
  EXPECT_FALSE(animate->isPlaying());
  EXPECT_EQ(timeline.starts, 0);
  EXPECT_EQ(animate->getChildrenCount(), 0u);
  driver->stepSeconds(3.0f);
  EXPECT_EQ(timeline.ends, 0);
  EXPECT_FALSE(spoke("win.mp3"));
}

TEST_F(SeatAnimateTest, WithoutItsPackTheWinTakes1100msWithItsPack2500ms) {
  hidePackagedPacks();
  WinAnimate* plain = added(WinAnimate::create(true, MahjongTile::creat(7)));
  plain->play();
  driver->stepSeconds(1.05f);
  EXPECT_EQ(timeline.ends, 0);
  driver->stepSeconds(0.1f);
  EXPECT_EQ(timeline.ends, 1);
  EXPECT_FALSE(WinAnimate::DidLoadWinEffect);

  // The pack turns up after a play without it, and the next play must pick it up: a failed look is
  // not remembered.
  writePack("win_animate", {{"hu_000%02d.png", 0, 7}});
  timeline = {};
  WinAnimate* rich = added(WinAnimate::create(true, MahjongTile::creat(7)));
  rich->play();
  EXPECT_TRUE(WinAnimate::DidLoadWinEffect);
  EXPECT_TRUE(hasFrame("hu_00007.png"));
  driver->stepSeconds(1.05f);
  EXPECT_EQ(spritesShowing(rich, "hu_00000.png"), 1) << "the frames from 1.0 s";
  int tiles = 0;
  for (engine::Node* child : rich->getChildren()) tiles += engine::as<TileMenuItem>(child) ? 1 : 0;
  EXPECT_EQ(tiles, 2) << "two copies of the winning tile";
  driver->stepSeconds(1.35f);
  EXPECT_EQ(timeline.ends, 0);
  driver->stepSeconds(0.15f);
  EXPECT_EQ(timeline.ends, 1);
}

TEST_F(SeatAnimateTest, APackWithoutItsTextureCountsAsMissing) {
  hidePackagedPacks();
  writePack("ting_animate", {{"t_000%02d.png", 1, 8}}, false);
  TingAnimate* animate = added(TingAnimate::create(true));
  animate->play();
  EXPECT_FALSE(TingAnimate::DidLoadTingEffect);
  EXPECT_FALSE(hasFrame("t_00001.png"));
  EXPECT_EQ(spritesShowing(animate, "ting_02.png"), 1) << "the word animation instead";
}

TEST_F(SeatAnimateTest, TheTingMarkerSpinsToItsRestAndStays) {
  hidePackagedPacks();
  TingAnimate* animate = added(TingAnimate::create(true));
  EXPECT_FALSE(animate->getTingIcon()->isVisible());
  animate->play();
  // The word takes 1.0 s and the marker's way to its rest 0.4 s, so 1.05 s finds the marker
  // already showing and 1.45 s finds the end reported.
  driver->stepSeconds(1.05f);
  EXPECT_TRUE(animate->getTingIcon()->isVisible());
  driver->stepSeconds(0.4f);
  EXPECT_EQ(timeline.ends, 1);
  EXPECT_TRUE(animate->getTingIcon()->isVisible());
  EXPECT_EQ(animate->getTingIcon()->getPosition(), engine::Vec2(80, 155));

  // With true as second argument the marker is in place at once, without a play. The opponent's
  // side is measured from the right edge: 854 - 80 = 774.
  TingAnimate* restored = added(TingAnimate::create(false, true));
  EXPECT_TRUE(restored->getTingIcon()->isVisible());
  EXPECT_EQ(restored->getTingIcon()->getPosition(), engine::Vec2(854 - 80, 360));
}

TEST_F(SeatAnimateTest, WithItsPackTheOpponentsTingPlaysFramesFourToEight) {
  writePack("ting_animate", {{"t_000%02d.png", 1, 8}});
  TingAnimate* animate = added(TingAnimate::create(false));
  animate->play();
  // Five frames of 0.15 s make 0.75 s, so the marker is still hidden at 0.7 s and shown at 0.8 s.
  // With its 0.4 s the end falls at 1.15 s, inside the last step to 1.25 s.
  EXPECT_EQ(spritesShowing(animate, "t_00004.png"), 1);
  EXPECT_EQ(spritesShowing(animate, "ting_02.png"), 0);
  driver->stepSeconds(0.7f);
  EXPECT_FALSE(animate->getTingIcon()->isVisible());
  driver->stepSeconds(0.1f);  // 0.75 s of frames, then the marker
  EXPECT_TRUE(animate->getTingIcon()->isVisible());
  driver->stepSeconds(0.45f);
  EXPECT_EQ(timeline.ends, 1);
}

TEST_F(SeatAnimateTest, TheRedoubleCounterPlacesOneOrTwoDigits) {
  // With two digits the tens stand at 50, the units at 75 and the times icon at 105 from the
  // redouble icon; with one digit the units take 50 and the times icon moves in to 80. The 10
  // checks that a units digit of 0 is still drawn, from 0.png.
  struct Case {
    int times;
    bool tens;
    float timesIconOffset;
  } cases[] = {{12, true, 105}, {3, false, 80}, {10, true, 105}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.times);
    RedoubleAnimate* counter = added(RedoubleAnimate::create(true, c.times));
    const engine::Vec2 icon = counter->getRedoubleIcon()->getPosition();
    EXPECT_EQ(icon, engine::Vec2(50, 190));
    EXPECT_TRUE(counter->getRedoubleIcon()->isVisible());
    EXPECT_TRUE(counter->getTimesIcon()->isVisible());
    EXPECT_FLOAT_EQ(counter->getTimesIcon()->getPositionX() - icon.x, c.timesIconOffset);
    EXPECT_EQ(counter->getTenNum() != nullptr, c.tens);
    if (c.tens) {
      EXPECT_FLOAT_EQ(counter->getTenNum()->getPositionX() - icon.x, 50);
    }
    EXPECT_FLOAT_EQ(counter->getNum()->getPositionX() - icon.x, c.tens ? 75 : 50);
    auto* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(counter->getNum()->isFrameDisplayed(
        cache->getSpriteFrameByName(std::to_string(c.times % 10) + ".png")));
  }
  RedoubleAnimate* hidden = added(RedoubleAnimate::create(false, 0));
  EXPECT_FALSE(hidden->getRedoubleIcon()->isVisible());
  EXPECT_EQ(hidden->getRedoubleIcon()->getPosition(), engine::Vec2(854 - 105, 330));
}

TEST_F(SeatAnimateTest, SetTimesZeroHidesTheIconTheUnitsAndTheTimesIcon) {
  RedoubleAnimate* counter = added(RedoubleAnimate::create(true, 12));
  counter->setTimes(0);
  EXPECT_FALSE(counter->getRedoubleIcon()->isVisible());
  EXPECT_FALSE(counter->getNum()->isVisible());
  EXPECT_FALSE(counter->getTimesIcon()->isVisible());
  EXPECT_TRUE(counter->getTenNum()->isVisible()) << "a tens digit stays";
}

TEST_F(SeatAnimateTest, ARedoubleWithoutItsPackRollsTheCounterOverAndStays) {
  hidePackagedPacks();
  RedoubleAnimate* counter = added(RedoubleAnimate::create(true, 1));
  counter->setTimes(2);
  EXPECT_TRUE(counter->isPlaying());
  EXPECT_EQ(spritesShowing(counter, "redouble02.png"), 1);
  counter->setTimes(3);  // refused while playing
  EXPECT_EQ(counter->getRedouble(), 2);
  // 1.0 s of word and 0.3 s of flight have passed and the 0.3 s roll is 0.05 s old. The next step
  // reaches 1.7 s, past the end at 1.6 s.
  driver->stepSeconds(1.0f + 0.3f + 0.05f);  // the word's flight ends in the roll
  // Fetched only now, since the roll brings in a new units sprite while the old digit fades out.
  engine::Sprite* units = counter->getNum();
  ASSERT_NE(units, nullptr);
  auto* cache = engine::SpriteFrameCache::getInstance();
  EXPECT_TRUE(units->isFrameDisplayed(cache->getSpriteFrameByName("2.png")));
  EXPECT_EQ(timeline.ends, 0);
  driver->stepSeconds(0.35f);
  EXPECT_EQ(timeline.ends, 1);
  EXPECT_EQ(units->getPosition(), engine::Vec2(100, 190));
  EXPECT_EQ(units->getOpacity(), 255);
  EXPECT_EQ(counter->getTimesIcon()->getPosition(), engine::Vec2(130, 190));
  int ones = spritesShowing(counter, "1.png");
  EXPECT_EQ(ones, 0) << "the old digit has faded out and gone";
}

TEST_F(SeatAnimateTest, WithItsPackTheRedoubleSweepsBurstsAndFlaresBeforeTheWordFlies) {
  writePack("redouble_animate",
            {{"05a_000%02d.png", 0, 0}, {"05b_000%02d.png", 0, 3}, {"05c_000%02d.png", 1, 8}});
  RedoubleAnimate* counter = added(RedoubleAnimate::create(false));
  counter->setTimes(1);
  EXPECT_TRUE(RedoubleAnimate::DidLoadRedoubleEffect);
  EXPECT_EQ(spritesShowing(counter, "05a_00000.png"), 2) << "one half from each side";
  EXPECT_EQ(spritesShowing(counter, "redouble02.png"), 0);
  // Sweep and burst take up the first 0.2 s and the flare the next 0.4 s, so the word is still
  // missing at 0.55 s and there at 0.65 s. Flight and roll of 0.3 s each put the end at 1.2 s,
  // between the looks at 1.15 s and 1.25 s.
  driver->stepSeconds(0.25f);
  EXPECT_EQ(spritesShowing(counter, "05c_00001.png"), 1) << "the flare from 0.2 s";
  driver->stepSeconds(0.3f);
  EXPECT_EQ(spritesShowing(counter, "redouble02.png"), 0);
  driver->stepSeconds(0.1f);  // the flare's 0.4 s are over: the word flies
  EXPECT_EQ(spritesShowing(counter, "redouble02.png"), 1);
  driver->stepSeconds(0.5f);
  EXPECT_EQ(timeline.ends, 0);
  driver->stepSeconds(0.1f);  // 0.9 s to the roll, 0.3 s of roll
  EXPECT_EQ(timeline.ends, 1);
  EXPECT_EQ(counter->getTimesIcon()->getPosition(), engine::Vec2(854 - 105 + 80, 330));
}

// The packs the build makes, found through the packaged fallback of the
// effect lookup: their frames run for the times of the table's animations.
TEST_F(SeatAnimateTest, ThePackagedTingPackRunsEightFramesOwnAndFiveOpponent) {
  ASSERT_NE(KyUtil::getSeatAnimatePathWithName("ting_animate.plist"), nullptr);
  ASSERT_NE(KyUtil::getSeatAnimatePathWithName("ting_animate.pvr.ccz"), nullptr);
  // The own side plays eight frames of 0.15 s, 1.2 s in all; the opponent's starts at the fourth
  // and plays five, 0.75 s.
  struct Case {
    bool own;
    int first;
    float frames;  // seconds of frames
  } cases[] = {{true, 1, 1.2f}, {false, 4, 0.75f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own ? "own" : "opponent");
    timeline = {};
    TingAnimate* animate = added(TingAnimate::create(c.own));
    ASSERT_TRUE(animate->play());
    EXPECT_TRUE(TingAnimate::DidLoadTingEffect);
    EXPECT_EQ(spritesShowing(animate, "ting_02.png"), 0) << "no word with the pack";
    // Watching goes on for 0.1 s after the last frame, so that a frame left standing would be
    // noticed, and the marker has begun by then.
    auto seen = watch(animate, c.frames + 0.1f, {{"t_000%02d.png", 1, 8}});
    char name[16];
    for (int frame = 1; frame <= 8; ++frame) {
      SCOPED_TRACE(frame);
      std::snprintf(name, sizeof name, "t_000%02d.png", frame);
      if (frame < c.first) {
        EXPECT_EQ(seen.count(name), 0u);
        continue;
      }
      ASSERT_EQ(seen[name].starts.size(), 1u);
      // The eighth frame is due at 0.15 * 7 = 1.05 s on the own side and at 0.15 * 4 = 0.6 s on
      // the opponent's. The 0.02 s allowed is a little more than one frame of the clock.
      EXPECT_NEAR(seen[name].starts[0], 0.15f * (frame - c.first), 0.02f);
      EXPECT_LT(seen[name].last, c.frames + 0.02f);
    }
    EXPECT_GT(seen["t_00008.png"].last, c.frames - 0.17f);
    EXPECT_TRUE(animate->getTingIcon()->isVisible()) << "then the marker";
    driver->stepSeconds(0.35f);
    EXPECT_EQ(timeline.ends, 1) << "0.4 s of spin and flight";
    EXPECT_TRUE(animate->getTingIcon()->isVisible());
    animate->removeFromParent();
  }
}

TEST_F(SeatAnimateTest, ThePackagedWinPackRunsTwelveFramesFromOneSecondAndTheWinEndsAt2500ms) {
  WinAnimate* animate = added(WinAnimate::create(true, MahjongTile::creat(7)));
  ASSERT_TRUE(animate->play());
  EXPECT_TRUE(WinAnimate::DidLoadWinEffect);
  EXPECT_EQ(spritesShowing(animate, "hu03.png"), 1) << "the word first";
  auto seen = watch(animate, 2.3f, {{"hu_000%02d.png", 0, 7}});
  // The order 0 1 2 3 0 1 2 3 4 5 6 7, 0.1 s a frame, from 1.0 s.
  const int order[] = {0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7};
  std::map<std::string, std::vector<float>> expected;
  char name[16];
  for (int slot = 0; slot < 12; ++slot) {
    std::snprintf(name, sizeof name, "hu_000%02d.png", order[slot]);
    expected[name].push_back(1.0f + 0.1f * slot);
  }
  for (const auto& [frame, starts] : expected) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(seen[frame].starts.size(), starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
      EXPECT_NEAR(seen[frame].starts[i], starts[i], 0.02f);
    }
    EXPECT_LT(seen[frame].last, 2.2f + 0.02f);
  }
  EXPECT_EQ(timeline.ends, 0);
  driver->stepSeconds(0.25f);
  EXPECT_EQ(timeline.ends, 1) << "at 2.5 s";
}

TEST_F(SeatAnimateTest, ThePackagedRedoublePackSweepsBurstsAndFlaresBeforeTheWordFlies) {
  RedoubleAnimate* counter = added(RedoubleAnimate::create(true));
  counter->setTimes(2);
  EXPECT_TRUE(RedoubleAnimate::DidLoadRedoubleEffect);
  EXPECT_EQ(spritesShowing(counter, "05a_00000.png"), 2) << "one half from each side";
  auto seen =
      watch(counter, 0.65f,
            {{"05a_000%02d.png", 0, 0}, {"05b_000%02d.png", 0, 3}, {"05c_000%02d.png", 1, 8}});
  // The end is only an upper limit, so the four burst frames can share the burst's end at 0.2 s. A
  // failed ASSERT leaves the lambda, not the test, and the other frames are still checked.
  auto expectShown = [&](const char* frame, float start, float end) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(seen[frame].starts.size(), 1u);
    EXPECT_NEAR(seen[frame].starts[0], start, 0.02f);
    EXPECT_LT(seen[frame].last, end + 0.02f);
  };
  expectShown("05a_00000.png", 0, 0.1f);
  char name[16];
  for (int frame = 0; frame <= 3; ++frame) {
    std::snprintf(name, sizeof name, "05b_000%02d.png", frame);
    // The four frames share 0.1 s, 0.025 s each: the last is due at 0.1 + 0.025 * 3 = 0.175 s.
    expectShown(name, 0.1f + 0.025f * frame, 0.2f);
  }
  for (int frame = 1; frame <= 8; ++frame) {
    std::snprintf(name, sizeof name, "05c_000%02d.png", frame);
    expectShown(name, 0.2f + 0.05f * (frame - 1), 0.6f);
  }
  EXPECT_EQ(spritesShowing(counter, "redouble02.png"), 1) << "the word after the flare";
  driver->stepSeconds(0.5f);
  EXPECT_EQ(timeline.ends, 0);
  driver->stepSeconds(0.1f);
  EXPECT_EQ(timeline.ends, 1) << "0.3 s of flight and 0.3 s of roll after the flare";
  EXPECT_TRUE(counter->getNum()->isFrameDisplayed(
      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("2.png")));
}

// A downloaded pack whose texture the engine refuses counts as missing: the
// word animation plays, and the next play asks again.
TEST_F(SeatAnimateTest, APackWhoseTextureIsRefusedPlaysTheWordAnimation) {
  std::string pvrtc;
  for (std::uint32_t word : {0x03525650u, 0u, 3u, 0u, 0u, 0u, 64u, 64u, 1u, 1u, 1u, 1u, 0u}) {
    // Writes each word low byte first, whatever the byte order of the machine: 0x03525650 becomes
    // the bytes 50 56 52 03, which read PVR and a 3.
    for (int b = 0; b < 4; ++b) pvrtc += char((word >> (8 * b)) & 0xff);
  }
  pvrtc += std::string(2048, '\0');
  std::string truncated = packaged("ting_animate.pvr.ccz");
  truncated.resize(truncated.size() / 2);
  struct Case {
    const char* name;
    std::string texture;
    const char* reason;
  } cases[] = {{"compressed pixel format", pvrtc, "PVRTC 4 bpp RGBA"},
               {"truncated", truncated, "truncated"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timeline = {};
    // The packaged pack is not hidden here, so these copies have to be found ahead of it; the path
    // in the warning shows that they were.
    folder.write("image/effect/ting_animate.plist", packaged("ting_animate.plist"));
    folder.write("image/effect/ting_animate.pvr.ccz", c.texture);
    TingAnimate* animate = added(TingAnimate::create(true));
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(animate->play());
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find(folder.path() + "image/effect/ting_animate.pvr.ccz: "),
              std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find(c.reason), std::string::npos) << warnings;
    EXPECT_FALSE(TingAnimate::DidLoadTingEffect);
    EXPECT_FALSE(hasFrame("t_00001.png"));
    EXPECT_EQ(spritesShowing(animate, "ting_02.png"), 1) << "the word animation instead";
    driver->stepSeconds(1.45f);
    EXPECT_EQ(timeline.ends, 1) << "the word's 1.0 s and the marker's 0.4 s";
    animate->removeFromParent();
  }
}

}  // namespace
