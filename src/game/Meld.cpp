/*
 * Creates melds from a key tile or from server data, and turns them back into tiles, a dictionary
 * or a removal from a hand. A meld stores just its type, key and claimed tile, so reading has to
 * derive the key from the card codes, and array() rebuilds the tiles from it. dictionary() writes
 * what array() yields. Removal goes by type through a shape, checks that the tiles are there and
 * then takes them out.
 */
#include "game/Meld.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// How many tiles of each kind of meld leave a hand, and how they are found.
enum class RemovalShape { kNone, kSequence, kTriplet, kKong, kPair };

// Takes an int because 12 and 13 have cases here but no enumerator in MeldType.
RemovalShape removalShapeOf(int type) {
  switch (type) {
    case 3:
    case 11:
      return RemovalShape::kSequence;
    case 4:
    case 10:
    case 13:
      return RemovalShape::kTriplet;
    case 5:
    case 8:
    case 12:
      return RemovalShape::kKong;
    case 14:
      return RemovalShape::kPair;
    default:
      return RemovalShape::kNone;
  }
}

std::size_t countCode(const engine::Array* tiles, int code) {
  std::size_t count = 0;
  for (engine::Ref* object : *tiles) {
    if (MahjongTile::codeOf(object) == code) ++count;
  }
  return count;
}

// The index advances only past tiles that stay, because a removal moves the next tile into the
// current position.
void removeCode(engine::Array* tiles, int code, std::size_t times) {
  for (std::size_t i = 0; i < tiles->count() && times > 0;) {
    if (MahjongTile::codeOf(tiles->objectAtIndex(i)) == code) {
      tiles->removeObjectAtIndex(i);
      --times;
    } else {
      ++i;
    }
  }
}

// Codes 5, 6 and 7 merge into one type, so a meld read as 6 is written back as 5. Anything
// unlisted, including 10, 11 and 14, becomes 0, for which array() gives no tiles and removal
// fails.
MeldType meldTypeFromServer(int type) {
  switch (type) {
    case 3:
    case 4:
    case 8:
      return static_cast<MeldType>(type);
    case 5:
    case 6:
    case 7:
      return kMeldTypeExposedKong;
    default:
      return static_cast<MeldType>(0);
  }
}

}  // namespace

Meld* Meld::create(MeldType type, MahjongTile* key) {
  auto* meld = new Meld();
  if (!meld->init()) return engine::finishCreate(meld, false);
  meld->setType(type);
  meld->setTile(key);
  return engine::finishCreate(meld, true);
}

Meld* Meld::createWithChow(MahjongTile* key, MahjongTile* claimed) {
  Meld* meld = create(kMeldTypeChow, key);
  if (meld) meld->setChowTile(claimed);
  return meld;
}

Meld* Meld::create(engine::Dictionary* dictionary) {
  auto* meld = new Meld();
  return engine::finishCreate(meld, meld->initWithDictionary(dictionary));
}

Meld::~Meld() {
  setTile(nullptr);
  setChowTile(nullptr);
}

bool Meld::init() {
  setType(static_cast<MeldType>(0));
  setTile(nullptr);
  setChowTile(nullptr);
  return true;
}

bool Meld::initWithDictionary(engine::Dictionary* dictionary) {
  // Running init() first leaves the type at 0 when the dictionary has no "type" string.
  if (!dictionary || !init()) return false;
  if (auto* type = engine::as<engine::String>(dictionary->objectForKey("type"))) {
    setType(meldTypeFromServer(type->intValue()));
  }
  engine::Array* cards = dictionary->arrayForKey("cards");
  // Missing cards are accepted, unlike empty ones: the meld keeps its type but has no key, so
  // array() returns null.
  if (!cards) return true;
  if (cards->empty()) {
    engine::log("Warning: Meld::create: a meld without cards is dropped");
    return false;
  }
  // Wider than int so that adding up server values does not overflow.
  long long sum = 0;
  int first = 0;
  for (engine::Ref* object : *cards) {
    auto* code = engine::as<engine::String>(object);
    if (!code) continue;
    int value = code->intValue();
    if (sum == 0) first = value;
    sum += value;
  }
  auto count = static_cast<long long>(cards->count());
  // The key is the average of the codes: 5, 3, 4 sum to 12 and give 4, the middle of the sequence,
  // while equal codes give that code itself. A remainder means no such key exists.
  if (sum % count != 0) {
    engine::log("Warning: Meld::create: cards that form no meld are dropped");
    return false;
  }
  long long average = sum / count;
  if (MahjongTile::isValidCode(static_cast<int>(average)) && average == static_cast<int>(average)) {
    setTile(MahjongTile::creat(static_cast<int>(average)));
  }
  // The first card of a chow is taken as the claimed tile, matching the order array() produces.
  if (getType() == kMeldTypeChow) setChowTile(MahjongTile::creat(first));
  return true;
}

engine::Dictionary* Meld::dictionary() const {
  auto* result = engine::Dictionary::create();
  result->setObject(engine::String::createWithFormat("%d", static_cast<int>(type_)), "type");
  auto* cards = engine::Array::create();
  if (engine::Array* tiles = array()) {
    for (engine::Ref* object : *tiles) {
      cards->addObject(engine::String::createWithFormat("%d", MahjongTile::codeOf(object)));
    }
  }
  result->setObject(cards, "cards");
  return result;
}

engine::Array* Meld::array() const {
  if (!tile_) return nullptr;
  auto* tiles = engine::Array::create();
  switch (type_) {
    case kMeldTypeChow: {
      // The claimed tile goes first and is then skipped in the loop: key 4 with 5 claimed gives 5,
      // 3, 4. Without one, 0 equals none of the sequence's codes, so the loop adds all three in
      // ascending order.
      int claimed = chowTile_ ? chowTile_->getTile() : 0;
      if (chowTile_) tiles->addObject(MahjongTile::creat(chowTile_));
      for (int code = keyCode() - 1; code <= keyCode() + 1; ++code) {
        if (code != claimed) tiles->addObject(MahjongTile::creat(code));
      }
      break;
    }
    case kMeldTypePong:
    case kMeldTypeExposedKong:
    case kMeldTypeConcealedKong:
      tiles->addObject(MahjongTile::creat(tile_));
      break;
    default:
      break;
  }
  return tiles;
}

bool Meld::removeFromArray(engine::Array* tiles) const {
  if (!tiles || !tile_) return false;
  const int key = keyCode();
  switch (removalShapeOf(type_)) {
    case RemovalShape::kSequence: {
      // All three codes are checked before any is removed, so a failure leaves the array whole.
      // Key 1 fails on code 0, which codeOf() also returns for elements that are no tiles.
      for (int code = key - 1; code <= key + 1; ++code) {
        if (!MahjongTile::isValidCode(code) || countCode(tiles, code) == 0) return false;
      }
      for (int code = key - 1; code <= key + 1; ++code) removeCode(tiles, code, 1);
      return true;
    }
    case RemovalShape::kTriplet:
      if (countCode(tiles, key) < 3) return false;
      removeCode(tiles, key, 3);
      return true;
    case RemovalShape::kKong:
      // Exactly four are required here, whereas a triplet may leave a fourth copy behind.
      if (countCode(tiles, key) != 4) return false;
      removeCode(tiles, key, 4);
      return true;
    case RemovalShape::kPair:
      if (countCode(tiles, key) < 2) return false;
      removeCode(tiles, key, 2);
      return true;
    case RemovalShape::kNone:
      return false;
  }
  return false;
}
