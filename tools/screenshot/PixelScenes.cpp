#include "PixelScenes.h"

#include <vector>

#include "MaskedSpriteNode.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;

namespace {

template <std::size_t N>
Texture2D* textureOf(int width, int height, const std::array<PixelScenes::Texel, N>& texels) {
  std::vector<std::uint8_t> bytes;
  for (const auto& t : texels) bytes.insert(bytes.end(), {t.r, t.g, t.b, t.a});
  return Texture2D::createWithPixels(width, height, bytes);
}

Texture2D* maskTexture() {
  std::vector<std::uint8_t> bytes;
  for (std::uint8_t a : PixelScenes::kMaskAlphas) bytes.insert(bytes.end(), {a, a, a, a});
  return Texture2D::createWithPixels(4, 2, bytes);
}

Texture2D* sliceTexture() {
  const int side = PixelScenes::kSliceSource;
  std::array<PixelScenes::Texel, side * side> texels{};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      texels[y * side + x] = PixelScenes::kSliceRegions[(y / 2) * 3 + x / 2];
  }
  return textureOf(side, side, texels);
}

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
  Sprite* sprite = Sprite::createWithTexture(textureOf(4, 1, kColourTexels));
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
  MaskedSpriteNode* node = MaskedSpriteNode::create(textureOf(4, 2, kMaskPicture), maskTexture());
  if (!scene || !node) return nullptr;
  node->setBlendFunc(BlendFunc::disabled());
  placeAtOrigin(node);
  scene->addChild(node);
  return scene;
}

Scene* PixelScenes::createNineSlice() {
  Scene* scene = Scene::create();
  SpriteFrame* frame = SpriteFrame::create(sliceTexture(), Rect(0, 0, kSliceSource, kSliceSource));
  const float centre = kSliceSource - 2 * kSliceInset;
  Scale9Sprite* slice =
      Scale9Sprite::createWithSpriteFrame(frame, Rect(kSliceInset, kSliceInset, centre, centre));
  if (!scene || !slice) return nullptr;
  slice->setContentSize({kSliceWidth, kSliceHeight});
  placeAtOrigin(slice);
  scene->addChild(slice);
  return scene;
}
