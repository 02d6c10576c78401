#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "game/Group.h"
#include "game/HandShape.h"
#include "game/TileCounts.h"
#include "tests/support/GameTestSupport.h"

// The fast can-win and waits against a plain search written here: every
// pattern of characters up to 14 tiles, honours beside them, seeded random
// hands of the set and counts beyond four of a code.
namespace {

using Held = std::array<int, MahjongTile::kMaxCode + 1>;

// The lowest code left belongs to the pair, a triplet or a sequence that
// starts on it; trying all three covers every decomposition.
bool plainSplit(Held& held, bool pairLeft) {
  int code = MahjongTile::kMinCode;
  while (code <= MahjongTile::kMaxCode && held[code] == 0) ++code;
  if (code > MahjongTile::kMaxCode) return !pairLeft;
  auto tryTaking = [&](std::initializer_list<int> taken, bool pairTaken) {
    for (int c : taken) --held[c];
    const bool found = plainSplit(held, pairLeft && !pairTaken);
    for (int c : taken) ++held[c];
    return found;
  };
  if (pairLeft && held[code] >= 2 && tryTaking({code, code}, true)) return true;
  if (held[code] >= 3 && tryTaking({code, code, code}, false)) return true;
  return code <= 7 && held[code + 1] > 0 && held[code + 2] > 0 &&
         tryTaking({code, code + 1, code + 2}, false);
}

bool plainCanWin(Held held) {
  int total = 0;
  bool allEven = true;
  bool somePair = false;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    total += held[code];
    allEven = allEven && held[code] % 2 == 0;
    somePair = somePair || held[code] == 2;
  }
  if (total == 0) return false;
  if (total == 2 && somePair) return true;
  if (total == 14 && allEven) return true;  // seven pairs, four of a code being two
  return plainSplit(held, true);
}

std::uint32_t plainWaits(Held held) {
  std::uint32_t codes = 0;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    ++held[code];
    if (plainCanWin(held)) codes |= 1u << code;
    --held[code];
  }
  return codes;
}

TileCounts countsOf(const Held& held) {
  TileCounts counts;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    counts.add(code, held[code]);
  }
  return counts;
}

int totalOf(const Held& held) {
  int total = 0;
  for (int n : held) total += n;
  return total;
}

// Calls `visit` with every count pattern of the characters, each code 0 to
// 4 times, of at most `most` tiles.
template <class Visit>
void everyCharacterPattern(int most, Visit visit) {
  Held held{};
  auto fill = [&](auto& self, int code, int left) -> void {
    if (code > 9) {
      visit(held);
      return;
    }
    for (int n = 0; n <= 4 && n <= left; ++n) {
      held[code] = n;
      self(self, code + 1, left - n);
    }
    held[code] = 0;
  };
  fill(fill, 1, most);
}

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

// `size` tiles of the 64-tile set, at most `most` of a code.
Held randomHeld(Random& random, int size, int most = 4) {
  Held held{};
  for (int placed = 0; placed < size;) {
    const int code = MahjongTile::kMinCode + random.below(MahjongTile::kMaxCode);
    if (held[code] >= most) continue;
    ++held[code];
    ++placed;
  }
  return held;
}

// Four melds and a pair, then with one tile moved to another code now and
// then, so that many hands are complete or one tile away.
// A code the held tiles have at least one of, drawn at random.
int randomHeldCode(Random& random, const Held& held) {
  int code = 1 + random.below(16);
  while (held[code] == 0) code = 1 + random.below(16);
  return code;
}

Held nearlyWinningHeld(Random& random) {
  for (;;) {
    Held held{};
    for (int meld = 0; meld < 4; ++meld) {
      if (random.below(2) == 0) {
        const int start = 1 + random.below(7);
        for (int code = start; code < start + 3; ++code) ++held[code];
      } else {
        held[1 + random.below(16)] += 3;
      }
    }
    held[1 + random.below(16)] += 2;
    if (random.below(2) == 0) {
      --held[randomHeldCode(random, held)];
      ++held[1 + random.below(16)];
    }
    bool fits = true;
    for (int n : held) fits = fits && n <= 4;
    if (fits) return held;
  }
}

