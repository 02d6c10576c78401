// Converting a large JSON object into the engine's containers, as a
// back-office reply or a configuration file of many keys is read, and the
// dictionary underneath filled key by key.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "util/ZJSON.h"

namespace {

// 100,000 members of short keys and texts make about 1.5 MB.
std::string wideObjectText(int members) {
  std::string text = "{";
  for (int i = 0; i < members; ++i) {
    if (i) text += ',';
    text += "\"k" + std::to_string(i) + "\":\"" + std::to_string(i) + "\"";
  }
  return text + "}";
}

void BM_ReplyOfManyKeys(benchmark::State& state) {
  const std::string text = wideObjectText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::Ref* reply = ZJSON::objectWithBuffer(text.data(), text.size());
    benchmark::DoNotOptimize(reply);
    engine::AutoreleasePool::shared().drain();
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReplyOfManyKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DictionaryFilledKeyByKey(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  engine::String* value = engine::String::create("v");
  value->retain();
  for (auto _ : state) {
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (int i = 0; i < keys; ++i) dictionary->setObject(value, "key" + std::to_string(i));
    benchmark::DoNotOptimize(dictionary->count());
    engine::AutoreleasePool::shared().drain();
  }
  value->release();
}
BENCHMARK(BM_DictionaryFilledKeyByKey)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
