/*
 * Gives the scoring types their common behaviour and keeps the one registry of them. A type hands
 * its points, id, exclusions and counting function to initPointType(). isSatisfy() then runs that
 * function on the settlement, adds the type to the matched list once per occurrence and strikes
 * the excluded types from the candidates. Only exclusions with a higher id than the type's own
 * take effect.
 */
#include "game/PointTypeBase.h"

#include <atomic>

#include "engine/base/Integer.h"
#include "game/AllChows.h"
#include "game/AllHonors.h"
#include "game/AllPungs.h"
#include "game/AllSimples.h"
#include "game/AllTerminalAndHonors.h"
#include "game/BigFourWind.h"
#include "game/BigThreeDragon.h"
#include "game/BigThreeWinds.h"
#include "game/ClosedWait.h"
#include "game/ConcealedHand.h"
#include "game/ConcealedKong.h"
#include "game/DiHu.h"
#include "game/DragonPung.h"
#include "game/EdgeWait.h"
#include "game/FanHand.h"
#include "game/FourConcealedPungs.h"
#include "game/FourKongs.h"
#include "game/FourPureShiftedChows.h"
#include "game/FourPureShiftedPungs.h"
#include "game/FullFlush.h"
#include "game/FullyConcealedHand.h"
#include "game/HalfFlush.h"
#include "game/LastTile.h"
#include "game/LittleFourWinds.h"
#include "game/LittleThreeDragons.h"
#include "game/LowerFour.h"
#include "game/MeldedHand.h"
#include "game/MeldedKong.h"
#include "game/NineGate.h"
#include "game/OutWithReplaceMentTile.h"
#include "game/OutsideHand.h"
#include "game/PungOfTerminalsOrHonors.h"
#include "game/PureDoubleChow.h"
#include "game/PureShifitChows.h"
#include "game/PureShiftedPungs.h"
#include "game/PureStraight.h"
#include "game/PureTerminalChows.h"
#include "game/PureTripleChow.h"
#include "game/QuadrupleChow.h"
#include "game/RenHu.h"
#include "game/SelfDraw.h"
#include "game/SelfDrawLastTile.h"
#include "game/SevenHonourPairs.h"
#include "game/SevenPairs.h"
#include "game/SevenShiftedPairs.h"
#include "game/ShortStraight.h"
#include "game/SingleWait.h"
#include "game/ThreeConcealedPungs.h"
#include "game/ThreeKongs.h"
#include "game/TianHu.h"
#include "game/TianTing.h"
#include "game/TileClaim.h"
#include "game/TileHog.h"
#include "game/TwoConcealedKongs.h"
#include "game/TwoConcealedPungs.h"
#include "game/TwoDragonPungs.h"
#include "game/TwoMeldedKongs.h"
#include "game/TwoTerminalChows.h"
#include "game/UpperFour.h"

namespace {

// Goes up whenever a type's points, id or exclusions are set. Relaxed order is enough for the
// number itself, but it does not make other data written by another thread visible.
std::atomic<unsigned> generation{0};

void valuesChanged() {
  generation.fetch_add(1, std::memory_order_relaxed);
}

// Returns a reference to the pointer, so that initPointArray() can fill it in.
engine::Array*& registry() {
  static engine::Array* types = nullptr;
  return types;
}

}  // namespace

PointTypeBase::~PointTypeBase() {
  setTitle(nullptr);
  setMutex(nullptr);
}

// Without a candidates list nothing matches, whereas matched may be null. occurrences_ is set by
// initPointType(), so a type is of use only after that.
bool PointTypeBase::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                              engine::Array* matched) {
  if (!settlement || !candidates || !occurrences_) return false;
  return recordMatch(candidates, matched, occurrencesIn(*settlement, occurrences_));
}

// The mask depends on both the list and the type's id, so this setter and setTypeID() each rebuild
// it and either may be called first.
void PointTypeBase::setMutex(engine::Array* mutex) {
  engine::assignRetained(mutex_, mutex);
  updateExcludedAbove();
}

void PointTypeBase::setTypeID(short id) {
  typeID_ = id;
  updateExcludedAbove();
}

void PointTypeBase::setPoint(int point) {
  point_ = point;
  valuesChanged();
}

unsigned PointTypeBase::valuesGeneration() {
  return generation.load(std::memory_order_relaxed);
}

// Turns the exclusion list into a bit mask, bit n for id n. NineGate has id 4 and the list 4, 21,
// 39, 43, 52: its own 4 is not above 4, so bits 21, 39, 43 and 52 are set.
void PointTypeBase::updateExcludedAbove() {
  valuesChanged();
  excludedAbove_ = 0;
  if (!mutex_) return;
  for (engine::Ref* object : *mutex_) {
    auto* excluded = engine::as<engine::Integer>(object);
    if (!excluded || excluded->getValue() <= typeID_) continue;
    // Ids outside 0 to 63 name no type of the registry.
    const int value = excluded->getValue();
    // The one must be 64 bits wide, because shifting a plain int by 39 would be undefined.
    if (value >= 0 && value < 64) excludedAbove_ |= std::uint64_t{1} << value;
  }
}

bool PointTypeBase::initPointType(const char* title, int point, short id,
                                  std::initializer_list<int> excludes, Occurrences occurrences,
                                  Reads reads) {
  occurrences_ = occurrences;
  reads_ = reads;
  setTitle(engine::String::create(title));
  setPoint(point);
  setTypeID(id);
  auto* mutex = engine::Array::create();
  // The type's own id heads the list. It has no effect on the candidates, as only greater ids are
  // acted on.
  mutex->addObject(engine::Integer::create(id));
  for (int excluded : excludes) mutex->addObject(engine::Integer::create(excluded));
  setMutex(mutex);
  return true;
}

