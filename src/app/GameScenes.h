#pragma once

// The screens of the game, handed to the scene base's table of makers
// (SceneMakers) by the launch: the lobby, room lists and waiting room, the
// three tables and the feature screens, each under its `SceneID`, the
// tournament list's voucher tab and the web page. Tests and tools that open
// screens register them the same way.
class GameScenes {
 public:
  static void registerMakers();
};
