#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// A node that shows a rectangle of a texture at one point a pixel: its
// content size is the rectangle's size. The anchor is the centre.
//
// - Made from a frame name (looked up in SpriteFrameCache), a picture file
//   (through TextureCache), a texture (all of it) or a texture and a pixel
//   rectangle. A missing frame, a missing or unreadable file and a null
//   texture give null with a warning line, never an assert.
// - It draws its colour times its opacity over the picture (premultiplied),
//   with its blend function (premultiplied alpha by default).
// - With the grey flag it draws through the grey shader: the picture's
//   luminance with its alpha, its own colour and opacity ignored.
class Sprite : public Node {
 public:
  // An empty sprite: no texture, draws nothing, size 0 × 0.
  static Sprite* create();
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithSpriteFrameName(const std::string& name);
  ~Sprite() override;

  bool init() override;
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);
  virtual bool initWithFile(const std::string& file);

  Texture2D* getTexture() const { return texture_; }
  // Keeps the rectangle when the new texture holds it, else shows it whole.
  virtual void setTexture(Texture2D* texture);
  const Rect& getTextureRect() const { return textureRect_; }
  // Also sets the content size to the rectangle's size.
  virtual void setTextureRect(const Rect& rect);

  // Shows the frame (texture and rectangle); the frame is retained.
  virtual void setSpriteFrame(SpriteFrame* frame);
  SpriteFrame* getSpriteFrame() const { return frame_; }
  bool isFrameDisplayed(const SpriteFrame* frame) const;
  // The frame cache's name of what is shown, or the file ("" for neither).
  const std::string& getSourceName() const { return sourceName_; }

  void setGrey(bool grey) { grey_ = grey; }
  bool isGrey() const { return grey_; }
  void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
  const BlendFunc& getBlendFunc() const { return blend_; }
  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }

  void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
  std::string describe() const override;

 protected:
  Sprite() = default;

 private:
  Texture2D* texture_ = nullptr;
  SpriteFrame* frame_ = nullptr;
  Rect textureRect_;
  std::string sourceName_;
  bool grey_ = false;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
