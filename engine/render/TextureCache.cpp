/*
 * Maps keys to textures and gives back the same object for repeated requests. addImage resolves a
 * name to its full path before looking, loading and storing, while addTexture keeps the caller's
 * key as it stands; lookup and removal by name therefore try the raw name first and the resolved
 * path second. Each map entry stands for one reference, so removing an entry goes with one
 * release.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace engine {

namespace {

TextureCache*& instanceSlot() {
  static TextureCache* instance = nullptr;
  return instance;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
  TextureCache*& instance = instanceSlot();
  if (!instance) instance = new TextureCache();
  return instance;
}

void TextureCache::destroyInstance() {
  delete instanceSlot();
  // Cleared so that the next getInstance builds a new cache instead of returning the deleted one.
  instanceSlot() = nullptr;
}

TextureCache::~TextureCache() {
  removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& name) const {
  std::string full = FileUtils::getInstance()->fullPathForFilename(name);
  return full.empty() ? name : full;
}

Texture2D* TextureCache::addImage(const std::string& name) {
  if (name.empty()) return nullptr;
  std::string key = keyFor(name);
  // Looked up before the file check, so a texture registered under a key that resolves to no file
  // is still found.
  if (auto known = textures_.find(key); known != textures_.end()) return known->second;
  if (!FileUtils::getInstance()->isFileExist(key)) {
    log("Warning: TextureCache::addImage: no file %s", name.c_str());
    return nullptr;
  }
  Texture2D* texture = Texture2D::createWithImageFile(key);
  if (!texture) return nullptr;
  texture->retain();
  textures_[key] = texture;
  return texture;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
  if (!texture || key.empty()) return;
  auto& slot = textures_[key];
  assignRetained(slot, texture);
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
  auto known = textures_.find(name);
  if (known == textures_.end()) known = textures_.find(keyFor(name));
  return known == textures_.end() ? nullptr : known->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // The scan goes on after a match, as addTexture can put one texture under several keys.
    if (it->second == texture) {
      it->second->release();
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& name) {
  auto known = textures_.find(name);
  if (known == textures_.end()) known = textures_.find(keyFor(name));
  if (known == textures_.end()) return;
  known->second->release();
  textures_.erase(known);
}

std::size_t TextureCache::removeUnusedTextures() {
  std::size_t removed = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second->getReferenceCount() == 1) {
      it->second->release();
      it = textures_.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  return removed;
}

void TextureCache::removeAllTextures() {
  for (auto& entry : textures_) entry.second->release();
  textures_.clear();
}

}  // namespace engine
