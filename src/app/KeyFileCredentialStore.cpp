#include "app/KeyFileCredentialStore.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace {

bool exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

KeyFileCredentialStore::KeyFileCredentialStore()
    : path_(defaultPath()), legacyPath_(legacyDefaultPath()) {
  if (path_ == legacyPath_) legacyPath_.clear();
}

std::string KeyFileCredentialStore::defaultPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config == '/') return std::string(config) + "/mahjong/credential.key";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.config/mahjong/credential.key";
  return legacyDefaultPath();
}

std::string KeyFileCredentialStore::legacyDefaultPath() {
  return engine::FileUtils::getInstance()->getWritablePath() + "credential.key";
}

std::optional<SecretBox::Key> KeyFileCredentialStore::existingKey() {
  if (tried_) return cached_;
  if (!exists(path_) && !moveLegacyKey()) return std::nullopt;
  tried_ = true;
  cached_ = readKey(path_);
  return cached_;
}

std::optional<SecretBox::Key> KeyFileCredentialStore::secretKey() {
  if (tried_) return cached_;
  if (exists(path_) || moveLegacyKey()) return existingKey();
  // A key file that exists but cannot be used is never replaced: the secrets
  // sealed under it (a quick-registered account's only password) would be
  // lost for good. Only a missing one is made.
  tried_ = true;
  SecretBox::Key key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return std::nullopt;
  if (writeKey(path_, key)) {
    cached_ = key;
  } else {
    // Another process may have made it meanwhile; its key wins.
    cached_ = exists(path_) ? readKey(path_) : std::nullopt;
    if (!cached_)
      engine::log("Warning: KeyFileCredentialStore::createKey: cannot write the key file");
  }
  return cached_;
}

// True when the legacy key now lives at the key file's place.
bool KeyFileCredentialStore::moveLegacyKey() {
  if (legacyPath_.empty() || !exists(legacyPath_)) return false;
  std::optional<SecretBox::Key> key = readKey(legacyPath_);
  if (!key) return false;
  if (!writeKey(path_, *key)) {
    // Used where it is rather than lost.
    engine::log("Warning: KeyFileCredentialStore: cannot move the key file; it stays in place");
    path_ = legacyPath_;
    legacyPath_.clear();
    return true;
  }
  ::unlink(legacyPath_.c_str());
  engine::log("Warning: KeyFileCredentialStore: the key file moved out of the writable folder");
  return true;
}

std::optional<SecretBox::Key> KeyFileCredentialStore::readKey(const std::string& path) const {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  SecretBox::Key key{};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
  if (ok && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    // Others could read it: take it back for the owner before using it.
    engine::log(
        "Warning: KeyFileCredentialStore::readKey: key file was open to others; made private");
    ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  }
  ok = ok && ::read(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
  ::close(fd);
  if (!ok) {
    engine::log("Warning: KeyFileCredentialStore::readKey: key file unusable");
    return std::nullopt;
  }
  return key;
}

// Written beside and linked into place, so that the file appears whole or
// not at all, and never over a key another process made meanwhile.
bool KeyFileCredentialStore::writeKey(const std::string& path, const SecretBox::Key& key) const {
  std::string folder = path.substr(0, path.find_last_of('/') + 1);
  if (!folder.empty()) engine::FileUtils::getInstance()->createDirectory(folder);
  std::string temporary = path + ".tmp";
  ::unlink(temporary.c_str());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  S_IRUSR | S_IWUSR);
  if (fd < 0) {
    engine::log("Warning: KeyFileCredentialStore::createKey: cannot create the key file");
    return false;
  }
  bool ok =
      ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::link(temporary.c_str(), path.c_str()) == 0;
  ::unlink(temporary.c_str());
  return ok;
}
