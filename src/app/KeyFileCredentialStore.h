#pragma once

#include <optional>
#include <string>

#include "app/CredentialStore.h"

// A credential store in a file: a 32-byte random key, created with mode 0600
// and kept readable by its owner only. By default the file is
// "mahjong/credential.key" of the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config), outside the writable folder that holds
// the sealed secrets, so that a copy of that folder does not open them.
//
// A legacy key file (earlier builds kept "credential.key" in the writable
// folder) is moved to the key file's place when that one does not exist
// yet, so the secrets sealed under it stay readable. The outcome of the
// first use is kept: an unusable file is warned about once.
class KeyFileCredentialStore : public CredentialStore {
 public:
  KeyFileCredentialStore();
  explicit KeyFileCredentialStore(std::string path, std::string legacyPath = {})
      : path_(std::move(path)), legacyPath_(std::move(legacyPath)) {}

  // The key of the file (or of the legacy file, moved in); none, without
  // making one, when neither exists or reads.
  std::optional<SecretBox::Key> existingKey();
  // That key, or a new one when there is no file at all (an existing file
  // that cannot be used is never replaced).
  std::optional<SecretBox::Key> secretKey() override;

  const std::string& path() const { return path_; }
  // "<config folder>/mahjong/credential.key"; the writable folder's
  // "credential.key" when there is no home either.
  static std::string defaultPath();
  static std::string legacyDefaultPath();

 private:
  std::optional<SecretBox::Key> readKey(const std::string& path) const;
  bool writeKey(const std::string& path, const SecretBox::Key& key) const;
  bool moveLegacyKey();

  std::string path_;
  std::string legacyPath_;
  bool tried_ = false;
  std::optional<SecretBox::Key> cached_;
};
