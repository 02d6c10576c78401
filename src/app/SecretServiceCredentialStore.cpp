/*
 * Keeps one random key in the desktop keyring as hexadecimal text, found again by its schema and
 * purpose attribute. Lookup, store and clear first ask whether a session bus answers and give up
 * early when none does. secretKey() joins the steps: it looks the key up, and makes and stores a
 * new one when the service answered without yielding a key. Nothing is cached here, so each call
 * asks the service again.
 */
#include "app/SecretServiceCredentialStore.h"

#include <libsecret/secret.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace {

const SecretSchema* keySchema() {
  // Static because the callers get a pointer to it. The entry with the null name ends the
  // attribute list.
  static const SecretSchema schema = {
      "mahjong.CredentialKey",
      SECRET_SCHEMA_NONE,
      {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  return &schema;
}

// Store, lookup and clear must pass the same purpose, or they would address different items.
constexpr const char* kPurpose = "sealed account secrets";

// Writes the high half of each byte first: 0xa7 gives 10 and 7, hence "a7".
std::string hexOf(const SecretBox::Key& key) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t byte : key) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reverses hexOf() and is as strict: null, a length other than two digits per byte, or any other
// character, upper-case digits included, gives no key. "a7" becomes 10 * 16 + 7 = 167.
std::optional<SecretBox::Key> keyOf(const char* text) {
  SecretBox::Key key{};
  if (!text || std::char_traits<char>::length(text) != key.size() * 2) return std::nullopt;
  for (std::size_t i = 0; i < key.size(); ++i) {
    int high = digitValue(text[2 * i]);
    int low = digitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    key[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return key;
}

// Asked before GLib is, because g_bus_get_sync may try to launch a bus when it finds no address.
bool hasSessionBusAddress() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat info {};
  return runtime && *runtime && ::stat((std::string(runtime) + "/bus").c_str(), &info) == 0;
}

void logError(const char* operation, GError* error) {
  engine::log("Warning: SecretServiceCredentialStore::%s: %s", operation,
              error ? error->message : "refused");
  if (error) g_error_free(error);
}

}  // namespace

bool SecretServiceCredentialStore::sessionBusReachable() {
  if (!hasSessionBusAddress()) return false;
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    if (error) g_error_free(error);
    return false;
  }
  // A bus that goes away must not end the game with it.
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  // GLib shares one session connection within the process, so this may be one that has closed
  // since an earlier call. The unref below gives back this function's reference only.
  bool open = !g_dbus_connection_is_closed(bus);
  g_object_unref(bus);
  return open;
}

std::optional<SecretBox::Key> SecretServiceCredentialStore::lookup(bool& answered) const {
  answered = false;
  if (!sessionBusReachable()) return std::nullopt;
  GError* error = nullptr;
  gchar* text =
      secret_password_lookup_sync(keySchema(), nullptr, &error, "purpose", kPurpose, nullptr);
  if (error) {
    g_error_free(error);
    return std::nullopt;
  }
  // Set only after a call without an error, so a null text from here on means that there is no
  // such item.
  answered = true;
  std::optional<SecretBox::Key> key = keyOf(text);
  if (text && !key)
    engine::log("Warning: SecretServiceCredentialStore::lookup: the stored key is damaged");
  // keyOf() has copied the bytes by now; this call wipes the text before freeing it and accepts
  // null.
  secret_password_free(text);
  return key;
}

bool SecretServiceCredentialStore::store(const SecretBox::Key& key) const {
  if (!sessionBusReachable()) return false;
  GError* error = nullptr;
  std::string text = hexOf(key);
  gboolean stored =
      secret_password_store_sync(keySchema(), SECRET_COLLECTION_DEFAULT, "Mahjong account key",
                                 text.c_str(), nullptr, &error, "purpose", kPurpose, nullptr);
  if (!stored || error) {
    logError("store", error);
    return false;
  }
  return true;
}

bool SecretServiceCredentialStore::clear() const {
  if (!sessionBusReachable()) return false;
  GError* error = nullptr;
  // The result is ignored because it is also false when there was nothing to remove; only an error
  // counts as failure.
  secret_password_clear_sync(keySchema(), nullptr, &error, "purpose", kPurpose, nullptr);
  if (error) {
    g_error_free(error);
    return false;
  }
  return true;
}

std::optional<SecretBox::Key> SecretServiceCredentialStore::secretKey() {
  bool answered = false;
  std::optional<SecretBox::Key> key = lookup(answered);
  // A service that did not answer may still hold a key, so no new one is made in that case.
  if (key || !answered) return key;
  SecretBox::Key fresh{};
  if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1) return std::nullopt;
  // A key that was not stored is not handed out, since secrets sealed under it could not be opened
  // in a later run.
  if (!store(fresh)) return std::nullopt;
  return fresh;
}
