#pragma once

#include <map>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

// The textures of picture files, shared by every sprite that shows them.
// Main thread only.
//
// A file name is looked up through FileUtils (downloaded packs before the
// packaged assets); the cache keys a texture by that full path, so two names
// of one file share a texture. The cache holds one reference to each
// texture: `removeUnusedTextures` drops the textures nobody else holds.
class TextureCache {
 public:
  static TextureCache* getInstance();
  // Drops every texture and the instance (tests).
  static void destroyInstance();
  ~TextureCache();

  // The texture of the file, read on first use; null (with a warning) when
  // the file is missing or not a picture.
  Texture2D* addImage(const std::string& name);
  // Registers a texture made elsewhere under a key of the caller's choice.
  void addTexture(Texture2D* texture, const std::string& key);
  Texture2D* getTextureForKey(const std::string& name) const;

  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& name);
  // Drops the textures whose only holder is the cache; returns their number.
  std::size_t removeUnusedTextures();
  void removeAllTextures();
  std::size_t getTextureCount() const { return textures_.size(); }

 private:
  TextureCache() = default;
  std::string keyFor(const std::string& name) const;

  std::map<std::string, Texture2D*> textures_;
};

}  // namespace engine
