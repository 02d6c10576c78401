/*
 * Checks how KyImageLayer places a picture in its box and how it changes pictures when an awaited
 * file arrives. Layout tests use plain generated textures, so scales and offsets follow from
 * simple sizes. Loading tests involve no server: arrive() writes the file and posts its path as a
 * notification, the signal a waiting layer listens for. The writable path has to be set first,
 * since the cache paths are built from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DownloadDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "tests/support/InterfaceKitFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/GraySprite.h"
#include "ui/KyImageLayer.h"

namespace {

// The texture is at least 1 by 1 with four bytes per pixel, even for a width of 0. The sprite's
// rectangle is then cut to no width, giving a picture that measures 0 across on a valid texture.
engine::Sprite* pictureOf(float width, float height) {
  int w = std::max(1, int(width)), h = std::max(1, int(height));
  auto* texture =
      engine::Texture2D::createWithPixels(w, h, std::vector<std::uint8_t>(w * h * 4, 90));
  auto* sprite = engine::Sprite::createWithTexture(texture);
  if (width == 0) sprite->setTextureRect({0, 0, 0, height});
  return sprite;
}

// Addresses on a port nobody serves: the downloads the layers ask for fail,
// and `arrive` plays the download manager's delivery, writing the picture
// under the manager's cache path and posting that path.
std::string address(const std::string& name) {
  return "http://127.0.0.1:1/icons/" + name;
}

class KyImageLayerTest : public test_support::InterfaceKitFixture {
 protected:
  void SetUp() override {
    InterfaceKitFixture::SetUp();
    engine::FileUtils::getInstance()->setWritablePath(folder_.path());
  }

  // The file has to be complete before the notice goes out, because the layer loads it on hearing
  // the notice. The path doubles as the notification's name, so only layers waiting for that
  // picture react.
  void arrive(const std::string& url, int width, int height) {
    engine::String* path =
        DownloadDataManager::sharedManager()->imageFilePathWithImageURL(url.c_str());
    ASSERT_NE(path, nullptr);
    engine::Image::savePng(path->getString(), width, height,
                           std::vector<std::uint8_t>(width * height * 4, 200), false);
    engine::NotificationCenter::getInstance()->postNotification(path->getString());
  }

  // Counts requests that have not finished yet, so it tells something only while no failure has
  // been handled.
  static std::size_t downloadsAskedFor() {
    return engine::HttpClient::getInstance()->pendingCount();
  }

  TempFolder folder_;
};

struct ModeCase {
  int mode;
  engine::Vec2 position;
  float scaleX, scaleY;
};

TEST_F(KyImageLayerTest, ModesLayAHundredByFiftyPictureOutInATwoHundredSquare) {
  // Mode 0 stretches each axis: 200 / 100 = 2 and 200 / 50 = 4. Mode 1 takes the smaller scale for
  // both, giving 200 by 100 at y (200 - 100) / 2 = 50. Mode 2 takes the larger, giving 400 by 200
  // at x (200 - 400) / 2 = -100. The others keep the size and differ in place: centred is (50,
  // 75), the top is y 150 and the right is x 100. Modes 10, 12 and -1 leave the picture at the
  // origin.
  const ModeCase cases[] = {
      {0, {0, 0}, 2, 4},    {1, {0, 50}, 2, 2},    {2, {-100, 0}, 4, 4}, {3, {50, 75}, 1, 1},
      {4, {50, 150}, 1, 1}, {5, {50, 0}, 1, 1},    {6, {0, 75}, 1, 1},   {7, {100, 75}, 1, 1},
      {8, {0, 150}, 1, 1},  {9, {100, 150}, 1, 1}, {10, {0, 0}, 1, 1},   {11, {100, 150}, 1, 1},
      {12, {0, 0}, 1, 1},   {-1, {0, 0}, 1, 1},
  };
  for (const ModeCase& c : cases) {
    KyImageLayer* box = KyImageLayer::create(pictureOf(100, 50), {200, 200});
    box->setMode(KyImageLayerMode(c.mode));
    engine::Sprite* image = box->getImage();
    ASSERT_NE(image, nullptr);
    // With the anchor in the lower left corner, the positions in the table are the picture's
    // corner and not its centre.
    EXPECT_EQ(image->getAnchorPoint(), engine::Vec2(0, 0)) << c.mode;
    EXPECT_EQ(image->getPosition(), c.position) << "mode " << c.mode;
    EXPECT_EQ(image->getScaleX(), c.scaleX) << "mode " << c.mode;
    EXPECT_EQ(image->getScaleY(), c.scaleY) << "mode " << c.mode;
  }
}

TEST_F(KyImageLayerTest, TallPicturesFitAndFillOnTheOtherAxis) {
  KyImageLayer* box = KyImageLayer::create(pictureOf(50, 100), {200, 200});
  // The scales to choose from are 200 / 50 = 4 and 200 / 100 = 2. Fitting takes 2, which makes the
  // picture 100 wide and leaves 50 on each side.
  box->setMode(kImageLayerModeAspectFit);
  EXPECT_EQ(box->getImage()->getPosition(), engine::Vec2(50, 0));
  EXPECT_EQ(box->getImage()->getScale(), 2);
  // Filling takes 4, so the picture is 400 high and starts at (200 - 400) / 2 = -100. The scale is
  // worked out from the unscaled size, so changing modes does not multiply the earlier 2.
  box->setMode(kImageLayerModeAspectFill);
  EXPECT_EQ(box->getImage()->getPosition(), engine::Vec2(0, -100));
  EXPECT_EQ(box->getImage()->getScale(), 4);
}

TEST_F(KyImageLayerTest, AZeroWidthPictureIsScaledByOneOnThatAxis) {
  // These three modes divide the box by the picture's size, so a width of 0 would otherwise give
  // an infinite scale and spoil the position too.
  for (int mode : {0, 1, 2}) {
    KyImageLayer* box = KyImageLayer::create(pictureOf(0, 50), {200, 200});
    box->setMode(KyImageLayerMode(mode));
    engine::Sprite* image = box->getImage();
    EXPECT_TRUE(std::isfinite(image->getScaleX())) << mode;
    EXPECT_TRUE(std::isfinite(image->getPositionX())) << mode;
  }
  // No mode is set here, so this also shows that stretching is the default: the height still gets
  // 200 / 50 = 4.
  KyImageLayer* box = KyImageLayer::create(pictureOf(0, 50), {200, 200});
  EXPECT_EQ(box->getImage()->getScaleX(), 1);
  EXPECT_EQ(box->getImage()->getScaleY(), 4);
}

TEST_F(KyImageLayerTest, ResizingTheBoxLaysThePictureOutAgain) {
  KyImageLayer* box = KyImageLayer::create(pictureOf(100, 50), {200, 200});
  // Changing the size is enough to lay the picture out again: 100 / 100 = 1 and 100 / 50 = 2.
  box->setContentSize({100, 100});
  EXPECT_EQ(box->getImage()->getScaleX(), 1);
  EXPECT_EQ(box->getImage()->getScaleY(), 2);
}

TEST_F(KyImageLayerTest, SetImageReplacesThePictureAndNullEmptiesTheBox) {
  KyImageLayer* box = KyImageLayer::create({72, 72});
  EXPECT_EQ(box->getImage(), nullptr);
  box->setMode(kImageLayerModeCenter);
  engine::Sprite* first = pictureOf(10, 10);
  box->setImage(first);
  EXPECT_EQ(first->getParent(), box);
  // Centred in the box: (72 - 10) / 2 = 31 on both axes.
  EXPECT_EQ(first->getPosition(), engine::Vec2(31, 31));
  engine::Sprite* second = pictureOf(20, 20);
  // The box holds one picture at a time, so adding a sprite as a child removes the one before it
  // and leaves the child count at 1.
  box->addChild(second);  // a sprite goes through setImage
  EXPECT_EQ(box->getImage(), second);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(box->getChildrenCount(), 1u);
  box->addChild(engine::Label::create("x", "Arial", 12));  // other nodes are plain children
  EXPECT_EQ(box->getImage(), second);
  EXPECT_EQ(box->getChildrenCount(), 2u);
  // Null takes the picture away but leaves the mode, which will apply to the next picture.
  box->setImage(nullptr);
  EXPECT_EQ(box->getImage(), nullptr);
  EXPECT_EQ(box->getMode(), kImageLayerModeCenter);
}

TEST_F(KyImageLayerTest, AGreyBoxShowsAGreyCopyThatIgnoresOpacity) {
  KyImageLayer* box = KyImageLayer::create({72, 72}, true);
  engine::Sprite* coloured = engine::Sprite::createWithSpriteFrameName("match_bt_02.png");
  box->setImage(coloured);
  // The box shows a GraySprite of its own and not the sprite it was given, which stays without a
  // parent. The copy shares the texture and rectangle, so no pixels are duplicated.
  auto* copy = dynamic_cast<GraySprite*>(box->getImage());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isGrey());
  EXPECT_EQ(copy->getTexture(), coloured->getTexture());
  EXPECT_EQ(copy->getTextureRect(), coloured->getTextureRect());
  EXPECT_EQ(coloured->getParent(), nullptr);
  // The first picture of a box made with one is never grey.
  KyImageLayer* framed = KyImageLayer::createWithFrameName("match_bt_02.png", {72, 72});
  EXPECT_FALSE(framed->getImage()->isGrey());
  // An unknown frame name still gives a usable box, and a null name gives one without a picture.
  EXPECT_NE(KyImageLayer::createWithFrameName("no_such_frame.png", {72, 72}), nullptr);
  EXPECT_EQ(KyImageLayer::createWithFrameName(nullptr, {72, 72})->getImage(), nullptr);
}

TEST_F(KyImageLayerTest, NoAddressShowsOnlyThePlaceholder) {
  KyImageLayer* box = KyImageLayer::create({72, 72});
  box->setImageWithURL(nullptr, "redpoint.png");
  ASSERT_NE(box->getImage(), nullptr);
  EXPECT_EQ(box->getImage()->getSourceName(), "redpoint.png");
  EXPECT_EQ(downloadsAskedFor(), 0u);
  EXPECT_EQ(box->getURL(), nullptr);
}

TEST_F(KyImageLayerTest, AnAwaitedPictureSwapsInWhenItArrives) {
  engine::Sprite* before = pictureOf(12, 12);
  KyImageLayer* box = KyImageLayer::create(before, {72, 72});
  // A null placeholder means that the current picture stays while the box waits.
  box->setImageWithURL(address("avatar7.png").c_str(), nullptr);
  EXPECT_EQ(box->getImage(), before);  // left as it was until the file arrives
  EXPECT_EQ(downloadsAskedFor(), 1u);
  ASSERT_NE(box->getURL(), nullptr);
  EXPECT_EQ(box->getURL()->getString(), address("avatar7.png"));
  arrive(address("avatar7.png"), 36, 18);
  ASSERT_NE(box->getImage(), nullptr);
  EXPECT_EQ(box->getImage()->getContentSize(), engine::Size(36, 18));
  // A second notice of the same path shows the file again, as it now is.
  arrive(address("avatar7.png"), 24, 24);
  EXPECT_EQ(box->getImage()->getContentSize(), engine::Size(24, 24));
}

TEST_F(KyImageLayerTest, APictureOnDiskIsShownAtOnceWithoutThePlaceholder) {
  // Written before the box exists, so the notice reaches no one and the picture can only be found
  // on disk.
  arrive(address("b.png"), 30, 30);
  KyImageLayer* box = KyImageLayer::create({72, 72});
  box->setImageWithURL(address("b.png").c_str(), "redpoint.png");
  ASSERT_NE(box->getImage(), nullptr);
  EXPECT_EQ(box->getImage()->getContentSize(), engine::Size(30, 30));
  EXPECT_EQ(downloadsAskedFor(), 0u);
  EXPECT_EQ(box->getURL(), nullptr);
}

TEST_F(KyImageLayerTest, ANewRequestDropsTheOldOne) {
  KyImageLayer* box = KyImageLayer::create({72, 72});
  box->setImageWithURL(address("old.png").c_str(), "redpoint.png");
  // A box waits for one address at a time, so the second request ends the wait for the first. The
  // late arrival of the old picture must leave the placeholder alone.
  box->setImageWithURL(address("new.png").c_str(), "redpoint.png");
  arrive(address("old.png"), 40, 40);
  EXPECT_EQ(box->getImage()->getSourceName(), "redpoint.png");
  arrive(address("new.png"), 50, 50);
  EXPECT_EQ(box->getImage()->getContentSize(), engine::Size(50, 50));
}

TEST_F(KyImageLayerTest, ALayerGoneBeforeItsPictureHearsNothing) {
  {
    engine::RefPtr<KyImageLayer> box = KyImageLayer::create({72, 72});
    box->setImageWithURL(address("late.png").c_str(), nullptr);
    // Draining the pool drops its reference, so the RefPtr is the last one and the layer dies at
    // the end of this block, before the picture arrives.
    engine::AutoreleasePool::shared().drain();
  }
  arrive(address("late.png"), 10, 10);  // must not reach the dead layer
  // Getting here without a crash is the whole check.
  SUCCEED();
}

}  // namespace
