/*
 * Keeps a picture's size and premultiplied RGBA8 pixels, filling the pixels as late as it can. An
 * ordinary image file gives only its size at creation and is decoded by the first getPixels, while
 * PVR files, given pixels and empty targets hold theirs from the start. decoded_ says whether
 * pixels_ is filled, and path_ allows dropped pixels to be read again. Each successful update
 * raises generation_, which also marks the pixels as no longer the file's own.
 */
#include "engine/render/Texture2D.h"

#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

bool pvrPremultiplied = false;
std::uint32_t pvrKey[4] = {0, 0, 0, 0};

// Widens before multiplying: 30000 x 30000 x 4 is 3,600,000,000, beyond a 32-bit int.
std::size_t byteCount(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

Texture2D* Texture2D::createWithImageFile(std::string_view path) {
  auto* texture = new Texture2D();
  return finishCreate(texture, texture->initWithImageFile(path));
}

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  auto* texture = new Texture2D();
  return finishCreate(texture, texture->initWithPixels(width, height, std::move(rgba)));
}

Texture2D* Texture2D::createEmpty(int width, int height) {
  auto* texture = new Texture2D();
  return finishCreate(texture, texture->initEmpty(width, height));
}

bool Texture2D::initWithImageFile(std::string_view path) {
  path_ = std::string(path);
  if (Image::isPVRFile(path_)) return initWithPVRFile();
  auto size = Image::readSize(path_);
  if (!size) {
    log("Warning: Texture2D::createWithImageFile: cannot read %s", path_.c_str());
    return false;
  }
  width_ = size->width;
  height_ = size->height;
  return true;
}

bool Texture2D::initWithPVRFile() {
  // Decoded at once: a wrapped texture's damage shows only once it is
  // inflated, and a refused one must be a missing texture to the caller.
  Image image;
  if (!image.initWithFile(path_)) return false;
  image.premultiply();
  width_ = image.getWidth();
  height_ = image.getHeight();
  pixels_ = image.takePixels();
  decoded_ = true;
  return true;
}

bool Texture2D::initWithPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != byteCount(width, height)) {
    log("Warning: Texture2D::createWithPixels: %dx%d does not match %zu bytes", width, height,
        rgba.size());
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  decoded_ = true;
  return true;
}

bool Texture2D::initEmpty(int width, int height) {
  if (width <= 0 || height <= 0) {
    log("Warning: Texture2D::createEmpty: size %dx%d is not positive", width, height);
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_.assign(byteCount(width, height), 0);
  decoded_ = true;
  renderTarget_ = true;
  return true;
}

const std::vector<std::uint8_t>& Texture2D::getPixels() {
  if (decoded_) return pixels_;
  // Set before the attempt, so a file that fails is not decoded and logged again on each call
  // while its blank pixels are held.
  decoded_ = true;
  Image image;
  // The size is compared again because callers index by the size announced at creation, and the
  // file may have changed since.
  if (image.initWithFile(path_) && image.getWidth() == width_ && image.getHeight() == height_) {
    image.premultiply();
    pixels_ = image.takePixels();
  } else {
    log("Warning: Texture2D::getPixels: cannot decode %s", path_.c_str());
    pixels_.assign(byteCount(width_, height_), 0);
  }
  return pixels_;
}

void Texture2D::releaseDecodedPixels() {
  // The first generation of a file's texture is what the file decodes to.
  if (!decoded_ || path_.empty() || renderTarget_ || generation_ != 1) return;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  // The generation stays, as no new content has been made.
  std::vector<std::uint8_t>().swap(pixels_);
  decoded_ = false;
}

bool Texture2D::updatePixels(std::vector<std::uint8_t> rgba) {
  if (rgba.size() != byteCount(width_, height_)) return false;
  pixels_ = std::move(rgba);
  decoded_ = true;
  ++generation_;
  return true;
}

bool Texture2D::updateRegion(int x, int y, int width, int height, const std::uint8_t* rgba) {
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_ ||
      (!rgba && width * height > 0)) {
    return false;
  }
  // Decodes first if needed: pixels_ may still be empty, and the area outside the block must keep
  // the picture's content.
  getPixels();
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int row = 0; row < height; ++row) {
    // Source rows are packed without gaps. For a block at (10, 5) in a texture 100 wide, row 2
    // goes to byte (7 * 100 + 10) * 4 = 2840.
    std::size_t offset = (static_cast<std::size_t>(y + row) * width_ + x) * 4;
    std::memcpy(pixels_.data() + offset, rgba + row * rowBytes, rowBytes);
  }
  ++generation_;
  return true;
}

void Texture2D::setPVRImagesHavePremultipliedAlpha(bool premultiplied) {
  pvrPremultiplied = premultiplied;
}

bool Texture2D::getPVRImagesHavePremultipliedAlpha() {
  return pvrPremultiplied;
}

void Texture2D::setPVREncryptionKeyPart(int index, std::uint32_t value) {
  if (index < 0 || index > 3) return;
  pvrKey[index] = value;
}

std::uint32_t Texture2D::getPVREncryptionKeyPart(int index) {
  return index < 0 || index > 3 ? 0 : pvrKey[index];
}

}  // namespace engine
