/*
 * Builds a small table out of generated textures and labels, with tiles that can be tapped up and
 * down. init lays out felt, panel and hand once from the window size. A press records the tile
 * under it in pressed_, and the release toggles that tile if it is still the one under the finger.
 * tiles_ and raised_ are parallel, one entry per tile at the same index. The layer is registered
 * for the back key only between onEnter and onExit.
 */
#include "SampleTableLayer.h"

#include <cstdint>
#include <string>

#include "engine/core/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;

namespace {

constexpr int kTileWidth = 48;
constexpr int kTileHeight = 66;
constexpr int kBorder = 3;

// Opaque colours are premultiplied as they are.
std::vector<std::uint8_t> filledPixels(int width, int height, Color4B body, Color4B edge,
                                       int border) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(std::size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With a border of 3, a 48-wide picture has its edge at x 0 to 2 and 45 to 47.
      bool onEdge = x < border || y < border || x >= width - border || y >= height - border;
      Color4B c = onEdge ? edge : body;
      pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    }
  }
  return pixels;
}

Texture2D* tileTexture() {
  return Texture2D::createWithPixels(
      kTileWidth, kTileHeight,
      filledPixels(kTileWidth, kTileHeight, {250, 246, 232, 255}, {60, 110, 70, 255}, kBorder));
}

Texture2D* panelTexture() {
  return Texture2D::createWithPixels(
      24, 24, filledPixels(24, 24, {20, 60, 40, 220}, {200, 170, 90, 255}, 4));
}

}  // namespace

SampleTableLayer* SampleTableLayer::create() {
  auto* layer = new SampleTableLayer();
  return finishCreate(layer, layer->init());
}

bool SampleTableLayer::init() {
  if (!Layer::init()) return false;
  Size design = Director::getInstance()->getWinSize();
  if (design.width <= 0 || design.height <= 0) design = {854, 480};
  setContentSize(design);
  if (auto* felt = LayerColor::create({18, 96, 60, 255}, design.width, design.height)) {
    addChild(felt, -1);
  }
  addPanel(design);
  addHand(design);
  setTouchEnabled(true);
  return true;
}

void SampleTableLayer::addPanel(Size design) {
  SpriteFrame* frame = SpriteFrame::create(panelTexture(), Rect(0, 0, 24, 24));
  // The middle 12 x 12 stretches; the 6-texel corners hold the full 4-texel border, so its corners
  // keep their shape at the panel's size.
  if (auto* panel = Scale9Sprite::createWithSpriteFrame(frame, Rect(6, 6, 12, 12))) {
    panel->setContentSize({design.width * 0.6f, 120});
    panel->setPosition(design.width / 2, design.height - 110);
    addChild(panel);
  }
  if (auto* title = Label::create("麻将 · 二人对局", "Arial", 36)) {
    title->setPosition(design.width / 2, design.height - 90);
    title->setColor({255, 230, 150});
    addChild(title, 1);
  }
  if (auto* hint = Label::create("点击牌面选牌  Esc 退出", "Arial", 18)) {
    hint->setPosition(design.width / 2, design.height - 140);
    addChild(hint, 1);
  }
}

void SampleTableLayer::addHand(Size design) {
  static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  const float gap = 4;
  // 9 * 48 + 8 * 4 = 464; on a design 854 wide the first centre is 195 + 24 = 219, and each next
  // one is 52 further.
  const float handWidth = 9 * kTileWidth + 8 * gap;
  float x = (design.width - handWidth) / 2 + kTileWidth / 2.0f;
  for (const char* numeral : kNumerals) {
    Sprite* tile = Sprite::createWithTexture(tileTexture());
    if (!tile) continue;
    tile->setPosition(x, 110);
    if (auto* face = Label::create(std::string(numeral) + "\n萬", "Arial", 20)) {
      face->setColor({180, 30, 30});
      // In the tile's own coordinates, so the face moves along when the tile is raised.
      face->setPosition(kTileWidth / 2.0f, kTileHeight / 2.0f);
      tile->addChild(face);
    }
    addChild(tile);
    tiles_.push_back(tile);
    raised_.push_back(false);
    x += kTileWidth + gap;
  }
}

int SampleTableLayer::tileAt(Vec2 worldPoint) const {
  // Tiles are 48 wide at a pitch of 52, so no point hits two; a point in a gap gives -1.
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    if (tiles_[i]->containsWorldPoint(worldPoint)) return int(i);
  }
  return -1;
}

bool SampleTableLayer::onTouchBegan(Touch* touch) {
  pressed_ = tileAt(touch->getLocation());
  return pressed_ >= 0;
}

void SampleTableLayer::onTouchEnded(Touch* touch) {
  int tile = tileAt(touch->getLocation());
  // A release on another tile or beside the tiles changes nothing. One tap takes a tile from y 110
  // to 126, the next takes it back to 110.
  if (tile >= 0 && tile == pressed_) {
    raised_[tile] = !raised_[tile];
    tiles_[tile]->setPositionY(tiles_[tile]->getPositionY() + (raised_[tile] ? kRaise : -kRaise));
  }
  pressed_ = -1;
}

void SampleTableLayer::onEnter() {
  Layer::onEnter();
  KeypadDispatcher::getInstance().addDelegate(this);
}

void SampleTableLayer::onExit() {
  // Done before the base class's exit, in the reverse order of onEnter, so that the dispatcher
  // does not keep a pointer to a layer that has left the stage.
  KeypadDispatcher::getInstance().removeDelegate(this);
  Layer::onExit();
}

void SampleTableLayer::keyBackClicked() {
  Director::getInstance()->end();
}