// Fourteen tiles for a seeded round: nearly winning on even rounds, any
// tiles of the set on odd ones.
Held heldOfRound(Random& random, int round) {
  return round % 2 == 0 ? nearlyWinningHeld(random) : randomHeld(random, 14);
}

std::vector<int> codesOfBits(std::uint32_t bits) {
  std::vector<int> codes;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (bits & (1u << code)) codes.push_back(code);
  }
  return codes;
}

std::vector<int> handOf(const Held& held) {
  std::vector<int> hand;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    for (int i = 0; i < held[code]; ++i) hand.push_back(code);
  }
  return hand;
}

// The ready map the plain search gives: each held code discarded in turn.
std::map<int, std::vector<int>> plainReadyMap(Held held) {
  std::map<int, std::vector<int>> map;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (held[code] == 0) continue;
    --held[code];
    const std::uint32_t waits = plainWaits(held);
    if (waits) map[code] = codesOfBits(waits);
    ++held[code];
  }
  return map;
}

std::map<int, std::vector<int>> readyMapOf(engine::IntDictionary* ting) {
  std::map<int, std::vector<int>> map;
  if (!ting) return map;
  for (const auto& [discard, waits] : ting->entries()) {
    map[static_cast<int>(discard)] = game_test::codes(engine::as<engine::Array>(waits));
  }
  return map;
}

// The fast search held to the plain one, the hand printed on a difference:
// can-win for 3n+2 tiles, the waits for 3n+1.
void expectAgrees(const Held& held) {
  const int total = totalOf(held);
  if (total % 3 == 2) {
    ASSERT_EQ(HandShape::canWin(countsOf(held)), plainCanWin(held))
        << ::testing::PrintToString(handOf(held));
  } else if (total % 3 == 1) {
    ASSERT_EQ(codesOfBits(HandShape::waits(countsOf(held))), codesOfBits(plainWaits(held)))
        << ::testing::PrintToString(handOf(held));
  } else {
    FAIL() << "3n tiles neither win nor wait: " << ::testing::PrintToString(handOf(held));
  }
}

TEST(HandShapeTest, EveryCharacterPatternWinsAsThePlainSearchSays) {
  int checked = 0;
  everyCharacterPattern(14, [&](const Held& characters) {
    if (::testing::Test::HasFatalFailure()) return;
    const int total = totalOf(characters);
    Held held = characters;
    if (total % 3 == 0) held[10] = 2;  // the pair among the honours
    if (total % 3 == 1) return;
    ASSERT_NO_FATAL_FAILURE(expectAgrees(held));
    ++checked;
  });
  EXPECT_GT(checked, 250000);
}

TEST(HandShapeTest, EveryCharacterPatternWaitsAsThePlainSearchSays) {
  everyCharacterPattern(13, [&](const Held& characters) {
    if (::testing::Test::HasFatalFailure()) return;
    for (int honours : {0, 2, 3}) {
      Held held = characters;
      held[16] = honours;
      if (totalOf(held) % 3 != 1) continue;
      ASSERT_NO_FATAL_FAILURE(expectAgrees(held));
    }
  });
}

// Patterns past 14 tiles, each code still at most four times.
TEST(HandShapeTest, LargerCharacterPatternsAgreeWithThePlainSearch) {
  Random random(31);
  for (int round = 0; round < 4000; ++round) {
    const Held held = [&] {
      Held h{};
      for (int code = 1; code <= 9; ++code) h[code] = random.below(5);
      return h;
    }();
    const int total = totalOf(held);
    if (total <= 14 || total > 22) continue;
    Held withHonours = held;
    if (total % 3 == 0) withHonours[12] = 2;
    ASSERT_NO_FATAL_FAILURE(expectAgrees(withHonours));
  }
}

TEST(HandShapeTest, SeededHandsOfTheSetAgreeWithThePlainSearch) {
  Random random(20261229);
  for (int round = 0; round < 4000; ++round) {
    const Held held = heldOfRound(random, round);
    ASSERT_NO_FATAL_FAILURE(expectAgrees(held));
    Held thirteen = held;
    --thirteen[randomHeldCode(random, thirteen)];
    ASSERT_NO_FATAL_FAILURE(expectAgrees(thirteen));
  }
}

