/*
 * Saves and loads account values in two places, the user-default store first and the platform
 * bridge's external copy second. Writes go to both, while reads turn to the mirror only when the
 * store gives nothing usable. Secrets take the same path with one step added: they are sealed
 * before writeText and opened after either read. The class holds no state of its own, so the
 * bridge and the key are looked up on each call.
 */
#include "data/AccountStore.h"

#include "app/AppMiddleLayer.h"
#include "app/CredentialStore.h"
#include "app/GameApplicationBridge.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/UserDefault.h"
#include "util/SecretBox.h"

void AccountStore::writeMirror(const std::string& key, const std::string& text) {
  // Without a bridge the mirror is skipped silently and the store alone holds the value.
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) {
    bridge->save2SD(key.c_str(), text.c_str());
  }
}

std::string AccountStore::readMirror(const std::string& key) {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  return bridge ? bridge->readFromSD(key.c_str()) : std::string();
}

void AccountStore::writeText(const std::string& key, const std::string& text) {
  engine::UserDefault::getInstance()->setStringForKey(key, text);
  writeMirror(key, text);
}

void AccountStore::writeInteger(const std::string& key, std::int64_t value) {
  engine::UserDefault::getInstance()->setInt64ForKey(key, value);
  writeMirror(key, std::to_string(value));
}

bool AccountStore::writeSecret(const std::string& key, const std::string& clearText) {
  std::optional<SecretBox::Key> secretKey = CredentialStore::shared()->secretKey();
  std::string sealed = secretKey ? SecretBox::seal(clearText, *secretKey) : std::string();
  // Covers both a missing key and a failed seal. Returning before writeText leaves any older
  // sealed value in place in both locations.
  if (sealed.empty()) {
    engine::log("Warning: AccountStore::writeSecret: %s not saved: no key to seal it", key.c_str());
    return false;
  }
  writeText(key, sealed);
  return true;
}

std::string AccountStore::readText(const std::string& key) {
  std::string stored = engine::UserDefault::getInstance()->getStringForKey(key);
  return stored.empty() ? readMirror(key) : stored;
}

std::string AccountStore::openSealed(const std::string& key, const std::string& sealed) {
  // An absent value is normal, so it returns before the warning below.
  if (sealed.empty()) return {};
  std::optional<SecretBox::Key> secretKey = CredentialStore::shared()->secretKey();
  std::optional<std::string> opened =
      secretKey ? SecretBox::open(sealed, *secretKey) : std::nullopt;
  if (!opened) {
    engine::log("Warning: AccountStore::readSecret: %s does not open; taken as absent",
                key.c_str());
    return {};
  }
  return *opened;
}

std::string AccountStore::readSecret(const std::string& key) {
  std::string stored = engine::UserDefault::getInstance()->getStringForKey(key);
  std::string opened = openSealed(key, stored);
  // The mirror is tried both when the store has no value and when its value does not open, so one
  // read can log the warning twice. A secret that opens to an empty text counts as absent too.
  return opened.empty() ? openSealed(key, readMirror(key)) : opened;
}

std::int64_t AccountStore::readInteger(const std::string& key, bool (*usable)(std::int64_t)) {
  std::int64_t stored = engine::UserDefault::getInstance()->getInt64ForKey(key);
  // The caller decides what counts as a value. With a test for above 0, a stored 0 falls through
  // to the mirror, while a stored 7 is returned without reading it. The mirror's number is not
  // tested again.
  if (usable(stored)) return stored;
  return engine::readInt64(readMirror(key));
}
