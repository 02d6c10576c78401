// The single-player side of SeatData: the local deal with its dice and the
// choice of a best-mode computer opponent, the draws from the local wall and
// the booking of a won hand. Every random draw goes through RandomSource in
// the order the deal has always used, so a seeded hand replays exactly.

#include <algorithm>
#include <cmath>

#include "data/AloneDataManager.h"
#include "data/HallData.h"
#include "data/SettingDataManager.h"
#include "engine/base/Integer.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"

namespace {

constexpr int kCodesPerSet = 4;
constexpr int kDealtTiles = 13;

engine::Array* orderedWall() {
  auto* wall = engine::Array::createWithCapacity(64);
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    for (int copy = 0; copy < kCodesPerSet; ++copy) wall->addObject(MahjongTile::creat(code));
  }
  return wall;
}

long nextRandom() {
  return RandomSource::shared().next();
}

// Index of a random element of a list of the given size.
std::size_t randomIndex(std::size_t size) {
  return static_cast<std::size_t>(static_cast<unsigned long>(nextRandom()) % size);
}

engine::Array* zeroCounts() {
  auto* counts = engine::Array::createWithCapacity(MahjongTile::kMaxCode);
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    counts->addObject(engine::Integer::create(0));
  }
  return counts;
}

// A dealt record: the dealt tiles in code order; a dealer's fourteenth tile
// makes the lowest tile its tile to discard from. `lastDealt` is the final
// tile taken from the wall.
PlayerTiles* dealRecord(engine::String* uid, engine::Array* wall, int count,
                        MahjongTile*& lastDealt) {
  PlayerTiles* record = PlayerTiles::create();
  record->setID(uid);
  record->setRedouble(0);
  record->setTileCountArray(zeroCounts());
  auto* dealt = engine::Array::createWithCapacity(static_cast<std::size_t>(count));
  for (int taken = 0; taken < count && !wall->empty(); ++taken) {
    std::size_t index = randomIndex(wall->count());
    auto* tile = engine::as<MahjongTile>(wall->objectAtIndex(index));
    dealt->addObject(tile);
    wall->removeObjectAtIndex(index);
    lastDealt = tile;
  }
  record->setHandTilesWithArray(dealt);
  if (record->handSize() == kDealtTiles + 1) {
    record->setDrawTile(engine::as<MahjongTile>(record->getHandTiles()->firstObject()));
  }
  return record;
}

// The best-mode roll of the deal; the target gold of a chosen best mode.
bool rollBestMode(SeatData* seat, std::int64_t& target) {
  SettingDataManager* settings = SettingDataManager::sharedManager();
  const float chance = seat->getBestChance();
  const float percent = seat->getClearPercent();
  const int line = settings ? settings->aloneLine() : -1;
  const float low = settings ? settings->aloneBestMin() : 0;
  const float high = settings ? settings->aloneBestMax() : 0;
  float share = settings ? settings->aloneBestPer() : 0;
  PlayerData* a = seat->getA();
  const std::int64_t gold = a ? a->getGold() : 0;
  if (percent > 0) share = percent;
  float p = 0;
  if (chance > 0 && percent > 0) {
    p = chance;
  } else {
    if (line <= 0 || !a || gold < line) return false;
    const double rise = static_cast<double>(gold - line) * 0.01 / line;
    p = static_cast<float>(low + rise * static_cast<double>(high - low));
    if (p > high) p = high;
    if (chance > 0) p = chance;
  }
  const long roll = nextRandom() % 100;
  if (roll > static_cast<long>(p * 100.0f)) return false;
  target = static_cast<std::int64_t>(static_cast<float>(gold) * share);
  return true;
}

}  // namespace

