#include "game/CalculateFan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/HallData.h"
#include "game/FanHand.h"
#include "game/Group.h"
#include "game/HandShape.h"
#include "game/Meld.h"
#include "game/PointTypeBase.h"

namespace {

// Values every decomposition of one win shares.
struct WinContext {
  SeatData* seat = nullptr;
  ActionType winType = static_cast<ActionType>(0);
  MahjongTile* winTile = nullptr;
  PlayerTiles* winner = nullptr;
  PlayerData* winnerPlayer = nullptr;
  PlayerData* loser = nullptr;
  engine::Array* exposedMelds = nullptr;
  engine::Array* chows = nullptr;
  engine::Array* pungs = nullptr;
  engine::Array* exposedKongs = nullptr;
  engine::Array* concealedKongs = nullptr;
  engine::Array* bankerDiscards = nullptr;
  engine::Array* playerDiscards = nullptr;
  bool isBanker = false;
  std::int64_t maxScore = -1;
};

bool sameID(const engine::String* a, const engine::String* b) {
  return a && b && a->isEqual(b);
}

// 2 to the power of the redouble count; counts outside 0..30 are clamped so
// that the power stays a 32-bit value.
int doubleTimesFor(int redouble) {
  return 1 << std::clamp(redouble, 0, 30);
}

void collectDeclaredMelds(WinContext& context) {
  engine::Array* melds = context.winner->getMeldDatas();
  context.exposedMelds = engine::Array::createWithCapacity(melds ? melds->count() : 0);
  context.chows = engine::Array::create();
  context.pungs = engine::Array::create();
  context.exposedKongs = engine::Array::create();
  context.concealedKongs = engine::Array::create();
  if (!melds) return;
  for (engine::Ref* object : *melds) {
    auto* meld = engine::as<Meld>(object);
    // A meld read without a key says nothing the fan tests could use.
    if (!meld || !meld->getTile()) continue;
    context.exposedMelds->addObject(meld);
    MahjongTile* tile = MahjongTile::creat(meld->keyCode());
    switch (meld->getType()) {
      case kMeldTypeChow:
        context.chows->addObject(tile);
        break;
      case kMeldTypePong:
        context.pungs->addObject(tile);
        break;
      case kMeldTypeExposedKong:
        context.exposedKongs->addObject(tile);
        break;
      case kMeldTypeConcealedKong:
        context.concealedKongs->addObject(tile);
        break;
      default:
        break;
    }
  }
}

bool findLoser(WinContext& context, const engine::String* winnerID) {
  SeatData* seat = context.seat;
  PlayerData* b = seat->getB();
  const bool winnerIsB = b && sameID(b->getUid(), winnerID);
  context.loser = winnerIsB ? seat->getA() : b;
  const std::int64_t score = winnerIsB ? seat->getAScore() : seat->getBScore();
  if (score > 0) {
    context.maxScore = score;
  } else if (context.loser) {
    context.maxScore = context.loser->getGold();
  }
  return true;
}

bool findDealer(WinContext& context, engine::String* winnerID) {
  SeatData* seat = context.seat;
  engine::String* dealerID = seat->getDealerID();
  context.isBanker = sameID(dealerID, winnerID);
  PlayerData* b = seat->getB();
  PlayerData* nonDealer = b && sameID(dealerID, b->getUid()) ? seat->getA() : b;
  PlayerTiles* dealerTiles = seat->getPlayerTilesWithPlayerID(dealerID);
  PlayerTiles* otherTiles =
      nonDealer ? seat->getPlayerTilesWithPlayerID(nonDealer->getUid()) : nullptr;
  if (!dealerTiles || !otherTiles) return false;
  context.bankerDiscards = dealerTiles->getDiscardTiles();
  context.playerDiscards = otherTiles->getDiscardTiles();
  return true;
}

void fillCommonValues(SettlementData* record, const WinContext& context) {
  SeatData* seat = context.seat;
  PlayerTiles* winner = context.winner;
  record->setHandTiles(winner->getHandTiles());
  record->setWinTile(context.winTile);
  record->setWinType(context.winType);
  record->setPlayerTiles(winner);
  record->setWinPlayerID(context.seat->getLastAction()->getID());
  if (context.loser) record->setLosePlayerID(context.loser->getUid());
  record->setMaxScore(context.maxScore);
  record->setIsBanker(context.isBanker);
  record->setBankerPushedList(context.bankerDiscards);
  record->setPlayerPushedList(context.playerDiscards);
  record->setIsPlayerWithRobot(seat->getB() && seat->getB()->getRobot());
  record->setChowTiles(context.chows);
  record->setPungTiles(context.pungs);
  record->setExposedKongs(context.exposedKongs);
  record->setConcealedKongs(context.concealedKongs);
  record->setCanHuTilesList(winner->getCanWinList());
  record->setExcessTilesCount(seat->getRemainCount());
  record->setExposedList(seat->getOpenTiles());
  record->setPerPoint(seat->getEachPoint());
  record->setDoubleTimes(doubleTimesFor(winner->getRedouble()));
  const bool taskDone = winner->getTaskStatus() && seat->getTaskData();
  record->setMissionReward(taskDone ? seat->getTaskData()->getRedoubleAward() : 1);
  PlayerData* player = context.winnerPlayer;
  record->setBloodAddition(player->getExtraWinBloodPer() / 100.0f);
  record->setGoldAddition(seat->getType() == kHallTypeRace ? 0.0f
                                                           : player->getExtraWinGoldPer() / 100.0f);
  record->setPerBlood(1);
  record->setAllTilesCount(64);
  if (seat->getA()) record->setSelfID(seat->getA()->getUid());
  record->setCurSeatType(seat->getType());
}

// A meld of one decomposition in Group order: the winner's declared melds
// keep their records, the concealed ones are plain values until the best
// decomposition is chosen.
struct PlacedMeld {
  int type;
  int key;
  Meld* declared;
};

// The melds of a decomposition with the declared ones, sorted as
// Group::addMeldsWithArray sorts them: a stable sort by Group::sortMeldAsc.
// One list serves every decomposition of a win, so its storage is reused.
class PlacedMelds {
 public:
  // The declared melds are read once, in their order.
  explicit PlacedMelds(const engine::Array* declared) {
    declared_.reserve(declared->count());
    melds_.reserve(declared->count() + MeldList::kCapacity);
    for (engine::Ref* object : *declared) {
      auto* meld = static_cast<Meld*>(object);
      declared_.push_back({meld->getType(), meld->keyCode(), meld});
    }
  }

