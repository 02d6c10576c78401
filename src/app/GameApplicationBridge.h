#pragma once

#include "app/AppMiddleLayer.h"

// The accessor of the platform bridge, `GameApplication::appMiddleLayer`,
// declared apart from the launch: `GameApplication` derives from this class,
// so the two names are one pointer, and the code that only talks to the
// platform includes this header and not the launch class.
class GameApplicationBridge {
 public:
  // The one platform bridge of the process; null until the launch sets it.
  // Every caller tests it and falls back to the bridge's default result.
  // Defined in AppMiddleLayer.cpp, so that using the bridge does not link
  // the launch.
  static AppMiddleLayer* appMiddleLayer;
};
