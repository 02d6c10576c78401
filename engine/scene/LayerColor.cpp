/*
 * Paints the node's rectangle in one colour with a single untextured quad. The ways of creating it
 * lead to initWithColor, which keeps the colour and opacity in inherited properties; quadFor reads
 * them again at each draw, so later changes show without rebuilding anything.
 */
#include "engine/scene/LayerColor.h"

#include <cstdio>

#include "engine/scene/Scene.h"

namespace engine {

LayerColor* LayerColor::create() {
  LayerColor* layer = new LayerColor();
  return finishCreate(layer, layer->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
  Size size = Scene::designSize();
  return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  LayerColor* layer = new LayerColor();
  return finishCreate(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::init() {
  Size size = Scene::designSize();
  return initWithColor({0, 0, 0, 0}, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  // Must name Layer::init: a plain init() would be the override above and call back here
  // endlessly. It also sets the design size, so setContentSize has to come after it.
  if (!Layer::init()) return false;
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  setContentSize({width, height});
  return true;
}

Quad LayerColor::quadFor(const AffineTransform& nodeToWorld) const {
  const Color3B& rgb = getColor();
  unsigned alpha = getOpacity();
  // Adding 127 rounds to the nearest value: 101 at opacity 128 gives (12928 + 127) / 255 = 51,
  // where plain division would give 50.
  auto premultiply = [alpha](std::uint8_t c) {
    return static_cast<std::uint8_t>((c * alpha + 127) / 255);
  };
  Color4B color{premultiply(rgb.r), premultiply(rgb.g), premultiply(rgb.b),
                static_cast<std::uint8_t>(alpha)};
  const Size& size = getContentSize();
  auto corner = [&](float x, float y) {
    Vec2 p = nodeToWorld.apply({x, y});
    return Vertex{p.x, p.y, color, 0, 0};
  };
  return {corner(0, 0), corner(size.width, 0), corner(0, size.height),
          corner(size.width, size.height)};
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
  // A fully transparent layer submits nothing, whatever blend function is set.
  if (!renderer || getOpacity() == 0) return;
  Quad quad = quadFor(nodeToWorld);
  renderer->drawQuads(nullptr, blend_, Shader::kTextureColor, &quad, 1);
}

std::string LayerColor::describe() const {
  const Color3B& c = getColor();
  char text[64];
  std::snprintf(text, sizeof text, "color=(%u,%u,%u) opacity=%u", c.r, c.g, c.b, getOpacity());
  return text;
}

}  // namespace engine