  void place(const HandShape::Melds& concealed) {
    melds_.clear();
    for (const MeldShape& meld : concealed) melds_.push_back({meld.type, meld.key, nullptr});
    melds_.insert(melds_.end(), declared_.begin(), declared_.end());
    for (std::size_t i = 1; i < melds_.size(); ++i) {
      for (std::size_t j = i; j > 0 && before(melds_[j], melds_[j - 1]); --j) {
        std::swap(melds_[j], melds_[j - 1]);
      }
    }
  }

  const PlacedMeld* begin() const { return melds_.data(); }
  const PlacedMeld* end() const { return melds_.data() + melds_.size(); }
  bool empty() const { return melds_.empty(); }

 private:
  static bool before(const PlacedMeld& a, const PlacedMeld& b) {
    return Group::meldOrderBefore(a.type, a.key, b.type, b.key);
  }

  std::vector<PlacedMeld> declared_;
  std::vector<PlacedMeld> melds_;
};

bool isSequenceType(int type) {
  return type == kMeldTypeChow || type == kMeldTypeConcealedChow;
}

bool isTripleType(int type) {
  return type == kMeldTypePong || type == kMeldTypeExposedKong || type == kMeldTypeConcealedKong ||
         type == kMeldTypeConcealedTriplet || type == 13;
}

// Puts one decomposition's melds into the reading; the rest of the reading
// is shared by every decomposition of the win.
void readMelds(const PlacedMelds& melds, FanHand& reading) {
  reading.meldKeys = CodeList();
  reading.meldTypes = CodeList();
  reading.sequences = CodeList();
  reading.triples = CodeList();
  for (const PlacedMeld& meld : melds) {
    reading.meldKeys.push(meld.key);
    reading.meldTypes.push(meld.type);
    if (isSequenceType(meld.type)) reading.sequences.push(meld.key);
    if (isTripleType(meld.type)) reading.triples.push(meld.key);
  }
}

// The registry in test order with each type's condition, id, value and
// exclusions, read once and again only when the registry was refilled or a
// type's values changed.
struct ScoringType {
  PointTypeBase* type;
  PointTypeBase::Occurrences test;
  int id;
  int point;
  std::uint64_t excludedAbove;
  bool tableOnly;
};

class ScoringOrder {
 public:
  static const std::vector<ScoringType>& current() {
    static thread_local ScoringOrder order;
    engine::Array* registry = PointTypeBase::initPointArray();
    if (order.generation_ != PointTypeBase::valuesGeneration() ||
        order.types_.size() != registry->count() ||
        (!order.types_.empty() && order.types_.front().type != registry->firstObject())) {
      order.readFrom(registry);
    }
    return order.types_;
  }