// With times 2 the type goes into matched twice and so counts twice. A null matched list skips
// this step, and the exclusions still apply. With times 0 the candidates stay untouched.
bool PointTypeBase::recordMatch(engine::Array* candidates, engine::Array* matched, int times) {
  if (times <= 0) return false;
  if (matched) {
    for (int i = 0; i < times; ++i) matched->addObject(this);
  }
  removeMutexArray(candidates);
  return true;
}

// Uses the FanHand already scoped for this settlement if there is one; otherwise one is built for
// this single call.
int PointTypeBase::occurrencesIn(const SettlementData& settlement, Occurrences occurrences) {
  if (const FanHand* scoped = FanHand::scopedFor(settlement)) return occurrences(*scoped);
  return occurrences(FanHand(settlement));
}

// Strikes by the same rule as the mask in updateExcludedAbove(), so a change to one must be made
// in the other. A null candidates list is accepted, which NineGate::isSatisfy() relies on.
void PointTypeBase::removeMutexArray(engine::Array* candidates) {
  if (!candidates || !mutex_) return;
  // Looked up in a snapshot, so that removals do not shift what is searched.
  auto* snapshot = engine::Array::createWithArray(candidates);
  for (engine::Ref* object : *mutex_) {
    auto* excluded = engine::as<engine::Integer>(object);
    if (!excluded || excluded->getValue() <= typeID_) continue;
    for (engine::Ref* candidate : *snapshot) {
      auto* type = engine::as<PointTypeBase>(candidate);
      if (type && type->getTypeID() == excluded->getValue()) {
        candidates->removeObject(type);
        // At most one candidate is removed for each excluded id.
        break;
      }
    }
  }
}

// The first call creates the types, and later calls return the same array as it stands. Callers
// share it, so changing it changes the registry for everyone.
engine::Array* PointTypeBase::initPointArray() {
  engine::Array*& types = registry();
  if (types && !types->empty()) return types;
  if (!types) {
    // Kept for the life of the process: never autoreleased, never released.
    types = engine::Array::create();
    types->retain();
  }
  // The position in this list is not the id: OutWithReplaceMentTile stands seventeenth and has id
  // 32.
  for (PointTypeBase* type : std::initializer_list<PointTypeBase*>{
           SpecialSevenPairs::create(),
           TianHu::create(),
           DiHu::create(),
           RenHu::create(),
           NineGate::create(),
           FourKongs::create(),
           BigFourWind::create(),
           BigThreeDragon::create(),
           SevenShiftedPairs::create(),
           FourConcealedPungs::create(),
           AllHonors::create(),
           LittleFourWinds::create(),
           LittleThreeDragons::create(),
           PureTerminalChows::create(),
           SelfDrawLastTile::create(),
           TileClaim::create(),
           OutWithReplaceMentTile::create(),
           QuadrupleChow::create(),
           FourPureShiftedPungs::create(),
           FourPureShiftedChows::create(),
           ThreeKongs::create(),
           AllTerminalAndHonors::create(),
           PureTripleChow::create(),
           PureShiftedPungs::create(),
           FullFlush::create(),
           SevenPairs::create(),
           PureShifitChows::create(),
           PureStraight::create(),
           ThreeConcealedPungs::create(),
           TianTing::create(),
           BigThreeWinds::create(),
           UpperFour::create(),
           LowerFour::create(),
           AllPungs::create(),
           HalfFlush::create(),
           MeldedHand::create(),
           TwoDragonPungs::create(),
           TwoConcealedKongs::create(),
           OutsideHand::create(),
           FullyConcealedHand::create(),
           TwoMeldedKongs::create(),
           LastTile::create(),
           DragonPung::create(),
           ConcealedHand::create(),
           AllChows::create(),
           TileHog::create(),
           TwoConcealedPungs::create(),
           ConcealedKong::create(),
           AllSimples::create(),
           PureDoubleChow::create(),
           ShortStraight::create(),
           TwoTerminalChows::create(),
           PungOfTerminalsOrHonors::create(),
           MeldedKong::create(),
           EdgeWait::create(),
           ClosedWait::create(),
           SingleWait::create(),
           SelfDraw::create(),
       }) {
    types->addObject(type);
  }
  return types;
}

// Searches by id instead of indexing, because registry order and ids differ. It builds the
// registry if needed and returns null for an unknown id.
PointTypeBase* PointTypeBase::getPointTypeByTypeId(int id) {
  for (engine::Ref* object : *initPointArray()) {
    auto* type = engine::as<PointTypeBase>(object);
    if (type && type->getTypeID() == id) return type;
  }
  return nullptr;
}

// Winds are codes 10 to 13 and dragons 14 to 16; a null tile is neither.
bool PointTypeBase::isWindTile(const MahjongTile* tile) {
  return tile && tile->getTile() >= 10 && tile->getTile() <= 13;
}

bool PointTypeBase::isDragonTile(const MahjongTile* tile) {
  return tile && tile->getTile() >= 14 && tile->getTile() <= 16;
}

// Wider than its name: the terminals 1 and 9 count as well as winds and dragons, so only 2 to 8
// fail among the codes 1 to 16.
bool PointTypeBase::isHonors(const MahjongTile* tile) {
  if (!tile) return false;
  const short code = tile->getTile();
  return code == 1 || code == 9 || (code >= 10 && code <= 16);
}
