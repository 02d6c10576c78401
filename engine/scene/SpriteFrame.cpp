/*
 * Creates frames whose rectangle is checked once, in init, and does not change afterwards. The
 * texture is retained only after the checks pass and is released by the destructor.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Log.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
  auto* frame = new SpriteFrame();
  return finishCreate(frame, frame->init(texture, rect));
}

SpriteFrame::~SpriteFrame() {
  assignRetained(texture_, static_cast<Texture2D*>(nullptr));
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect) {
  if (!texture) return false;
  const Size size = texture->getContentSize();
  // In a texture 64 wide, x 48 with width 16 ends at 64 and is accepted; width 17 is refused.
  bool inside = rect.getMinX() >= 0 && rect.getMinY() >= 0 && rect.size.width > 0 &&
                rect.size.height > 0 && rect.getMaxX() <= size.width &&
                rect.getMaxY() <= size.height;
  if (!inside) {
    log("Warning: SpriteFrame::create: rectangle (%g, %g, %g, %g) is not inside %s", rect.origin.x,
        rect.origin.y, rect.size.width, rect.size.height, texture->getPath().c_str());
    return false;
  }
  assignRetained(texture_, texture);
  rect_ = rect;
  return true;
}

}  // namespace engine