bool SeatData::startAloneGame() {
  engine::Array* wall = orderedWall();
  RandomSource::shared().seedOnce();
  setDice1(static_cast<int>(nextRandom() % 6) + 1);
  setDice2(static_cast<int>(nextRandom() % 6) + 1);
  const bool aDeals = (getDice1() + getDice2()) % 2 == 1;
  engine::String* aUid = A_ ? A_->getUid() : nullptr;
  engine::String* bUid = B_ ? B_->getUid() : nullptr;
  setDealerID(aDeals ? aUid : bUid);
  MahjongTile* lastToA = nullptr;
  MahjongTile* lastToB = nullptr;
  PlayerTiles* aTiles = dealRecord(aUid, wall, aDeals ? kDealtTiles + 1 : kDealtTiles, lastToA);
  PlayerTiles* bTiles = dealRecord(bUid, wall, aDeals ? kDealtTiles : kDealtTiles + 1, lastToB);

  std::int64_t target = 0;
  const bool best = rollBestMode(this, target);
  setAILevel(best ? kAILevelRobotBest : kAILevelNormal);
  setAITargetGold(best ? target : 0);

  MahjongTile* lastToDealer = aDeals ? lastToA : lastToB;
  engine::Array* drawn = engine::Array::create();
  if (lastToDealer) drawn->addObject(MahjongTile::creat(lastToDealer));
  ActionData* first = ActionData::create(getDealerID(), kActionTypeDraw, drawn);
  aTiles->resetStatusWithActionData(first);
  bTiles->resetStatusWithActionData(first);

  initPlayerTiles(aTiles, bTiles);
  setRemainTiles(wall);
  setRemainCount(static_cast<int>(wall->count()));
  setLastAction(first);
  engine::Array* log = engine::Array::create();
  log->addObject(first);
  setActionList(log);
  setIsPlaying(true);
  setAScore(A_ ? A_->getGold() : 0);
  setBScore(B_ ? B_->getGold() : 0);
  return true;
}

MahjongTile* SeatData::drawTile(MahjongTile* preferred) {
  if (!remainTiles_ || remainTiles_->empty()) return nullptr;
  if (preferred && remainCountWithTile(preferred) > 0) return MahjongTile::creat(preferred);
  std::size_t index = randomIndex(remainTiles_->count());
  return MahjongTile::creat(engine::as<MahjongTile>(remainTiles_->objectAtIndex(index)));
}

// The finished hand stays scorable under the new computer opponent: its
// tiles and the dealer mark move from the old uid to the new one, so the
// result screen, which scores the final table, still finds both hands.
void SeatData::handOverSeat(engine::String* oldUid, engine::String* newUid) {
  if (!oldUid || !newUid || oldUid->getString().empty() || newUid->getString().empty()) return;
  if (BTiles_ && BTiles_->getID() && BTiles_->getID()->isEqual(oldUid)) BTiles_->setID(newUid);
  if (playerTiles_) {
    engine::RefPtr<engine::Ref> tiles(playerTiles_->objectForKey(oldUid->getString()));
    if (tiles) {
      playerTiles_->removeObjectForKey(oldUid->getString());
      playerTiles_->setObject(tiles, newUid->getString());
    }
  }
  if (dealerID_ && dealerID_->isEqual(oldUid)) setDealerID(newUid);
}

bool SeatData::settlement(engine::String* winnerUid, engine::String* /*loserUid*/,
                          std::int64_t amount) {
  PlayerData* winner = getPlayerWithPlayerID(winnerUid);
  if (!winner || (winner != A_ && winner != B_)) return false;
  PlayerData* loser = winner == A_ ? B_ : A_;
  if (!loser) return false;
  // A product beyond the stake range must not turn into a payment the other
  // way round, nor take more than the loser holds.
  amount = std::clamp<std::int64_t>(amount, 0, std::max<std::int64_t>(loser->getGold(), 0));
  winner->setGold(winner->getGold() + amount);
  winner->setWinGamesCount(winner->getWinGamesCount() + 1);
  loser->setGold(loser->getGold() - amount);
  loser->setLoseGamesCount(loser->getLoseGamesCount() + 1);
  if (type_ != kHallTypeAlone) return true;

  if (A_ && A_->getGold() <= 0) SeatDataManager::STALoneClear();
  if (B_ && B_->getGold() <= 0) {
    const int number = B_->getUid() ? B_->getUid()->intValue() : 0;
    engine::RefPtr<engine::String> oldUid(B_->getUid());
    B_->setUid(engine::String::createWithFormat("%d", number + 1));
    handOverSeat(oldUid, B_->getUid());
    B_->setGold(static_cast<std::int64_t>(number + 1) * kRobotGold);
    B_->setWinGamesCount(0);
    B_->setLoseGamesCount(0);
    B_->setDrawGamesCount(0);
    SeatDataManager* seats = SeatDataManager::sharedManager();
    engine::String* name = seats ? seats->aloneNameWithIndex(number) : nullptr;
    B_->setName(name ? name : engine::String::create("Bobo"));
    addPlayer(B_);
  }
  if (AloneDataManager* alone = AloneDataManager::sharedManager()) {
    alone->saveAPlayer(A_);
    alone->saveRobotPlayer(B_);
  }
  return true;
}
