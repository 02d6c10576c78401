// The packaged assets as the game reads them: the built sheets through the
// engine's sprite-frame cache, the particle file through its property-list
// reader, the sounds as files on the search path. The assets come from the
// build's "assets" target (part of the default build).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/core/FileUtils.h"
#include "engine/core/PropertyList.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/EngineSingletons.h"

namespace {

// The trailing slash lets a file name be appended directly, as in kAssets + sheet.
const std::string kAssets = std::string(MAHJONG_BINARY_DIR) + "/assets/";

class AssetBuildTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes googletest skip the test body, so a missing folder gives one clear
  // message instead of a row of null frames.
  void SetUp() override {
    ASSERT_TRUE(engine::FileUtils::getInstance()->isDirectoryExist(kAssets))
        << kAssets << " is missing: build the assets target";
    // With this one folder as the search path, bare names such as mahjong_pack.plist resolve to
    // the built files, the way the game asks for them.
    engine::FileUtils::getInstance()->setSearchPaths({kAssets});
  }
  // Each test starts with empty caches. Frames and textures a test got from them must not be used
  // after this point.
  void TearDown() override { engine::EngineSingletons::releaseAll(); }

  // The sheet that lists the name must already be in the cache, so the tests add it before they
  // call this. The pointer is borrowed from the cache.
  engine::SpriteFrame* frame(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }
};

// Pixel counts by colour class. A pixel that fits no class, such as the ivory ground, is counted
// nowhere.
struct Ink {
  int dark = 0;   // navy strokes of numerals and winds
  int red = 0;    // 萬 and the red dragon
  int green = 0;  // the green dragon
  int blue = 0;   // the white dragon's frame
};

// Counts the coloured strokes on a tile's ivory face.
Ink inkOf(engine::SpriteFrame* tile) {
  // All counters start at zero, so a blank face gives zeros and fails the lower limits in the
  // tests.
  Ink ink;
  const std::vector<std::uint8_t>& pixels = tile->getTexture()->getPixels();
  // Bytes in one row of the whole sheet, not of the tile: the pixels are four bytes each, in the
  // order red, green, blue, alpha.
  int stride = tile->getTexture()->getPixelsWide() * 4;
  const engine::Rect& r = tile->getRect();
  // The window leaves out 6 pixels at the left, right and top and stops before row 60, so the rim
  // and lower edge of the tile are not counted. For a tile 55 wide and 74 high it covers 43
  // columns by 54 rows.
  for (int y = int(r.getMinY()) + 6; y < int(r.getMinY()) + 60; ++y) {
    for (int x = int(r.getMinX()) + 6; x < int(r.getMaxX()) - 6; ++x) {
      const std::uint8_t* p = &pixels[std::size_t(y) * stride + std::size_t(x) * 4];
      int red = p[0], green = p[1], blue = p[2];
      // Pixels that are not almost opaque are passed over, because their colour is not that of a
      // solid stroke.
      if (p[3] < 250) continue;
      // The four ranges do not meet, so a pixel raises at most one counter: (30, 40, 90) is dark,
      // (200, 30, 30) red, (30, 140, 60) green and (40, 80, 170) blue. A blue value of exactly 110
      // is neither dark nor blue.
      if (red < 60 && green < 70 && blue < 110) ++ink.dark;
      if (red > 140 && green < 70 && blue < 70) ++ink.red;
      if (green > 90 && red < 60 && blue < 100) ++ink.green;
      if (blue > 110 && red < 70 && green < 110) ++ink.blue;
    }
  }
  return ink;
}

// Each sheet is read twice, once by the frame cache and once as a plain property list, and the two
// readings are compared.
TEST_F(AssetBuildTest, SheetsLoadWithFramesInsideTheirTextureWithoutOverlap) {
  for (const char* sheet :
       {"public_pack.plist", "store_pack.plist", "loading_pack.plist", "mahjong_pack.plist",
        "ting_animate.plist", "win_animate.plist", "redouble_animate.plist"}) {
    SCOPED_TRACE(sheet);
    // The cache must be emptied for each sheet, or getFrameCount() would add up the frames of the
    // sheets before it. The pointer is fetched again because the old instance is gone.
    engine::SpriteFrameCache::destroyInstance();
    auto* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet));
    auto* root = engine::as<engine::Dictionary>(engine::PropertyList::readFile(kAssets + sheet));
    ASSERT_NE(root, nullptr);
    engine::Dictionary* listed = root->dictionaryForKey("frames");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(cache->getFrameCount(), listed->count()) << "a listed frame was refused";

    // Rectangles of this sheet already checked. Each new frame is compared with those before it,
    // so each pair is tested once.
    std::vector<engine::Rect> placed;
    for (const auto& [name, value] : listed->entries()) {
      engine::SpriteFrame* f = cache->getSpriteFrameByName(name);
      ASSERT_NE(f, nullptr) << name;
      const engine::Rect& r = f->getRect();
      // The maximum is the edge just past the last pixel, so a frame may end exactly at the
      // texture's width or height.
      EXPECT_LE(r.getMaxX(), float(f->getTexture()->getPixelsWide())) << name;
      EXPECT_LE(r.getMaxY(), float(f->getTexture()->getPixelsHigh())) << name;
      for (const engine::Rect& other : placed) {
        // Touching edges count as apart: a frame ending at x 57 and one starting at x 57 share no
        // pixel. One true condition is enough to separate two rectangles.
        bool apart = r.getMaxX() <= other.getMinX() || other.getMaxX() <= r.getMinX() ||
                     r.getMaxY() <= other.getMinY() || other.getMaxY() <= r.getMinY();
        EXPECT_TRUE(apart) << name << " overlaps another frame";
      }
      placed.push_back(r);
    }
  }
}

