// Speed of the scorer on winning tables of varied shapes: several
// decompositions, declared melds, seven pairs, self-drawn and discard wins.
// Each iteration scores one table, taken in turn from the set.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/CalculateFan.h"
#include "game/SeatData.h"

namespace {

// The hand's length depends on winType. A self-drawn row (10) holds 14 tiles with winTile among
// them. A discard row (9) holds 13 tiles less three for each meld, and winTile comes on top. The
// row with two melds shows it: 13 - 6 = 7 tiles in hand, waiting for 16.
struct WinningTable {
  std::vector<int> hand;
  // The first number of each inner list is no tile. {4, 10, 10, 10} is type 4 with three tiles of
  // code 10, {3, 1, 2, 3} is type 3 with a run, and {5, 14, 14, 14, 14} is type 5 with four alike.
  std::vector<std::vector<int>> melds;  // declared: server type, then the cards
  int winType;                          // 9 a discard, 10 self-drawn
  int winTile;
};

const std::vector<WinningTable>& tables() {
  static const std::vector<WinningTable> list = {
      {{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}, {}, 10, 7},
      {{2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}, {}, 10, 8},
      {{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5, 6, 7, 7}, {}, 10, 7},
      {{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, {}, 9, 5},
      {{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5}, {}, 9, 5},
      {{2, 2, 2, 3, 3, 3, 4, 4, 4, 5}, {{4, 10, 10, 10}}, 9, 5},
      {{4, 5, 6, 6, 7, 7, 8, 8, 9, 9}, {{3, 1, 2, 3}}, 9, 9},
      {{3, 3, 4, 4, 5, 5, 16}, {{4, 12, 12, 12}, {5, 14, 14, 14, 14}}, 9, 16},
      {{10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16}, {}, 10, 16},
      {{1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 9, 9, 9}, {}, 10, 9},
  };
  return list;
}

engine::String* text(const std::string& value) {
  return engine::String::create(value.c_str());
}

engine::Array* codeTexts(const std::vector<int>& codes) {
  auto* array = engine::Array::create();
  for (int code : codes) array->addObject(text(std::to_string(code)));
  return array;
}

engine::Dictionary* player(const char* uid) {
  auto* record = engine::Dictionary::create();
  record->setObject(text(uid), "uid");
  record->setObject(text("100000"), "gold");
  return record;
}

// The "paired" array is set even when there are no melds, so the record has the same keys for
// every table.
engine::Dictionary* cards(const char* uid, const std::vector<int>& hand,
                          const std::vector<std::vector<int>>& melds) {
  auto* record = engine::Dictionary::create();
  record->setObject(text(uid), "id");
  record->setObject(codeTexts(hand), "handCards");
  auto* paired = engine::Array::create();
  for (const std::vector<int>& meld : melds) {
    auto* entry = engine::Dictionary::create();
    entry->setObject(text(std::to_string(meld.front())), "type");
    // The type is cut off before the conversion: {4, 10, 10, 10} gives type "4" and the cards
    // "10", "10", "10".
    entry->setObject(codeTexts({meld.begin() + 1, meld.end()}), "cards");
    paired->addObject(entry);
  }
  record->setObject(paired, "paired");
  return record;
}

// Builds the nested record as texts, the numbers included, and wraps it in a SeatData. Seat "0"
// gets the table's hand and melds and is also the uid of the last action, so it is the winner for
// both win types. The caller must retain the result before it next drains the pool.
SeatData* seatOf(const WinningTable& table) {
  auto* seat = engine::Dictionary::create();
  seat->setObject(text("10"), "base");
  seat->setObject(text("0"), "dealer");
  auto* players = engine::Dictionary::create();
  players->setObject(player("0"), "0");
  players->setObject(player("1"), "1");
  seat->setObject(players, "players");
  auto* playerCards = engine::Dictionary::create();
  playerCards->setObject(cards("0", table.hand, table.melds), "0");
  // The other seat is the same 13 tiles without melds in every table, so only the winner's side,
  // the win type and the winning tile vary.
  playerCards->setObject(cards("1", {4, 6, 8, 8, 11, 11, 12, 13, 14, 15, 15, 16, 16}, {}), "1");
  seat->setObject(playerCards, "playerCards");
  auto* last = engine::Dictionary::create();
  last->setObject(text("0"), "uid");
  last->setObject(text(std::to_string(table.winType)), "type");
  last->setObject(codeTexts({table.winTile}), "cards");
  seat->setObject(last, "lastAction");
  seat->setObject(codeTexts({3, 5, 7}), "cardPool");
  return SeatData::create(seat);
}

// Scorings between two drains of the pool. Draining on every pass would mean pausing the timer
// each time, and pausing has a cost of its own; never draining would let the objects pile up for
// the whole run.
constexpr std::size_t kDrainEvery = 1024;

void BM_ScoreVariedWinningTables(benchmark::State& state) {
  std::vector<SeatData*> seats;
  for (const WinningTable& table : tables()) {
    SeatData* seat = seatOf(table);
    // The drains below would otherwise free the seats while the loop still uses them. The release
    // at the end pairs with this.
    seat->retain();
    seats.push_back(seat);
  }
  // Scores each table once before the timing, so that a row that is no win is reported as an error
  // rather than timed. An error set here keeps the timed loop from running.
  for (SeatData* seat : seats) {
    if (!CalculateFan::calculateWithSeatData(seat)) state.SkipWithError("a table is no win");
  }
  engine::AutoreleasePool::shared().drain();
  std::size_t n = 0;
  for (auto _ : state) {
    // Taken in turn: with ten tables, n = 23 scores the table at index 3.
    benchmark::DoNotOptimize(CalculateFan::calculateWithSeatData(seats[n % seats.size()]));
    if (++n % kDrainEvery == 0) {
      state.PauseTiming();
      engine::AutoreleasePool::shared().drain();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  engine::AutoreleasePool::shared().drain();
  for (SeatData* seat : seats) seat->release();
}
BENCHMARK(BM_ScoreVariedWinningTables);

// One table of the set alone, by its place in the set.
void BM_ScoreOneWinningTable(benchmark::State& state) {
  SeatData* seat = seatOf(tables()[static_cast<std::size_t>(state.range(0))]);
  seat->retain();
  if (!CalculateFan::calculateWithSeatData(seat)) state.SkipWithError("the table is no win");
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalculateFan::calculateWithSeatData(seat));
    if (++n % kDrainEvery == 0) {
      state.PauseTiming();
      engine::AutoreleasePool::shared().drain();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  engine::AutoreleasePool::shared().drain();
  seat->release();
}
// The range is both ends inclusive and must match the ten rows of tables(): a new row needs a
// higher end, and an index past the last row would read outside the vector.
BENCHMARK(BM_ScoreOneWinningTable)->DenseRange(0, 9);

}  // namespace
