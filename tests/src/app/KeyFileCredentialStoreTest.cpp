/*
 * Runs the key store against real files in temporary folders and checks the keys it returns, the
 * files it leaves and their permission bits. Most tests open a second store on the same path, so
 * that an equal key must have come from the file and not from the first object's memory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/KeyFileCredentialStore.h"
#include "tests/support/TempFolder.h"

namespace {

// The mask keeps the nine permission bits and drops the file type: 0100600 becomes 0600. If stat
// fails, the expectation reports it and the zeroed structure gives 0.
mode_t permissionsOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return info.st_mode & 0777;
}

TEST(KeyFileCredentialStore, MakesAPrivateKeyOnceAndKeepsIt) {
  TempFolder folder;
  // The nested folder does not exist yet, so the store has to make it as well.
  std::string path = folder.path() + "nested/credential.key";
  auto first = KeyFileCredentialStore(path).secretKey();
  ASSERT_TRUE(first);
  EXPECT_EQ(permissionsOf(path), 0600u);
  EXPECT_EQ(KeyFileCredentialStore(path).secretKey(), first);
}

TEST(KeyFileCredentialStore, TakesBackAKeyFileOpenToOthers) {
  TempFolder folder;
  std::string path = folder.path() + "credential.key";
  auto key = KeyFileCredentialStore(path).secretKey();
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  EXPECT_EQ(KeyFileCredentialStore(path).secretKey(), key);
  EXPECT_EQ(permissionsOf(path), 0600u);
}

// A fresh key in its place would put whatever was sealed under the former one out of reach, so the
// store gives no key and leaves the bytes alone.
TEST(KeyFileCredentialStore, NeverReplacesAnUnusableKeyFile) {
  TempFolder folder;
  folder.write("credential.key", "short");
  std::string path = folder.path() + "credential.key";
  EXPECT_FALSE(KeyFileCredentialStore(path).secretKey());
  EXPECT_EQ(folder.read("credential.key"), "short");
}

TEST(KeyFileCredentialStore, AnUnusableKeyFileIsWarnedAboutOncePerStore) {
  TempFolder folder;
  folder.write("credential.key", "short");
  // The permissions are put right first, leaving the content as the one cause for a warning.
  ASSERT_EQ(::chmod((folder.path() + "credential.key").c_str(), 0600), 0);
  // One object serves all three uses, because the limit counts per store.
  KeyFileCredentialStore store(folder.path() + "credential.key");
  testing::internal::CaptureStderr();
  for (int use = 0; use < 3; ++use) EXPECT_FALSE(store.secretKey());
  std::string lines = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
}

// The key of an earlier build's file in the writable folder keeps opening
// what was sealed under it, from its new place.
TEST(KeyFileCredentialStore, LegacyKeyFileMovesOutOfTheWritableFolder) {
  TempFolder writable;
  TempFolder config;
  std::string legacy = writable.path() + "credential.key";
  auto key = KeyFileCredentialStore(legacy).secretKey();
  ASSERT_TRUE(key);
  std::string path = config.path() + "mahjong/credential.key";
  KeyFileCredentialStore moved(path, legacy);
  // Asked before secretKey(), which shows that looking for an existing key already finds the
  // legacy one.
  EXPECT_EQ(moved.existingKey(), key);
  EXPECT_EQ(moved.secretKey(), key);
  EXPECT_FALSE(writable.exists("credential.key"));
  EXPECT_EQ(permissionsOf(path), 0600u);
  EXPECT_EQ(KeyFileCredentialStore(path, legacy).secretKey(), key);
}

TEST(KeyFileCredentialStore, ExistingKeyMakesNoKey) {
  TempFolder folder;
  KeyFileCredentialStore store(folder.path() + "credential.key", folder.path() + "old.key");
  EXPECT_FALSE(store.existingKey());
  EXPECT_FALSE(folder.exists("credential.key"));
  EXPECT_TRUE(store.secretKey());
  EXPECT_TRUE(folder.exists("credential.key"));
}

TEST(KeyFileCredentialStore, DefaultKeyFileLivesInTheConfigurationFolder) {
  const char* previous = std::getenv("XDG_CONFIG_HOME");
  // Copied because the setenv call below may invalidate the text getenv pointed to.
  std::string kept = previous ? previous : "";
  ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(KeyFileCredentialStore::defaultPath(), "/somewhere/config/mahjong/credential.key");
  EXPECT_EQ(KeyFileCredentialStore().path(), "/somewhere/config/mahjong/credential.key");
  // A variable that was absent is removed again, since an empty one is not the same as none.
  if (previous) {
    ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
