#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

// A decoded picture in RGBA8, rows top to bottom. PNG through libpng, JPEG
// through libjpeg, PVR textures of the uncompressed formats, bare or in their
// zlib wrapper, through PVRDecoder; the format is told by the file's first
// bytes, never by its name, because downloaded packs do not always name
// their pictures well.
//
// Pictures beyond 8192 pixels a side or 4096 × 4096 pixels in all are
// refused like damaged ones.
class Image {
 public:
  // The size from the file's header alone, without decoding; empty when the
  // file is missing, truncated or not a picture of the formats above.
  static std::optional<PixelSize> readSize(const std::string& path);
  static std::optional<PixelSize> readSizeFromData(const std::uint8_t* data, std::size_t length);
  // The file starts like a PVR texture or its wrapper.
  static bool isPVRFile(const std::string& path);
  static bool isAcceptableSize(std::uint32_t width, std::uint32_t height);

  // Decoding; false (with a warning) on a missing or damaged file. A refused
  // PVR texture's warning names the file and the reason (its pixel format,
  // or the damage).
  bool initWithFile(const std::string& path);
  bool initWithData(const std::uint8_t* data, std::size_t length);
  // Why the last initWithData failed, for the PVR textures; empty otherwise.
  const std::string& getProblem() const { return problem_; }

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
  std::vector<std::uint8_t> takePixels() { return std::move(pixels_); }
  // PNG and JPEG decode with straight alpha; PVR textures as their header
  // or the engine's declaration for them says (Texture2D).
  bool hasPremultipliedAlpha() const { return premultiplied_; }

  // Multiplies colour by alpha, the form textures keep; nothing when the
  // pixels already are.
  void premultiply();
  static void premultiply(std::vector<std::uint8_t>& rgba);

  // Writes RGBA8 as PNG. Premultiplied input is turned back into straight
  // alpha first, since that is what PNG stores. False on failure.
  static bool savePng(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba, bool premultiplied);

 private:
  bool decodePng(const std::uint8_t* data, std::size_t length);
  bool decodeJpeg(const std::uint8_t* data, std::size_t length);
  bool decodePVR(const std::uint8_t* data, std::size_t length);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  bool premultiplied_ = false;
  std::string problem_;
};

}  // namespace engine
