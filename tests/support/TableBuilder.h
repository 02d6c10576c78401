/*
 * Builds a SeatData from plain fields by way of nested dictionaries. A test sets hands, discards,
 * wall and last move, then calls build, which feeds json() to SeatData::create. json() puts the
 * tree together from player, cards and codeStrings, with numbers written as decimal strings.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/SeatData.h"

// A two-player table written as the server's seat JSON: player "0" is A,
// player "1" a robot B. Flags come from the last move, as on a restore.
struct TableBuilder {
  struct Side {
    std::vector<int> hand;
    std::vector<int> discards;
    int push = 0;  // the tile to discard from, 0 for none
    long long gold = 100000;
    int maxRedouble = 3;
    bool robot = false;
  };
  Side a;
  // Filled by position: hand, discards, push, gold, maxRedouble, robot. Reordering Side, or adding
  // a field before its end, means changing this line too.
  Side b{{}, {}, 0, 100000, 3, true};
  std::vector<int> wall;
  std::string lastUid = "1";
  int lastType = 2;
  std::vector<int> lastCards;
  int minPoint = 0;
  int eachPoint = 1;

  // Keeps the order and any duplicates: {11, 11, 12} gives "11", "11", "12", and an empty vector
  // gives an empty array rather than null.
  static engine::Array* codeStrings(const std::vector<int>& codes) {
    auto* array = engine::Array::create();
    for (int code : codes) array->addObject(engine::String::createWithFormat("%d", code));
    return array;
  }

  static engine::Dictionary* player(const char* uid, const Side& side) {
    auto* record = engine::Dictionary::create();
    record->setObject(engine::String::create(uid), "uid");
    record->setObject(engine::String::createWithFormat("%lld", side.gold), "gold");
    record->setObject(engine::String::createWithFormat("%d", side.maxRedouble), "maxDouble");
    record->setObject(engine::String::create(side.robot ? "1" : "0"), "robot");
    // Past the first games, so that a robot table keeps the level it is given.
    record->setObject(engine::String::create("5"), "win");
    return record;
  }

  static engine::Dictionary* cards(const char* uid, const Side& side) {
    auto* record = engine::Dictionary::create();
    record->setObject(engine::String::create(uid), "id");
    record->setObject(codeStrings(side.hand), "handCards");
    auto* holds = engine::Array::create();
    // A discard of 11 becomes a record with index "11" and status "0"; the status is the same for
    // every discard.
    for (int code : side.discards) {
      auto* hold = engine::Dictionary::create();
      hold->setObject(engine::String::createWithFormat("%d", code), "index");
      hold->setObject(engine::String::create("0"), "status");
      holds->addObject(hold);
    }
    record->setObject(holds, "holdCards");
    // With push 0 the key is left out altogether, not written as "0".
    if (side.push) record->setObject(engine::String::createWithFormat("%d", side.push), "pushCard");
    return record;
  }

  engine::Dictionary* json() const {
    auto* seat = engine::Dictionary::create();
    seat->setObject(engine::String::createWithFormat("%d", minPoint), "point");
    seat->setObject(engine::String::createWithFormat("%d", eachPoint), "base");
    seat->setObject(engine::String::create("0"), "dealer");
    auto* players = engine::Dictionary::create();
    // The keys here, those in playerCards and the uid and id inside the records have to agree, as
    // they tie a side's profile to its cards.
    players->setObject(player("0", a), "0");
    players->setObject(player("1", b), "1");
    seat->setObject(players, "players");
    auto* playerCards = engine::Dictionary::create();
    playerCards->setObject(cards("0", a), "0");
    playerCards->setObject(cards("1", b), "1");
    seat->setObject(playerCards, "playerCards");
    auto* last = engine::Dictionary::create();
    last->setObject(engine::String::create(lastUid), "uid");
    last->setObject(engine::String::createWithFormat("%d", lastType), "type");
    last->setObject(codeStrings(lastCards), "cards");
    seat->setObject(last, "lastAction");
    seat->setObject(codeStrings(wall), "cardPool");
    return seat;
  }

  // Makes a fresh tree on each call and leaves the fields alone, so one builder can be changed and
  // built again.
  SeatData* build() const { return SeatData::create(json()); }
};
