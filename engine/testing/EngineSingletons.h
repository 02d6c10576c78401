#pragma once

namespace engine {

// One release of every singleton of the engine a test may have made, so
// that the next test starts from an engine made afresh: the HTTP client, the
// director, the notification centre, the audio engine, the sprite-frame and
// texture caches, the user defaults and the file utilities, the autorelease
// pool drained on the way. Objects not made are skipped.
class EngineSingletons {
 public:
  static void releaseAll();
};

}  // namespace engine
