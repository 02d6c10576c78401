#include "game/HandShape.h"

#include <algorithm>
#include <array>

#include "game/MahjongTile.h"
#include "game/Meld.h"

namespace {

// The lowest code a triplet or sequence candidate takes; -1 for any other
// kind of meld.
int startOf(const MeldShape& candidate) {
  switch (candidate.type) {
    case kMeldTypeConcealedTriplet:
    case kMeldTypePong:
      return candidate.key;
    case kMeldTypeConcealedChow:
    case kMeldTypeChow:
      return candidate.key - 1;
    default:
      return -1;
  }
}

// Whether the candidates are triplets and sequences in the order of the
// lowest code they take, as HandShape::candidates lists them.
bool inStartOrder(const std::vector<MeldShape>& candidates) {
  int previous = 0;
  for (const MeldShape& candidate : candidates) {
    const int start = startOf(candidate);
    if (start < previous) return false;
    previous = start;
  }
  return true;
}

class NormalSearch {
 public:
  NormalSearch(const std::vector<MeldShape>& candidates, bool stopAtFirst)
      : candidates_(candidates),
        stopAtFirst_(stopAtFirst),
        inStartOrder_(inStartOrder(candidates)) {
    found_.reserve(4);
  }

  std::vector<HandShape::Melds> run(const TileCounts& tiles) {
    if (tiles.total == 2 || !candidates_.empty()) search(tiles, 0);
    return std::move(found_);
  }

 private:
  // Candidates before `from` were tried at an outer level already, so no
  // decomposition is found twice in another order.
  //
  // With the candidates in start order, the tiles of the lowest code left
  // can only be taken by a candidate starting there or by the closing pair:
  // once the candidates start above that code, nothing more is found unless
  // it is held exactly twice. Cutting the walk there finds the same
  // decompositions in the same order.
  void search(const TileCounts& tiles, std::size_t from) {
    if (tiles.total < 2) return;
    if (tiles.total == 2) {
      for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
        if (tiles.at(code) == 2) {
          path_.push_back({kMeldTypePair, code});
          found_.push_back(path_);
          path_.pop_back();
        }
      }
      return;
    }
    const int lowest = inStartOrder_ ? lowestHeld(tiles) : 0;
    const bool lowestCanPair = lowest > 0 && tiles.at(lowest) == 2;
    for (std::size_t i = from; i < candidates_.size(); ++i) {
      if (inStartOrder_ && !lowestCanPair && startOf(candidates_[i]) > lowest) return;
      TileCounts rest = tiles;
      if (!rest.takeOutMeld(candidates_[i].type, candidates_[i].key)) continue;
      path_.push_back(candidates_[i]);
      if (rest.total == 0) {
        found_.push_back(path_);
        path_.pop_back();
        return;
      }
      search(rest, i);
      path_.pop_back();
      if (stopAtFirst_ && !found_.empty()) return;
    }
  }

  // The lowest valid code held, 0 for none.
  static int lowestHeld(const TileCounts& tiles) {
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      if (tiles.at(code) > 0) return code;
    }
    return 0;
  }

  const std::vector<MeldShape>& candidates_;
  bool stopAtFirst_;
  bool inStartOrder_;
  HandShape::Melds path_;
  std::vector<HandShape::Melds> found_;
};

// Codes 1 to 9 (the characters), the only ones sequences are made of.
constexpr int kLastCharacter = 9;
constexpr int kLastSequenceStart = 7;
constexpr std::uint32_t kCharacterBits = 0x3FEu;  // bits 1..9
constexpr int kMostOfACode = 4;                   // in the 64-tile set

std::uint32_t bitOf(int code) {
  return 1u << code;
}

constexpr std::array<std::uint32_t, kLastCharacter + 1> kPowersOfFive{
    0, 1, 5, 25, 125, 625, 3125, 15625, 78125, 390625};

