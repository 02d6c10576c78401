// Every decision of the computer opponent over many seeded single-player
// hands, folded into one fingerprint per level and compared with the one the
// decisions gave when they were recorded. At every position of every hand
// the fingerprint takes the proposal of each of the five levels (the random
// sequence put back after each), the random draw that comes next, and the
// tile choosers on both hands, then plays the move the hand plays. Any
// change in a choice, or in the number of random draws a decision takes,
// changes the fingerprint of its level.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "game/Group.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "tests/src/game/AloneTable.h"
#include "tests/support/HandDriver.h"

namespace {

constexpr int kHandsPerLevel = 80;
constexpr int kMoveLimit = 400;

// FNV-1a over 64-bit words.
struct Fingerprint {
  std::uint64_t value = 14695981039346656037ull;
  void add(std::int64_t word) {
    auto bits = static_cast<std::uint64_t>(word);
    for (int byte = 0; byte < 8; ++byte) {
      value ^= (bits >> (8 * byte)) & 0xffu;
      value *= 1099511628211ull;
    }
  }
  void addCodes(const engine::Array* tiles) {
    if (!tiles) {
      add(-1);
      return;
    }
    add(static_cast<std::int64_t>(tiles->count()));
    for (engine::Ref* object : *tiles) add(MahjongTile::codeOf(object));
  }
  void addTile(const MahjongTile* tile) { add(tile ? tile->getTile() : -1); }
  void addMove(const ActionData* move) {
    if (!move) {
      add(-2);
      return;
    }
    add(move->getType());
    const std::string uid = move->getID() ? move->getID()->getString() : std::string("<none>");
    add(static_cast<std::int64_t>(uid.size()));
    for (char letter : uid) add(letter);
    addCodes(move->getTiles());
  }
};

// The random draw that would come next, the shared sequence left as it is.
long peekNextDraw() {
  RandomSource copy = RandomSource::shared();
  return copy.next();
}

void addChoosers(Fingerprint& print, SeatData* seat, PlayerTiles* tiles, PlayerTiles* other) {
  engine::Array* hand = tiles->getHandTiles();
  engine::Array* avoid = other->getCanWinList();
  engine::Array* wall = seat->getRemainTiles();
  print.addTile(Group::AIdiscardTile(hand));
  print.addTile(Group::AIBestDiscardTile(hand, wall, avoid));
  print.addTile(Group::AIBestDrawTile(hand, wall, avoid));
  print.add(seat->remainCountWithTileList(tiles->getCanWinList()));
  if (hand && !hand->empty()) {
    engine::Array* sorted = engine::Array::createWithArray(hand);
    Group::sortTile(sorted);
    print.addCodes(Group::remainTile(sorted, Group::AllTripletsPos(sorted)));
  }
}

class DecisionFingerprint : public AloneTable {
 protected:
  // Every position's probes and every played move of the level's hands;
  // empty `fault` when each hand ran to its end.
  std::uint64_t fingerprintOfLevel(MJAILevel level, std::string& fault) {
    Fingerprint print;
    for (int hand = 0; hand < kHandsPerLevel && fault.empty(); ++hand) {
      SeatData* seat = startSeededHand(1000 * level + hand, hand);
      if (!seat) {
        fault = "no start";
        break;
      }
      seat->setAILevel(level);
      for (int moves = 0; fault.empty() && moves < kMoveLimit && seat->getIsPlaying(); ++moves) {
        probePosition(print, seat, level);
        ActionData* move = hand_driver::nextMove(seat);
        print.addMove(move);
        print.add(peekNextDraw());
        engine::RefPtr<ActionData> keep = move;
        if (!move || !manager->requestWithAction(move)) {
          fault = "seed " + std::to_string(hand) + ": a missing or refused move";
        }
        engine::AutoreleasePool::shared().drain();
      }
      if (fault.empty() && seat->getIsPlaying()) fault = "a hand did not end";
    }
    return print.value;
  }

  static void probePosition(Fingerprint& print, SeatData* seat, MJAILevel played) {
    const RandomSource saved = RandomSource::shared();
    for (int level = kAILevelNormal; level <= kAILevelWorse; ++level) {
      seat->setAILevel(static_cast<MJAILevel>(level));
      print.addMove(seat->nextAIAction());
      print.add(peekNextDraw());
      RandomSource::shared() = saved;
    }
    seat->setAILevel(played);
    addChoosers(print, seat, seat->getATiles(), seat->getBTiles());
    addChoosers(print, seat, seat->getBTiles(), seat->getATiles());
  }
};

struct RecordedLevel {
  MJAILevel level;
  std::uint64_t fingerprint;
};

// Recorded from the decisions as they stood before their speed work. A
// change meant to alter a decision shows the new fingerprints in the
// failure; record them here with that change, never to pass a speed-up.
constexpr RecordedLevel kRecorded[] = {
    {kAILevelNormal, 0xcfb0dc6a4cd9eb06},     {kAILevelRobotBest, 0xf946eb67d55a24ea},
    {kAILevelPlayerBest, 0xf31f6ab47f037959}, {kAILevelBetter, 0x22de30905ce19756},
    {kAILevelWorse, 0x320f3f693e2111b8},
};
}  // namespace

TEST_F(DecisionFingerprint, EveryDecisionOfSeededHandsIsTheRecordedOne) {
  for (const RecordedLevel& recorded : kRecorded) {
    std::string fault;
    const std::uint64_t found = fingerprintOfLevel(recorded.level, fault);
    ASSERT_TRUE(fault.empty()) << "level " << recorded.level << ": " << fault;
    EXPECT_EQ(found, recorded.fingerprint)
        << "level " << recorded.level << " fingerprint 0x" << std::hex << found;
  }
}
