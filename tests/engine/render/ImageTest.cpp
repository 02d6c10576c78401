/*
 * Checks reading and writing of PNG and JPEG pictures through Image, and the textures that
 * Texture2D makes from files, raw pixels or nothing. The file tests write their input into a
 * temporary folder, read it back and compare sizes and pixels, so expected values come from what
 * was written. Damaged headers are spelled out byte by byte. The last tests need no files: they
 * cover refused sizes, static settings shared by the whole process, and the generation number that
 * follows pixel changes.
 */
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, made before the body runs and removed with its contents
// afterwards, so file names such as "a.png" can be reused between tests.
class ImageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep folders apart when several test processes run at
    // once.
    folder_ = fs::temp_directory_path() /
              ("image-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  // A straight-alpha picture whose pixel (x, y) is (x, y, 7, alpha).
  static std::vector<std::uint8_t> gradient(int width, int height, std::uint8_t alpha) {
    std::vector<std::uint8_t> rgba;
    // Rows are the outer loop, so pixel (x, y) starts at byte (y * width + x) * 4. Coordinates are
    // cut to a byte and would repeat from 256 on.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        rgba.insert(rgba.end(), {std::uint8_t(x), std::uint8_t(y), 7, alpha});
      }
    }
    return rgba;
  }

  std::string writeJpeg(const std::string& name, int width, int height) {
    std::string file = path(name);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults are derived from in_color_space, so that field and input_components are set
    // first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(width * 3, 200);
    // jpeg_write_scanlines advances next_scanline itself, and the same grey row is handed over
    // each time.
    while (info.next_scanline < info.image_height) {
      JSAMPROW rows[1] = {row.data()};
      jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing flushes the last compressed bytes to the stream, so the file is closed only after
    // it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
    return file;
  }

  void writeBytes(const std::string& file, const std::string& bytes) {
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the file
    // is complete when a test reads it.
    std::ofstream(file, std::ios::binary) << bytes;
  }

  fs::path folder_;
};

TEST_F(ImageFiles, PngRoundTripKeepsSizeAndPixels) {
  auto rgba = gradient(5, 3, 255);
  ASSERT_TRUE(Image::savePng(path("a.png"), 5, 3, rgba, false));
  EXPECT_EQ(Image::readSize(path("a.png")), (PixelSize{5, 3}));
  Image image;
  ASSERT_TRUE(image.initWithFile(path("a.png")));
  EXPECT_EQ(image.getPixels(), rgba);
}

TEST_F(ImageFiles, JpegSizeComesFromTheHeaderAndDecodesOpaque) {
  // Neither 33 nor 17 is a multiple of JPEG's 8-pixel blocks, so a size that counted the padding
  // would show.
  std::string file = writeJpeg("b.jpg", 33, 17);
  EXPECT_EQ(Image::readSize(file), (PixelSize{33, 17}));
  Image image;
  ASSERT_TRUE(image.initWithFile(file));
  ASSERT_EQ(image.getWidth(), 33);
  EXPECT_EQ(image.getPixels()[3], 255);
  // JPEG is lossy, hence a tolerance around the 200 that was written.
  EXPECT_NEAR(image.getPixels()[0], 200, 3);
}

TEST_F(ImageFiles, DamagedOrForeignFilesGiveNoSizeAndNoCrash) {
  // The explicit lengths keep the zero bytes, at which a plain literal would end. Here 8 signature
  // bytes, 8 of chunk length and name, and 2 of the width make 18, so the size is cut off.
  const std::string truncatedPng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0", 18);
  // A complete width and height, but the width is 0x7fffffff.
  const std::string hugePng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) +
                              std::string("\x7f\xff\xff\xff\0\0\0\x01", 8);
  // 8000 × 8000: each side is allowed, the area is not.
  const std::string hugeAreaPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) +
                                  std::string("\0\0\x1f\x40\0\0\x1f\x40", 8);
  // The segment announces 16 bytes, counting its own length field, and the file ends after 6 of
  // them.
  const std::string truncatedJpeg("\xff\xd8\xff\xe0\0\x10JFIF", 10);
  for (const std::string& bytes :
       {std::string("GIF89a"), truncatedPng, hugePng, hugeAreaPng, truncatedJpeg}) {
    writeBytes(path("bad"), bytes);
    EXPECT_FALSE(Image::readSize(path("bad")));
    Image image;
    EXPECT_FALSE(image.initWithFile(path("bad")));
  }
  EXPECT_FALSE(Image::readSize(path("missing.png")));
}

