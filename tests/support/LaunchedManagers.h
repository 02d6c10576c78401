#pragma once

#include <vector>

#include "engine/base/Ref.h"

// The process-wide managers the application's launch makes, for tests that
// run the launch: the list in the launch's creation order, and their release
// (with the two made on first use), so that the next test launches afresh.
class LaunchedManagers {
 public:
  // The twenty managers, made now if they are not, in creation order: the
  // nineteen data managers, then the server client.
  static std::vector<engine::Ref*> inCreationOrder();
  // Ends the connection and releases every manager.
  static void exitAll();
};
