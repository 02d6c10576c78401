/*
 * Cuts a picture to a mask with two blended draws into an offscreen texture, then draws that
 * texture as the node. The two sprites are held by the node but are not its children, so they
 * appear only through draw.
 */
#include "MaskedSpriteNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/QuadBuilder.h"

using namespace engine;

MaskedSpriteNode* MaskedSpriteNode::create(Texture2D* picture, Texture2D* mask) {
  auto* node = new MaskedSpriteNode();
  return finishCreate(node, node->init(picture, mask));
}

bool MaskedSpriteNode::init(Texture2D* picture, Texture2D* mask) {
  if (!Node::init() || !picture || !mask) return false;
  picture_ = Sprite::createWithTexture(picture);
  mask_ = Sprite::createWithTexture(mask);
  target_ = Texture2D::createEmpty(mask->getPixelsWide(), mask->getPixelsHigh());
  if (!picture_ || !mask_ || !target_) return false;
  Size size = mask->getContentSize();
  setContentSize(size);
  mask_->setPosition(size.width / 2, size.height / 2);
  picture_->setPosition(size.width / 2, size.height / 2);
  // The mask replaces the target's pixels, alpha included, and the picture is then multiplied by
  // that alpha: a picture value of 200 over mask alpha 128 becomes about 100. This needs the mask
  // drawn first.
  mask_->setBlendFunc({BlendFunc::kOne, BlendFunc::kZero});
  picture_->setBlendFunc({BlendFunc::kDstAlpha, BlendFunc::kZero});
  return true;
}

void MaskedSpriteNode::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
  if (!renderer) return;
  renderer->beginTarget(target_.get(), {0, 0, 0, 0}, true);
  // Identity keeps both sprites in the target's own space; nodeToWorld applies to the final quad
  // alone.
  mask_->visit(renderer, AffineTransform::identity());
  picture_->visit(renderer, AffineTransform::identity());
  renderer->endTarget();
  Size size = getContentSize();
  Rect whole(0, 0, size.width, size.height);
  Quad quad = makeTexturedQuad(nodeToWorld, whole, target_.get(), whole, Color4B{});
  renderer->drawQuads(target_.get(), blend_, Shader::kTextureColor, &quad, 1);
}
