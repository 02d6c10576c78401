#pragma once

#include <cstdint>
#include <string>

// The account's keys in the user-default store, each mirrored on external
// storage through the platform bridge (read back from there when the store
// has no value).
//
// Secrets (the password and the login token) are sealed with SecretBox under
// the credential store's key before they reach either place, so neither ever
// holds them in the clear. A sealed value that does not open (another key,
// tampered, or clear text left by an old build) counts as absent, with a
// warning that names the key only. Without a key a secret is not written.
class AccountStore {
 public:
  // Writes to the store, then to the mirror.
  static void writeText(const std::string& key, const std::string& text);
  static void writeInteger(const std::string& key, std::int64_t value);
  // False (nothing written) when the secret cannot be sealed.
  static bool writeSecret(const std::string& key, const std::string& clearText);

  // The store's value when non-empty, else the mirror's; "" for neither.
  static std::string readText(const std::string& key);
  // The opened secret of the store, else of the mirror; "" for neither.
  static std::string readSecret(const std::string& key);
  // The stored integer when it passes `usable`, else the mirror's text read
  // as an integer.
  static std::int64_t readInteger(const std::string& key, bool (*usable)(std::int64_t));

 private:
  AccountStore() = delete;
  static std::string readMirror(const std::string& key);
  static void writeMirror(const std::string& key, const std::string& text);
  static std::string openSealed(const std::string& key, const std::string& sealed);
};
