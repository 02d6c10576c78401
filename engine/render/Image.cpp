/*
 * Recognises pictures by their leading bytes, reads their size from the header or decodes them
 * into RGBA8, and writes PNG files. Size queries and decoding try the formats in the same order:
 * PNG, JPEG, then PVR. The PNG and JPEG paths check dimensions before allocating the output
 * pixels. Decoders build their result in local storage and move it into the object only on
 * success. Alpha is converted separately, by premultiply after decoding and by savePng before
 * writing.
 */
#include "engine/render/Image.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/PVRDecoder.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Pictures larger than this are refused: a damaged or hostile header must
// not make us allocate gigabytes. Our largest sheets are 2048 square.
constexpr std::uint32_t kMaxSide = 8192;
// Both limits apply: 8192 by 2048 is exactly 4096 squared and passes, while 8192 by 4096 passes
// the side limit but not this one.
constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool isPng(const std::uint8_t* data, std::size_t length) {
  return length >= 8 && std::memcmp(data, kPngSignature, 8) == 0;
}

bool isJpeg(const std::uint8_t* data, std::size_t length) {
  return length >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff;
}

std::uint32_t readBigEndian32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
         std::uint32_t(p[3]);
}

// Zero sides are refused as well, so callers can convert to int and size buffers without further
// checks.
bool plausible(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         std::uint64_t(width) * height <= kMaxPixels;
}

std::optional<PixelSize> pngSize(const std::uint8_t* data, std::size_t length) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (length < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
  std::uint32_t width = readBigEndian32(data + 16);
  std::uint32_t height = readBigEndian32(data + 20);
  if (!plausible(width, height)) return std::nullopt;
  return PixelSize{int(width), int(height)};
}

// The three exceptions lie inside the range but do not start a frame, so reading a size from them
// would give nonsense.
bool isStartOfFrame(std::uint8_t marker) {
  // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the marker segments until a frame header. The caller has already matched the start marker,
// so the walk begins at offset 2. Running off the end of the data gives an empty result, which for
// a prefix may only mean the header lies further on.
std::optional<PixelSize> jpegSize(const std::uint8_t* data, std::size_t length) {
  std::size_t at = 2;
  while (at + 4 <= length) {
    if (data[at] != 0xff) return std::nullopt;
    std::uint8_t marker = data[at + 1];
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    // These markers stand alone, with no length field to skip by.
    if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      at += 2;
      continue;
    }
    std::size_t segment = (std::size_t(data[at + 2]) << 8) | data[at + 3];
    // The length counts its own two bytes, so less than 2 is malformed.
    if (segment < 2) return std::nullopt;
    if (isStartOfFrame(marker)) {
      // From the marker on: two bytes of marker, two of length, one of precision, then height
      // before width, two bytes each, nine in all.
      if (at + 9 > length) return std::nullopt;
      std::uint32_t height = (std::uint32_t(data[at + 5]) << 8) | data[at + 6];
      std::uint32_t width = (std::uint32_t(data[at + 7]) << 8) | data[at + 8];
      if (!plausible(width, height)) return std::nullopt;
      return PixelSize{int(width), int(height)};
    }
    // A segment of length 16 at offset 2 puts the next marker at offset 20.
    at += 2 + segment;
  }
  return std::nullopt;
}

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// A JPEG header is found within its first segments; 64 KiB holds them for
// any picture we ship while keeping the size query cheap.
constexpr std::size_t kHeaderProbe = 64 * 1024;

// A file shorter than the probe yields just its own bytes, which tells readSize that it has seen
// the whole file.
bool readFilePrefix(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes.resize(kHeaderProbe);
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  bytes.resize(got);
  return true;
}

// The manager must stay the first member: libjpeg hands back only a pointer to it, and jpegFail
// casts that pointer to the whole trap.
struct JpegErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg requires error_exit not to return, and its default handler ends the process. The jump
// lands in runJpegDecode, which cleans up and reports failure.
void jpegFail(j_common_ptr info) {
  auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
  std::longjmp(trap->jump, 1);
}