// Which patterns of characters, each code held 0 to 4 times, split into
// triplets and sequences, and which into one pair and those. A pattern is
// its counts as the digits of a base-5 number, code 1 the lowest digit.
//
// The one-pass split (see searchMelds) run over codes 1 to 5 leaves only the
// sequences started on 4 and 5 reaching past them, so its outcome there is
// one of nine states; codes 6 to 9 then decide alone. Two small tables, one
// per half, hold every pattern in a few kilobytes: the pair lies in either
// half, and in the lower one it may leave any of several states.
class CharacterTable {
 public:
  static const CharacterTable& shared() {
    static const CharacterTable* table = new CharacterTable();  // lives for the process
    return *table;
  }

  bool splitsIntoMelds(std::uint32_t pattern) const {
    const std::uint8_t state = lowMelds_[pattern % kLowPatterns];
    return state != kNoState && (highMelds_[pattern / kLowPatterns] >> state & 1u);
  }
  bool splitsIntoPairAndMelds(std::uint32_t pattern) const {
    const std::uint32_t low = pattern % kLowPatterns;
    const std::uint32_t high = pattern / kLowPatterns;
    if (lowWithPair_[low] & highMelds_[high]) return true;
    const std::uint8_t state = lowMelds_[low];
    return state != kNoState && (highWithPair_[high] >> state & 1u);
  }

 private:
  static constexpr int kLastLowCode = 5;
  static constexpr std::uint32_t kLowPatterns = 3125;  // 5^5: codes 1 to 5
  static constexpr std::uint32_t kHighPatterns = 625;  // 5^4: codes 6 to 9
  static constexpr int kStates = 9;                    // 3 x 3 runs started on 4 and 5
  static constexpr std::uint8_t kNoState = 0xFF;

  using Held = std::array<int, kLastCharacter + 3>;  // index = code

  CharacterTable() {
    for (std::uint32_t low = 0; low < kLowPatterns; ++low) {
      Held held = digits(low, 1, kLastLowCode);
      lowMelds_[low] = lowState(held);
      std::uint16_t states = 0;
      for (std::size_t pair = 1; pair <= kLastLowCode; ++pair) {
        if (held[pair] < 2) continue;
        held[pair] -= 2;
        const std::uint8_t state = lowState(held);
        if (state != kNoState) states |= static_cast<std::uint16_t>(1u << state);
        held[pair] += 2;
      }
      lowWithPair_[low] = states;
    }
    for (std::uint32_t high = 0; high < kHighPatterns; ++high) {
      Held held = digits(high, kLastLowCode + 1, kLastCharacter);
      for (int state = 0; state < kStates; ++state) {
        const auto bit = static_cast<std::uint16_t>(1u << state);
        if (highSplits(held, state)) highMelds_[high] |= bit;
        for (std::size_t pair = kLastLowCode + 1; pair <= kLastCharacter; ++pair) {
          if (held[pair] < 2) continue;
          held[pair] -= 2;
          if (highSplits(held, state)) highWithPair_[high] |= bit;
          held[pair] += 2;
        }
      }
    }
  }

  static Held digits(std::uint32_t pattern, int first, int last) {
    Held held{};
    for (int code = first; code <= last; ++code, pattern /= 5) {
      held[static_cast<std::size_t>(code)] = static_cast<int>(pattern % 5);
    }
    return held;
  }

  // The one-pass split over codes 1 to 5; the runs started on 4 and 5 are
  // left for codes 6 and 7 and make the state.
  static std::uint8_t lowState(Held held) {
    std::array<int, kLastLowCode + 1> runs{};
    for (std::size_t code = 1; code <= kLastLowCode; ++code) {
      const int started = held[code] % 3;
      runs[code] = started;
      for (std::size_t next = code + 1; next <= std::min<std::size_t>(code + 2, kLastLowCode);
           ++next) {
        if (held[next] < started) return kNoState;
        held[next] -= started;
      }
    }
    return static_cast<std::uint8_t>(runs[4] * 3 + runs[5]);
  }

