#pragma once

#include "app/AppMiddleLayer.h"

// The application of the system. For now only its process-wide holder of
// the platform bridge; the launch and the life-cycle hooks join it with the
// start-up.
class GameApplication {
 public:
  // The one platform bridge of the process; null until the launch sets it.
  // Every caller tests it and falls back to the bridge's default result.
  // Defined in AppMiddleLayer.cpp, so that using the bridge does not link
  // the launch.
  static AppMiddleLayer* appMiddleLayer;
};
