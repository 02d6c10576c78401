#pragma once

#include "ui/TaskActionType.h"

class RankingTabLayer;

// What the leaderboard tab (`RankingTabLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class RankingTabDelegate {
 public:
  virtual void rankingTabDidClickToDo(RankingTabLayer* /*layer*/, TaskActionType /*type*/) {}

 protected:
  ~RankingTabDelegate() = default;
};
