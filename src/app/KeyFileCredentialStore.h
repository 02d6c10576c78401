#pragma once

#include <optional>
#include <string>

#include "app/CredentialStore.h"

// The desktop's credential store: a 32-byte random key in a file of the
// writable folder ("credential.key" unless a path is given), created with
// mode 0600 and kept readable by its owner only.
class KeyFileCredentialStore : public CredentialStore {
public:
  KeyFileCredentialStore() = default;
  explicit KeyFileCredentialStore(std::string path) : path_(std::move(path)) {}

  std::optional<SecretBox::Key> secretKey() override;

  const std::string& path() const { return path_; }

private:
  std::string keyPath() const;
  std::optional<SecretBox::Key> readKey(const std::string& path) const;
  std::optional<SecretBox::Key> createKey(const std::string& path) const;

  std::string path_;
  std::optional<SecretBox::Key> cached_;
};
