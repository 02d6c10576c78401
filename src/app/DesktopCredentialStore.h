#pragma once

#include <optional>

#include "app/CredentialStore.h"
#include "app/KeyFileCredentialStore.h"
#include "app/SecretServiceCredentialStore.h"

// The desktop's credential store: the key in the session's Secret Service
// when a keyring answers, else in the key file outside the writable folder
// (KeyFileCredentialStore), with one warning line. A key already in a key
// file (the legacy one of the writable folder moved out first) is the one
// given to the keyring when it has none, so secrets sealed by an earlier
// build stay readable; the key file stays for a start without a keyring.
// The outcome of the first use is kept for the process.
class DesktopCredentialStore : public CredentialStore {
 public:
  DesktopCredentialStore() = default;
  explicit DesktopCredentialStore(KeyFileCredentialStore file) : file_(std::move(file)) {}

  std::optional<SecretBox::Key> secretKey() override;
  // Where the key was found: the keyring (true) or the file.
  bool inKeyring() const { return inKeyring_; }

 private:
  std::optional<SecretBox::Key> keyringKey();

  KeyFileCredentialStore file_;
  SecretServiceCredentialStore keyring_;
  bool tried_ = false;
  bool inKeyring_ = false;
  std::optional<SecretBox::Key> cached_;
};
