#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// Held in an int: a discard status from the server stays a defined value
// even when it has no name here.
enum MahjongTileStatus : int {
  kTileStatusNormal = 0,
  kTileStatusClaimed = 1,
  kTileStatusTingDiscard = 2,
};

// One tile of the 64-tile set. Tiles are equal when their codes are equal:
// every rule of the game compares codes, never identities.
//
// Codes 1 to 9 are the characters, 10 to 13 the winds (East, South, West,
// North), 14 to 16 the dragons (red, green, white).
class MahjongTile : public engine::Ref {
 public:
  static constexpr short kMinCode = 1;
  static constexpr short kMaxCode = 16;

  // Null unless 1 <= code <= 16. Takes an int so that an out-of-range value
  // is refused instead of wrapping into a valid 16-bit code.
  static MahjongTile* creat(int code);
  // A copy of the source (null for null); `fromCompetitor` is not copied.
  static MahjongTile* creat(MahjongTile* source);
  ~MahjongTile() override;

  virtual short getTile() const { return tile_; }
  virtual void setTile(short tile) { tile_ = tile; }
  virtual MahjongTileStatus getStatus() const { return status_; }
  virtual void setStatus(MahjongTileStatus status) { status_ = status; }
  virtual bool getFromCompetitor() const { return fromCompetitor_; }
  virtual void setFromCompetitor(bool fromCompetitor) { fromCompetitor_ = fromCompetitor; }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* name) { engine::assignRetained(name_, name); }
  virtual engine::String* getEffectName() const { return effectName_; }
  virtual void setEffectName(engine::String* name) { engine::assignRetained(effectName_, name); }
  virtual int getPoint() const { return point_; }
  virtual void setPoint(int point) { point_ = point; }
  virtual bool initWithTile(int code);
  virtual bool initWithMahjongTile(MahjongTile* source);

  // True when some element of the array is a tile of this tile's code.
  bool containedInArray(const engine::Array* array) const;
  // Removes the first tile of the given tile's code; false (array unchanged)
  // when there is none.
  static bool RemoveTileFromArray(engine::Array* array, const MahjongTile* tile);

  static bool isValidCode(int code) { return code >= kMinCode && code <= kMaxCode; }
  // The code of an array element, 0 when it is no tile.
  static int codeOf(const engine::Ref* object) {
    const auto* tile = engine::as<MahjongTile>(object);
    return tile ? tile->getTile() : 0;
  }

 protected:
  MahjongTile() = default;

 private:
  short tile_ = 0;
  MahjongTileStatus status_ = kTileStatusNormal;
  bool fromCompetitor_ = false;
  engine::String* name_ = nullptr;
  engine::String* effectName_ = nullptr;
  int point_ = 0;
};
