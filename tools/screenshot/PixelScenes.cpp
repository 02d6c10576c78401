/*
 * Builds one-node scenes from the shared test pictures. A name picks the builder, which makes the
 * textures from constant bytes, sets up the node and places it at the common origin, so that a
 * test can find each texel at a known pixel.
 */
#include "PixelScenes.h"

#include "MaskedSpriteNode.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;

namespace {

// With the anchor at the corner, the position is that of the first texel and doesn't depend on the
// node's size.
void placeAtOrigin(Node* node) {
  node->setAnchorPoint({0, 0});
  node->setPosition(PixelScenes::kOriginX, PixelScenes::kOriginY);
}

}  // namespace

Scene* PixelScenes::create(const std::string& name) {
  if (name == "grey") return createGrey();
  if (name == "masked") return createMasked();
  if (name == "nineslice") return createNineSlice();
  return nullptr;
}

Scene* PixelScenes::createGrey() {
  Scene* scene = Scene::create();
  Sprite* sprite =
      Sprite::createWithTexture(Texture2D::createWithPixels(4, 1, bytesOf(kColourTexels)));
  if (!scene || !sprite) return nullptr;
  sprite->setGrey(true);
  sprite->setColor({255, 0, 0});
  sprite->setOpacity(128);
  placeAtOrigin(sprite);
  scene->addChild(sprite);
  return scene;
}

Scene* PixelScenes::createMasked() {
  Scene* scene = Scene::create();
  MaskedSpriteNode* node = MaskedSpriteNode::create(
      Texture2D::createWithPixels(kMaskWidth, kMaskHeight, bytesOf(kMaskPicture)),
      Texture2D::createWithPixels(kMaskWidth, kMaskHeight, maskBytes()));
  if (!scene || !node) return nullptr;
  // Without blending the target's values reach the screen unchanged, partly transparent ones too,
  // instead of being mixed with the background.
  node->setBlendFunc(BlendFunc::disabled());
  placeAtOrigin(node);
  scene->addChild(node);
  return scene;
}

Scene* PixelScenes::createNineSlice() {
  Scene* scene = Scene::create();
  SpriteFrame* frame =
      SpriteFrame::create(Texture2D::createWithPixels(kSliceSource, kSliceSource, sliceBytes()),
                          Rect(0, 0, kSliceSource, kSliceSource));
  // The inset is taken off both sides: a source of 12 with insets of 4, for instance, would leave
  // a centre of 4.
  const float centre = kSliceSource - 2 * kSliceInset;
  Scale9Sprite* slice =
      Scale9Sprite::createWithSpriteFrame(frame, Rect(kSliceInset, kSliceInset, centre, centre));
  if (!scene || !slice) return nullptr;
  slice->setContentSize({kSliceWidth, kSliceHeight});
  placeAtOrigin(slice);
  scene->addChild(slice);
  return scene;
}
