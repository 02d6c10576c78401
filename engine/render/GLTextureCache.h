#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The GL side of the engine's textures: one GL texture per Texture2D (and a
// framebuffer object for those drawn into), uploaded again whenever the
// texture's generation moves on. Once a picture file's pixels are uploaded,
// the texture lets its decoded copy go (Texture2D::releaseDecodedPixels).
//
// The cache retains every texture it uploaded, so that the pointer it keys on
// stays valid; once the cache holds the last reference (nobody can draw the
// texture again) `collectUnused` deletes its GL objects. The texture's
// renderer handle is the slot number plus one, a fast path checked against
// the slot's texture, so a handle set by another renderer is never trusted.
class GLTextureCache {
 public:
  GLTextureCache() = default;
  GLTextureCache(const GLTextureCache&) = delete;
  GLTextureCache& operator=(const GLTextureCache&) = delete;
  ~GLTextureCache();

  // Whether drawing the texture now would upload its pixels first.
  bool needsUpload(Texture2D* texture);
  // The GL texture holding the texture's current pixels (uploaded on demand),
  // 0 when GL refuses it (a picture larger than GL's largest texture is
  // warned about once per generation and not drawn).
  unsigned textureName(Texture2D* texture);
  // The framebuffer object drawing into the texture, 0 when GL refuses one.
  unsigned framebufferName(Texture2D* texture);
  // The texture's pixels were read back from its GL texture: they match and
  // need no upload.
  void markInSync(Texture2D* texture);

  std::size_t collectUnused();
  // Deletes every GL object (the context is still there).
  void releaseAll();
  // Drops every GL name without deleting it (the context is gone); the
  // textures upload again on next use.
  void forgetAll();

  std::size_t getTextureCount() const { return slotOf_.size(); }
  std::size_t getUploadCount() const { return uploads_; }

 private:
  struct Slot {
    RefPtr<Texture2D> texture;
    unsigned glName = 0;
    unsigned framebuffer = 0;
    std::uint64_t generation = 0;
    std::uint64_t refusedGeneration = 0;
  };

  Slot& slotFor(Texture2D* texture);
  Slot* findSlot(Texture2D* texture);
  void upload(Slot& slot);
  bool fitsGL(Slot& slot);
  void deleteNames(Slot& slot);

  std::vector<Slot> slots_;
  std::vector<std::size_t> freeSlots_;
  std::unordered_map<Texture2D*, std::size_t> slotOf_;
  std::size_t uploads_ = 0;
  int largestSide_ = 0;
};

}  // namespace engine