TEST_F(ImageFiles, SavingPremultipliedPixelsStoresStraightAlpha) {
  // Undoing the alpha gives 50 * 255 / 128 = 99.6 and 25 * 255 / 128 = 49.8, so about 100 and 50
  // are expected back.
  std::vector<std::uint8_t> premultiplied = {50, 25, 0, 128};
  ASSERT_TRUE(Image::savePng(path("p.png"), 1, 1, premultiplied, true));
  Image image;
  ASSERT_TRUE(image.initWithFile(path("p.png")));
  EXPECT_NEAR(image.getPixels()[0], 100, 1);
  EXPECT_NEAR(image.getPixels()[1], 50, 1);
  EXPECT_EQ(image.getPixels()[3], 128);
}

TEST_F(ImageFiles, TextureReadsOnlyTheSizeUntilPixelsAreAsked) {
  ASSERT_TRUE(Image::savePng(path("t.png"), 4, 2, gradient(4, 2, 128), false));
  Texture2D* texture = Texture2D::createWithImageFile(path("t.png"));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getContentSize(), (Size{4, 2}));
  // Has to be asked before getPixels, which is what triggers the decoding.
  EXPECT_FALSE(texture->hasDecodedPixels());
  const auto& pixels = texture->getPixels();
  ASSERT_EQ(pixels.size(), 4u * 2 * 4);
  // Pixel (3, 1): colour halved by the alpha of 128.
  EXPECT_NEAR(pixels[(1 * 4 + 3) * 4 + 0], 3 * 128 / 255.0, 1);
  EXPECT_EQ(pixels[(1 * 4 + 3) * 4 + 3], 128);
  EXPECT_FALSE(texture->isRenderTarget());
}

TEST_F(ImageFiles, TextureOfAFileDamagedAfterItsHeaderGivesTransparentPixels) {
  ASSERT_TRUE(Image::savePng(path("d.png"), 4, 4, gradient(4, 4, 255), false));
  Texture2D* texture = Texture2D::createWithImageFile(path("d.png"));
  ASSERT_NE(texture, nullptr);
  // The PNG signature and the IHDR chunk take 33 bytes, so cutting at 40 leaves the size readable
  // and destroys the picture data. The texture already has its size and must answer with 64 zero
  // bytes.
  fs::resize_file(path("d.png"), 40);
  EXPECT_EQ(texture->getPixels(), std::vector<std::uint8_t>(4 * 4 * 4, 0));
}

TEST(Texture2D, MissingFilesAndWrongSizesGiveNull) {
  EXPECT_EQ(Texture2D::createWithImageFile("/nonexistent/x.png"), nullptr);
  // 2 x 2 pixels need 16 bytes.
  EXPECT_EQ(Texture2D::createWithPixels(2, 2, std::vector<std::uint8_t>(15)), nullptr);
  EXPECT_EQ(Texture2D::createEmpty(0, 5), nullptr);
}

TEST(Texture2D, KeepsTheCompressedPicturesSettingsAndIgnoresAKeyPartOutOfRange) {
  Texture2D::setPVRImagesHavePremultipliedAlpha(true);
  EXPECT_TRUE(Texture2D::getPVRImagesHavePremultipliedAlpha());
  for (int part = 0; part < 4; ++part) Texture2D::setPVREncryptionKeyPart(part, 0xa0u + part);
  Texture2D::setPVREncryptionKeyPart(4, 7);
  Texture2D::setPVREncryptionKeyPart(-1, 7);
  for (int part = 0; part < 4; ++part)
    EXPECT_EQ(Texture2D::getPVREncryptionKeyPart(part), 0xa0u + part);
  EXPECT_EQ(Texture2D::getPVREncryptionKeyPart(4), 0u);
  EXPECT_EQ(Texture2D::getPVREncryptionKeyPart(-1), 0u);
  // These settings are static and outlive the test, so they are set back for whatever runs next.
  Texture2D::setPVRImagesHavePremultipliedAlpha(false);
  for (int part = 0; part < 4; ++part) Texture2D::setPVREncryptionKeyPart(part, 0);
}

TEST(Texture2D, GenerationGrowsWithEveryPixelChange) {
  Texture2D* target = Texture2D::createEmpty(4, 4);
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(target->isRenderTarget());
  auto before = target->getGeneration();
  std::uint8_t block[2 * 2 * 4];
  std::fill(std::begin(block), std::end(block), 9);
  // The block covers columns and rows 2 to 3, ending exactly at the texture's edge; its last pixel
  // is the one read below at (3, 3).
  EXPECT_TRUE(target->updateRegion(2, 2, 2, 2, block));
  EXPECT_GT(target->getGeneration(), before);
  EXPECT_EQ(target->getPixels()[(3 * 4 + 3) * 4], 9);
  // Starting at 3 with a side of 2 would reach 5 in a texture of 4, so the region is refused, not
  // clipped.
  EXPECT_FALSE(target->updateRegion(3, 3, 2, 2, block));
  EXPECT_FALSE(target->updatePixels(std::vector<std::uint8_t>(3)));
  target->setRendererHandle(42);
  EXPECT_EQ(target->getRendererHandle(), 42u);
}

}  // namespace
}  // namespace engine
