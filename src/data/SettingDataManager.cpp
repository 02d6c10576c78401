/*
 * Serves two kinds of settings: values from "config.json", held in fields, and the player's own
 * choices, read from and written to the engine's UserDefault on each call. Configuration accessors
 * call ensureLoaded first, which resets the defaults and then overwrites them with the keys that
 * are present. Volume, mute and vibration setters also act on the audio engine or the app bridge
 * at once. Language choices are stored under keys that start with the account id, while the other
 * choices are shared by all accounts on the device.
 */
#include "data/SettingDataManager.h"

#include <algorithm>

#include "app/GameApplicationBridge.h"
#include "data/ConfigDocument.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/UserDefault.h"
#include "net/PomeloManager.h"
#include "util/KyUtil.h"

namespace {

SettingDataManager* instance = nullptr;

constexpr int kAloneGoldCap = 100000;
constexpr int kAloneLineCap = 100000000;
constexpr int kDefaultLanguageID = 89;
constexpr float kDefaultVolume = 0.5f;
constexpr int kOperatorWithLowSmsLimit = 3;
constexpr int kLowSmsLimit = 20;

engine::UserDefault* store() {
  return engine::UserDefault::getInstance();
}

// Every configuration value arrives as a string; a value of another kind
// keeps the field's default.
engine::String* stringValue(engine::Dictionary* config, const char* key) {
  // Gives null for a missing key as well, which is how the read helpers below leave a field
  // untouched.
  return engine::as<engine::String>(config->objectForKey(key));
}

void readInt(engine::Dictionary* config, const char* key, int& field) {
  if (engine::String* text = stringValue(config, key)) field = text->intValue();
}

void readInt64(engine::Dictionary* config, const char* key, std::int64_t& field) {
  if (engine::String* text = stringValue(config, key)) field = text->int64Value();
}

void readFloat(engine::Dictionary* config, const char* key, float& field) {
  if (engine::String* text = stringValue(config, key)) field = text->floatValue();
}

void readBool(engine::Dictionary* config, const char* key, bool& field) {
  if (engine::String* text = stringValue(config, key)) field = text->boolValue();
}

// localtime_r fills the caller's own struct, whereas localtime returns a shared buffer that a
// later call may overwrite.
std::tm localTime(std::time_t now) {
  std::tm parts{};
  localtime_r(&now, &parts);
  return parts;
}

}  // namespace

SettingDataManager* SettingDataManager::sharedManager() {
  return sharedInstance(instance);
}

void SettingDataManager::ExitManager() {
  exitInstance(instance);
}

SettingDataManager::~SettingDataManager() {
  engine::assignRetained<engine::String>(iconBaseUrl_, nullptr);
}

bool SettingDataManager::init() {
  return DataManager::init();
}

void SettingDataManager::resetDefaults() {
  // Cleared here and set again only in readConfig, so after a failed read, or a document that is
  // not a dictionary, the next accessor tries again and meanwhile returns these defaults.
  loaded_ = false;
  engine::assignRetained<engine::String>(iconBaseUrl_, nullptr);
  quickVIPID_ = 0;
  alipayDiscount_ = 100;
  quickMin_ = 4;
  quickMax_ = 30;
  quickChargeID_ = 84;
  quickCancelTime_ = 1;
  bigPayLine_ = 10;
  openAloneScene_ = true;
  aloneGold_ = kAloneGoldCap;
  aloneLine_ = -1;
  aloneBestMin_ = 0;
  aloneBestMax_ = 0;
  aloneBestPer_ = 0;
  adMode_ = 0;
  attendanceMode_ = 0;
  aloneAutoAdd_ = 0;
}

void SettingDataManager::reloadConfig() {
  // Resetting first keeps a key that has vanished from the file from holding on to its previous
  // value.
  resetDefaults();
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read("config.json", "SettingDataManager::reloadConfig", document)) return;
  if (auto* config = engine::as<engine::Dictionary>(document)) readConfig(config);
}

void SettingDataManager::readConfig(engine::Dictionary* config) {
  loaded_ = true;
  engine::assignRetained(iconBaseUrl_, stringValue(config, "icon_base_url"));
  readInt(config, "quick_vip_id", quickVIPID_);
  readInt(config, "alipay_discount", alipayDiscount_);
  // Values up to 9, including 0 and negatives, are replaced by 100; 10 and above are kept, so 95
  // stays 95.
  if (alipayDiscount_ <= 9) alipayDiscount_ = 100;
  readInt(config, "quick_min", quickMin_);
  readInt(config, "quick_max", quickMax_);
  readInt(config, "quick_charge_id", quickChargeID_);
  readInt(config, "quick_cancel_time", quickCancelTime_);
  readInt(config, "big_pay_line", bigPayLine_);
  readBool(config, "open_alone_scene", openAloneScene_);
  readInt(config, "alone_gold", aloneGold_);
  // Only the upper end is limited: 250000 becomes 100000, while 5000 stays as configured.
  aloneGold_ = std::min(aloneGold_, kAloneGoldCap);
  readInt(config, "alone_line", aloneLine_);
  // The default of -1 passes through the cap unchanged when the key is absent.
  aloneLine_ = std::min(aloneLine_, kAloneLineCap);
  readFloat(config, "alone_best_min", aloneBestMin_);
  readFloat(config, "alone_best_max", aloneBestMax_);
  readFloat(config, "alone_best_per", aloneBestPer_);
  readInt(config, "ad_mode", adMode_);
  readInt(config, "attendance_mode", attendanceMode_);
  readInt64(config, "alone_auto_add", aloneAutoAdd_);
}

