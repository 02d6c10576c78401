#include "app/KeyFileCredentialStore.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

std::string KeyFileCredentialStore::keyPath() const {
  if (!path_.empty()) return path_;
  return engine::FileUtils::getInstance()->getWritablePath() + "credential.key";
}

std::optional<SecretBox::Key> KeyFileCredentialStore::secretKey() {
  if (cached_) return cached_;
  std::string path = keyPath();
  struct stat info {};
  // A key file that exists but cannot be used is never replaced: the secrets
  // sealed under it (a quick-registered account's only password) would be
  // lost for good.
  if (::lstat(path.c_str(), &info) != 0) {
    cached_ = createKey(path);
  } else {
    cached_ = readKey(path);
  }
  return cached_;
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

std::optional<SecretBox::Key> KeyFileCredentialStore::createKey(const std::string& path) const {
  SecretBox::Key key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return std::nullopt;
  std::string folder = path.substr(0, path.find_last_of('/') + 1);
  if (!folder.empty()) engine::FileUtils::getInstance()->createDirectory(folder);
  std::string temporary = path + ".tmp";
  ::unlink(temporary.c_str());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  S_IRUSR | S_IWUSR);
  if (fd < 0) {
    engine::log("Warning: KeyFileCredentialStore::createKey: cannot create the key file");
    return std::nullopt;
  }
  bool ok =
      ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  // link() fails when another process made the key meanwhile; its key wins.
  ok = ok && ::link(temporary.c_str(), path.c_str()) == 0;
  ::unlink(temporary.c_str());
  if (!ok) {
    auto existing = readKey(path);
    if (existing) return existing;
  }
  if (!ok) {
    engine::log("Warning: KeyFileCredentialStore::createKey: cannot write the key file");
    return std::nullopt;
  }
  return key;
}
