#pragma once

#include "data/DataManager.h"
#include "data/GuideData.h"

// The guide catalogue ("guide_config.json"), keyed by guide number. It loads
// on first lookup, when a configuration pack is unpacked and on every
// reloadConfig(); a missing or unreadable file leaves it absent, with a
// warning, and the next lookup tries again. Records are shared: a change a
// caller makes to one stays until the next reload. Main thread only.
class GuideDataManager : public DataManager {
 public:
  static GuideDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;
  void reloadAllGuideData();

  // The guide of that number, or null.
  GuideData* guideDataWithID(KyGuideType id);

  ~GuideDataManager() override;

 protected:
  friend class DataManager;
  GuideDataManager() = default;

 private:
  bool reloading_ = false;
};