// The loading guard keeps an accessor reached from inside a reload from
// starting another one.
void SettingDataManager::ensureLoaded() {
  if (loaded_ || loading_) return;
  loading_ = true;
  reloadConfig();
  loading_ = false;
}

engine::String* SettingDataManager::iconBaseUrl() {
  ensureLoaded();
  // A missing address becomes an empty string, so callers can join it with a name without a null
  // check.
  return iconBaseUrl_ ? iconBaseUrl_ : engine::String::create("");
}

int SettingDataManager::quickVIPID() {
  ensureLoaded();
  return quickVIPID_;
}

int SettingDataManager::alipayDiscount() {
  ensureLoaded();
  return alipayDiscount_;
}

int SettingDataManager::quickChargeMin() {
  ensureLoaded();
  return quickMin_;
}

int SettingDataManager::quickChargeMax() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // This operator's limit of 20 wins over the configured maximum, and is returned without loading
  // the configuration. With another operator or no bridge, "quick_max" or its default of 30
  // applies.
  if (bridge && bridge->getOperator() == kOperatorWithLowSmsLimit) return kLowSmsLimit;
  ensureLoaded();
  return quickMax_;
}

int SettingDataManager::quickChargeID() {
  ensureLoaded();
  return quickChargeID_;
}

int SettingDataManager::quickChargeCancelTime() {
  ensureLoaded();
  return quickCancelTime_;
}

int SettingDataManager::bigPayLine() {
  ensureLoaded();
  return bigPayLine_;
}

bool SettingDataManager::openAloneScene() {
  ensureLoaded();
  return openAloneScene_;
}

int SettingDataManager::aloneGold() {
  ensureLoaded();
  return aloneGold_;
}

int SettingDataManager::aloneLine() {
  ensureLoaded();
  return aloneLine_;
}

float SettingDataManager::aloneBestMin() {
  ensureLoaded();
  return aloneBestMin_;
}

float SettingDataManager::aloneBestMax() {
  ensureLoaded();
  return aloneBestMax_;
}

float SettingDataManager::aloneBestPer() {
  ensureLoaded();
  return aloneBestPer_;
}

int SettingDataManager::adMode() {
  ensureLoaded();
  return adMode_;
}

int SettingDataManager::attendanceMode() {
  ensureLoaded();
  return attendanceMode_;
}

std::int64_t SettingDataManager::aloneAutoAdd() {
  ensureLoaded();
  return aloneAutoAdd_;
}

bool SettingDataManager::getMuteStatus() {
  return store()->getBoolForKey("isMute", false);
}

void SettingDataManager::setMuteStatus(bool mute) {
  // The choice is stored before the volumes change, and the stored volumes are left alone, so
  // unmuting can bring them back.
  store()->setBoolForKey("isMute", mute);
  applyVolumes(mute);
}

void SettingDataManager::setAndroidMuteStatus(bool mute) {
  // Changes what is heard without storing it, so getMuteStatus still reports the player's own
  // choice.
  applyVolumes(mute);
}

void SettingDataManager::applyVolumes(bool mute) {
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  // Muting sends 0 to the audio engine only. Unmuting reads the saved levels again, or 0.5 for a
  // level that was never saved.
  audio->setBackgroundMusicVolume(mute ? 0.0f : getBgMusicVol());
  audio->setEffectsVolume(mute ? 0.0f : getEffectVol());
}

float SettingDataManager::getBgMusicVol() {
  return store()->getFloatForKey("bg_music_vol", kDefaultVolume);
}

void SettingDataManager::setBgMusicVol(float volume) {
  engine::AudioEngine::getInstance()->setBackgroundMusicVolume(volume);
  store()->setFloatForKey("bg_music_vol", volume);
}

float SettingDataManager::getEffectVol() {
  return store()->getFloatForKey("effects_vol", kDefaultVolume);
}

void SettingDataManager::setEffectVol(float volume) {
  engine::AudioEngine::getInstance()->setEffectsVolume(volume);
  store()->setFloatForKey("effects_vol", volume);
}

bool SettingDataManager::getReadTileStatus() {
  return store()->getBoolForKey("needReadTile", true);
}

void SettingDataManager::setReadTileStatus(bool on) {
  store()->setBoolForKey("needReadTile", on);
}

