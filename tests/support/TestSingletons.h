#pragma once

// One release of every process-wide object a test may have made, so that
// nothing outlives the test that used it and the next test makes them
// afresh: the managers of the system (the server client first, its
// connection ended) and the engine's singletons. Objects not made are
// skipped.
class TestSingletons {
 public:
  // Every data manager, the table manager and the server client.
  static void releaseManagers();
  // The HTTP client, the director, the notification centre, the audio
  // engine, the sprite-frame and texture caches and the user defaults, the
  // autorelease pool drained on the way.
  static void releaseEngine();
  // The managers, then the engine.
  static void releaseAll();
};