// Drops libjpeg's warnings and trace messages; only a call to error_exit abandons a decode.
void jpegQuiet(j_common_ptr, int) {}

// Everything the decode changes lives here, outside runJpegDecode's frame, so its values remain
// defined after longjmp. The output vector belongs to decodeJpeg and is destroyed normally on
// failure.
struct JpegDecode {
  jpeg_decompress_struct info;
  JpegErrorTrap trap;
  std::vector<std::uint8_t>* out = nullptr;
  int width = 0;
  int height = 0;
};

// Kept free of C++ objects with destructors, because a decoding error
// leaves through longjmp.
bool runJpegDecode(JpegDecode* job, const std::uint8_t* data, std::size_t length) {
  job->info.err = jpeg_std_error(&job->trap.manager);
  job->trap.manager.error_exit = jpegFail;
  job->trap.manager.emit_message = jpegQuiet;
  // Set before the first libjpeg call that can fail, since jpegFail needs a valid place to jump
  // to.
  if (setjmp(job->trap.jump)) {
    jpeg_destroy_decompress(&job->info);
    return false;
  }
  jpeg_create_decompress(&job->info);
  jpeg_mem_src(&job->info, data, static_cast<unsigned long>(length));
  jpeg_read_header(&job->info, TRUE);
  // Must come after jpeg_read_header, which sets the default, and before jpeg_start_decompress,
  // which fixes the output format. JPEG has no alpha, so the fourth byte comes out opaque.
  job->info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&job->info);
  if (!plausible(job->info.output_width, job->info.output_height)) {
    jpeg_destroy_decompress(&job->info);
    return false;
  }
  job->width = int(job->info.output_width);
  job->height = int(job->info.output_height);
  job->out->assign(std::size_t(job->width) * job->height * 4, 0);
  while (job->info.output_scanline < job->info.output_height) {
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the next
    // row: at width 100, row 3 starts at byte 1200.
    JSAMPROW row = job->out->data() + std::size_t(job->info.output_scanline) * job->width * 4;
    jpeg_read_scanlines(&job->info, &row, 1);
  }
  jpeg_finish_decompress(&job->info);
  jpeg_destroy_decompress(&job->info);
  return true;
}

}  // namespace

std::optional<PixelSize> Image::readSizeFromData(const std::uint8_t* data, std::size_t length) {
  if (!data) return std::nullopt;
  if (isPng(data, length)) return pngSize(data, length);
  if (isJpeg(data, length)) return jpegSize(data, length);
  if (PVRDecoder::recognises(data, length)) return PVRDecoder::readSize(data, length);
  return std::nullopt;
}

bool Image::isPVRFile(const std::string& path) {
  std::uint8_t head[48] = {};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  // A short file gives a smaller count, so the zeroed rest of the buffer is not presented as file
  // content.
  std::size_t got = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  return PVRDecoder::recognises(head, got);
}

bool Image::isAcceptableSize(std::uint32_t width, std::uint32_t height) {
  return plausible(width, height);
}

std::optional<PixelSize> Image::readSize(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!readFilePrefix(path, bytes)) return std::nullopt;
  auto size = readSizeFromData(bytes.data(), bytes.size());
  // Reading the whole file can help only when the probe was filled and the picture is a JPEG,
  // whose frame header has no fixed position.
  if (size || bytes.size() < kHeaderProbe || !isJpeg(bytes.data(), bytes.size())) return size;
  // A JPEG with very large leading segments (an embedded thumbnail, say).
  if (!readFile(path, bytes)) return std::nullopt;
  return readSizeFromData(bytes.data(), bytes.size());
}

bool Image::initWithFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!readFile(path, bytes)) {
    log("Warning: Image::initWithFile: cannot open %s", path.c_str());
    return false;
  }
  if (!initWithData(bytes.data(), bytes.size())) {
    // Only the PVR path fills problem_, so an empty one means there is no reason to print.
    if (problem_.empty()) {
      log("Warning: Image::initWithFile: cannot decode %s", path.c_str());
    } else {
      log("Warning: Image::initWithFile: refused the texture %s: %s", path.c_str(),
          problem_.c_str());
    }
    return false;
  }
  return true;
}

