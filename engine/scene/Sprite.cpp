/*
 * Shows a rectangle of a texture as one quad. The factories lead to initWithTexture, which checks
 * the rectangle before anything is retained; the setters then keep texture, rectangle and content
 * size in step, and draw reads them. The frame and the source name only record where the picture
 * came from, so changing the texture drops both. Texture and frame are retained until replaced or
 * until the destructor gives them up.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/QuadBuilder.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {

Rect wholeTexture(const Texture2D* texture) {
  return texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
}

// The texture must not be null. Touching the far edge counts as inside: in a texture 64 wide, x 32
// with width 32 ends at 64 and fits. An empty rectangle fits too.
bool holds(const Texture2D* texture, const Rect& rect) {
  Size size = texture->getContentSize();
  return rect.getMinX() >= 0 && rect.getMinY() >= 0 && rect.getMaxX() <= size.width &&
         rect.getMaxY() <= size.height;
}

}  // namespace

Sprite* Sprite::create() {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  Sprite* sprite = texture ? createWithTexture(texture, rect) : nullptr;
  // Set after creation, because initialising from a texture alone records no name.
  if (sprite) sprite->sourceName_ = file;
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  // The cache does the reporting for an unknown name; returning here keeps initWithSpriteFrame
  // from adding its own warning.
  return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::~Sprite() {
  assignRetained(texture_, static_cast<Texture2D*>(nullptr));
  assignRetained(frame_, static_cast<SpriteFrame*>(nullptr));
}

bool Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
  return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  if (!texture) {
    log("Warning: Sprite::initWithTexture: no texture");
    return false;
  }
  if (!holds(texture, rect)) {
    log("Warning: Sprite::initWithTexture: rectangle outside %s", texture->getPath().c_str());
    return false;
  }
  if (!init()) return false;
  assignRetained(texture_, texture);
  setTextureRect(rect);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) {
    log("Warning: Sprite::initWithSpriteFrame: no frame");
    return false;
  }
  if (!initWithTexture(frame->getTexture(), frame->getRect())) return false;
  // The texture and rectangle are already in place; this call adds the retained frame and its
  // name.
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithFile(const std::string& file) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  if (!texture || !initWithTexture(texture)) return false;
  sourceName_ = file;
  return true;
}

void Sprite::setTexture(Texture2D* texture) {
  // Setting the same texture again changes nothing, so the current frame and source name survive.
  if (texture == texture_) return;
  assignRetained(texture_, texture);
  assignRetained(frame_, static_cast<SpriteFrame*>(nullptr));
  sourceName_.clear();
  if (!texture) {
    setTextureRect({});
    return;
  }
  // The width test is for a sprite that had no picture: its 0 × 0 rectangle fits inside the
  // texture, yet keeping it would show nothing, so the whole texture is taken.
  setTextureRect(holds(texture, textureRect_) && textureRect_.size.width > 0
                     ? textureRect_
                     : wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // A null frame leaves the current picture showing.
  if (!frame) return;
  assignRetained(texture_, frame->getTexture());
  setTextureRect(frame->getRect());
  assignRetained(frame_, frame);
  sourceName_ = frame->getName();
}

// Compares what is shown, not the frame pointer, so a different frame with the same texture and
// rectangle also counts, and a later setTextureRect can make the answer false while getSpriteFrame
// still returns the frame.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  return frame && frame->getTexture() == texture_ && frame->getRect() == textureRect_;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
  if (!renderer || !texture_ || textureRect_.size.width <= 0 || textureRect_.size.height <= 0) {
    return;
  }
  // The quad spans the content size while textureRect_ picks the pixels, so a content size set
  // apart from the rectangle stretches the picture.
  Quad quad = makeTexturedQuad(nodeToWorld, Rect(Vec2(), getContentSize()), texture_, textureRect_,
                               premultipliedColor(getColor(), getOpacity()), flipX_, flipY_);
  renderer->drawQuads(texture_, blend_, grey_ ? Shader::kGrey : Shader::kTextureColor, &quad, 1);
}

std::string Sprite::describe() const {
  std::string text = sourceName_.empty() ? std::string() : "\"" + sourceName_ + "\"";
  // Gives "a.png" grey, quotes included, for a named grey sprite and plain grey for one without a
  // name.
  if (grey_) text += text.empty() ? "grey" : " grey";
  return text;
}

}  // namespace engine
