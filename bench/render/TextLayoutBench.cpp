// Screens build and relayout many labels while they open; these measure
// what one label costs, with glyph advances and atlas glyphs already cached
// as they are after the first screen.
#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RichTextParser.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"
#include "engine/scene/RichLabel.h"

namespace {

const char* kMessage =
    "[b]系统消息[/b]：恭喜玩家[color=ffff6600]雀坛新星[/color]在比赛中获得第一名，"
    "奖励[color=ffff6600]10000[/color]金币！Congratulations to the winner.";

void BM_WrappedLayout(benchmark::State& state) {
  engine::Font* font = engine::FontLibrary::shared().font("Arial", 22);
  std::vector<engine::TextSpan> spans{{engine::decodeUtf8(kMessage), {font, false, false, {}}}};
  for (auto _ : state) {
    engine::TextLayout layout(spans, {300, 0}, engine::TextHAlignment::kLeft,
                              engine::TextVAlignment::kTop);
    benchmark::DoNotOptimize(layout.getSize());
  }
}
BENCHMARK(BM_WrappedLayout);

void BM_RichTextParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::RichTextParser::parse(kMessage));
}
BENCHMARK(BM_RichTextParse);

void BM_RichLabelCreateAndDraw(benchmark::State& state) {
  engine::NullRenderer renderer;
  for (auto _ : state) {
    engine::RichLabel* label = engine::RichLabel::create(kMessage, "Arial", 22, {300, 0});
    label->visit(&renderer, engine::AffineTransform::identity());
    engine::AutoreleasePool::shared().drain();
  }
}
BENCHMARK(BM_RichLabelCreateAndDraw);

}  // namespace
