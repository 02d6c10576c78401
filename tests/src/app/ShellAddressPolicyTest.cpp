/*
 * Checks which addresses and package names the shell accepts, and how the list of hosts behind
 * those answers is read from deployment text. The policy takes no hosts as arguments: it answers
 * from the shared deployment settings, which the fixture fills before each test and resets after
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "app/ShellAddressPolicy.h"

namespace {

class ShellAddressPolicyTest : public testing::Test {
 protected:
  void SetUp() override {
    DeploymentSettings settings;
    settings.trustedHosts = {"apps.example.org", "cdn.example.org"};
    settings.documentHost = "doc.example.org";
    DeploymentSettings::setShared(settings);
  }
  void TearDown() override { DeploymentSettings::setShared(DeploymentSettings()); }
};

// Downloads need https and a listed host. Pages may also use http, and may come from the document
// host, which is refused for downloads.
TEST_F(ShellAddressPolicyTest, DownloadsOnlyOverHttpsFromTrustedHosts) {
  struct Case {
    const char* url;
    bool download;
    bool page;
  };
  const Case cases[] = {
      {"https://apps.example.org/game.apk", true, true},
      {"HTTPS://CDN.Example.org:8443/a?b#c", true, true},
      {"http://apps.example.org/game.apk", false, true},
      {"https://doc.example.org/doc/eula.html", false, true},
      {"http://doc.example.org/doc/eula.html", false, true},
      {"https://apps.example.org.evil.net/a", false, false},
      {"https://evilapps.example.org/a", false, false},
      {"https://apps.example.org@evil.net/a", false, false},
      {"https://evil.net\\@apps.example.org/", false, false},
      {"https://apps.example.org:80x/a", false, false},
      {"https://apps.example.org /a", false, false},
      {"file:///sdcard/a.apk", false, false},
      {"javascript:alert(1)", false, false},
      {"//apps.example.org/a", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShellAddressPolicy::mayDownloadFrom(c.url), c.download) << c.url;
    EXPECT_EQ(ShellAddressPolicy::mayOpenPage(c.url), c.page) << c.url;
  }
}

TEST_F(ShellAddressPolicyTest, PackageIdsAreDottedIdentifiers) {
  for (const char* id : {"org.example.app", "a.b", "com.Game_2.x1"}) {
    EXPECT_TRUE(ShellAddressPolicy::isPackageName(id)) << id;
  }
  // At least two parts are needed, none empty, and a digit cannot begin one: a.b passes, while
  // app, a..b and 1a.b do not.
  for (const char* id :
       {"", "app", ".a.b", "a..b", "a.b.", "1a.b", "a.b;rm", "a.b c", "a/b.c", "a.-b"}) {
    EXPECT_FALSE(ShellAddressPolicy::isPackageName(id)) << id;
  }
}

TEST(DeploymentTrustedHosts, ReadFromTheDeploymentFile) {
  EXPECT_EQ(DeploymentSettings().trustedHosts, std::vector<std::string>{"127.0.0.1"});
  DeploymentSettings read =
      DeploymentSettings::fromText(R"({"trusted_hosts": ["a.example", "b.example"]})", "test");
  EXPECT_EQ(read.trustedHosts, (std::vector<std::string>{"a.example", "b.example"}));
  for (const char* text : {R"({"trusted_hosts": "a.example"})", R"({"trusted_hosts": ["a/b"]})",
                           R"({"trusted_hosts": ["a.example", 5]})"}) {
    EXPECT_EQ(DeploymentSettings::fromText(text, "test").trustedHosts,
              std::vector<std::string>{"127.0.0.1"})
        << text;
  }
  // An empty list is a valid value and stays empty, without falling back to the default.
  EXPECT_TRUE(
      DeploymentSettings::fromText(R"({"trusted_hosts": []})", "test").trustedHosts.empty());
}

}  // namespace
