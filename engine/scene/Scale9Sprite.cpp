/*
 * Cuts a sprite frame into a grid of three columns and three rows and draws the pieces as one
 * batch of quads. Each axis is sliced on its own from the frame length, the cap insets and the
 * content size; the slices pair the two axes. Nothing is cached, so a new size or new insets show
 * at the next draw.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/QuadBuilder.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

namespace {

// One axis of the slicing: the three source spans and the three drawn ones.
struct Axis {
  std::array<float, 3> source{};
  std::array<float, 3> drawn{};
};

// The source spans add up to the frame length. A frame of 30 with insets 10 and 10, drawn 100
// long, gives the source 10, 10, 10 and the drawn spans 10, 80, 10.
Axis sliceAxis(float frameLength, float insetStart, float insetLength, float targetLength) {
  float start = std::clamp(insetStart, 0.0f, frameLength);
  float middle = std::clamp(insetLength, 0.0f, frameLength - start);
  // The test reads the raw insets, not the clamped ones. Without this case the start and middle
  // would both be 0 and the whole frame would count as the end cap.
  if (insetStart <= 0 && insetLength <= 0) {
    start = frameLength / 3;
    middle = frameLength / 3;
  }
  float end = frameLength - start - middle;
  Axis axis;
  axis.source = {start, middle, end};
  float caps = start + end;
  float target = std::max(0.0f, targetLength);
  if (target >= caps) {
    axis.drawn = {start, target - caps, end};
  } else {
    // Caps of 10 and 10 drawn 10 long get a share of 0.5, so 5, 0, 5. The check on the caps avoids
    // a division by zero.
    float share = caps > 0 ? target / caps : 0;
    axis.drawn = {start * share, 0, end * share};
  }
  return axis;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() {
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
  Texture2D* texture = TextureCache::getInstance()->addImage(file);
  SpriteFrame* frame =
      texture ? SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize())) : nullptr;
  Scale9Sprite* sprite = frame ? createWithSpriteFrame(frame, capInsets) : nullptr;
  // Must follow the creation, which stores the frame's own name here; describe then shows the
  // file.
  if (sprite) sprite->sourceName_ = file;
  return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!frame) {
    log("Warning: Scale9Sprite::createWithSpriteFrame: no frame");
    return nullptr;
  }
  auto* sprite = new Scale9Sprite();
  return finishCreate(sprite, sprite->initWithFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                      const Rect& capInsets) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  return frame ? createWithSpriteFrame(frame, capInsets) : nullptr;
}

Scale9Sprite::~Scale9Sprite() {
  // Assigning null gives back the reference that setSpriteFrame took.
  assignRetained(frame_, static_cast<SpriteFrame*>(nullptr));
}

bool Scale9Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Scale9Sprite::initWithFrame(SpriteFrame* frame, const Rect& capInsets) {
  if (!init()) return false;
  capInsets_ = capInsets;
  setSpriteFrame(frame);
  return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
  assignRetained(frame_, frame);
  sourceName_ = frame ? frame->getName() : std::string();
  // A new frame overwrites a preferred size set earlier, so set the size after the frame. A null
  // frame keeps the size.
  if (frame) setContentSize(frame->getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const {
  return frame_ ? frame_->getOriginalSize() : Size();
}

std::vector<Scale9Sprite::Slice> Scale9Sprite::slices() const {
  std::vector<Slice> result;
  if (!frame_) return result;
  const Rect& frameRect = frame_->getRect();
  const Size size = getContentSize();
  Axis columns =
      sliceAxis(frameRect.size.width, capInsets_.origin.x, capInsets_.size.width, size.width);
  Axis rows =
      sliceAxis(frameRect.size.height, capInsets_.origin.y, capInsets_.size.height, size.height);
  // Rows run from the top of the frame (pixels) and from the top of the node.
  float sourceY = frameRect.getMinY();
  // Frame pixels count downwards and node space upwards, so the source y grows while the drawn top
  // falls. In a node 100 high with a top cap of 10, the first row sits at y 90.
  float drawnTop = size.height;
  for (int row = 0; row < 3; ++row) {
    float sourceX = frameRect.getMinX();
    float drawnX = 0;
    for (int column = 0; column < 3; ++column) {
      Rect pixels(sourceX, sourceY, columns.source[column], rows.source[row]);
      Rect local(drawnX, drawnTop - rows.drawn[row], columns.drawn[column], rows.drawn[row]);
      // Empty slices are left out, such as the centre of an axis shorter than its caps or a cap
      // with no pixels.
      if (local.size.width > 0 && local.size.height > 0 && pixels.size.width > 0 &&
          pixels.size.height > 0) {
        result.push_back({local, pixels});
      }
      sourceX += columns.source[column];
      drawnX += columns.drawn[column];
    }
    sourceY += rows.source[row];
    drawnTop -= rows.drawn[row];
  }
  return result;
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
  if (!renderer || !frame_) return;
  Texture2D* texture = frame_->getTexture();
  Color4B color = premultipliedColor(getColor(), getOpacity());
  std::vector<Quad> quads;
  for (const Slice& slice : slices()) {
    quads.push_back(makeTexturedQuad(nodeToWorld, slice.local, texture, slice.pixels, color));
  }
  if (!quads.empty()) {
    renderer->drawQuads(texture, BlendFunc::premultiplied(), Shader::kTextureColor, quads.data(),
                        quads.size());
  }
}

std::string Scale9Sprite::describe() const {
  return sourceName_.empty() ? std::string() : "\"" + sourceName_ + "\"";
}

}  // namespace engine
