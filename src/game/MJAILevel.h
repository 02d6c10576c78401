#pragma once

// Which decision family the computer play uses for each side of a table.
// Held in an int, so that a level the server sends out of range is still a
// defined value (the computer play treats it as it treats unknown levels).
enum MJAILevel : int {
  kAILevelNormal = 0,
  kAILevelRobotBest = 1,
  kAILevelPlayerBest = 2,
  kAILevelBetter = 3,
  kAILevelWorse = 4,
};
