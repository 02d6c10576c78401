#include "app/DesktopCredentialStore.h"

#include <openssl/rand.h>

#include "engine/base/Log.h"

std::optional<SecretBox::Key> DesktopCredentialStore::secretKey() {
  if (tried_) return cached_;
  tried_ = true;
  cached_ = keyringKey();
  inKeyring_ = cached_.has_value();
  if (cached_) return cached_;
  engine::log("Warning: DesktopCredentialStore: no keyring answers; the key is kept in %s",
              file_.path().c_str());
  cached_ = file_.secretKey();
  return cached_;
}

// The keyring's key; one from the key file, or a new one, when it has none.
std::optional<SecretBox::Key> DesktopCredentialStore::keyringKey() {
  if (!SecretServiceCredentialStore::sessionBusReachable()) return std::nullopt;
  bool answered = false;
  std::optional<SecretBox::Key> key = keyring_.lookup(answered);
  if (!answered) return std::nullopt;
  // Read even when the keyring has the key, so that a legacy file leaves the
  // writable folder.
  std::optional<SecretBox::Key> fromFile = file_.existingKey();
  if (key) return key;
  if (!fromFile) {
    SecretBox::Key fresh{};
    if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1) return std::nullopt;
    fromFile = fresh;
  }
  if (!keyring_.store(*fromFile)) return std::nullopt;
  return fromFile;
}
