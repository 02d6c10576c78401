// Speed of the hand analysis, the scorer and the table moves. Each reports
// hands (or moves) per second; one analysis should cost microseconds.

#include <benchmark/benchmark.h>

#include <initializer_list>

#include "engine/base/AutoreleasePool.h"
#include "game/CalculateFan.h"
#include "game/Group.h"
#include "game/SeatData.h"

namespace {

engine::Array* retainedTiles(std::initializer_list<int> codes) {
  auto* tiles = engine::Array::create();
  for (int code : codes) tiles->addObject(MahjongTile::creat(code));
  tiles->retain();
  return tiles;
}

// Keeps the autorelease pool from growing over millions of iterations.
void drainNow(benchmark::State& state) {
  state.PauseTiming();
  engine::AutoreleasePool::shared().drain();
  state.ResumeTiming();
}

constexpr std::size_t kDrainEvery = 1024;

engine::String* text(const char* value) {
  return engine::String::create(value);
}

engine::Array* strings(std::initializer_list<const char*> values) {
  auto* array = engine::Array::create();
  for (const char* value : values) array->addObject(text(value));
  return array;
}

engine::Dictionary* dict(std::initializer_list<std::pair<const char*, engine::Ref*>> entries) {
  auto* dictionary = engine::Dictionary::create();
  for (const auto& [key, value] : entries) dictionary->setObject(value, key);
  return dictionary;
}

// A hand of many decompositions: triplets, runs and seven pairs at once.
engine::Dictionary* seatJson(const char* type, const char* tile,
                             std::initializer_list<const char*> hand, const char* push) {
  engine::Dictionary* a = dict({{"id", text("0")}, {"handCards", strings(hand)}});
  if (push) a->setObject(text(push), "pushCard");
  engine::Dictionary* b =
      dict({{"id", text("1")},
            {"handCards",
             strings({"4", "6", "8", "8", "11", "11", "12", "13", "14", "15", "15", "16", "16"})}});
  return dict(
      {{"base", text("10")},
       {"dealer", text("0")},
       {"players", dict({{"0", dict({{"uid", text("0")}, {"gold", text("1000")}})},
                         {"1", dict({{"uid", text("1")}, {"gold", text("1000")}})}})},
       {"playerCards", dict({{"0", a}, {"1", b}})},
       {"lastAction", dict({{"uid", text("0")}, {"type", text(type)}, {"cards", strings({tile})}})},
       {"cardPool", strings({"3", "5", "7"})}});
}

void BM_DecomposeFourteenTiles(benchmark::State& state) {
  engine::Array* hand = retainedTiles({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5, 6, 7, 7});
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Group::groupArrayWithHandTiles(hand, false));
    if (++n % kDrainEvery == 0) drainNow(state);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  hand->release();
}
BENCHMARK(BM_DecomposeFourteenTiles);

void BM_ReadyHandMapOfFourteenTiles(benchmark::State& state) {
  engine::Array* hand = retainedTiles({1, 1, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 9});
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Group::TingDictionary(hand));
    if (++n % kDrainEvery == 0) drainNow(state);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  hand->release();
}
BENCHMARK(BM_ReadyHandMapOfFourteenTiles);

void BM_WaitsOfThirteenTiles(benchmark::State& state) {
  engine::Array* hand = retainedTiles({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9});
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Group::WinArray(hand));
    if (++n % kDrainEvery == 0) drainNow(state);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  hand->release();
}
BENCHMARK(BM_WaitsOfThirteenTiles);

void BM_ScoreWinWithSeveralDecompositions(benchmark::State& state) {
  SeatData* seat = SeatData::create(seatJson(
      "10", "7", {"1", "1", "2", "2", "3", "3", "4", "4", "5", "5", "6", "6", "7", "7"}, "7"));
  seat->retain();
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalculateFan::calculateWithSeatData(seat));
    if (++n % kDrainEvery == 0) drainNow(state);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  seat->release();
}
BENCHMARK(BM_ScoreWinWithSeveralDecompositions);

// A discard and the draw back: two moves, each with both players' flags.
void BM_MoveWithFlagUpdate(benchmark::State& state) {
  SeatData* seat = SeatData::create(seatJson(
      "1", "9", {"1", "1", "1", "5", "9", "9", "9", "10", "10", "11", "12", "13", "14", "9"}, "9"));
  seat->retain();
  engine::String* a = text("0");
  a->retain();
  MahjongTile* five = MahjongTile::creat(5);
  five->retain();
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(seat->discard(a, five));
    benchmark::DoNotOptimize(seat->draw(a, five));
    if (++n % kDrainEvery == 0) {
      state.PauseTiming();
      seat->setActionList(engine::Array::create());
      seat->getATiles()->setDiscardTiles(nullptr);
      engine::AutoreleasePool::shared().drain();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
  five->release();
  a->release();
  seat->release();
}
BENCHMARK(BM_MoveWithFlagUpdate);

}  // namespace
