#pragma once

#include <optional>

#include "app/CredentialStore.h"

// The key in the session's Secret Service (the desktop keyring, over the
// session's D-Bus), through libsecret: one item of the default collection,
// the key written as 64 hexadecimal digits. Nothing is started to find a
// bus: without a session bus address the service does not answer.
class SecretServiceCredentialStore : public CredentialStore {
 public:
  // True when a session bus answers (the service itself may still not).
  static bool sessionBusReachable();

  // The stored key; `answered` tells a missing item from a service that did
  // not answer.
  std::optional<SecretBox::Key> lookup(bool& answered) const;
  // False when the service did not take it.
  bool store(const SecretBox::Key& key) const;
  // Removes the item (tests; a player never loses the key this way).
  bool clear() const;

  // The stored key, or a new one stored now; nothing when the service does
  // not answer or refuses.
  std::optional<SecretBox::Key> secretKey() override;
};
