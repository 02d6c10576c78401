// CPU time of one frame of a busy screen: 200 sprites and 50 labels, drawn
// with the GLES2 renderer into an offscreen surface (and, for the share of
// the scene graph alone, with the null renderer).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/GLSurface.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kSprites = 200;
constexpr int kLabels = 50;
constexpr float kWidth = 854;
constexpr float kHeight = 480;

Texture2D* solidTexture(int width, int height, std::uint8_t shade) {
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4, shade);
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return Texture2D::createWithPixels(width, height, pixels);
}

// Tiles from two pictures in runs, as a table's hand and melds come from
// two sheets, and labels of mixed Chinese and digits.
Scene* busyScene() {
  Scene* scene = Scene::create();
  Texture2D* sheets[2] = {solidTexture(48, 66, 230), solidTexture(32, 32, 120)};
  for (int i = 0; i < kSprites; ++i) {
    Sprite* sprite = Sprite::createWithTexture(sheets[(i / 20) % 2]);
    sprite->setPosition(float(20 + (i % 20) * 41), float(30 + (i / 20) * 44));
    sprite->setRotation(float(i % 7));
    scene->addChild(sprite);
  }
  static const char* const kTexts[] = {"东风 12", "金币 12345", "听牌", "杠上开花 x2", "九万"};
  for (int i = 0; i < kLabels; ++i) {
    Label* label = Label::create(kTexts[i % 5] + std::to_string(i), "Arial", 18);
    label->setPosition(float(60 + (i % 10) * 80), float(40 + (i / 10) * 90));
    scene->addChild(label);
  }
  return scene;
}

void drawFrame(Renderer& renderer, Scene* scene) {
  renderer.beginFrame({kWidth, kHeight}, {0, 0, 0, 1});
  scene->visit(&renderer, AffineTransform::identity());
  renderer.endFrame();
}

void BM_FrameGLES2(benchmark::State& state) {
  GLSurface::Options options;
  options.width = int(kWidth);
  options.height = int(kHeight);
  options.offscreen = true;
  auto surface = GLSurface::create(options);
  if (!surface) {
    state.SkipWithError("no offscreen GLES2 surface");
    return;
  }
  {
    GLES2Renderer renderer;
    renderer.setSurfaceSize(surface->getDrawableWidth(), surface->getDrawableHeight());
    RefPtr<Scene> scene = busyScene();
    drawFrame(renderer, scene.get());  // uploads and glyphs outside the measure
    glFinish();
    for (auto _ : state) {
      drawFrame(renderer, scene.get());
      // Rendering happens on the driver's threads; waiting keeps frames
      // from piling up without counting that work as this thread's.
      glFinish();
    }
    state.counters["drawCalls"] = double(renderer.getLastFrameStats().drawCalls);
    state.counters["quads"] = double(renderer.getLastFrameStats().quads);
  }
  AutoreleasePool::shared().drain();
}
BENCHMARK(BM_FrameGLES2)->Unit(benchmark::kMicrosecond);

void BM_FrameSceneGraphOnly(benchmark::State& state) {
  NullRenderer renderer;
  RefPtr<Scene> scene = busyScene();
  drawFrame(renderer, scene.get());
  for (auto _ : state) drawFrame(renderer, scene.get());
  state.counters["quads"] = double(renderer.getFrameQuads());
  AutoreleasePool::shared().drain();
}
BENCHMARK(BM_FrameSceneGraphOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
