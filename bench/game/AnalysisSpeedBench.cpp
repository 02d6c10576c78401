// Speed of the hand analysis over many varied hands: can-win and the ready
// map (discard -> waits) on 14 tiles, the waits of 13 tiles, and the ready
// map on counts alone (what the scorer and the computer can call). The hands
// are a fixed seeded mix of random draws from the 64-tile set, winning hands
// and ready hands, so that no single shape decides the figure. Each reports
// hands per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "game/Group.h"
#include "game/HandShape.h"
#include "game/TileCounts.h"

namespace {

constexpr std::size_t kHandCount = 4096;
constexpr std::size_t kDrainEvery = 1024;

class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  int below(int bound) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(bound));
  }

 private:
  std::uint32_t state_;
};

// Codes drawn from the 64-tile set (four of each code) without replacement.
class Wall {
 public:
  explicit Wall(Random& random) : random_(random) {
    for (int code = 1; code <= 16; ++code) left_[code] = 4;
  }
  bool take(int code) {
    if (code < 1 || code > 16 || left_[code] == 0) return false;
    --left_[code];
    return true;
  }
  int drawAny() {
    for (;;) {
      const int code = 1 + random_.below(16);
      if (take(code)) return code;
    }
  }

 private:
  Random& random_;
  int left_[17] = {};
};

std::vector<int> randomHand(Random& random, std::size_t size) {
  Wall wall(random);
  std::vector<int> hand;
  while (hand.size() < size) hand.push_back(wall.drawAny());
  return hand;
}

// Four melds and a pair (or seven pairs now and then) from the set.
std::vector<int> winningHand(Random& random) {
  for (;;) {
    Wall wall(random);
    std::vector<int> hand;
    bool fits = true;
    if (random.below(8) == 0) {
      while (hand.size() < 14 && fits) {
        const int code = 1 + random.below(16);
        fits = wall.take(code) && wall.take(code);
        hand.insert(hand.end(), {code, code});
      }
    } else {
      for (int meld = 0; meld < 4 && fits; ++meld) {
        if (random.below(2) == 0) {
          const int start = 1 + random.below(7);
          fits = wall.take(start) && wall.take(start + 1) && wall.take(start + 2);
          hand.insert(hand.end(), {start, start + 1, start + 2});
        } else {
          const int code = 1 + random.below(16);
          fits = wall.take(code) && wall.take(code) && wall.take(code);
          hand.insert(hand.end(), {code, code, code});
        }
      }
      const int pair = 1 + random.below(16);
      fits = fits && wall.take(pair) && wall.take(pair);
      hand.insert(hand.end(), {pair, pair});
    }
    if (fits) return hand;
  }
}

// A winning hand with one tile exchanged for another: mostly ready on
// several discards.
std::vector<int> readyHand(Random& random) {
  for (;;) {
    std::vector<int> hand = winningHand(random);
    const int replaced = random.below(14);
    const int code = 1 + random.below(16);
    if (std::count(hand.begin(), hand.end(), code) >= 4) continue;
    hand[static_cast<std::size_t>(replaced)] = code;
    return hand;
  }
}

engine::Array* retainedSortedTiles(std::vector<int> codes) {
  std::sort(codes.begin(), codes.end());
  auto* tiles = engine::Array::create();
  for (int code : codes) tiles->addObject(MahjongTile::creat(code));
  tiles->retain();
  return tiles;
}

// One third each of random, winning and ready hands, in a seeded order.
class Hands {
 public:
  explicit Hands(std::size_t size) {
    Random random(20261229);
    for (std::size_t i = 0; i < kHandCount; ++i) {
      std::vector<int> hand;
      switch (i % 3) {
        case 0:
          hand = randomHand(random, 14);
          break;
        case 1:
          hand = winningHand(random);
          break;
        default:
          hand = readyHand(random);
          break;
      }
      if (size < hand.size())
        hand.erase(hand.begin() + random.below(static_cast<int>(hand.size())));
      hands_.push_back(retainedSortedTiles(hand));
    }
    engine::AutoreleasePool::shared().drain();
  }
  ~Hands() {
    for (engine::Array* hand : hands_) hand->release();
  }
  const engine::Array* operator[](std::size_t i) const { return hands_[i % hands_.size()]; }

 private:
  std::vector<engine::Array*> hands_;
};

void drainNow(benchmark::State& state) {
  state.PauseTiming();
  engine::AutoreleasePool::shared().drain();
  state.ResumeTiming();
}

template <class Analysis>
void runOverHands(benchmark::State& state, std::size_t size, Analysis analysis) {
  const Hands hands(size);
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(analysis(hands[n]));
    if (++n % kDrainEvery == 0) drainNow(state);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  engine::AutoreleasePool::shared().drain();
}

void BM_CanWinOfVariedHands(benchmark::State& state) {
  runOverHands(state, 14, [](const engine::Array* hand) { return Group::CanWin(hand); });
}
BENCHMARK(BM_CanWinOfVariedHands);

void BM_ReadyMapOfVariedHands(benchmark::State& state) {
  runOverHands(state, 14, [](const engine::Array* hand) { return Group::TingDictionary(hand); });
}
BENCHMARK(BM_ReadyMapOfVariedHands);

void BM_WaitsOfVariedThirteenTiles(benchmark::State& state) {
  runOverHands(state, 13, [](const engine::Array* hand) { return Group::WinArray(hand); });
}
BENCHMARK(BM_WaitsOfVariedThirteenTiles);

// The same ready maps with the pool drained inside the timing, so that the
// release of what the analysis returned counts as well.
void BM_ReadyMapOfVariedHandsWithRelease(benchmark::State& state) {
  const Hands hands(14);
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Group::TingDictionary(hands[n]));
    if (++n % kDrainEvery == 0) engine::AutoreleasePool::shared().drain();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  engine::AutoreleasePool::shared().drain();
}
BENCHMARK(BM_ReadyMapOfVariedHandsWithRelease);

// The ready map on counts alone, without the tiles and arrays it is made of.
void BM_ReadyMapCodesOfVariedHands(benchmark::State& state) {
  runOverHands(state, 14, [](const engine::Array* hand) {
    return HandShape::waitsByDiscard(TileCounts::of(hand));
  });
}
BENCHMARK(BM_ReadyMapCodesOfVariedHands);

}  // namespace
