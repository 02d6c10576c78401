/*
 * Redirects node drawing into an owned texture, which a child sprite shows. begin picks a renderer
 * and opens the target, visitNode draws through it, and end closes it; drawing_ guards these
 * steps, so visitNode and end do nothing outside a pass.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/NullRenderer.h"

namespace engine {

namespace {

// Holds the renderer shared by all render textures. It is not retained, so whoever sets it must
// keep it alive while it is in use.
Renderer*& rendererSlot() {
  static Renderer* renderer = nullptr;
  return renderer;
}

Renderer* headlessRenderer() {
  static NullRenderer renderer;
  return &renderer;
}

}  // namespace

void RenderTexture::setRenderer(Renderer* renderer) {
  rendererSlot() = renderer;
}

Renderer* RenderTexture::getRenderer() {
  return rendererSlot() ? rendererSlot() : headlessRenderer();
}

RenderTexture* RenderTexture::create(int width, int height) {
  auto* target = new RenderTexture();
  return finishCreate(target, target->initWithSize(width, height));
}

RenderTexture::~RenderTexture() {
  // An open pass still targets the texture, so it is closed before the reference is given up.
  if (drawing_) end();
  assignRetained(texture_, static_cast<Texture2D*>(nullptr));
}

bool RenderTexture::initWithSize(int width, int height) {
  if (!Node::init()) return false;
  Texture2D* texture = Texture2D::createEmpty(width, height);
  if (!texture) return false;
  assignRetained(texture_, texture);
  sprite_ = Sprite::createWithTexture(texture_);
  if (!sprite_) return false;
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(texture_->getContentSize());
  sprite_->setPosition(float(width) / 2, float(height) / 2);
  addChild(sprite_);
  return true;
}

void RenderTexture::startDrawing(Color4F clear, bool clearFirst) {
  // Passes on one texture do not nest: a second begin is refused and the first goes on.
  if (drawing_) {
    log("Warning: RenderTexture::begin: already drawing");
    return;
  }
  // The renderer is remembered for the whole pass, so end reaches the one that began it even if
  // setRenderer is called between.
  activeRenderer_ = getRenderer();
  activeRenderer_->beginTarget(texture_, clear, clearFirst);
  drawing_ = true;
}

void RenderTexture::begin() {
  startDrawing({0, 0, 0, 0}, false);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  startDrawing({r, g, b, a}, true);
}

void RenderTexture::visitNode(Node* node) {
  if (!drawing_ || !node) return;
  // The identity transform leaves out the node's parents, so it lands by its own position.
  node->visit(activeRenderer_, AffineTransform::identity());
}

void RenderTexture::end() {
  if (!drawing_) return;
  activeRenderer_->endTarget();
  activeRenderer_ = nullptr;
  drawing_ = false;
}

void RenderTexture::clear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a);
  end();
}

bool RenderTexture::saveToFile(const std::string& pngPath) {
  // Ends an open pass first, so a later visitNode draws nothing until the next begin.
  if (drawing_) end();
  return getRenderer()->saveTarget(texture_, pngPath);
}

std::string RenderTexture::describe() const {
  return std::to_string(texture_->getPixelsWide()) + "x" +
         std::to_string(texture_->getPixelsHigh());
}

}  // namespace engine
