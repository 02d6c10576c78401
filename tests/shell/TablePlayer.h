#pragma once

#include "LaunchedGame.h"

class FlowLayer;
class SeatScene;
class SettlementLayer;

// A player at the running table (single-player, online or tournament) who
// acts only through touches on what the screen shows: the win prompt (the
// win), the meld chooser (its first item), the claim menu (the ready hand
// when offered, else pass), the ready-hand tile (the first it may give up,
// then again to confirm) and the own discard (the tile the model's
// judgement gives up, found among the hand's items).
class TablePlayer {
 public:
  // Registers the table's own prompts (the win prompt) as expected popups
  // of the game, answered by this player.
  explicit TablePlayer(LaunchedGame& game);

  SeatScene* table() const;
  SettlementLayer* settlement() const;
  // The drawn-game banner is up.
  bool flowBannerUp() const;
  // One look at the screen; true when something was touched.
  bool look();
  // Looks every quarter of a second until the hand ends (its result screen
  // or the drawn-game banner), within the virtual seconds; whether it ended.
  bool playToTheEnd(float virtualSeconds = 900);

 private:
  bool answerWinPrompt();
  bool answerChooser();
  bool chooseReadyTile();
  bool answerClaimMenu();
  bool discard();

  LaunchedGame& game_;
};
