#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Authenticated encryption of the small secrets the game keeps (the password
// and the login token), AES-256-GCM with a fresh random nonce for every seal.
//
// A sealed value is text, so it fits the user-default store and the external
// mirror: "v1:" followed by base64 of nonce (12 bytes) | ciphertext | tag (16).
// The version prefix leaves room for another cipher later.
class SecretBox {
public:
  using Key = std::array<std::uint8_t, 32>;

  // The sealed text, or "" when the cipher could not run.
  static std::string seal(std::string_view clearText, const Key& key);
  // The clear text, or nothing when the value is not a sealed value of this
  // key (wrong key, tampered, truncated or clear text stored by an old build).
  static std::optional<std::string> open(std::string_view sealedText, const Key& key);
  static bool looksSealed(std::string_view text);

private:
  SecretBox() = delete;
};
