#pragma once

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour: one quad of its content size, its colour
// and opacity premultiplied into the corners (the screen's dimming, the
// fade's black, lines of one colour). Made without a size it covers the
// design size.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  virtual bool initWithColor(const Color4B& color, float width, float height);

  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }

  // The quad as drawn through the given transform (corners in world space).
  Quad quadFor(const AffineTransform& nodeToWorld) const;
  void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
  std::string describe() const override;

 protected:
  LayerColor() = default;

 private:
  BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
