#pragma once

// Which decision family the computer play uses for each side of a table.
enum MJAILevel {
  kAILevelNormal = 0,
  kAILevelRobotBest = 1,
  kAILevelPlayerBest = 2,
  kAILevelBetter = 3,
  kAILevelWorse = 4,
};
