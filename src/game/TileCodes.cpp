/*
 * Reads a tile array in a single pass.
 */
#include "game/TileCodes.h"

#include "engine/base/Array.h"
#include "game/MahjongTile.h"

TileCodes TileCodes::of(const engine::Array* tiles) {
  TileCodes read;
  if (!tiles) return read;
  read.codes.reserve(tiles->count());
  for (const engine::Ref* object : *tiles) {
    const auto* tile = engine::as<MahjongTile>(object);
    const int code = tile ? tile->getTile() : 0;
    if (!tile) read.allTiles = false;
    // Pushed even for a non-tile, so codes[i] still matches element i; add needs the validity
    // check below.
    read.codes.push_back(code);
    if (MahjongTile::isValidCode(code)) read.counts.add(code, 1);
  }
  return read;
}