TEST_F(AssetBuildTest, EveryTileCodeHasA55By74FaceDrawnInItsColours) {
  ASSERT_TRUE(
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("mahjong_pack.plist"));
  // Tile codes 1 to 16 in order, with the colour that must dominate the face.
  enum Colour { kNavyAndRed, kNavy, kRed, kGreen, kBlue };
  // The loop uses only the name and the colour; the tile code is shown by the position in the list
  // alone, so keep the order when editing.
  const std::array<std::pair<const char*, Colour>, 16> tiles = {{
      {"1w.png", kNavyAndRed},
      {"2w.png", kNavyAndRed},
      {"3w.png", kNavyAndRed},
      {"4w.png", kNavyAndRed},
      {"5w.png", kNavyAndRed},
      {"6w.png", kNavyAndRed},
      {"7w.png", kNavyAndRed},
      {"8w.png", kNavyAndRed},
      {"9w.png", kNavyAndRed},
      {"dong.png", kNavy},
      {"nan.png", kNavy},
      {"xi.png", kNavy},
      {"bei.png", kNavy},
      {"zhong.png", kRed},
      {"fa.png", kGreen},
      {"baiban.png", kBlue},
  }};
  for (const auto& [name, colour] : tiles) {
    SCOPED_TRACE(name);
    engine::SpriteFrame* tile = frame(name);
    ASSERT_NE(tile, nullptr);
    // The counting window in inkOf() and the row length in the numeral test below both rely on
    // this size.
    EXPECT_EQ(tile->getRect().size.width, 55);
    EXPECT_EQ(tile->getRect().size.height, 74);
    Ink ink = inkOf(tile);
    // The strokes of a glyph cover dozens to hundreds of pixels; a missing
    // font or a blank face leaves next to none.
    switch (colour) {
      // Both inks must be present: a tile with 萬 but no numeral fails the first limit, one with a
      // numeral but no 萬 the second.
      case kNavyAndRed:
        EXPECT_GT(ink.dark, 25) << "the numeral (one stroke for 一)";
        EXPECT_GT(ink.red, 80);
        break;
      // The upper limit on red catches a character tile drawn in a wind's place. It is 20 rather
      // than zero, so a few stray pixels do not fail the test.
      case kNavy:
        EXPECT_GT(ink.dark, 150);
        EXPECT_LT(ink.red, 20);
        break;
      case kRed:
        EXPECT_GT(ink.red, 150);
        EXPECT_LT(ink.dark, 20);
        break;
      case kGreen:
        EXPECT_GT(ink.green, 150);
        EXPECT_LT(ink.red, 20);
        break;
      case kBlue:
        // The frame has its own, lower limit, as it is an outline and not a filled glyph.
        EXPECT_GT(ink.blue, 100);
        // The two counts share one limit, so 12 dark and 9 red pixels fail together although each
        // alone would pass.
        EXPECT_LT(ink.dark + ink.red, 20);
        break;
    }
  }
}

TEST_F(AssetBuildTest, CharacterTilesDifferInTheirNumerals) {
  // Nine character tiles share 萬: the numerals above it must differ.
  ASSERT_TRUE(
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("mahjong_pack.plist"));
  // Copies the band of the tile that holds the numeral into one buffer, 32 rows of 55 pixels or
  // 7040 bytes. All results have the same length, so unequal buffers mean unequal pixels, wherever
  // the tiles lie in the sheet.
  auto faceOf = [&](const char* name) {
    engine::SpriteFrame* tile = frame(name);
    std::vector<std::uint8_t> face;
    const std::vector<std::uint8_t>& pixels = tile->getTexture()->getPixels();
    int stride = tile->getTexture()->getPixelsWide() * 4;
    for (int y = 4; y < 36; ++y) {
      // Steps over whole sheet rows, then to the tile's left edge. In a sheet 512 pixels wide, a
      // tile at (57, 2) has its band's first row at byte (2 + 4) * 2048 + 57 * 4 = 12516.
      auto row = pixels.begin() + (int(tile->getRect().getMinY()) + y) * stride +
                 int(tile->getRect().getMinX()) * 4;
      face.insert(face.end(), row, row + 55 * 4);
    }
    return face;
  };
  // Neighbouring numbers are compared, since a slip in the source names would most easily give two
  // of them the same drawing.
  EXPECT_NE(faceOf("1w.png"), faceOf("2w.png"));
  EXPECT_NE(faceOf("2w.png"), faceOf("3w.png"));
  EXPECT_NE(faceOf("8w.png"), faceOf("9w.png"));
}

