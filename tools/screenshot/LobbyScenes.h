#pragma once

#include "SceneMenu.h"

// The lobby as a signed-in player sees it, without a server (its requests
// go nowhere), drawn like the WidgetScenes:
//   "lobby"           as it opens: card, carousel on the online mode, bar,
//                     folded column, two unread messages
//   "lobby-sign-in"   the daily sign-in dialog on the third day
//   "lobby-tasks"     the daily-task popup of the task mode
//   "lobby-offer"     the offer popup after the sign-in (close and confirm)
// Tap the more button (W − 55, 438) and step 40 frames to see the column.
class LobbyScenes {
 public:
  static const SceneMenu& menu();
};
