/*
 * Maps textures to GL objects through slots, each tying one retained texture to its GL names and
 * the generation last uploaded. A draw asks textureName, which finds or makes the slot, compares
 * generations and uploads only when they differ; framebufferName builds on that result. Slot
 * indices never shift, because a texture's renderer handle is its index plus one, so emptied slots
 * go to a free list instead of being erased. Methods that upload or delete need the owning GL
 * context current, while forgetAll makes no GL calls.
 */
#include "engine/render/GLTextureCache.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Deletes GL names, so the context must still be current if any slot holds one.
GLTextureCache::~GLTextureCache() {
  releaseAll();
}

// Handle 0 means no slot, and handle 3 means slots_[2]. The pointer comparison rejects a foreign
// handle that happens to be in range, and the map then decides. The texture must not be null.
GLTextureCache::Slot* GLTextureCache::findSlot(Texture2D* texture) {
  unsigned handle = texture->getRendererHandle();
  if (handle > 0 && handle <= slots_.size() && slots_[handle - 1].texture.get() == texture) {
    return &slots_[handle - 1];
  }
  auto found = slotOf_.find(texture);
  if (found == slotOf_.end()) return nullptr;
  // Another renderer overwrote the handle; take it back.
  texture->setRendererHandle(static_cast<unsigned>(found->second + 1));
  return &slots_[found->second];
}

// The returned reference points into slots_, so a later call that adds a slot can invalidate it.
GLTextureCache::Slot& GLTextureCache::slotFor(Texture2D* texture) {
  if (Slot* slot = findSlot(texture)) return *slot;
  std::size_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = slots_.size();
    slots_.emplace_back();
  }
  slots_[index].texture = texture;
  slotOf_[texture] = index;
  texture->setRendererHandle(static_cast<unsigned>(index + 1));
  return slots_[index];
}

// Creates no slot and uploads nothing, though the lookup may restore an overwritten handle.
bool GLTextureCache::needsUpload(Texture2D* texture) {
  Slot* slot = findSlot(texture);
  return !slot || slot->glName == 0 || slot->generation != texture->getGeneration();
}

// The filters and wrap modes belong to the GL texture object, so they are set once, when the name
// is generated. Later uploads respecify the same name, which keeps an existing framebuffer
// attached to it. The texture stays bound to the active unit afterwards.
void GLTextureCache::upload(Slot& slot) {
  Texture2D* texture = slot.texture.get();
  const auto& pixels = texture->getPixels();
  if (slot.glName == 0) {
    glGenTextures(1, &slot.glName);
    glBindTexture(GL_TEXTURE_2D, slot.glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GLES2 samples textures of any size only when clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else {
    glBindTexture(GL_TEXTURE_2D, slot.glName);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture->getPixelsWide(), texture->getPixelsHigh(), 0,
               GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL keeps its own copy; a picture file's pixels can be decoded again
  // should the context be lost.
  texture->releaseDecodedPixels();
  slot.generation = texture->getGeneration();
  ++uploads_;
}

bool GLTextureCache::fitsGL(Slot& slot) {
  Texture2D* texture = slot.texture.get();
  // Zero means not asked yet; the limit is queried once per context.
  if (largestSide_ == 0) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
  if (texture->getPixelsWide() <= largestSide_ && texture->getPixelsHigh() <= largestSide_) {
    return true;
  }
  if (slot.refusedGeneration != texture->getGeneration()) {
    log("Warning: GLTextureCache::textureName: %dx%d %s is larger than GL's %d",
        texture->getPixelsWide(), texture->getPixelsHigh(), texture->getPath().c_str(),
        largestSide_);
    slot.refusedGeneration = texture->getGeneration();
  }
  return false;
}

// Reserves a slot even for a texture GL refuses, since the slot remembers which generation was
// already warned about.
unsigned GLTextureCache::textureName(Texture2D* texture) {
  Slot& slot = slotFor(texture);
  if (slot.glName != 0 && slot.generation == texture->getGeneration()) return slot.glName;
  if (!fitsGL(slot)) return 0;
  upload(slot);
  return slot.glName;
}

unsigned GLTextureCache::framebufferName(Texture2D* texture) {
  unsigned name = textureName(texture);
  // Fetched after textureName, which may have grown slots_ and moved its elements.
  Slot& slot = slotFor(texture);
  if (slot.framebuffer != 0 || name == 0) return slot.framebuffer;
  glGenFramebuffers(1, &slot.framebuffer);
  // The new framebuffer stays bound on return, while the early return above changes no framebuffer
  // binding.
  glBindFramebuffer(GL_FRAMEBUFFER, slot.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log("Warning: GLTextureCache::framebufferName: %dx%d target is not complete",
        texture->getPixelsWide(), texture->getPixelsHigh());
    glDeleteFramebuffers(1, &slot.framebuffer);
    // Back to 0, so the next call tries again.
    slot.framebuffer = 0;
  }
  return slot.framebuffer;
}

void GLTextureCache::markInSync(Texture2D* texture) {
  if (Slot* slot = findSlot(texture)) slot->generation = texture->getGeneration();
}

void GLTextureCache::deleteNames(Slot& slot) {
  if (slot.framebuffer) glDeleteFramebuffers(1, &slot.framebuffer);
  if (slot.glName) glDeleteTextures(1, &slot.glName);
  slot.framebuffer = 0;
  slot.glName = 0;
  slot.generation = 0;
  slot.refusedGeneration = 0;
}

std::size_t GLTextureCache::collectUnused() {
  std::size_t collected = 0;
  // A reference count of 1 is the cache's own. Slots already emptied are skipped, so an index is
  // not put on the free list twice.
  for (std::size_t index = 0; index < slots_.size(); ++index) {
    Slot& slot = slots_[index];
    if (!slot.texture || slot.texture->getReferenceCount() > 1) continue;
    deleteNames(slot);
    // The map entry must go before the reset, which clears the pointer used as its key and may
    // destroy the texture.
    slotOf_.erase(slot.texture.get());
    slot.texture.reset();
    freeSlots_.push_back(index);
    ++collected;
  }
  return collected;
}

void GLTextureCache::releaseAll() {
  // Slots keep their textures and indices, so handles stay valid and the next textureName uploads
  // again.
  for (Slot& slot : slots_) deleteNames(slot);
}

void GLTextureCache::forgetAll() {
  for (Slot& slot : slots_) {
    slot.framebuffer = 0;
    slot.glName = 0;
    slot.generation = 0;
  }
  // A new context may have a different limit, so it is queried afresh.
  largestSide_ = 0;
}

}  // namespace engine
