/*
 * Turns a short text into one printable string and back, using OpenSSL's EVP interface. seal lays
 * out nonce, ciphertext and tag in a single buffer and encodes it behind the prefix; open takes
 * the same steps in reverse and gives the text only after the tag has been checked. Both rely on
 * the same prefix and size constants, so changing one of them makes values already stored
 * unreadable.
 */
#include "util/SecretBox.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

namespace {

constexpr std::string_view kPrefix = "v1:";
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

// Three bytes become four characters, rounded up: the 28 bytes of a sealed empty text give 4 *
// ((28 + 2) / 3) = 40. EVP_EncodeBlock also writes a closing NUL, which lands on the string's own
// terminator.
std::string toBase64(const std::vector<unsigned char>& bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  text.resize(written < 0 ? 0 : static_cast<std::size_t>(written));
  return text;
}

std::optional<std::vector<unsigned char>> fromBase64(std::string_view text) {
  // The empty text is refused here too, because text.back() below needs a character.
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::vector<unsigned char> bytes(3 * (text.size() / 4));
  int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (decoded < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  std::size_t padding = 0;
  if (text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  // For example, 40 characters decode to 30 bytes, and two '=' at the end leave 28.
  bytes.resize(static_cast<std::size_t>(decoded) - padding);
  return bytes;
}

}  // namespace

std::string SecretBox::seal(std::string_view clearText, const Key& key) {
  std::vector<unsigned char> out(kNonceSize + clearText.size() + kTagSize);
  unsigned char* nonce = out.data();
  unsigned char* cipherText = out.data() + kNonceSize;
  if (RAND_bytes(nonce, kNonceSize) != 1) return "";
  CipherContext context = newContext();
  int length = 0;
  // The tag exists only after EncryptFinal, so it is fetched last, into the 16 bytes kept free
  // behind the ciphertext.
  if (!context ||
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_EncryptUpdate(context.get(), cipherText, &length,
                        reinterpret_cast<const unsigned char*>(clearText.data()),
                        static_cast<int>(clearText.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), cipherText + length, &length) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                          cipherText + clearText.size()) != 1) {
    return "";
  }
  return std::string(kPrefix) + toBase64(out);
}

bool SecretBox::looksSealed(std::string_view text) { return text.starts_with(kPrefix); }

std::optional<std::string> SecretBox::open(std::string_view sealedText, const Key& key) {
  if (!looksSealed(sealedText)) return std::nullopt;
  auto bytes = fromBase64(sealedText.substr(kPrefix.size()));
  // This keeps cipherSize from going negative; exactly 28 bytes is a sealed empty text.
  if (!bytes || bytes->size() < static_cast<std::size_t>(kNonceSize + kTagSize)) return std::nullopt;
  const unsigned char* nonce = bytes->data();
  const unsigned char* cipherText = bytes->data() + kNonceSize;
  int cipherSize = static_cast<int>(bytes->size()) - kNonceSize - kTagSize;
  std::vector<unsigned char> tag(cipherText + cipherSize, cipherText + cipherSize + kTagSize);
  std::string clear(static_cast<std::size_t>(cipherSize), '\0');
  CipherContext context = newContext();
  int length = 0;
  auto* clearBytes = reinterpret_cast<unsigned char*>(clear.data());
  // DecryptUpdate fills clear before anything is verified. DecryptFinal compares the tag, so the
  // tag must be set before it, and a mismatch discards the text.
  if (!context ||
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_DecryptUpdate(context.get(), clearBytes, &length, cipherText, cipherSize) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(context.get(), clearBytes + length, &length) != 1) {
    return std::nullopt;
  }
  return clear;
}
