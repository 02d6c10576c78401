#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// A picture cut to a mask's alpha, made every frame the way the masked
// sprite is made once: the mask drawn into a target of its size with
// (ONE, ZERO), the picture over it with (DST_ALPHA, ZERO), and the target
// drawn as the node's picture with `setBlendFunc`'s blending.
class MaskedSpriteNode : public engine::Node {
 public:
  static MaskedSpriteNode* create(engine::Texture2D* picture, engine::Texture2D* mask);
  void draw(engine::Renderer* renderer, const engine::AffineTransform& nodeToWorld) override;
  void setBlendFunc(engine::BlendFunc blend) { blend_ = blend; }
  engine::Texture2D* getTarget() const { return target_.get(); }

 private:
  MaskedSpriteNode() = default;
  bool init(engine::Texture2D* picture, engine::Texture2D* mask);

  engine::RefPtr<engine::Sprite> picture_;
  engine::RefPtr<engine::Sprite> mask_;
  engine::RefPtr<engine::Texture2D> target_;
  engine::BlendFunc blend_ = engine::BlendFunc::premultiplied();
};
