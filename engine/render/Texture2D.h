#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// A picture the renderer can draw from, usable without any GPU.
//
// A texture made from a file knows only its size until the pixels are asked
// for: layout needs sizes, and headless runs never pay for decoding. Pixels
// are premultiplied RGBA8, rows top to bottom. One pixel is one design point.
//
// The generation grows whenever the pixels change, so that a renderer that
// uploaded them knows to upload again. The renderer keeps its GPU name in the
// handle; the texture never interprets it.
class Texture2D : public Ref {
 public:
  // Null (with a warning) when the file is missing or not a PNG, JPEG or
  // PVR texture (Image). A PVR texture is decoded at once, so that one of a
  // pixel format this engine does not decode, or a damaged one, is refused
  // here; the others are read when their pixels are first asked for.
  static Texture2D* createWithImageFile(std::string_view path);
  // `rgba` is premultiplied, `width * height * 4` bytes; null when it is not.
  static Texture2D* createWithPixels(int width, int height, std::vector<std::uint8_t> rgba);
  // A transparent render target; null for a size that is not positive.
  static Texture2D* createEmpty(int width, int height);

  const std::string& getPath() const { return path_; }
  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return {float(width_), float(height_)}; }

  // Decodes on first use. A file that cannot be decoded any more gives
  // transparent pixels of the announced size, so callers may always index it.
  const std::vector<std::uint8_t>& getPixels();
  bool hasDecodedPixels() const { return decoded_; }
  // Lets the decoded pixels go while they are still the file's own (a GL
  // renderer calls it once it holds a copy); the next getPixels decodes the
  // file again. Pixels that were made, drawn into or changed stay.
  void releaseDecodedPixels();
  // Replaces the pixels (same size; false and unchanged otherwise).
  bool updatePixels(std::vector<std::uint8_t> rgba);
  // Copies a premultiplied block into the pixels at (x, y) from the top-left.
  bool updateRegion(int x, int y, int width, int height, const std::uint8_t* rgba);

  std::uint64_t getGeneration() const { return generation_; }
  bool isRenderTarget() const { return renderTarget_; }

  void setRendererHandle(unsigned handle) { rendererHandle_ = handle; }
  unsigned getRendererHandle() const { return rendererHandle_; }

  // PVR textures of a package: whether their colours come premultiplied
  // (a version 3 header may also say so itself), and the 128-bit key their
  // enciphered wrappers use, in four 32-bit parts (index 0 to 3). The launch
  // sets both before the first picture is read. Enciphered wrappers are
  // refused, so the key is kept without a reader. Main thread. An index
  // outside 0 to 3 is ignored (and reads 0).
  static void setPVRImagesHavePremultipliedAlpha(bool premultiplied);
  static bool getPVRImagesHavePremultipliedAlpha();
  static void setPVREncryptionKeyPart(int index, std::uint32_t value);
  static std::uint32_t getPVREncryptionKeyPart(int index);

 protected:
  Texture2D() = default;

 private:
  bool initWithImageFile(std::string_view path);
  bool initWithPVRFile();
  bool initWithPixels(int width, int height, std::vector<std::uint8_t> rgba);
  bool initEmpty(int width, int height);

  std::string path_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  bool decoded_ = false;
  bool renderTarget_ = false;
  std::uint64_t generation_ = 1;
  unsigned rendererHandle_ = 0;
};

}  // namespace engine
