#pragma once

#include "data/DataManager.h"
#include "data/LoadingData.h"

// Holds the one pending hand-over record from a screen to the next: the
// scene base replays it when the next scene is entered and clears it when
// that scene's entry transition has finished. A new record replaces the
// old. Main thread only.
class LoadingDataManager : public DataManager {
 public:
  static LoadingDataManager* sharedManager();
  static void ExitManager();

  bool init() override;

  // The pending record, or null; null clears it.
  virtual LoadingData* getData() const { return data_; }
  virtual void setData(LoadingData* data) { engine::assignRetained(data_, data); }

  ~LoadingDataManager() override;

 protected:
  friend class DataManager;
  LoadingDataManager() = default;

 private:
  LoadingData* data_ = nullptr;
};
