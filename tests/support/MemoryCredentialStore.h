#pragma once

#include <optional>

#include "app/CredentialStore.h"

// The credential store of the tests: a fixed key held in memory, installed
// for the lifetime of the object, or no key at all to act out a store that
// cannot give one. One made inside another's lifetime puts the outer one
// back when it goes.
class MemoryCredentialStore : public CredentialStore {
public:
  explicit MemoryCredentialStore(std::uint8_t fill = 0x5a, bool available = true);
  ~MemoryCredentialStore() override;

  std::optional<SecretBox::Key> secretKey() override;

private:
  SecretBox::Key key_{};
  bool available_;
  CredentialStore* previous_;
};