bool Image::initWithData(const std::uint8_t* data, std::size_t length) {
  // Cleared first, so a reused image does not carry over the alpha state or failure reason of an
  // earlier picture.
  premultiplied_ = false;
  problem_.clear();
  if (!data) return false;
  if (isPng(data, length)) return decodePng(data, length);
  if (isJpeg(data, length)) return decodeJpeg(data, length);
  if (PVRDecoder::recognises(data, length)) return decodePVR(data, length);
  return false;
}

bool Image::decodePng(const std::uint8_t* data, std::size_t length) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  // libpng checks the version, and the other fields must start as zero.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, length)) return false;
  if (!plausible(image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  // Chosen after the header is read and before the size is computed: PNG_IMAGE_SIZE depends on it,
  // and libpng converts palette, grey and 16-bit pictures to it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, top to bottom.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  width_ = int(image.width);
  height_ = int(image.height);
  pixels_ = std::move(pixels);
  return true;
}

bool Image::decodeJpeg(const std::uint8_t* data, std::size_t length) {
  auto job = std::make_unique<JpegDecode>();
  std::vector<std::uint8_t> pixels;
  job->out = &pixels;
  if (!runJpegDecode(job.get(), data, length)) return false;
  width_ = job->width;
  height_ = job->height;
  pixels_ = std::move(pixels);
  return true;
}

bool Image::decodePVR(const std::uint8_t* data, std::size_t length) {
  PVRDecoder::Picture picture;
  // The engine's setting goes in as a hint about alpha, and the decoder's answer comes back in
  // picture.premultiplied. A failure reason is written to problem_ for initWithFile to log.
  if (!PVRDecoder::decode(data, length, Texture2D::getPVRImagesHavePremultipliedAlpha(), picture,
                          problem_)) {
    return false;
  }
  width_ = picture.width;
  height_ = picture.height;
  pixels_ = std::move(picture.rgba);
  premultiplied_ = picture.premultiplied;
  return true;
}

void Image::premultiply() {
  // Multiplying twice would darken the picture: at alpha 128 a colour of 128 becomes 64, and a
  // second pass would make it 32.
  if (premultiplied_) return;
  premultiply(pixels_);
  premultiplied_ = true;
}

void Image::premultiply(std::vector<std::uint8_t>& rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    unsigned alpha = rgba[i + 3];
    if (alpha == 255) continue;
    // Adding 127 rounds to nearest. Alpha 0 turns the colour to 0.
    for (int c = 0; c < 3; ++c) rgba[i + c] = std::uint8_t((rgba[i + c] * alpha + 127) / 255);
  }
}

bool Image::savePng(const std::string& path, int width, int height,
                    const std::vector<std::uint8_t>& rgba, bool premultiplied) {
  // The exact size match matters because libpng is given no buffer length and would read past a
  // short one.
  if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * height * 4) {
    log("Warning: Image::savePng: %dx%d does not match %zu bytes", width, height, rgba.size());
    return false;
  }
  std::vector<std::uint8_t> straight = rgba;
  if (premultiplied) {
    for (std::size_t i = 0; i < straight.size(); i += 4) {
      unsigned alpha = straight[i + 3];
      // Alpha 0 has no colour to recover and would divide by zero; alpha 255 needs no change.
      if (alpha == 0 || alpha == 255) continue;
      for (int c = 0; c < 3; ++c) {
        // Half of alpha is added to round: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // The cap handles colours greater than their alpha, whose quotient would not fit a byte.
        straight[i + c] = std::uint8_t(std::min(255u, (straight[i + c] * 255 + alpha / 2) / alpha));
      }
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, path.c_str(), 0, straight.data(), 0, nullptr)) {
    log("Warning: Image::savePng: cannot write %s", path.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