TEST_F(AssetBuildTest, TileFacesReadTraditionalCharacters) {
  // 萬 and 東 carry many more strokes than the simplified 万 and 东: with
  // the simplified forms the character tiles show about 90 red pixels and
  // the east wind about 380 navy ones.
  ASSERT_TRUE(
      engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("mahjong_pack.plist"));
  for (const char* tile :
       {"1w.png", "2w.png", "3w.png", "4w.png", "5w.png", "6w.png", "7w.png", "8w.png", "9w.png"}) {
    SCOPED_TRACE(tile);
    // The limit lies above the 90 or so of the simplified form, so it is stricter than the 80
    // asked of the same tiles in the colour test.
    EXPECT_GT(inkOf(frame(tile)).red, 130);
  }
  // Likewise above the 380 or so of the simplified form, where the colour test asks for just 150.
  EXPECT_GT(inkOf(frame("dong.png")).dark, 450);
}

// The three table animation packs: sheets of premultiplied PVR textures
// holding every frame the table's animations ask for, each drawn.
TEST_F(AssetBuildTest, AnimationPacksHoldEveryFrameDrawnInPremultipliedColours) {
  struct Pack {
    const char* plist;
    // Each strip is a name pattern with its first and last frame number, both included: {1, 8}
    // asks for t_00001.png to t_00008.png, and {0, 0} for a single frame.
    std::vector<std::pair<const char*, std::pair<int, int>>> strips;
  } packs[] = {
      {"ting_animate.plist", {{"t_000%02d.png", {1, 8}}}},
      {"win_animate.plist", {{"hu_000%02d.png", {0, 7}}}},
      {"redouble_animate.plist",
       {{"05a_000%02d.png", {0, 0}}, {"05b_000%02d.png", {0, 3}}, {"05c_000%02d.png", {1, 8}}}},
  };
  auto* cache = engine::SpriteFrameCache::getInstance();
  for (const Pack& pack : packs) {
    SCOPED_TRACE(pack.plist);
    ASSERT_TRUE(cache->addSpriteFramesWithFile(pack.plist));
    for (const auto& [pattern, range] : pack.strips) {
      for (int i = range.first; i <= range.second; ++i) {
        char name[32];
        // The pattern is not a literal here, so the compiler cannot check it: each pattern must
        // take exactly one int. The longest name has 13 characters and fits the buffer with room
        // to spare.
        std::snprintf(name, sizeof name, pattern, i);
        SCOPED_TRACE(name);
        engine::SpriteFrame* f = frame(name);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->getTexture()->getPath().ends_with(".pvr.ccz"));
        const std::vector<std::uint8_t>& pixels = f->getTexture()->getPixels();
        const int stride = f->getTexture()->getPixelsWide() * 4;
        // Both counts cover the whole frame rectangle, with no inset as in inkOf(), because an
        // effect may reach its frame's edge.
        int drawn = 0, brighterThanAlpha = 0;
        const engine::Rect& r = f->getRect();
        for (int y = int(r.getMinY()); y < int(r.getMaxY()); ++y) {
          for (int x = int(r.getMinX()); x < int(r.getMaxX()); ++x) {
            const std::uint8_t* p = &pixels[std::size_t(y) * stride + std::size_t(x) * 4];
            // An alpha of 16 or less is too faint to count as drawn.
            drawn += p[3] > 16 ? 1 : 0;
            // Premultiplying scales each colour by alpha / 255, so none can exceed the alpha.
            // Straight (200, 100, 50) at alpha 128 is counted here; its premultiplied form, about
            // (100, 50, 25), is not.
            brighterThanAlpha += (p[0] > p[3] || p[1] > p[3] || p[2] > p[3]) ? 1 : 0;
          }
        }
        EXPECT_GT(drawn, 100);
        EXPECT_EQ(brighterThanAlpha, 0) << "premultiplied colours never exceed their alpha";
      }
    }
  }
}