  // The one-pass split over codes 6 to 9 once the runs of the state took
  // their tiles of 6 and 7.
  static bool highSplits(Held held, int state) {
    const int fromFour = state / 3;
    const int fromFive = state % 3;
    held[6] -= fromFour + fromFive;
    held[7] -= fromFive;
    if (held[6] < 0 || held[7] < 0) return false;
    for (std::size_t code = kLastLowCode + 1; code <= kLastCharacter; ++code) {
      const int runs = held[code] % 3;
      if (runs == 0) continue;
      if (code > kLastSequenceStart || held[code + 1] < runs || held[code + 2] < runs) {
        return false;
      }
      held[code + 1] -= runs;
      held[code + 2] -= runs;
    }
    return true;
  }

  std::array<std::uint8_t, kLowPatterns> lowMelds_{};
  std::array<std::uint16_t, kLowPatterns> lowWithPair_{};
  std::array<std::uint16_t, kHighPatterns> highMelds_{};
  std::array<std::uint16_t, kHighPatterns> highWithPair_{};
};

// The characters of a part: their counts, tile total, code sum and base-5
// pattern. The pattern stands for the counts only while every count is
// between 0 and 4 (`outside` counts the codes that are not).
struct CharacterPart {
  std::array<int, kLastCharacter + 3> held{};  // index = code; two empty slots past 9
  int total = 0;
  int codeSum = 0;
  std::int64_t pattern = 0;
  int outside = 0;

  explicit CharacterPart(const TileCounts& counts) {
    for (int code = 1; code <= kLastCharacter; ++code) add(code, counts.ofCode[at(code)]);
  }
  void add(int code, int times) {
    int& n = held[at(code)];
    outside -= isOutside(n);
    n += times;
    outside += isOutside(n);
    total += times;
    codeSum += code * times;
    pattern += times * std::int64_t{kPowersOfFive[at(code)]};
  }
  bool inTable() const { return outside == 0; }
  std::uint32_t tablePattern() const { return static_cast<std::uint32_t>(pattern); }

  static bool isOutside(int n) { return n < 0 || n > kMostOfACode; }
  static std::size_t at(int code) { return static_cast<std::size_t>(code); }
};

// Whether the characters split into triplets and sequences only, in one
// pass. At the lowest code left, three equal sequences hold the same tiles
// as three triplets, so that code starts exactly (count mod 3) sequences and
// its other tiles are triplets: nothing is left to try. For counts the table
// does not hold.
bool searchMelds(CharacterPart part) {
  auto& held = part.held;
  for (std::size_t at = 1; at <= kLastCharacter; ++at) {
    if (held[at] < 0) return false;
    const int runs = held[at] % 3;
    if (runs == 0) continue;
    if (at > kLastSequenceStart || held[at + 1] < runs || held[at + 2] < runs) return false;
    held[at + 1] -= runs;
    held[at + 2] -= runs;
  }
  return true;
}

bool splitsIntoMelds(const CharacterPart& part) {
  if (part.total % 3 != 0) return false;
  if (part.inTable()) return CharacterTable::shared().splitsIntoMelds(part.tablePattern());
  return searchMelds(part);
}

// Whether the characters split into one pair and melds. The pair is 2p of
// the code sum and every meld a multiple of 3, so only the codes p with
// 2p = sum (mod 3), a third of them, can hold it.
bool splitsIntoPairAndMelds(CharacterPart part) {
  if (part.total % 3 != 2) return false;
  if (part.inTable()) return CharacterTable::shared().splitsIntoPairAndMelds(part.tablePattern());
  const int remainder = ((2 * part.codeSum) % 3 + 3) % 3;
  for (int pair = remainder == 0 ? 3 : remainder; pair <= kLastCharacter; pair += 3) {
    if (part.held[CharacterPart::at(pair)] < 2) continue;
    part.add(pair, -2);
    if (searchMelds(part)) return true;
    part.add(pair, 2);
  }
  return false;
}

