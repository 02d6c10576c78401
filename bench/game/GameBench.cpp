// Speed of the scorer on wins of several decompositions and of the table's
// moves with their flag updates. Each reports hands (or moves) per second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "bench/game/BenchSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "game/CalculateFan.h"
#include "game/Meld.h"
#include "game/SeatData.h"
#include "tests/support/GameTestSupport.h"

namespace {

using bench_game::Win;
using game_test::dict;
using game_test::str;
using game_test::strings;

constexpr std::size_t kDrainEvery = 1024;

// A table whose last move is the given one by "0".
engine::Dictionary* seatJson(const char* type, const char* tile,
                             std::initializer_list<const char*> hand, const char* push) {
  engine::Dictionary* a = dict({{"id", str("0")}, {"handCards", strings(hand)}});
  if (push) a->setObject(str(push), "pushCard");
  engine::Dictionary* b =
      dict({{"id", str("1")},
            {"handCards",
             strings({"4", "6", "8", "8", "11", "11", "12", "13", "14", "15", "15", "16", "16"})}});
  return dict(
      {{"base", str("10")},
       {"dealer", str("0")},
       {"players", dict({{"0", dict({{"uid", str("0")}, {"gold", str("1000")}})},
                         {"1", dict({{"uid", str("1")}, {"gold", str("1000")}})}})},
       {"playerCards", dict({{"0", a}, {"1", b}})},
       {"lastAction", dict({{"uid", str("0")}, {"type", str(type)}, {"cards", strings({tile})}})},
       {"cardPool", strings({"3", "5", "7"})}});
}

// Wins of several decompositions each, one of every shape the scorer
// compares: seven pairs that are also runs, triplets that are also runs, and
// the same among declared chows, pongs and kongs.
std::vector<Win> severalDecompositions() {
  return {
      {{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7}, {}, 7, true},
      {{1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 6, 7, 7}, {}, 3, false},
      {{2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 7}, {}, 8, true},
      {{4, 4, 5, 5, 6, 6, 7}, {{kMeldTypeChow, {2, 1, 3}}, {kMeldTypePong, {10, 10, 10}}}, 7, true},
      {{1, 1, 1, 2, 2, 2, 3, 3, 3, 5}, {{kMeldTypeConcealedKong, {9}}}, 5, false},
      {{3, 3, 4, 4, 5, 5, 6},
       {{kMeldTypeExposedKong, {15, 15, 15, 15}}, {kMeldTypePong, {16, 16, 16}}},
       6,
       false},
  };
}

void BM_ScoreWinWithSeveralDecompositions(benchmark::State& state) {
  bench_game::HandMaker maker(7);
  bench_game::timeScoring(state, severalDecompositions(), maker);
}
BENCHMARK(BM_ScoreWinWithSeveralDecompositions);

// A discard and the draw back: two moves, each with both players' flags.
void BM_MoveWithFlagUpdate(benchmark::State& state) {
  SeatData* seat = SeatData::create(seatJson(
      "1", "9", {"1", "1", "1", "5", "9", "9", "9", "10", "10", "11", "12", "13", "14", "9"}, "9"));
  seat->retain();
  engine::String* a = str("0");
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