TEST_F(AssetBuildTest, CoverFlowParticleFileHasEveryKeyAndAReachableTexture) {
  auto* particle =
      engine::as<engine::Dictionary>(engine::PropertyList::readFile(kAssets + "hall_pao.plist"));
  ASSERT_NE(particle, nullptr);
  for (const char* key : {"texture",
                          "maxParticles",
                          "duration",
                          "emissionRate",
                          "life",
                          "lifeVariance",
                          "startSize",
                          "startSizeVariance",
                          "endSize",
                          "speed",
                          "speedVariance",
                          "angle",
                          "angleVariance",
                          "gravityX",
                          "gravityY",
                          "positionVarianceX",
                          "positionVarianceY",
                          "startColor",
                          "endColor",
                          "additive"}) {
    // EXPECT lets the loop go on, so one run names each key that is missing.
    EXPECT_TRUE(particle->hasKey(key)) << key;
  }
  EXPECT_GT(particle->intForKey("maxParticles"), 0);
  EXPECT_EQ(particle->intForKey("duration"), -1) << "the bubbles run for as long as the lobby";
  // The texture is looked up by the name written in the file, through the search path and not
  // through kAssets, so this also proves that the name resolves.
  EXPECT_NE(engine::TextureCache::getInstance()->addImage(particle->stringForKey("texture")),
            nullptr);
}

TEST_F(AssetBuildTest, PicturesDecodeAtTheirDesignSize) {
  struct Picture {
    const char* name;
    int width, height;
  };
  // The type is spelled out for each element because a range-for over a braced list has to deduce
  // it, and bare inner braces have no type.
  for (const Picture& p :
       {Picture{"splash_bg.jpg", 1068, 480}, Picture{"mubu.jpg", 1068, 480},
        Picture{"yindao_pingjing.png", 150, 150}, Picture{"yindao_xiao.png", 150, 150}}) {
    SCOPED_TRACE(p.name);
    engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage(p.name);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPixelsWide(), p.width);
    EXPECT_EQ(picture->getPixelsHigh(), p.height);
    const std::vector<std::uint8_t>& pixels = picture->getPixels();
    // This must stop the test on failure, since the sample below indexes into the buffer. Even the
    // JPEG pictures are held with four bytes a pixel.
    ASSERT_EQ(pixels.size(), std::size_t(p.width) * p.height * 4);
    // The middle is drawn, not left transparent.
    EXPECT_GT(pixels[(std::size_t(p.height / 2) * p.width + p.width / 2) * 4 + 3], 0);
  }
}

// True for an MP3 stream: an ID3 tag or an MPEG audio frame header.
bool looksLikeMp3(const std::string& path) {
  // A path that is empty or cannot be opened leaves the stream failed, so the read below fails and
  // the answer is false.
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 3> head{};
  // A file shorter than three bytes is refused here as well.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  if (head[0] == 'I' && head[1] == 'D' && head[2] == '3') return true;
  // A frame header starts with eleven set bits: a full 0xFF byte, then the top three bits of the
  // next. 0xFB masked with 0xE0 gives 0xE0 and passes; 0x5B gives 0x40 and does not.
  return head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
}

TEST_F(AssetBuildTest, SoundsAreMp3FilesWhereTheLookupsFindThem) {
  auto* files = engine::FileUtils::getInstance();
  // Played by name from the packaged assets.
  for (const char* name : {"button.mp3", "vamro.mp3", "hall_bg.mp3", "seat_bg.mp3"}) {
    // An unknown name gives an empty path, which fails both checks below without ending the loop,
    // so the other sounds are still tested.
    std::string path = files->fullPathForFilename(name);
    EXPECT_FALSE(path.empty()) << name;
    EXPECT_TRUE(looksLikeMp3(path)) << name;
  }
  // The default dialect pack: in its folders, and by bare name as the
  // packaged fallback of the dialect lookups.
  const char* pack[] = {
      "tile_1w.mp3", "tile_5w.mp3",  "tile_9w.mp3",   "tile_we.mp3",  "tile_ws.mp3",  "tile_ww.mp3",
      "tile_wn.mp3", "tile_dr.mp3",  "tile_dg.mp3",   "tile_dw.mp3",  "chow.mp3",     "pong.mp3",
      "kong.mp3",    "ting.mp3",     "win.mp3",       "redouble.mp3", "draw.mp3",     "deal.mp3",
      "start.mp3",   "add_gold.mp3", "add_blood.mp3", "long_win.mp3", "long_lose.mp3"};
  for (const char* name : pack) {
    // The pack's own copy is opened at its exact place, so the fallback copy found by bare name
    // cannot hide its absence.
    std::string inPack = kAssets + "sound/default/sound/" + name;
    EXPECT_TRUE(looksLikeMp3(inPack)) << inPack;
    // Asks just that the bare name resolves; the content is checked on the pack's copy above.
    EXPECT_FALSE(files->fullPathForFilename(name).empty()) << name;
  }
}

}  // namespace