// How many counts leave 1 and how many leave 2 over a multiple of 3. It
// counts without branches: the ready filters count on every discard.
struct Remainders {
  int ones = 0;
  int twos = 0;

  void count(int remainder, int times) {
    ones += times * (remainder == 1);
    twos += times * (remainder == 2);
  }
};

// Honours make only triplets and the pair, so each honour count is a
// multiple of 3 but for the one holding the pair. A negative count (never
// made by counting tiles) fits nothing, as it never empties.
struct HonourRemainders : Remainders {
  explicit HonourRemainders(const TileCounts& counts) {
    for (int code = kLastCharacter + 1; code <= MahjongTile::kMaxCode; ++code) {
      count(remainderOf(counts.ofCode[static_cast<std::size_t>(code)]), 1);
    }
  }
  static int remainderOf(int held) { return held < 0 ? 1 : held % 3; }
  // Whether the honours fit one decomposition; `pairAmongHonours` then says
  // whether the characters must do without the pair.
  bool fit() const { return ones == 0 && twos <= 1; }
  bool pairAmongHonours() const { return twos == 1; }
};

bool charactersComplete(const CharacterPart& part, bool pairAmongHonours) {
  return pairAmongHonours ? splitsIntoMelds(part) : splitsIntoPairAndMelds(part);
}

// Whether the counts are one pair and triplets and sequences. The tile total
// is the complete filter's first test; the rest of that filter holds for
// every such decomposition.
bool hasNormalDecomposition(const TileCounts& counts) {
  if (counts.total % 3 != 2) return false;
  const HonourRemainders honours(counts);
  return honours.fit() && charactersComplete(CharacterPart(counts), honours.pairAmongHonours());
}

std::uint32_t heldCodes(const TileCounts& counts) {
  std::uint32_t held = 0;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (counts.ofCode[static_cast<std::size_t>(code)] != 0) held |= bitOf(code);
  }
  return held;
}

// The codes one more tile of which may complete the counts: a tile that
// would stand alone (an honour not held, a character with no held character
// within two codes) makes no pair, triplet or sequence.
std::uint32_t possibleWaits(std::uint32_t held) {
  const std::uint32_t characters = held & kCharacterBits;
  const std::uint32_t near =
      characters | characters << 1 | characters << 2 | characters >> 1 | characters >> 2;
  return held | (near & kCharacterBits);
}

// The tile that makes the counts seven pairs (sevenPairs with it added):
// with 13 tiles, the one code held an odd number of times, when it is the
// only one and the pairs then number seven.
std::uint32_t sevenPairsWaits(const TileCounts& counts) {
  if (counts.total != 13) return 0;
  std::uint32_t odd = 0;
  int pairs = 0;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    int held = counts.ofCode[static_cast<std::size_t>(code)];
    if (held % 2 != 0) {
      if (odd) return 0;
      odd = bitOf(code);
      ++held;
    }
    if (held > 0) pairs += held / 2;
  }
  return pairs == 7 ? odd : 0;
}

// A part taken apart for the waits: the counts, their honours' remainders,
// their characters and the codes held.
struct Part {
  const TileCounts& counts;
  HonourRemainders honours;
  CharacterPart characters;
  std::uint32_t held;

  explicit Part(const TileCounts& whole)
      : counts(whole), honours(whole), characters(whole), held(heldCodes(whole)) {}
  // `whole` less one tile of `code`, from the parts of `whole`.
  Part(const TileCounts& rest, const Part& whole, int code)
      : counts(rest), honours(whole.honours), characters(whole.characters), held(whole.held) {
    const int left = rest.ofCode[static_cast<std::size_t>(code)];
    if (code > kLastCharacter) {
      honours.count(HonourRemainders::remainderOf(left + 1), -1);
      honours.count(HonourRemainders::remainderOf(left), 1);
    } else {
      characters.add(code, -1);
    }
    if (left == 0) held &= ~bitOf(code);
  }
};

