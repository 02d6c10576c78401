#include "tests/support/MemoryCredentialStore.h"

// The previous store is read before this one replaces it, so nested stores must be destroyed in
// reverse order of their creation.
MemoryCredentialStore::MemoryCredentialStore(std::uint8_t fill, bool available)
    : available_(available), previous_(CredentialStore::shared()) {
  key_.fill(fill);
  CredentialStore::setShared(this);
}

MemoryCredentialStore::~MemoryCredentialStore() {
  CredentialStore::setShared(previous_);
}

std::optional<SecretBox::Key> MemoryCredentialStore::secretKey() {
  if (!available_) return std::nullopt;
  return key_;
}
