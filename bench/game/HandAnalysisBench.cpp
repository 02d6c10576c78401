// Speed of the hand analysis and of the scorer over a fixed set of varied
// hands: random hands from the 64 tiles, ready hands with one more tile and
// winning hands (seven pairs among them), so that the quick filters, the
// searches and the scoring all run. One iteration is one pass over the set;
// items are hands, and `per_hand` is the time of one.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/game/BenchSupport.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "game/CalculateFan.h"
#include "game/Group.h"
#include "tests/support/GameTestSupport.h"

namespace {

using bench_game::Codes;
using bench_game::HandMaker;
using bench_game::reportHands;
using bench_game::Win;

constexpr std::uint32_t kSeed = 20261229;
constexpr int kRounds = 128;  // each round adds 4 hands of 14 tiles, 2 of 13, 1 win

struct HandSets {
  std::vector<Codes> fourteen;  // random, ready with a tile more, winning
  std::vector<Codes> thirteen;  // random, ready
  std::vector<Codes> winning;   // the winning ones of `fourteen`
  std::vector<Win> wins;        // the same, to score
};

HandSets makeSets() {
  HandMaker maker(kSeed);
  HandSets sets;
  for (int round = 0; round < kRounds; ++round) {
    const Codes winning = maker.winningHand(round % 4 == 0);
    const auto left = static_cast<std::size_t>(maker.below(static_cast<int>(winning.size())));
    const Codes ready = HandMaker::without(winning, left);
    sets.fourteen.push_back(winning);
    sets.fourteen.push_back(HandMaker::with(ready, maker.tileBeside(ready)));
    sets.fourteen.push_back(maker.randomHand(14));
    sets.fourteen.push_back(maker.randomHand(14));
    sets.thirteen.push_back(ready);
    sets.thirteen.push_back(maker.randomHand(13));
    sets.winning.push_back(winning);
    sets.wins.push_back(Win{ready, {}, winning[left], round % 2 == 0});
  }
  return sets;
}

const HandSets& handSets() {
  static const HandSets sets = makeSets();
  return sets;
}

using HandArrays = std::vector<engine::RefPtr<engine::Array>>;

// Retained tile arrays, one a hand, made once before any timing.
std::vector<engine::RefPtr<engine::Array>> retainedHands(const std::vector<Codes>& hands) {
  std::vector<engine::RefPtr<engine::Array>> arrays;
  arrays.reserve(hands.size());
  for (const Codes& codes : hands) arrays.emplace_back(game_test::tiles(codes));
  return arrays;
}

// The sets' tile arrays, made once before any benchmark runs: made after
// another benchmark's churn, the tiles of a set would lie wherever that
// churn left free memory, and a benchmark's figure would depend on which
// ran before it.
struct HandArraySets {
  HandArrays fourteen = retainedHands(handSets().fourteen);
  HandArrays thirteen = retainedHands(handSets().thirteen);
  HandArrays winning = retainedHands(handSets().winning);
};
const HandArraySets kHandArrays;

// The pool is drained once a pass, inside the timing: freeing what the
// analysis made is part of its cost, as the frame loop pays it.
template <typename Analyse>
void overHands(benchmark::State& state, const HandArrays& hands, Analyse analyse) {
  engine::AutoreleasePool::shared().drain();
  for (auto _ : state) {
    for (const auto& hand : hands) benchmark::DoNotOptimize(analyse(hand.get()));
    engine::AutoreleasePool::shared().drain();
  }
  reportHands(state, hands.size());
}

void BM_CanWinOfFourteenTiles(benchmark::State& state) {
  overHands(state, kHandArrays.fourteen,
            [](const engine::Array* hand) { return Group::CanWin(hand); });
}
BENCHMARK(BM_CanWinOfFourteenTiles);

void BM_ReadyMapOfFourteenTiles(benchmark::State& state) {
  overHands(state, kHandArrays.fourteen,
            [](const engine::Array* hand) { return Group::TingDictionary(hand); });
}
BENCHMARK(BM_ReadyMapOfFourteenTiles);

void BM_WaitsOfThirteenTiles(benchmark::State& state) {
  overHands(state, kHandArrays.thirteen,
            [](const engine::Array* hand) { return Group::WinArray(hand); });
}
BENCHMARK(BM_WaitsOfThirteenTiles);

void BM_DecompositionsOfFourteenTiles(benchmark::State& state) {
  overHands(state, kHandArrays.fourteen,
            [](const engine::Array* hand) { return Group::groupArrayWithHandTiles(hand, false); });
}
BENCHMARK(BM_DecompositionsOfFourteenTiles);

void BM_DecompositionsOfWinningHands(benchmark::State& state) {
  overHands(state, kHandArrays.winning,
            [](const engine::Array* hand) { return Group::groupArrayWithHandTiles(hand, false); });
}
BENCHMARK(BM_DecompositionsOfWinningHands);

// The best decomposition with its fan total, as the table scores a win.
void BM_ScoreOfWinningHands(benchmark::State& state) {
  HandMaker maker(kSeed + 1);
  bench_game::timeScoring(state, handSets().wins, maker);
}
BENCHMARK(BM_ScoreOfWinningHands);

}  // namespace