// The characters that complete the part, the honours left as they are.
std::uint32_t characterWaits(const Part& part, std::uint32_t possible) {
  std::uint32_t codes = 0;
  const CharacterPart& characters = part.characters;
  const bool pairAmongHonours = part.honours.pairAmongHonours();
  // With one more tile the characters need (total + 1) mod 3 to be 0 without
  // the pair and 2 with it; otherwise none completes them.
  if ((characters.total + 1) % 3 != (pairAmongHonours ? 0 : 2)) return 0;
  const CharacterTable& table = CharacterTable::shared();
  for (int code = 1; code <= kLastCharacter; ++code) {
    if (!(possible & bitOf(code))) continue;
    const int held = characters.held[CharacterPart::at(code)];
    if (characters.inTable() && held < kMostOfACode) {
      // The pattern with one more tile of the code, looked up directly.
      const auto pattern = characters.tablePattern() + kPowersOfFive[CharacterPart::at(code)];
      if (pairAmongHonours ? table.splitsIntoMelds(pattern)
                           : table.splitsIntoPairAndMelds(pattern)) {
        codes |= bitOf(code);
      }
      continue;
    }
    CharacterPart completed = part.characters;
    completed.add(code, 1);
    if (charactersComplete(completed, pairAmongHonours)) codes |= bitOf(code);
  }
  return codes;
}

// The tiles that give the part a normal decomposition, in one pass: an
// honour changes only its own remainder and leaves the characters as they
// are, a character leaves the honours as they are. `sameCharacterWaits`,
// when given, holds the character waits of a part with these characters and
// honours that fit alike, so they are not looked up again.
std::uint32_t normalWaits(const Part& part, const std::uint32_t* sameCharacterWaits = nullptr) {
  if (part.counts.total % 3 != 1) return 0;
  const std::uint32_t possible = possibleWaits(part.held);
  // The characters as they are, without and with the pair.
  const bool complete[2] = {splitsIntoPairAndMelds(part.characters),
                            splitsIntoMelds(part.characters)};
  std::uint32_t codes = 0;
  for (int code = kLastCharacter + 1; code <= MahjongTile::kMaxCode; ++code) {
    if (!(possible & bitOf(code))) continue;
    const int held = part.counts.ofCode[static_cast<std::size_t>(code)];
    HonourRemainders after = part.honours;
    after.count(HonourRemainders::remainderOf(held), -1);
    after.count(HonourRemainders::remainderOf(held + 1), 1);
    if (after.fit() && complete[after.pairAmongHonours()]) codes |= bitOf(code);
  }
  if (!part.honours.fit()) return codes;
  return codes | (sameCharacterWaits ? *sameCharacterWaits : characterWaits(part, possible));
}

// The filters count the characters together and each honour apart.
Remainders suitRemainders(const TileCounts& counts) {
  int characters = 0;
  for (int code = 1; code <= kLastCharacter; ++code) {
    characters += counts.ofCode[static_cast<std::size_t>(code)];
  }
  Remainders found;
  found.count(characters % 3, 1);
  for (int code = kLastCharacter + 1; code <= MahjongTile::kMaxCode; ++code) {
    found.count(counts.ofCode[static_cast<std::size_t>(code)] % 3, 1);
  }
  return found;
}

int pairsOf(int held) {
  return (held == 2) + (held == 3) + 2 * (held == 4);
}