 private:
  void readFrom(engine::Array* registry) {
    generation_ = PointTypeBase::valuesGeneration();
    types_.clear();
    for (engine::Ref* object : *registry) {
      auto* type = engine::as<PointTypeBase>(object);
      if (!type) {
        types_.push_back({nullptr, nullptr, 0, 0, 0, false});
        continue;
      }
      types_.push_back({type, type->occurrenceTest(), type->getTypeID(), type->getPoint(),
                        type->excludedAbove(), type->reads() == PointTypeBase::kReadsTableOnly});
    }
  }

  std::vector<ScoringType> types_;
  unsigned generation_ = 0;
};

// The types one reading matched, in test order: each by its place in the
// scoring order, with its count.
struct Matches {
  struct Match {
    std::uint32_t place;
    int times;
  };
  std::array<Match, 64> list;  // only the first `size` are set
  std::size_t size = 0;
  int total = 0;
};

bool isRuledOut(std::uint64_t ruledOut, int id) {
  return id >= 0 && id < 64 && ((ruledOut >> id) & 1u);
}

// The counts of the types that read only what the decompositions of one win
// share, found on first use and kept for the other decompositions.
class TableOnlyCounts {
 public:
  template <class Count>
  int get(std::size_t place, Count count) {
    if (place >= kPlaces) return count();
    if (!known_[place]) {
      counts_[place] = count();
      known_[place] = true;
    }
    return counts_[place];
  }

 private:
  static constexpr std::size_t kPlaces = 64;
  std::array<bool, kPlaces> known_{};
  std::array<int, kPlaces> counts_;
};

// The loop of CalculateFan::calculateFan on plain values: each type in
// registry order that no earlier match ruled out is tested, and a match
// rules out the types its exclusions name above its own id.
void scoreReading(const FanHand& reading, const std::vector<ScoringType>& order,
                  TableOnlyCounts& tableOnly, Matches& matches) {
  matches.size = 0;
  matches.total = 0;
  std::uint64_t ruledOut = 0;
  for (std::size_t place = 0; place < order.size(); ++place) {
    const ScoringType& entry = order[place];
    if (!entry.test || isRuledOut(ruledOut, entry.id)) continue;
    const int times = entry.tableOnly ? tableOnly.get(place, [&] { return entry.test(reading); })
                                      : entry.test(reading);
    if (times <= 0) continue;
    if (matches.size < matches.list.size()) {
      matches.list[matches.size++] = {static_cast<std::uint32_t>(place), times};
    }
    matches.total += times * entry.point;
    ruledOut |= entry.excludedAbove;
  }
}

// The record's meld list, its sequence and triple keys, its matched types
// and total, as the object path leaves them for the same decomposition.
void fillBest(SettlementData* record, const PlacedMelds& melds, const Matches& matches,
              const std::vector<ScoringType>& order) {
  std::size_t sequenceCount = 0;
  std::size_t tripleCount = 0;
  std::size_t meldCount = 0;
  for (const PlacedMeld& placed : melds) {
    ++meldCount;
    if (isSequenceType(placed.type)) ++sequenceCount;
    if (isTripleType(placed.type)) ++tripleCount;
  }
  auto* meldRecords = engine::Array::createWithCapacity(meldCount);
  auto* sequences = engine::Array::createWithCapacity(sequenceCount);
  auto* triples = engine::Array::createWithCapacity(tripleCount);
  for (const PlacedMeld& placed : melds) {
    Meld* meld = placed.declared ? placed.declared
                                 : Meld::create(static_cast<MeldType>(placed.type),
                                                MahjongTile::creat(placed.key));
    meldRecords->addObject(meld);
    if (isSequenceType(placed.type)) sequences->addObject(meld->getTile());
    if (isTripleType(placed.type)) triples->addObject(meld->getTile());
  }
  record->setMelds(meldRecords);
  record->setShunZiTiles(sequences);
  record->setTriple(triples);
  if (matches.size == 0) return;
  std::size_t matchCount = 0;
  for (std::size_t i = 0; i < matches.size; ++i) {
    matchCount += static_cast<std::size_t>(matches.list[i].times);
  }
  auto* matched = engine::Array::createWithCapacity(matchCount);
  for (std::size_t i = 0; i < matches.size; ++i) {
    PointTypeBase* type = order[matches.list[i].place].type;
    for (int n = 0; n < matches.list[i].times; ++n) matched->addObject(type);
  }
  record->setAllPoint(matches.total);
  record->setMatchPointTypeList(matched);
}

// The counts Group::groupArrayWithHandTiles reads of the hand with the
// discard that wins it: every valid code counted.
TileCounts countsOfWin(const CodeList& hand, const WinContext& context) {
  TileCounts counts;
  for (short code : hand) {
    if (MahjongTile::isValidCode(code)) counts.add(code, 1);
  }
  const int winCode = MahjongTile::codeOf(context.winTile);
  if (context.winType == kActionTypeChowWin && MahjongTile::isValidCode(winCode)) {
    counts.add(winCode, 1);
  }
  return counts;
}

}  // namespace

