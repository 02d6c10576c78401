#include "game/CalculateFan.h"

#include <algorithm>

#include "data/HallData.h"
#include "game/FanHand.h"
#include "game/Group.h"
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
  context.exposedMelds = engine::Array::create();
  context.chows = engine::Array::create();
  context.pungs = engine::Array::create();
  context.exposedKongs = engine::Array::create();
  context.concealedKongs = engine::Array::create();
  engine::Array* melds = context.winner->getMeldDatas();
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

SettlementData* scoreGroup(Group* group, const WinContext& context) {
  group->addMeldsWithArray(context.exposedMelds);
  engine::Array* melds = group->getMelds();
  if (!melds || melds->empty()) return nullptr;
  auto* sequences = engine::Array::create();
  auto* triples = engine::Array::create();
  for (engine::Ref* object : *melds) {
    auto* meld = engine::as<Meld>(object);
    if (!meld || !meld->getTile()) continue;
    switch (static_cast<int>(meld->getType())) {
      case kMeldTypeChow:
      case kMeldTypeConcealedChow:
        sequences->addObject(meld->getTile());
        break;
      case kMeldTypePong:
      case kMeldTypeExposedKong:
      case kMeldTypeConcealedKong:
      case kMeldTypeConcealedTriplet:
      case 13:
        triples->addObject(meld->getTile());
        break;
      default:
        break;
    }
  }
  SettlementData* record = SettlementData::create();
  fillCommonValues(record, context);
  record->setMelds(melds);
  record->setShunZiTiles(sequences);
  record->setTriple(triples);
  CalculateFan::calculateFan(record);
  return record;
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
  auto* copy = engine::Array::createWithArray(hand);
  if (context.winType == kActionTypeChowWin) copy->addObject(context.winTile);
  engine::Array* groups = Group::groupArrayWithHandTiles(copy, false);
  if (!groups || groups->empty()) return nullptr;
  if (!seat->getATiles() || !seat->getBTiles()) return nullptr;

  engine::String* winnerID = last->getID();
  findLoser(context, winnerID);
  if (!findDealer(context, winnerID)) return nullptr;
  collectDeclaredMelds(context);

  SettlementData* best = nullptr;
  for (engine::Ref* object : *groups) {
    auto* group = engine::as<Group>(object);
    if (!group) continue;
    SettlementData* record = scoreGroup(group, context);
    if (record && (!best || record->getAllPoint() > best->getAllPoint())) best = record;
  }
  return best;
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
