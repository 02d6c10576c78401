#pragma once

#include <optional>

#include "util/SecretBox.h"

// Where the key that seals the player's secrets lives: the platform's
// credential store. The desktop keeps it in the session's keyring, or in a
// key file readable by its owner only (DesktopCredentialStore); tests
// install a key held in memory.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  // The key, made on first use; nothing when the store cannot give one (the
  // secrets then count as absent, so the game falls back to a fresh login).
  virtual std::optional<SecretBox::Key> secretKey() = 0;

  // The process-wide store; the desktop one unless a test or the shell
  // installed another. Not owned by the caller.
  static CredentialStore* shared();
  // Installs `store` (owned by the caller, who keeps it alive while in use);
  // null goes back to the desktop store.
  static void setShared(CredentialStore* store);
};
