#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture, in texture pixels from its top-left corner.
// Frames of our sheets are never rotated or trimmed, so the frame's size is
// the size of what it shows. The texture is retained.
class SpriteFrame : public Ref {
 public:
  // Null for a null texture or a rectangle that is empty or leaves the
  // texture.
  static SpriteFrame* create(Texture2D* texture, const Rect& rect);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return texture_; }
  const Rect& getRect() const { return rect_; }
  Size getOriginalSize() const { return rect_.size; }

  // The name it was registered under in the frame cache ("" for none).
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

 protected:
  SpriteFrame() = default;

 private:
  bool init(Texture2D* texture, const Rect& rect);

  Texture2D* texture_ = nullptr;
  Rect rect_;
  std::string name_;
};

}  // namespace engine
