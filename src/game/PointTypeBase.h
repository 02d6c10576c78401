#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "game/MahjongTile.h"

class FanHand;
class SettlementData;

// A fan type: its title, id (0 to 57, by descending value), fan value and the
// ids it rules out. Each of the 58 types is a class of its own that answers
// whether a settlement record satisfies it.
//
// Exclusion is one-way: the scorer tests the types in registry order and a
// matching type takes the types it excludes out of the untested candidates.
class PointTypeBase : public engine::Ref {
 public:
  ~PointTypeBase() override;

  virtual engine::String* getTitle() const { return title_; }
  virtual void setTitle(engine::String* title) { engine::assignRetained(title_, title); }
  virtual short getTypeID() const { return typeID_; }
  virtual void setTypeID(short id);
  virtual int getPoint() const { return point_; }
  virtual void setPoint(int point);
  virtual engine::Array* getMutex() const { return mutex_; }
  virtual void setMutex(engine::Array* mutex);
  // On a match: appends the type to `matched` (once, or once per occurrence
  // for the repeating types), removes the excluded candidates, returns true.
  // The test every type but nine gates keeps: false for a null record or
  // candidates list, otherwise the occurrences of the type's own condition.
  virtual bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                         engine::Array* matched);

  // Removes from the candidates the excluded types whose ids are above this
  // type's own.
  void removeMutexArray(engine::Array* candidates);

  // The 58 types in test order, made once and kept for the process.
  static engine::Array* initPointArray();
  // Takes an int so that an id out of the 16-bit range finds nothing.
  static PointTypeBase* getPointTypeByTypeId(int id);

  // How often a type's condition holds in one reading of a record.
  using Occurrences = int (*)(const FanHand& hand);
  // What a type's condition reads: the melds of the decomposition, or only
  // what every decomposition of one win shares (the hand as held, the
  // declared melds, the winning tile, the table's counters).
  enum Reads { kReadsMelds, kReadsTableOnly };
  // The type's own condition, for a scorer that holds the reading itself.
  Occurrences occurrenceTest() const { return occurrences_; }
  Reads reads() const { return reads_; }
  // Bit n set when the type rules out the type of id n above its own: the
  // exclusions removeMutexArray applies, as a set of ids from 0 to 63.
  std::uint64_t excludedAbove() const { return excludedAbove_; }
  // Changes whenever a type's id, value or exclusions change, so that a
  // copy of them can tell it is out of date.
  static unsigned valuesGeneration();

  static bool isWindTile(const MahjongTile* tile);
  static bool isDragonTile(const MahjongTile* tile);
  // Terminals and honours: codes 1, 9 and 10 to 16.
  static bool isHonors(const MahjongTile* tile);

 protected:
  PointTypeBase() = default;
  bool initPointType(const char* title, int point, short id, std::initializer_list<int> excludes,
                     Occurrences occurrences, Reads reads = kReadsMelds);
  // Records a match `times` times; false (nothing recorded) for times <= 0.
  bool recordMatch(engine::Array* candidates, engine::Array* matched, int times);
  // The count in the scorer's shared reading of the record, or in a reading
  // of its own outside the scorer.
  static int occurrencesIn(const SettlementData& settlement, Occurrences occurrences);

 private:
  engine::String* title_ = nullptr;
  short typeID_ = 0;
  int point_ = 0;
  engine::Array* mutex_ = nullptr;
  Occurrences occurrences_ = nullptr;
  Reads reads_ = kReadsMelds;
  std::uint64_t excludedAbove_ = 0;

  void updateExcludedAbove();
};