TEST(HandShapeTest, CountsBeyondFourOfACodeAgreeWithThePlainSearch) {
  Random random(7);
  for (int round = 0; round < 3000; ++round) {
    const int size = 3 * (1 + random.below(6)) + 1 + random.below(2);  // 3n+1 or 3n+2
    const Held held = randomHeld(random, size, 4 + random.below(4));
    ASSERT_NO_FATAL_FAILURE(expectAgrees(held));
  }
}

// The quick filters in their first, plain form: characters counted together,
// each honour apart; the ready one passes six pairs met on the way through
// the codes.
std::array<int, 8> plainCounters(const Held& held) {
  std::array<int, 8> counters{};
  for (int code = 1; code <= 9; ++code) counters[0] += held[code];
  for (int code = 10; code <= 16; ++code) counters[code - 9] = held[code];
  return counters;
}

bool plainCompleteFilter(const Held& held) {
  if (totalOf(held) % 3 != 2) return false;
  const std::array<int, 8> counters = plainCounters(held);
  int twos = 0;
  for (int counter : counters) {
    if (counter % 3 == 1) return false;
    if (counter % 3 == 2 && ++twos > 1) return false;
  }
  return twos == 1;
}

bool plainReadyFilter(const Held& held) {
  if (totalOf(held) % 3 != 1) return false;
  int pairs = 0;
  for (int code = 1; code <= 16; ++code) {
    if (held[code] == 2 || held[code] == 3) pairs += 1;
    if (held[code] == 4) pairs += 2;
    if (pairs == 6) return true;
  }
  const std::array<int, 8> counters = plainCounters(held);
  int ones = 0;
  int twos = 0;
  for (int counter : counters) {
    if (counter % 3 == 1 && ++ones > 1) return false;
    if (counter % 3 == 2 && ++twos > 2) return false;
  }
  return true;
}

TEST(HandShapeTest, QuickFiltersKeepTheirPlainMeaning) {
  Random random(11);
  for (int round = 0; round < 20000; ++round) {
    const Held held = randomHeld(random, 1 + random.below(20), 4 + random.below(2));
    const TileCounts counts = countsOf(held);
    ASSERT_EQ(HandShape::passesCompleteFilter(counts), plainCompleteFilter(held))
        << ::testing::PrintToString(handOf(held));
    ASSERT_EQ(HandShape::passesReadyFilter(counts), plainReadyFilter(held))
        << ::testing::PrintToString(handOf(held));
  }
}

// The ready map on counts is, discard by discard, the ready filter and then
// the waits of the rest, also for counts beyond the set.
TEST(HandShapeTest, ReadyMapOnCountsIsTheFilterAndWaitsOfEachRest) {
  Random random(5);
  for (int round = 0; round < 3000; ++round) {
    const int size = round % 3 == 0 ? 3 * (1 + random.below(6)) + 2 : 14;
    const Held held =
        round % 3 == 1 ? nearlyWinningHeld(random) : randomHeld(random, size, 4 + random.below(3));
    const TileCounts counts = countsOf(held);
    const auto byDiscard = HandShape::waitsByDiscard(counts);
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      std::uint32_t expected = 0;
      if (held[code] > 0) {
        TileCounts rest = counts;
        rest.add(code, -1);
        if (HandShape::passesReadyFilter(rest)) expected = HandShape::waits(rest);
      }
      ASSERT_EQ(codesOfBits(byDiscard[code]), codesOfBits(expected))
          << "discard " << code << " of " << ::testing::PrintToString(handOf(held));
    }
  }
}

TEST(HandShapeTest, TileArraysGiveThePlainSearchsCanWinWaitsAndReadyMap) {
  game_test::PoolDrain drain;
  Random random(99);
  for (int round = 0; round < 1500; ++round) {
    const Held held = heldOfRound(random, round);
    engine::Array* hand = game_test::tiles(handOf(held));
    EXPECT_EQ(Group::CanWin(hand), plainCanWin(held));
    EXPECT_EQ(readyMapOf(Group::TingDictionary(hand)), plainReadyMap(held))
        << ::testing::PrintToString(handOf(held));
    Held thirteen = held;
    --thirteen[handOf(held)[static_cast<std::size_t>(random.below(14))]];
    EXPECT_EQ(game_test::codes(Group::WinArray(game_test::tiles(handOf(thirteen)))),
              codesOfBits(plainWaits(thirteen)));
    if (round % 128 == 0) engine::AutoreleasePool::shared().drain();
  }
}