int SettingDataManager::getTremor() {
  // Despite its key the value is a number, not a flag; it is 1000 until the player changes it.
  return store()->getIntegerForKey("isTremorOn", 1000);
}

void SettingDataManager::setTremor(int value) {
  // The new value goes straight to the bridge, so changing the setting also makes a vibrate call;
  // without a bridge it is only stored.
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) bridge->vibrate(value);
  store()->setIntegerForKey("isTremorOn", value);
}

bool SettingDataManager::getChatShieldStatus() {
  return false;
}

void SettingDataManager::setChatShieldStatus(bool on) {
  store()->setBoolForKey("isChatShieldOn", on);
}

engine::String* SettingDataManager::getCurVersion() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // Null when there is no bridge, so callers must check the result.
  return bridge ? engine::String::create(bridge->version()) : nullptr;
}

void SettingDataManager::checkUpdata() {
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) bridge->checkUpdate();
}

int SettingDataManager::dayStamp(std::time_t now) {
  std::tm parts = localTime(now);
  // A mark to compare for equality, not a count of days, so differences between stamps mean
  // nothing. For 5 March 2024 it is 124 * 366 + 2 * 31 + 5 = 45451.
  return parts.tm_year * 366 + parts.tm_mon * 31 + parts.tm_mday;
}

int SettingDataManager::getAloneGoldRemainTime() {
  return getAloneGoldRemainTime(std::time(nullptr));
}

int SettingDataManager::getAloneGoldRemainTime(std::time_t now) {
  int stamp = store()->getIntegerForKey("kAloneGoldRemainTime", 0);
  // 0 means that no claim was ever stored. A stamp from another day also gives 0, so a result of 0
  // means there is nothing to wait for.
  if (stamp == 0 || stamp != dayStamp(now)) return 0;
  std::tm parts = localTime(now);
  // The minutes left until local midnight: at 22:30 it is 1440 - 1350 = 90. The result runs from
  // 1440 at 00:00 down to 1 at 23:59, so it cannot be mistaken for the 0 above.
  return 1440 - (60 * parts.tm_hour + parts.tm_min);
}

void SettingDataManager::didGetAloneGold() {
  didGetAloneGold(std::time(nullptr));
}

void SettingDataManager::didGetAloneGold(std::time_t now) {
  // Stores the local day of the claim, not its time, so the wait ends at midnight and not 24 hours
  // later.
  store()->setIntegerForKey("kAloneGoldRemainTime", dayStamp(now));
}

std::string SettingDataManager::accountKey(const char* suffix) {
  // Account "42" with the suffix "language_name" gives "42_language_name". The id is read on each
  // call, so switching accounts switches the language settings too. With no id stored, the key
  // starts with the underscore.
  return store()->getStringForKey("kUserIDKey", "") + "_" + suffix;
}

int SettingDataManager::getCurLanguageID() {
  return store()->getIntegerForKey(accountKey("current_language"), kDefaultLanguageID);
}

void SettingDataManager::setCurLanguage(int itemID, const char* path) {
  // The item id and the sound path belong together: isUsingLanguageWithData compares the id, while
  // the sound and voice lookups use the path. The display name is stored separately by
  // setCurLanguageStr.
  store()->setIntegerForKey(accountKey("current_language"), itemID);
  // A null path is stored as an empty string, because a std::string must not be built from a null
  // pointer.
  store()->setStringForKey(accountKey("language_sound_path"), path ? path : "");
}

std::string SettingDataManager::getCurLanguageStr() {
  return store()->getStringForKey(accountKey("language_name"), "普通话");
}

void SettingDataManager::setCurLanguageStr(const std::string& name) {
  const std::string key = accountKey("language_name");
  // Choosing the same name again neither writes nor posts a message. The fallback here is empty,
  // not 普通话, so choosing 普通话 for the first time is still stored and announced.
  if (store()->getStringForKey(key, "") == name) return;
  store()->setStringForKey(key, name);
  engine::String* message = engine::String::createWithFormat(
      "成功设置方言包为：[color=ffff6600]%s[/color]！", name.c_str());
  PomeloManager::postSystemMessage(message->getString());
}

bool SettingDataManager::isUsingLanguageWithData(ItemData* item) {
  // With no choice stored, the current id is 89, so the item with that id counts as in use. A null
  // item never does.
  return item && item->getId() == getCurLanguageID();
}

std::string SettingDataManager::currentPackFolder() {
  return store()->getStringForKey(accountKey("language_sound_path"), "default");
}

engine::String* SettingDataManager::getCurLangSoundPath(const char* name) {
  // The folder string is a temporary that lives until the end of this full expression, so its
  // c_str pointer is valid during the call but must not be kept afterwards.
  return KyUtil::getSoundPathWithName(name, currentPackFolder().c_str());
}

engine::String* SettingDataManager::getCurLangVoicePath(const char* name) {
  return KyUtil::getVoicePathWithName(name, currentPackFolder().c_str());
}
