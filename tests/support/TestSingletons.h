#pragma once

// One release of every process-wide object a test may have made, so that
// nothing outlives the test that used it and the next test makes them
// afresh: the managers of the system (the server client first, its
// connection ended), the scene base's screen stack and marks, and the
// engine's singletons. Objects not made are skipped.
class TestSingletons {
 public:
  // The managers, the scene base, then the engine.
  static void releaseAll();
  // The scene base's process-wide state as a fresh process has it: an
  // empty screen stack, no start time, gold or network report seen, and the
  // server client's disconnect count and error-guide mark cleared. Scene
  // fixtures also call it before a test.
  static void resetSceneBase();

 private:
  // Every data manager, the table manager and the server client.
  static void releaseManagers();
  // Every singleton of the engine (engine::EngineSingletons).
  static void releaseEngine();
};