// The keys come in the order the discards first appear in the hand.
TEST(HandShapeTest, ReadyMapKeysFollowTheHandsOrderAndNullMeansNoneReady) {
  game_test::PoolDrain drain;
  const std::vector<int> order = {9, 9, 9, 1, 1, 1, 2, 3, 4, 5, 5, 6, 7, 8};
  Held held{};
  for (int code : order) ++held[code];
  const std::map<int, std::vector<int>> plain = plainReadyMap(held);
  std::vector<int> expected;
  for (int code : order) {
    if (plain.count(code) && (expected.empty() || expected.back() != code)) {
      expected.push_back(code);
    }
  }
  engine::IntDictionary* ting = Group::TingDictionary(game_test::tiles(order));
  ASSERT_NE(ting, nullptr);
  std::vector<int> keys;
  for (const auto& entry : ting->entries()) keys.push_back(static_cast<int>(entry.first));
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(keys.front(), 9);

  EXPECT_EQ(
      Group::TingDictionary(game_test::tiles({1, 4, 7, 10, 11, 12, 13, 14, 15, 16, 2, 5, 8, 3})),
      nullptr);
  EXPECT_EQ(Group::WinArray(game_test::tiles({1, 4, 7, 10})), nullptr);
}

using Melds = std::vector<MeldShape>;

// The candidate search without any cut: each candidate tried from its own
// place on, the closing pair when two tiles are left.
void plainDecompositions(const TileCounts& tiles, const std::vector<MeldShape>& candidates,
                         std::size_t from, Melds& path, std::vector<Melds>& found) {
  if (tiles.total < 2) return;
  if (tiles.total == 2) {
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      if (tiles.at(code) != 2) continue;
      path.push_back({kMeldTypePair, code});
      found.push_back(path);
      path.pop_back();
    }
    return;
  }
  for (std::size_t i = from; i < candidates.size(); ++i) {
    TileCounts rest = tiles;
    if (!rest.takeOutMeld(candidates[i].type, candidates[i].key)) continue;
    path.push_back(candidates[i]);
    if (rest.total == 0) {
      found.push_back(path);
      path.pop_back();
      return;
    }
    plainDecompositions(rest, candidates, i, path, found);
    path.pop_back();
  }
}

template <class Decompositions>
std::vector<std::pair<int, int>> pairsOf(const Decompositions& decompositions) {
  std::vector<std::pair<int, int>> flat;
  for (const auto& melds : decompositions) {
    for (const MeldShape& meld : melds) flat.emplace_back(meld.type, meld.key);
    flat.emplace_back(-1, -1);  // the end of one decomposition
  }
  return flat;
}

void expectSameDecompositions(const Held& held) {
  const TileCounts counts = countsOf(held);
  const std::vector<MeldShape> candidates = HandShape::candidates(counts);
  Melds path;
  std::vector<Melds> plain;
  plainDecompositions(counts, candidates, 0, path, plain);
  const std::vector<MeldList> fast = HandShape::normalDecompositions(counts, candidates, false);
  ASSERT_EQ(pairsOf(fast), pairsOf(plain)) << ::testing::PrintToString(handOf(held));
  const std::vector<MeldList> first = HandShape::normalDecompositions(counts, candidates, true);
  ASSERT_EQ(first.size(), plain.empty() ? 0u : 1u);
  if (!plain.empty()) {
    ASSERT_EQ(pairsOf(first), pairsOf(std::vector<Melds>{plain.front()}));
  }
}

// The search cuts its walk once the lowest tile left can no longer be
// taken; it must find what the walk over every candidate finds, in order.
TEST(HandShapeTest, DecompositionsAreThoseOfTheUncutSearchInItsOrder) {
  everyCharacterPattern(14, [](const Held& characters) {
    Held held = characters;
    if (totalOf(held) % 3 == 0) held[16] += 2;  // a pair of honours beside them
    if (totalOf(held) % 3 == 2 && totalOf(held) <= 14) expectSameDecompositions(held);
  });
  Random random(3);
  for (int round = 0; round < 3000; ++round) {
    expectSameDecompositions(heldOfRound(random, round));
  }
}

}  // namespace