// passesReadyFilter of the counts less one tile of a code, for every code
// at the cost of one pass: a discard changes one code's pairs, so the running
// count of pairs only shifts from that code on, and one suit counter.
class ReadyFilterByDiscard {
 public:
  explicit ReadyFilterByDiscard(const TileCounts& counts)
      : counts_(counts), remainders_(suitRemainders(counts)) {
    int pairs = 0;
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      const auto at = static_cast<std::size_t>(code);
      sixBefore_[at] =
          code > MahjongTile::kMinCode && (sixBefore_[at - 1] || runningPairs_[at - 1] == 6);
      pairs += pairsOf(counts.ofCode[at]);
      runningPairs_[at] = pairs;
    }
    for (int code = MahjongTile::kMaxCode; code >= MahjongTile::kMinCode; --code) {
      const auto at = static_cast<std::size_t>(code);
      pairsFrom_[at] = (at < pairsFrom_.size() - 1 ? pairsFrom_[at + 1] : 0) |
                       std::uint64_t{1} << runningPairs_[at];
    }
    for (int code = 1; code <= kLastCharacter; ++code) {
      characters_ += counts.ofCode[static_cast<std::size_t>(code)];
    }
  }

  // The caller checks that the rest has 3n+1 tiles.
  bool passesWithout(int code) const {
    const auto at = static_cast<std::size_t>(code);
    const int held = counts_.ofCode[at];
    const int shift = pairsOf(held - 1) - pairsOf(held);
    const int sixAfter = 6 - shift;
    if (sixBefore_[at] || (sixAfter >= 0 && sixAfter < 64 && (pairsFrom_[at] >> sixAfter & 1u))) {
      return true;
    }
    Remainders found = remainders_;
    const int counter = code <= kLastCharacter ? characters_ : held;
    found.count(counter % 3, -1);
    found.count((counter - 1) % 3, 1);
    return found.ones <= 1 && found.twos <= 2;
  }

 private:
  const TileCounts& counts_;
  Remainders remainders_;
  int characters_ = 0;
  // Index = code: the running count of pairs through the code, whether it
  // was six before the code, and which values it takes from the code on.
  std::array<int, MahjongTile::kMaxCode + 1> runningPairs_{};
  std::array<bool, MahjongTile::kMaxCode + 1> sixBefore_{};
  std::array<std::uint64_t, MahjongTile::kMaxCode + 2> pairsFrom_{};
};

}  // namespace

bool HandShape::passesCompleteFilter(const TileCounts& counts) {
  if (counts.total % 3 != 2) return false;
  const Remainders found = suitRemainders(counts);
  return found.ones == 0 && found.twos == 1;
}

bool HandShape::passesReadyFilter(const TileCounts& counts) {
  if (counts.total % 3 != 1) return false;
  // Six pairs (four of a code being two) pass as a seven-pairs wait: the
  // running count of pairs reaching six on the way through the codes.
  int pairs = 0;
  bool sixPairs = false;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    const int held = counts.ofCode[static_cast<std::size_t>(code)];
    pairs += pairsOf(held);
    sixPairs |= pairs == 6;
  }
  if (sixPairs) return true;
  const Remainders found = suitRemainders(counts);
  return found.ones <= 1 && found.twos <= 2;
}

bool HandShape::isOneEye(const TileCounts& counts) {
  if (counts.total != 2) return false;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (counts.at(code) == 2) return true;
  }
  return false;
}

bool HandShape::sevenPairs(const TileCounts& counts, std::vector<int>* pairCodes) {
  if (counts.total != 14) return false;
  int odd = 0;
  int pairs = 0;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    const int held = counts.ofCode[static_cast<std::size_t>(code)];
    odd |= held % 2;
    pairs += held > 0 ? held / 2 : 0;
  }
  if (odd != 0 || pairs != 7) return false;
  if (pairCodes) {
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      for (int i = 0; i < counts.ofCode[static_cast<std::size_t>(code)] / 2; ++i) {
        pairCodes->push_back(code);
      }
    }
  }
  return true;
}

// The complete filter holds for every normal decomposition, so the one-pass
// test alone decides.
bool HandShape::canWin(const TileCounts& counts) {
  if (counts.total == 0) return false;
  if (isOneEye(counts)) return true;
  if (sevenPairs(counts, nullptr)) return true;
  return hasNormalDecomposition(counts);
}

