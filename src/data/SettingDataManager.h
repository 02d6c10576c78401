#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// The deployment's settings from "config.json" (icon address, quick-charge
// bounds, payment thresholds, single-player gold rules, display modes) and
// the player's preferences in the user-default store (sound, tile read-out,
// vibration, the daily free single-player gold, the dialect pack of each
// account). The configuration is read on first use; a failed read keeps the
// defaults and is tried again by the next accessor. Main thread only.
class SettingDataManager : public DataManager {
 public:
  static SettingDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;

  // Configuration.
  engine::String* iconBaseUrl();
  int quickVIPID();
  int alipayDiscount();
  int quickChargeMin();
  int quickChargeMax();
  int quickChargeID();
  int quickChargeCancelTime();
  int bigPayLine();
  bool openAloneScene();
  int aloneGold();
  int aloneLine();
  float aloneBestMin();
  float aloneBestMax();
  float aloneBestPer();
  int adMode();
  int attendanceMode();
  std::int64_t aloneAutoAdd();
  bool isLoaded() const { return loaded_; }

  // Sound.
  bool getMuteStatus();
  void setMuteStatus(bool mute);
  // The shell's mute request: applies the volumes without storing.
  void setAndroidMuteStatus(bool mute);
  float getBgMusicVol();
  void setBgMusicVol(float volume);
  float getEffectVol();
  void setEffectVol(float volume);

  // Preferences.
  bool getReadTileStatus();
  void setReadTileStatus(bool on);
  int getTremor();
  void setTremor(int value);
  bool getChatShieldStatus();
  void setChatShieldStatus(bool on);

  // Platform.
  engine::String* getCurVersion();
  void checkUpdata();

  // Free single-player gold: minutes until it can be collected again (0:
  // now), and the record that it was collected today.
  int getAloneGoldRemainTime();
  int getAloneGoldRemainTime(std::time_t now);
  void didGetAloneGold();
  void didGetAloneGold(std::time_t now);
  // years since 1900 x 366 + month x 31 + day of the month, local time.
  static int dayStamp(std::time_t now);

  // Dialect pack of the account in "kUserIDKey".
  int getCurLanguageID();
  void setCurLanguage(int itemID, const char* path);
  std::string getCurLanguageStr();
  void setCurLanguageStr(const std::string& name);
  bool isUsingLanguageWithData(ItemData* item);
  engine::String* getCurLangSoundPath(const char* name);
  engine::String* getCurLangVoicePath(const char* name);

  ~SettingDataManager() override;

 protected:
  friend class DataManager;
  SettingDataManager() = default;

 private:
  void ensureLoaded();
  void resetDefaults();
  void readConfig(engine::Dictionary* config);
  void applyVolumes(bool mute);
  static std::string accountKey(const char* suffix);
  std::string currentPackFolder();

  bool loaded_ = false;
  bool loading_ = false;
  engine::String* iconBaseUrl_ = nullptr;
  int quickVIPID_ = 0;
  int alipayDiscount_ = 100;
  int quickMin_ = 4;
  int quickMax_ = 30;
  int quickChargeID_ = 84;
  int quickCancelTime_ = 1;
  int bigPayLine_ = 10;
  bool openAloneScene_ = true;
  int aloneGold_ = 100000;
  int aloneLine_ = -1;
  float aloneBestMin_ = 0;
  float aloneBestMax_ = 0;
  float aloneBestPer_ = 0;
  int adMode_ = 0;
  int attendanceMode_ = 0;
  std::int64_t aloneAutoAdd_ = 0;
};
