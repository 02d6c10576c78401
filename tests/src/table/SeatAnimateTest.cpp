#include <gtest/gtest.h>

#include <fstream>

#include "TableTestSupport.h"
#include "table/ChowAnimate.h"
#include "table/KongAnimate.h"
#include "table/PongAnimate.h"
#include "table/RedoubleAnimate.h"
#include "table/SeatAnimate.h"
#include "table/TileMenuItem.h"
#include "table/TingAnimate.h"
#include "table/WinAnimate.h"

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
  template <class T>
  T* added(T* animate) {
    animate->setDelegate(&timeline);
    scene->addChild(animate, 20);
    return animate;
  }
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
        frames +=
            std::string("<key>") + name +
            "</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>"
            "<key>width</key><integer>20</integer><key>height</key><integer>20</integer></dict>";
      }
    }
    folder.write("image/effect/" + stem + ".plist",
                 "<plist version=\"1.0\"><dict><key>texture</key><string>" + stem +
                     ".png</string><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    if (withTexture) folder.write("image/effect/" + stem + ".pvr.ccz", "packed texture");
  }
  bool hasFrame(const char* name) {
    return engine::SpriteFrameCache::getInstance()->hasSpriteFrame(name);
  }
  int spritesShowing(engine::Node* node, const char* frame) {
    auto* wanted = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    int count = 0;
    for (engine::Node* child : node->getChildren()) {
      auto* sprite = engine::as<engine::Sprite>(child);
      if (sprite && wanted && sprite->isFrameDisplayed(wanted)) ++count;
    }
    return count;
  }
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
  WinAnimate* plain = added(WinAnimate::create(true, MahjongTile::creat(7)));
  plain->play();
  driver->stepSeconds(1.05f);
  EXPECT_EQ(timeline.ends, 0);
  driver->stepSeconds(0.1f);
  EXPECT_EQ(timeline.ends, 1);
  EXPECT_FALSE(WinAnimate::DidLoadWinEffect);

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
  writePack("ting_animate", {{"t_000%02d.png", 1, 8}}, false);
  TingAnimate* animate = added(TingAnimate::create(true));
  animate->play();
  EXPECT_FALSE(TingAnimate::DidLoadTingEffect);
  EXPECT_FALSE(hasFrame("t_00001.png"));
  EXPECT_EQ(spritesShowing(animate, "ting_02.png"), 1) << "the word animation instead";
}

TEST_F(SeatAnimateTest, TheTingMarkerSpinsToItsRestAndStays) {
  TingAnimate* animate = added(TingAnimate::create(true));
  EXPECT_FALSE(animate->getTingIcon()->isVisible());
  animate->play();
  driver->stepSeconds(1.05f);
  EXPECT_TRUE(animate->getTingIcon()->isVisible());
  driver->stepSeconds(0.4f);
  EXPECT_EQ(timeline.ends, 1);
  EXPECT_TRUE(animate->getTingIcon()->isVisible());
  EXPECT_EQ(animate->getTingIcon()->getPosition(), engine::Vec2(80, 155));

  TingAnimate* restored = added(TingAnimate::create(false, true));
  EXPECT_TRUE(restored->getTingIcon()->isVisible());
  EXPECT_EQ(restored->getTingIcon()->getPosition(), engine::Vec2(854 - 80, 360));
}

TEST_F(SeatAnimateTest, WithItsPackTheOpponentsTingPlaysFramesFourToEight) {
  writePack("ting_animate", {{"t_000%02d.png", 1, 8}});
  TingAnimate* animate = added(TingAnimate::create(false));
  animate->play();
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
  RedoubleAnimate* counter = added(RedoubleAnimate::create(true, 1));
  counter->setTimes(2);
  EXPECT_TRUE(counter->isPlaying());
  EXPECT_EQ(spritesShowing(counter, "redouble02.png"), 1);
  counter->setTimes(3);  // refused while playing
  EXPECT_EQ(counter->getRedouble(), 2);
  driver->stepSeconds(1.0f + 0.3f + 0.05f);  // the word's flight ends in the roll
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

}  // namespace
