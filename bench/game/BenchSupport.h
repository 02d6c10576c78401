#pragma once

// What the game benchmarks share: a fixed set of varied hands drawn from the
// 64 tiles with a seed of their own, and the tables of wins to score built
// from them and timed. Everything here goes through the game model's public
// surface only, so that the same sources measure any commit.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "game/ActionData.h"
#include "game/CalculateFan.h"
#include "game/Group.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"
#include "game/SeatData.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TableBuilder.h"

namespace bench_game {

using Codes = std::vector<int>;

constexpr int kCodes = 16;         // characters 1 to 9, honours 10 to 16
constexpr int kFirstHonour = 10;   // honours form triplets only
constexpr int kCopiesOfACode = 4;  // 16 codes of 4 copies: the 64 tiles

// Hands drawn from the 64 tiles (no code more than four times in one hand),
// always in the same order for one seed. Its own generator, a standard
// sequence with plain modulo draws, so the set is the same on every library
// and never moves the game's own random source.
class HandMaker {
 public:
  explicit HandMaker(std::uint32_t seed) : generator_(seed) {}

  int below(int n) { return static_cast<int>(generator_() % static_cast<std::uint32_t>(n)); }

  // `size` tiles of the shuffled 64.
  Codes randomHand(int size) {
    Codes wall = wallWithout({});
    wall.resize(static_cast<std::size_t>(size));
    return sorted(wall);
  }

  // Four melds and a pair, runs twice as often as triplets (runs of
  // characters only), or seven pairs of distinct codes.
  Codes winningHand(bool sevenPairs) {
    Counts used{};
    Codes hand;
    if (sevenPairs) {
      Codes codes = everyCode();
      shuffle(codes);
      for (std::size_t i = 0; i < 7; ++i) add(hand, used, codes[i], 2);
      return sorted(hand);
    }
    add(hand, used, 1 + below(kCodes), 2);
    for (int melds = 0, tries = 0; melds < 4 && tries < 1000; ++tries) {
      if (below(3) < 2) {
        const int start = 1 + below(kFirstHonour - 3);
        if (!fits(used, start, 1) || !fits(used, start + 1, 1) || !fits(used, start + 2, 1))
          continue;
        for (int code = start; code < start + 3; ++code) add(hand, used, code, 1);
      } else {
        const int code = 1 + below(kCodes);
        if (!fits(used, code, 3)) continue;
        add(hand, used, code, 3);
      }
      ++melds;
    }
    return sorted(hand);
  }

  // A tile the hand can still take (fewer than four copies in it).
  int tileBeside(const Codes& hand) {
    const Codes free = tilesLeft(hand);
    return free[static_cast<std::size_t>(below(static_cast<int>(free.size())))];
  }

  // The 64 tiles less the ones of `taken`, shuffled.
  Codes wallWithout(const Codes& taken) {
    Codes wall = tilesLeft(taken);
    shuffle(wall);
    return wall;
  }

  static Codes sorted(Codes codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
  }

  static Codes without(Codes codes, std::size_t index) {
    codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(index));
    return codes;
  }

  static Codes with(Codes codes, int code) {
    codes.push_back(code);
    return sorted(std::move(codes));
  }

 private:
  using Counts = std::array<int, kCodes + 1>;

  // The 64 tiles less the ones of `taken`, in code order.
  static Codes tilesLeft(const Codes& taken) {
    const Counts used = countsOf(taken);
    Codes left;
    for (int code = 1; code <= kCodes; ++code) {
      for (int copy = used[static_cast<std::size_t>(code)]; copy < kCopiesOfACode; ++copy)
        left.push_back(code);
    }
    return left;
  }

  static Codes everyCode() {
    Codes codes;
    for (int code = 1; code <= kCodes; ++code) codes.push_back(code);
    return codes;
  }

  static Counts countsOf(const Codes& codes) {
    Counts counts{};
    for (int code : codes) ++counts[static_cast<std::size_t>(code)];
    return counts;
  }

  static bool fits(const Counts& used, int code, int copies) {
    return used[static_cast<std::size_t>(code)] + copies <= kCopiesOfACode;
  }

  static void add(Codes& hand, Counts& used, int code, int copies) {
    hand.insert(hand.end(), static_cast<std::size_t>(copies), code);
    used[static_cast<std::size_t>(code)] += copies;
  }

