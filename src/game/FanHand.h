#pragma once

#include "game/CodeList.h"

class SettlementData;

// What the fan tests read of one settlement record, as plain codes: keyed
// melds in record order with their types, triple and sequence keys, the
// winner's declared melds, the hand as held, the winning tile and the table
// counters. A missing list reads as empty.
class FanHand {
 public:
  explicit FanHand(const SettlementData& settlement);

  // While a Scope lives, the fan tests of its record share one reading of it
  // instead of each reading the record again.
  class Scope;
  // The scoped reading of the record, or null outside its scope.
  static const FanHand* scopedFor(const SettlementData& settlement);

  static bool isCharacter(int code) { return code >= 1 && code <= 9; }
  static bool isWind(int code) { return code >= 10 && code <= 13; }
  static bool isDragon(int code) { return code >= 14 && code <= 16; }
  static bool isHonour(int code) { return code >= 10 && code <= 16; }
  static bool isTerminalOrHonour(int code) { return code == 1 || code == 9 || isHonour(code); }

  std::size_t meldCount() const { return meldKeys.size(); }
  int key(std::size_t index) const { return meldKeys[index]; }
  int lastKey() const { return meldKeys.back(); }
  // Pongs, kongs and triplets that were never shown at the table; one keyed
  // by the winning tile does not count when the tile was a discard.
  int concealedPungCount() const;
  // Whether the keys from `first` on rise by one each.
  static bool risesByOne(const CodeList& keys, std::size_t first, std::size_t length);
  static bool risesEvenly(const CodeList& keys, std::size_t first, std::size_t length);
  static bool allEqual(const CodeList& keys, std::size_t first, std::size_t length);
  int openCount(int code) const;
  bool hasExposedMeld() const { return !chows.empty() || !pungs.empty() || !exposedKongs.empty(); }

  CodeList meldKeys;
  CodeList meldTypes;
  CodeList triples;
  CodeList sequences;
  CodeList exposedKongs;
  CodeList concealedKongs;
  CodeList pungs;
  CodeList chows;
  CodeList hand;
  CodeList open;
  int winTile = 0;
  int winType = 0;
  int excess = 0;
  int canHuCount = 0;
  int bankerDiscards = 0;
  int playerDiscards = 0;
  int ownDiscards = 0;
  int ownFirstDiscardStatus = -1;
};

class FanHand::Scope {
 public:
  explicit Scope(const SettlementData& settlement);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  const Scope* outer_;
  const SettlementData* settlement_;
  FanHand hand_;
  friend class FanHand;
};