std::uint32_t HandShape::waits(const TileCounts& counts) {
  // canWin of the counts with each tile added: the one eye is a normal
  // decomposition of two tiles, so seven pairs and the normal ones cover it.
  return sevenPairsWaits(counts) | normalWaits(Part(counts));
}

std::array<std::uint32_t, MahjongTile::kMaxCode + 1> HandShape::waitsByDiscard(
    const TileCounts& counts) {
  std::array<std::uint32_t, MahjongTile::kMaxCode + 1> waitsOf{};
  if (counts.total % 3 != 2) return waitsOf;  // no rest of 3n+1 tiles: none is ready
  const Part whole(counts);
  const ReadyFilterByDiscard filter(counts);
  // Discarding an honour leaves the characters as they are: their waits,
  // once known for one way the honours fit, hold for every such discard.
  std::uint32_t honourDiscardCharacterWaits[2] = {};
  bool known[2] = {};
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (counts.ofCode[static_cast<std::size_t>(code)] <= 0) continue;
    if (!filter.passesWithout(code)) continue;
    TileCounts rest = counts;
    rest.add(code, -1);
    const Part part(rest, whole, code);
    const std::uint32_t* sameCharacterWaits = nullptr;
    if (code > kLastCharacter && part.honours.fit() && rest.total % 3 == 1) {
      const bool pairAmongHonours = part.honours.pairAmongHonours();
      if (!known[pairAmongHonours]) {
        honourDiscardCharacterWaits[pairAmongHonours] =
            characterWaits(part, possibleWaits(part.held));
        known[pairAmongHonours] = true;
      }
      sameCharacterWaits = &honourDiscardCharacterWaits[pairAmongHonours];
    }
    waitsOf[static_cast<std::size_t>(code)] =
        sevenPairsWaits(rest) | normalWaits(part, sameCharacterWaits);
  }
  return waitsOf;
}

std::vector<MeldShape> HandShape::candidates(const TileCounts& counts) {
  std::vector<MeldShape> list;
  if (counts.total < 3) return list;
  list.reserve(16);
  for (int a = MahjongTile::kMinCode; a <= MahjongTile::kMaxCode; ++a) {
    if (counts.at(a) >= 3) list.push_back({kMeldTypeConcealedTriplet, a});
    if (a <= 7 && counts.at(a) > 0 && counts.at(a + 1) > 0 && counts.at(a + 2) > 0) {
      list.push_back({kMeldTypeConcealedChow, a + 1});
    }
  }
  return list;
}

std::vector<HandShape::Melds> HandShape::normalDecompositions(
    const TileCounts& counts, const std::vector<MeldShape>& candidates, bool stopAtFirst) {
  return NormalSearch(candidates, stopAtFirst).run(counts);
}

std::vector<HandShape::Melds> HandShape::decompositions(const TileCounts& counts,
                                                        bool stopAtFirst) {
  std::vector<Melds> found;
  if (counts.total == 0) return found;
  if (isOneEye(counts)) {
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      if (counts.at(code) == 2) found.push_back({{kMeldTypePair, code}});
    }
    return found;
  }
  std::vector<int> pairCodes;
  if (sevenPairs(counts, &pairCodes)) {
    Melds pairs;
    for (int code : pairCodes) pairs.push_back({kMeldTypePair, code});
    found.push_back(std::move(pairs));
  }
  // The search over every candidate finds something exactly when the counts
  // have a normal decomposition, so hands that have none skip it.
  if (passesCompleteFilter(counts) && hasNormalDecomposition(counts)) {
    for (Melds& melds : normalDecompositions(counts, candidates(counts), stopAtFirst)) {
      if (!melds.empty()) found.push_back(std::move(melds));
    }
  }
  return found;
}