  // Fisher-Yates with the plain draws above.
  void shuffle(Codes& codes) {
    for (std::size_t i = codes.size(); i > 1; --i) {
      std::swap(codes[i - 1], codes[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    }
  }

  std::mt19937 generator_;
};

// A win of the local player "0" to score: its concealed tiles before the
// winning one, the melds it declared (server meld type and cards), and the
// winning tile, drawn or taken from the opponent's discard.
struct Win {
  Codes concealed;
  std::vector<std::pair<int, Codes>> melds;
  int tile = 0;
  bool selfDrawn = false;
};

// The table JSON of the win as the server sends it, with the opponent's
// hand and the wall made from what the winner does not hold. The winner's
// waits are set as the table holds them for a ready hand.
inline SeatData* seatOf(const Win& win, HandMaker& maker) {
  Codes held = win.concealed;
  auto* melds = engine::Array::create();
  for (const auto& [type, cards] : win.melds) {
    melds->addObject(game_test::dict({{"type", game_test::str(std::to_string(type))},
                                      {"cards", TableBuilder::codeStrings(cards)}}));
    held.insert(held.end(), cards.begin(), cards.end());
    // A concealed kong shows one code of its four.
    if (type == kMeldTypeConcealedKong) held.insert(held.end(), 3, cards.front());
  }
  held.push_back(win.tile);
  Codes rest = maker.wallWithout(held);
  const Codes theirs = HandMaker::sorted(Codes(rest.begin(), rest.begin() + 13));
  const Codes pool(rest.begin() + 13, rest.end());
  engine::Dictionary* mine = game_test::dict({{"id", game_test::str("0")}, {"paired", melds}});
  if (win.selfDrawn) {
    mine->setObject(TableBuilder::codeStrings(HandMaker::with(win.concealed, win.tile)),
                    "handCards");
    mine->setObject(game_test::str(std::to_string(win.tile)), "pushCard");
  } else {
    mine->setObject(TableBuilder::codeStrings(win.concealed), "handCards");
  }
  engine::Dictionary* seat = game_test::dict(
      {{"base", game_test::str("10")},
       {"dealer", game_test::str("0")},
       {"players", game_test::dict({{"0", game_test::dict({{"uid", game_test::str("0")},
                                                           {"gold", game_test::str("100000")}})},
                                    {"1", game_test::dict({{"uid", game_test::str("1")},
                                                           {"gold", game_test::str("100000")}})}})},
       {"playerCards",
        game_test::dict(
            {{"0", mine},
             {"1", game_test::dict({{"id", game_test::str("1")},
                                    {"handCards", TableBuilder::codeStrings(theirs)}})}})},
       {"lastAction",
        game_test::dict({{"uid", game_test::str("0")},
                         {"type", game_test::str(std::to_string(
                                      win.selfDrawn ? kActionTypeDrawWin : kActionTypeChowWin))},
                         {"cards", TableBuilder::codeStrings({win.tile})}})},
       {"cardPool", TableBuilder::codeStrings(pool)}});
  SeatData* table = SeatData::create(seat);
  if (PlayerTiles* winner = table ? table->getLastActionPlayerTiles() : nullptr) {
    winner->setCanWinList(Group::WinArray(game_test::tiles(win.concealed)));
  }
  return table;
}

// Items processed are hands, and "per_hand" the time of one.
inline void reportHands(benchmark::State& state, std::size_t hands) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands));
  state.counters["per_hand"] =
      benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// Times the scorer over the tables of the wins, in turn, as the table scores
// a win; the pool is drained once per pass, inside the timing.
inline void timeScoring(benchmark::State& state, const std::vector<Win>& wins, HandMaker& maker) {
  std::vector<engine::RefPtr<SeatData>> seats;
  for (const Win& win : wins) {
    engine::RefPtr<SeatData> seat = seatOf(win, maker);
    if (!seat || !CalculateFan::calculateWithSeatData(seat.get())) {
      state.SkipWithError("a win of the set was not scored");
      return;
    }
    seats.push_back(seat);
  }
  engine::AutoreleasePool::shared().drain();
  for (auto _ : state) {
    for (const auto& seat : seats) {
      benchmark::DoNotOptimize(CalculateFan::calculateWithSeatData(seat.get()));
    }
    engine::AutoreleasePool::shared().drain();
  }
  reportHands(state, seats.size());
}

}  // namespace bench_game
