#pragma once

#include "data/ItemData.h"

// What the user centre's tabs (`UserInfoScene`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class UserInfoSceneDelegate {
 public:
  virtual void userInfoSceneDidClickedBuyWithKyItemType(KyItemType /*type*/, short /*count*/) {}
  virtual void userInfoSceneDidClickedCharge() {}

 protected:
  ~UserInfoSceneDelegate() = default;
};
