#pragma once

#include "SceneMenu.h"

// The store and tasks screens as the player sees them, fed through the real
// managers with the goods, tasks and profile a game server would send (no
// server is asked):
//   "store-gold"    the store on its gold tab
//   "store-vip"     the VIP tab with level 1's privileges and goods
//   "store-props"   the props tab (gold prices, a discount, badges)
//   "store-packs"   the dialect-pack tab (one owned and in use, one to buy)
//   "exchange"      the exchange screen
//   "tasks"         the tasks screen with a running, a done and a new task
//   "daily-task"    the daily task popup over a plain lobby backdrop
class StoreScenes {
 public:
  static const SceneMenu& menu();
};
