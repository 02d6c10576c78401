#pragma once

#include "SceneMenu.h"

// The feature screens with sample data, at the game's design resolution:
//   "feature-ranking"    the leaderboards with places 1 to 5 and the own row
//   "feature-help"       the help screen's fan types with example hands
//   "feature-settings"   the settings list
//   "feature-protocol"   the web page screen's frame (the page is the shell's)
//   "feature-userinfo"   the user centre's personal tab
//   "feature-privilege"  the user centre's privileges of a VIP 1 player
//   "feature-goods"      the user centre's props, one owned
//   "feature-activity"   the activities screen, one row expanded
class FeatureScenes {
 public:
  static const SceneMenu& menu();
};
