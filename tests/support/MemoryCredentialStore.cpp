#include "tests/support/MemoryCredentialStore.h"

MemoryCredentialStore::MemoryCredentialStore(std::uint8_t fill, bool available)
    : available_(available) {
  key_.fill(fill);
  CredentialStore::setShared(this);
}

MemoryCredentialStore::~MemoryCredentialStore() { CredentialStore::setShared(nullptr); }

std::optional<SecretBox::Key> MemoryCredentialStore::secretKey() {
  if (!available_) return std::nullopt;
  return key_;
}