SettlementData* CalculateFan::calculateWithSeatData(SeatData* seat) {
  if (!seat || !seat->getLastAction()) return nullptr;
  ActionData* last = seat->getLastAction();
  WinContext context;
  context.seat = seat;
  context.winType = last->getType();
  if (context.winType != kActionTypeChowWin && context.winType != kActionTypeDrawWin &&
      context.winType != kActionTypeKongDrawWin) {
    return nullptr;
  }
  context.winner = seat->getLastActionPlayerTiles();
  context.winnerPlayer = seat->getLastActionPlayer();
  if (!context.winner || !context.winnerPlayer) return nullptr;
  context.winTile = last->firstTile() ? last->firstTile() : context.winner->getWinTile();
  if (!context.winTile) return nullptr;
  if (context.winType == kActionTypeDrawWin && context.winner->getIsKongDraw()) {
    context.winType = kActionTypeKongDrawWin;
  }
  context.winTile->setStatus(kTileStatusNormal);

  engine::Array* hand = context.winner->getHandTiles();
  if (!hand || hand->empty()) return nullptr;
  if (!seat->getATiles() || !seat->getBTiles()) return nullptr;

  engine::String* winnerID = last->getID();
  findLoser(context, winnerID);
  if (!findDealer(context, winnerID)) return nullptr;
  collectDeclaredMelds(context);

  // Every decomposition shares the record's common values and one reading
  // of them; only the melds change from one to the next.
  SettlementData* record = SettlementData::create();
  fillCommonValues(record, context);
  FanHand reading(*record);
  const std::vector<HandShape::Melds> decompositions =
      HandShape::decompositions(countsOfWin(reading.hand, context), false);
  if (decompositions.empty()) return nullptr;
  const std::vector<ScoringType>& order = ScoringOrder::current();
  const HandShape::Melds* best = nullptr;
  Matches bestMatches;
  Matches scored;
  PlacedMelds melds(context.exposedMelds);
  TableOnlyCounts tableOnly;
  for (const HandShape::Melds& decomposition : decompositions) {
    melds.place(decomposition);
    if (melds.empty()) continue;
    readMelds(melds, reading);
    scoreReading(reading, order, tableOnly, scored);
    // The first decomposition of the highest total wins.
    if (!best || scored.total > bestMatches.total) {
      best = &decomposition;
      bestMatches = scored;
    }
  }
  if (!best) return nullptr;
  melds.place(*best);
  fillBest(record, melds, bestMatches, order);
  return record;
}

int CalculateFan::calculateFan(SettlementData* settlement) {
  if (!settlement) return -1;
  auto* candidates = engine::Array::createWithArray(PointTypeBase::initPointArray());
  auto* matched = engine::Array::create();
  const FanHand::Scope reading(*settlement);
  while (!candidates->empty()) {
    engine::Ref* first = candidates->firstObject();
    if (auto* type = engine::as<PointTypeBase>(first)) {
      type->isSatisfy(settlement, candidates, matched);
    }
    candidates->removeObject(first);
  }
  if (matched->empty()) return 0;
  int total = 0;
  for (engine::Ref* object : *matched) {
    if (auto* type = engine::as<PointTypeBase>(object)) total += type->getPoint();
  }
  settlement->setAllPoint(total);
  settlement->setMatchPointTypeList(matched);
  return total;
}
