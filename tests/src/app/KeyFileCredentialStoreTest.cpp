#include "app/KeyFileCredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/TempFolder.h"

namespace {

mode_t permissionsOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return info.st_mode & 0777;
}

TEST(KeyFileCredentialStore, MakesAPrivateKeyOnceAndKeepsIt) {
  TempFolder folder;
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

TEST(KeyFileCredentialStore, NeverReplacesAnUnusableKeyFile) {
  TempFolder folder;
  folder.write("credential.key", "short");
  std::string path = folder.path() + "credential.key";
  EXPECT_FALSE(KeyFileCredentialStore(path).secretKey());
  EXPECT_EQ(folder.read("credential.key"), "short");
}

}  // namespace
