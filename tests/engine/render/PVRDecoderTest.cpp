/*
 * Checks PVR decoding on textures built in memory, byte by byte, with no sample files. Pvr3 and
 * Pvr2 lay out the two header versions, ccz packs either into the compressed wrapper, and their
 * fields can be set to contradict the data. The results go to PVRDecoder::decode, which fills a
 * picture or a problem text, and to Image and Texture2D for the paths through files. Refusals are
 * checked by their wording, so a test fails when a texture is refused for another reason than the
 * intended one.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PVRDecoder.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Rgba = std::array<std::uint8_t, 4>;

// Lowest byte first, as the fields of both PVR headers are written.
std::string le32(std::uint32_t value) {
  std::string out(4, '\0');
  for (int b = 0; b < 4; ++b) out[b] = char((value >> (8 * b)) & 0xff);
  return out;
}

// Highest byte first, as in the wrapper's header: be(2, 2) gives the bytes 0, 2.
std::string be(std::uint32_t value, int bytes) {
  std::string out(bytes, '\0');
  for (int b = 0; b < bytes; ++b) out[bytes - 1 - b] = char((value >> (8 * b)) & 0xff);
  return out;
}

// Builds a string that may hold zero bytes; each value keeps its low 8 bits, so 0 to 255 can be
// given.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int value : values) out += char(value);
  return out;
}

// A version 3 pixel format: up to four channel names and their bit counts.
struct Format3 {
  std::string names;  // e.g. "rgba"
  std::array<int, 4> bits;
};

// A version 3 texture whose defaults describe a single RGBA8888 pixel. The pixels are appended as
// given and never checked against the size, which lets a test make the two disagree.
struct Pvr3 {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  Format3 format{"rgba", {8, 8, 8, 8}};
  std::uint32_t compressed = 0;  // a compressed format's number, used when set
  bool isCompressed = false;
  std::uint32_t flags = 0;
  std::uint32_t channelType = 0;
  std::uint32_t depth = 1;
  std::string metadata;
  std::string pixels;

  std::string file() const {
    std::uint32_t names = 0, widths = 0;
    // Channel k goes into byte k of both words: "rgb" with 5, 6, 5 gives names 0x00626772 and
    // widths 0x00050605. Bit counts beyond the last name are ignored.
    for (std::size_t k = 0; k < format.names.size(); ++k) {
      names |= std::uint32_t(std::uint8_t(format.names[k])) << (8 * k);
      widths |= std::uint32_t(format.bits[k]) << (8 * k);
    }
    // A zero second word is what marks the first as a compressed format's number and not as
    // channel names, so format is ignored here.
    if (isCompressed) {
      names = compressed;
      widths = 0;
    }
    // Height is written before width. The 13 words make a header of 52 bytes, followed by the
    // metadata and then the pixels.
    return le32(0x03525650) + le32(flags) + le32(names) + le32(widths) + le32(0) +
           le32(channelType) + le32(height) + le32(width) + le32(depth) + le32(1) + le32(1) +
           le32(1) + le32(std::uint32_t(metadata.size())) + metadata + pixels;
  }
};

// The older header, also 52 bytes long, with its magic near the end instead of at the start.
struct Pvr2 {
  std::uint32_t width = 1;
  std::uint32_t height = 1;
  std::uint32_t type = 0x12;
  std::uint32_t flags = 0;
  std::uint32_t headerLength = 52;
  // Wider than the 32-bit field, so -1 can mean unset while the field's whole range stays
  // available.
  std::int64_t dataLength = -1;  // the pixels' own length unless set
  std::string pixels;

  std::string file() const {
    std::uint32_t length =
        dataLength < 0 ? std::uint32_t(pixels.size()) : std::uint32_t(dataLength);
    // The type shares a word with the flags, so flags must stay clear of the low byte. The word of
    // 32 is the same for every type, so the 8- and 16-bit cases pass only if the decoder goes by
    // the type.
    return le32(headerLength) + le32(height) + le32(width) + le32(0) + le32(flags | type) +
           le32(length) + le32(32) + le32(0) + le32(0) + le32(0) + le32(0) + "PVR!" + le32(1) +
           pixels;
  }
};

std::string deflated(const std::string& payload) {
  // compressBound is the worst case for the output; compress2 replaces size with the length really
  // used, and the string is trimmed to it.
  uLongf size = compressBound(uLong(payload.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(payload.data()), uLong(payload.size()), 9);
  out.resize(size);
  return out;
}

// The zlib wrapper: magic, compression, version, reserved, inflated length.
std::string ccz(const std::string& payload, std::int64_t announced = -1, const char* magic = "CCZ!",
                std::uint32_t compression = 0) {
  // A 64-bit parameter lets 0xfffffff0 arrive as a positive number; in 32 signed bits it would be
  // negative and be taken as unset. The stream that follows the 16 header bytes is always real
  // zlib data, whatever the header claims.
  std::uint32_t length = announced < 0 ? std::uint32_t(payload.size()) : std::uint32_t(announced);
  return std::string(magic) + be(compression, 2) + be(2, 2) + be(0, 4) + be(length, 4) +
         deflated(payload);
}

// Points into the string's own buffer, so the string must outlive the use and stay unchanged.
const std::uint8_t* bytesOf(const std::string& file) {
  return reinterpret_cast<const std::uint8_t*>(file.data());
}

// Needs a picture of at least one pixel, so call it only after a successful decode.
Rgba firstPixel(const PVRDecoder::Picture& picture) {
  return {picture.rgba[0], picture.rgba[1], picture.rgba[2], picture.rgba[3]};
}

TEST(PVRDecoder, DecodesEachUncompressedLayoutOfBothHeaders) {
  auto v2 = [](std::uint32_t type, std::string pixels) {
    Pvr2 pvr;
    pvr.type = type;
    pvr.pixels = std::move(pixels);
    return pvr.file();
  };
  auto v3 = [](Format3 format, std::string pixels, std::uint32_t channelType = 0) {
    Pvr3 pvr;
    pvr.format = std::move(format);
    pvr.channelType = channelType;
    pvr.pixels = std::move(pixels);
    return pvr.file();
  };
  // Packed pixels are 16-bit words stored low byte first. 0x34, 0x12 is 0x1234, whose nibbles 1,
  // 2, 3, 4 times 17 give 17, 34, 51, 68. 0xf821 splits as 5551 into 31, 0, 16, 1, which widen to
  // 255, 0, 132, 255. A layout without alpha must come out opaque, an alpha-only one with black
  // colour, and an intensity one with its value in all four channels.
  struct Case {
    const char* name;
    std::string file;
    Rgba expected;
  } cases[] = {
      {"v2 RGBA8888", v2(0x12, bytes({10, 20, 30, 40})), {10, 20, 30, 40}},
      {"v2 BGRA8888", v2(0x1a, bytes({30, 20, 10, 40})), {10, 20, 30, 40}},
      {"v2 RGB888", v2(0x15, bytes({10, 20, 30})), {10, 20, 30, 255}},
      {"v2 RGBA4444", v2(0x10, bytes({0x34, 0x12})), {17, 34, 51, 68}},
      {"v2 RGBA5551", v2(0x11, bytes({0x21, 0xf8})), {255, 0, 132, 255}},
      {"v2 RGB565", v2(0x13, bytes({0xff, 0x07})), {0, 255, 255, 255}},
      {"v2 L8", v2(0x16, bytes({99})), {99, 99, 99, 255}},
      {"v2 LA88", v2(0x17, bytes({99, 50})), {99, 99, 99, 50}},
      {"v2 A8", v2(0x1b, bytes({77})), {0, 0, 0, 77}},
      {"v3 RGBA8888", v3({"rgba", {8, 8, 8, 8}}, bytes({10, 20, 30, 40})), {10, 20, 30, 40}},
      {"v3 ARGB8888", v3({"argb", {8, 8, 8, 8}}, bytes({40, 10, 20, 30})), {10, 20, 30, 40}},
      {"v3 RGBA4444", v3({"rgba", {4, 4, 4, 4}}, bytes({0x34, 0x12}), 4), {17, 34, 51, 68}},
      {"v3 RGB565", v3({"rgb", {5, 6, 5, 0}}, bytes({0xff, 0x07}), 4), {0, 255, 255, 255}},
      {"v3 I8", v3({"i", {8, 0, 0, 0}}, bytes({60})), {60, 60, 60, 60}},
  };
  for (const Case& c : cases) {
    // Names the failing row in the output, since every case runs through the same assertions.
    SCOPED_TRACE(c.name);
    PVRDecoder::Picture picture;
    std::string problem;
    ASSERT_TRUE(PVRDecoder::decode(bytesOf(c.file), c.file.size(), false, picture, problem))
        << problem;
    EXPECT_EQ(picture.width, 1);
    EXPECT_EQ(picture.height, 1);
    EXPECT_EQ(firstPixel(picture), c.expected);
  }
}

TEST(PVRDecoder, RowsRunTopToBottomAndOnlyTheTopLevelIsRead) {
  Pvr3 pvr;
  pvr.width = 2;
  pvr.height = 2;
  // The metadata lies between header and pixels; if it were not skipped, the first red value would
  // be the letter's code and not 1.
  pvr.metadata = std::string(12, 'm');
  // Four pixels, then a smaller level's pixel the picture leaves out.
  pvr.pixels = bytes({1, 0, 0, 255, 2, 0, 0, 255, 3, 0, 0, 255, 4, 0, 0, 255, 9, 9, 9, 9});
  std::string file = pvr.file();
  PVRDecoder::Picture picture;
  std::string problem;
  ASSERT_TRUE(PVRDecoder::decode(bytesOf(file), file.size(), false, picture, problem)) << problem;
  ASSERT_EQ(picture.rgba.size(), 16u);
  // The reds 1 to 4 were stored in file order, so this fixes both the row order and the order
  // within a row.
  for (int p = 0; p < 4; ++p) EXPECT_EQ(picture.rgba[p * 4], p + 1);
}

TEST(PVRDecoder, ColoursArePremultipliedByTheVersion3FlagOrTheDeclaration) {
  Pvr2 plain;
  plain.pixels = bytes({200, 100, 50, 128});
  Pvr3 flagged;
  // This bit in the version 3 flags says the colours are already multiplied. Either it or the
  // caller's declaration is enough, as the cases below spell out.
  flagged.flags = 0x02;
  flagged.pixels = plain.pixels;
  Pvr3 unflagged;
  unflagged.pixels = plain.pixels;
  struct Case {
    const char* name;
    std::string file;
    bool declared;
    bool premultiplied;
  } cases[] = {
      {"v2, not declared", plain.file(), false, false},
      {"v2, declared", plain.file(), true, true},
      {"v3 flag, not declared", flagged.file(), false, true},
      {"v3 without flag, declared", unflagged.file(), true, true},
      {"v3 without flag, not declared", unflagged.file(), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PVRDecoder::Picture picture;
    std::string problem;
    ASSERT_TRUE(PVRDecoder::decode(bytesOf(c.file), c.file.size(), c.declared, picture, problem));
    EXPECT_EQ(picture.premultiplied, c.premultiplied);
    // Decoding only reports the state and leaves the colours alone: 200 stays although it exceeds
    // the alpha of 128.
    EXPECT_EQ(firstPixel(picture), (Rgba{200, 100, 50, 128})) << "the pixels as stored";
  }
}

TEST(PVRDecoder, TheWrapperInflatesToTheTextureAndItsSizeComesFromItsFirstBytes) {
  Pvr3 pvr;
  pvr.width = 64;
  pvr.height = 32;
  // The red value repeats every 251 pixels, which does not line up with rows of 64, so shifted
  // rows would show.
  for (int p = 0; p < 64 * 32; ++p) pvr.pixels += bytes({p % 251, p % 7, 3, 255});
  const std::string bare = pvr.file();
  const std::string wrapped = ccz(bare);
  EXPECT_TRUE(PVRDecoder::recognises(bytesOf(wrapped), wrapped.size()));
  // 20 bytes hold the wrapper's 16 and only 4 of the zlib stream, too little to inflate a texture
  // header from.
  EXPECT_EQ(PVRDecoder::readSize(bytesOf(wrapped), 20), std::nullopt) << "cut inside its header";
  EXPECT_EQ(PVRDecoder::readSize(bytesOf(wrapped), wrapped.size()), (PixelSize{64, 32}));
  // The 52 header bytes alone are enough for the size; no pixel has to be present.
  EXPECT_EQ(Image::readSizeFromData(bytesOf(bare), 52), (PixelSize{64, 32}));
  PVRDecoder::Picture fromWrapper, fromBare;
  std::string problem;
  ASSERT_TRUE(PVRDecoder::decode(bytesOf(wrapped), wrapped.size(), false, fromWrapper, problem))
      << problem;
  ASSERT_TRUE(PVRDecoder::decode(bytesOf(bare), bare.size(), false, fromBare, problem));
  EXPECT_EQ(fromWrapper.rgba, fromBare.rgba);
  // Pixel 300 lies in row 4, column 44, and its red is 49.
  EXPECT_EQ(fromWrapper.rgba[4 * 300], 300 % 251);
}

TEST(PVRDecoder, RefusesOtherFormatsAndDamageNamingTheReason) {
  auto compressed3 = [](std::uint32_t number) {
    Pvr3 pvr;
    pvr.isCompressed = true;
    pvr.compressed = number;
    pvr.pixels = std::string(32, '\0');
    return pvr.file();
  };
  auto compressed2 = [](std::uint32_t type) {
    Pvr2 pvr;
    pvr.type = type;
    pvr.pixels = std::string(32, '\0');
    return pvr.file();
  };
  // A valid 4 x 4 texture of 52 + 64 = 116 bytes. Most cases below are copies with one thing
  // changed, so that the change decides the reason.
  Pvr3 good;
  good.width = 4;
  good.height = 4;
  good.pixels = std::string(64, '\x7f');
  const std::string goodFile = good.file();
  Pvr3 floats = good;
  floats.channelType = 12;
  Pvr3 volume = good;
  volume.depth = 4;
  Pvr3 wide = good;
  wide.format = {"rgba", {16, 16, 16, 16}};
  Pvr3 huge = good;
  // 10000 x 4 pixels would also need far more than the 64 bytes present, so the expected wording
  // requires the size to be judged before the amount of data.
  huge.width = 10000;
  Pvr3 shortOfPixels = good;
  shortOfPixels.pixels.resize(63);
  Pvr3 metadataPastTheEnd = good;
  metadataPastTheEnd.metadata = "meta";
  std::string metadataFile = metadataPastTheEnd.file();
  // The header announces 4 bytes of metadata and the file ends after 2.
  metadataFile.resize(52 + 2);
  Pvr2 twiddled;
  twiddled.flags = 1u << 9;
  twiddled.pixels = bytes({1, 2, 3, 4});
  Pvr2 longHeader = twiddled;
  // Cleared so that the header length, and not the twiddled flag, is the only thing wrong.
  longHeader.flags = 0;
  longHeader.headerLength = 44;
  Pvr2 overAnnounced = longHeader;
  overAnnounced.headerLength = 52;
  // The file holds 4 bytes of pixels.
  overAnnounced.dataLength = 4000;
  Pvr2 underAnnounced = overAnnounced;
  // Two pixels need 8 bytes. The file has all 8 but announces 4, so the announced length must be
  // the one that counts.
  underAnnounced.width = 2;
  underAnnounced.dataLength = 4;
  underAnnounced.pixels = std::string(8, '\1');
  std::string truncatedStream = ccz(goodFile);
  // Cuts off zlib's 4-byte checksum and the end of the compressed data before it.
  truncatedStream.resize(truncatedStream.size() - 8);
  std::string damagedStream = ccz(goodFile);
  // Starts after the wrapper's 16 bytes and zlib's own 2, so both headers stay valid and the
  // compressed data is at fault: its first block then has the reserved type 3, which inflate
  // rejects.
  for (std::size_t at = 18; at < damagedStream.size(); ++at) damagedStream[at] = char(0xff);

  // Each reason is a part of the expected message. For the wrapper lengths, the payload really
  // inflates to 116 bytes, so 100 is too few and 500 too many. The text payload is longer than 52
  // bytes so that its content is refused and not its length. The enciphered and other-compression
  // cases change only the wrapper's header.
  struct Case {
    const char* name;
    std::string file;
    const char* reason;
  } cases[] = {
      {"v3 PVRTC", compressed3(3), "PVRTC 4 bpp RGBA is a compressed pixel format"},
      {"v3 ETC1", compressed3(6), "ETC1 is a compressed pixel format"},
      {"v3 ETC2", compressed3(22), "ETC2 RGB is a compressed pixel format"},
      {"v3 ASTC", compressed3(27), "ASTC is a compressed pixel format"},
      {"v2 PVRTC", compressed2(0x19), "PVRTC 4 bpp is a compressed pixel format"},
      {"v2 ETC1", compressed2(0x36), "ETC1 is a compressed pixel format"},
      {"v2 unknown type", compressed2(0x14), "pixel type 0x14"},
      {"float channels", floats.file(), "channel type 12 (signed or float)"},
      {"volume", volume.file(), "volume texture"},
      {"16-bit channels", wide.file(), "pixel format r16g16b16a16"},
      {"too large", huge.file(), "the size 10000x4 is refused"},
      {"twiddled", twiddled.file(), "twiddled"},
      {"v2 header length", longHeader.file(), "header length 44 is not 52"},
      {"more pixels than data", shortOfPixels.file(), "announces 16 pixels of 64 bytes"},
      {"v2 data beyond the file", overAnnounced.file(), "announces 4000 bytes of data"},
      {"v2 data shorter than the pixels", underAnnounced.file(), "the data holds 4"},
      {"metadata past the end", metadataFile, "metadata runs past the end"},
      {"truncated header", goodFile.substr(0, 30), "PVR header is truncated"},
      {"wrapped bad magic", ccz("not a texture at all, but long enough for a header....."),
       "holds no PVR texture"},
      {"wrapper larger than announced", ccz(goodFile, 100), "more than the 100 bytes announced"},
      {"wrapper smaller than announced", ccz(goodFile, 500), "not the 500 announced"},
      {"wrapper announcing a giant", ccz(goodFile, 0xfffffff0u), "no texture this engine reads"},
      {"truncated zlib stream", truncatedStream, "truncated"},
      {"damaged zlib stream", damagedStream, "damaged"},
      {"truncated wrapper header", ccz(goodFile).substr(0, 10), "CCZ header is truncated"},
      {"enciphered wrapper", ccz(goodFile, -1, "CCZp"), "enciphered"},
      {"other compression", ccz(goodFile, -1, "CCZ!", 1), "CCZ compression 1 is not zlib"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PVRDecoder::Picture picture;
    std::string problem;
    EXPECT_FALSE(PVRDecoder::decode(bytesOf(c.file), c.file.size(), true, picture, problem));
    EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    // A refusal must leave no half-filled picture behind.
    EXPECT_TRUE(picture.rgba.empty());
    Image image;
    // The same bytes must be refused through Image as well, which callers use without seeing the
    // decoder.
    EXPECT_FALSE(image.initWithData(bytesOf(c.file), c.file.size()));
  }
}

// Supplies a folder of its own for each test that goes through real files and Texture2D.
class PVRFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pvr-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // The declaration is static. Left on, it would make later tests take straight colours as
    // already multiplied.
    Texture2D::setPVRImagesHavePremultipliedAlpha(false);
    fs::remove_all(folder_);
  }
  std::string write(const std::string& name, const std::string& content) {
    std::string path = (folder_ / name).string();
    // The temporary stream closes at the end of the statement, before the path is handed out.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  fs::path folder_;
};

TEST_F(PVRFiles, ATextureIsReadAtOnceAndKeepsPremultipliedColours) {
  Pvr2 straight;
  straight.width = 2;
  straight.pixels = bytes({200, 100, 50, 128, 10, 20, 30, 255});
  const std::string path = write("pack.pvr.ccz", ccz(straight.file()));
  EXPECT_TRUE(Image::isPVRFile(path));
  EXPECT_EQ(Image::readSize(path), (PixelSize{2, 1}));

  Texture2D* multiplied = Texture2D::createWithImageFile(path);
  ASSERT_NE(multiplied, nullptr);
  // Unlike the PNG texture, which waits until its pixels are asked for, this one has them from the
  // start.
  EXPECT_TRUE(multiplied->hasDecodedPixels()) << "decoded when made";
  EXPECT_EQ(multiplied->getPixelsWide(), 2);
  // Each colour times alpha / 255: 200 * 128 / 255 = 100.4, 100 gives 50.2 and 50 gives 25.1. The
  // second pixel is opaque and stays as it is.
  const std::vector<std::uint8_t> expected = {100, 50, 25, 128, 10, 20, 30, 255};
  EXPECT_EQ(multiplied->getPixels(), expected);
  // Dropping the pixels forces a second read, so the file must still exist, and the multiplication
  // must be applied again.
  multiplied->releaseDecodedPixels();
  EXPECT_EQ(multiplied->getPixels(), expected) << "the file read again";

  // Set only once the first texture is done with, because it applies to the whole process.
  Texture2D::setPVRImagesHavePremultipliedAlpha(true);
  Texture2D* declared = Texture2D::createWithImageFile(write("bare.pvr", straight.file()));
  ASSERT_NE(declared, nullptr);
  EXPECT_EQ(declared->getPixels(), (std::vector<std::uint8_t>{200, 100, 50, 128, 10, 20, 30, 255}))
      << "declared premultiplied: taken as they are";
}

TEST_F(PVRFiles, ARefusedTextureIsMissingWithAWarningNamingTheFileAndTheFormat) {
  Pvr3 pvrtc;
  pvrtc.isCompressed = true;
  pvrtc.compressed = 3;
  pvrtc.pixels = std::string(64, '\0');
  Pvr3 good;
  good.pixels = bytes({1, 2, 3, 4});
  std::string truncated = ccz(good.file());
  // Removes just zlib's closing checksum: the compressed data is whole, but the stream never
  // reaches its end and must still be refused.
  truncated.resize(truncated.size() - 4);
  struct Case {
    const char* file;
    std::string content;
    const char* reason;
  } cases[] = {
      {"ting_animate.pvr.ccz", ccz(pvrtc.file()), "PVRTC 4 bpp RGBA is a compressed pixel format"},
      {"win_animate.pvr", pvrtc.file(), "PVRTC 4 bpp RGBA"},
      {"redouble_animate.pvr.ccz", truncated, "truncated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = write(c.file, c.content);
    ::testing::internal::CaptureStderr();
    Texture2D* texture = Texture2D::createWithImageFile(path);
    // Ends the capture before anything is checked; googletest allows one stderr capture at a time,
    // so the next round could not start its own otherwise.
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(texture, nullptr);
    // The warning has to carry the full path as well as the reason, so a missing picture can be
    // traced to its file.
    EXPECT_NE(warnings.find("Warning: Image::initWithFile: refused the texture " + path + ": "),
              std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find(c.reason), std::string::npos) << warnings;
  }
}

}  // namespace
}  // namespace engine
