#pragma once

#include "data/DataManager.h"
#include "data/PointHelpList.h"
#include "engine/base/Array.h"

// The help screen's content from "help.json": its sections (PointHelpList)
// in file order, loaded when the manager is made and on every reloadConfig().
// A missing or unreadable file keeps what was loaded before. Main thread
// only.
class HelpDataManager : public DataManager {
 public:
  // The tab the help screen opens with; -1 for its own choice.
  static int selectedHelpIndex;

  static HelpDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;

  virtual engine::Array* getHelpList() const { return helpList_; }
  virtual void setHelpList(engine::Array* value) { engine::assignRetained(helpList_, value); }

  ~HelpDataManager() override;

 protected:
  friend class DataManager;
  HelpDataManager() = default;

 private:
  engine::Array* helpList_ = nullptr;
};
