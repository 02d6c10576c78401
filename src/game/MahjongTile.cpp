/*
 * Builds tiles from a code or from another tile, and matches them by code when searching or
 * editing arrays. Both factories allocate, run an init method and pass its result to finishCreate,
 * so a refused code gives no tile. Names come from one process-wide table; a tile retains them
 * through its setters and lets them go in its destructor.
 */
#include "game/MahjongTile.h"

#include <array>

namespace {

struct TileNames {
  const char* picture;
  const char* sound;
};

// Entry i belongs to code i + 1, so code 10 reads index 9, dong.png. The order must follow the
// tile codes.
constexpr std::array<TileNames, 16> kTileNames{{
    {"1w.png", "tile_1w.mp3"},
    {"2w.png", "tile_2w.mp3"},
    {"3w.png", "tile_3w.mp3"},
    {"4w.png", "tile_4w.mp3"},
    {"5w.png", "tile_5w.mp3"},
    {"6w.png", "tile_6w.mp3"},
    {"7w.png", "tile_7w.mp3"},
    {"8w.png", "tile_8w.mp3"},
    {"9w.png", "tile_9w.mp3"},
    {"dong.png", "tile_we.mp3"},
    {"nan.png", "tile_ws.mp3"},
    {"xi.png", "tile_ww.mp3"},
    {"bei.png", "tile_wn.mp3"},
    {"zhong.png", "tile_dr.mp3"},
    {"fa.png", "tile_dg.mp3"},
    {"baiban.png", "tile_dw.mp3"},
}};

// The names of every code, made once and never changed: a tile holds
// references to them, so creating a tile allocates the tile alone. Nothing
// writes into a tile's name in place; setName and setEffectName replace the
// reference.
struct SharedNames {
  std::array<engine::String*, 16> picture{};
  std::array<engine::String*, 16> sound{};

  SharedNames() {
    for (std::size_t i = 0; i < kTileNames.size(); ++i) {
      picture[i] = keptForever(kTileNames[i].picture);
      sound[i] = keptForever(kTileNames[i].sound);
    }
  }

  static engine::String* keptForever(const char* text) {
    engine::String* name = engine::String::create(text);
    // No release matches this retain, which keeps the table's pointers valid for every later tile.
    name->retain();
    return name;
  }
};

const SharedNames& sharedNames() {
  // A function-local static is initialised once, on the first call, even if several threads arrive
  // together.
  static const SharedNames* names = new SharedNames();  // lives for the process
  return *names;
}

}  // namespace

MahjongTile* MahjongTile::creat(int code) {
  auto* tile = new MahjongTile();
  return engine::finishCreate(tile, tile->initWithTile(code));
}

MahjongTile* MahjongTile::creat(MahjongTile* source) {
  if (!source) return nullptr;
  auto* tile = new MahjongTile();
  return engine::finishCreate(tile, tile->initWithMahjongTile(source));
}

MahjongTile::~MahjongTile() {
  setName(nullptr);
  setEffectName(nullptr);
}

bool MahjongTile::initWithTile(int code) {
  setName(nullptr);
  // Must precede the index below: code 0 would turn code - 1 into a huge unsigned value.
  if (!isValidCode(code)) return false;
  setTile(static_cast<short>(code));
  const SharedNames& names = sharedNames();
  const auto index = static_cast<std::size_t>(code - 1);
  setName(names.picture[index]);
  setEffectName(names.sound[index]);
  setStatus(kTileStatusNormal);
  return true;
}

bool MahjongTile::initWithMahjongTile(MahjongTile* source) {
  if (!source) return false;
  // The strings are shared with the source, so names replaced on it carry over too.
  setName(source->getName());
  setStatus(source->getStatus());
  setEffectName(source->getEffectName());
  setTile(source->getTile());
  setPoint(source->getPoint());
  return true;
}

bool MahjongTile::containedInArray(const engine::Array* array) const {
  if (!array) return false;
  for (engine::Ref* object : *array) {
    const auto* other = engine::as<MahjongTile>(object);
    if (other && other->getTile() == tile_) return true;
  }
  return false;
}

bool MahjongTile::RemoveTileFromArray(engine::Array* array, const MahjongTile* tile) {
  if (!array || !tile) return false;
  for (std::size_t i = 0; i < array->count(); ++i) {
    const auto* other = engine::as<MahjongTile>(array->objectAtIndex(i));
    if (other && other->getTile() == tile->getTile()) {
      // Returning right after the removal leaves further tiles of the same code in place and
      // avoids walking on over shifted indices.
      array->removeObjectAtIndex(i);
      return true;
    }
  }
  return false;
}
