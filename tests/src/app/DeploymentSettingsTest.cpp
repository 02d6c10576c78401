/*
 * Checks how deployment settings are read from JSON text or a file, and how the shared instance
 * finds its file. Parsing starts from the defaults and replaces a field only when its value is
 * acceptable, so a bad field or an unreadable document leaves usable settings behind. Tests of the
 * parser work on returned values alone. Those of the lookup change the environment or the search
 * paths, then call reload before they read the shared instance, and the fixture undoes these
 * changes after each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>

#include "app/DeploymentSettings.h"
#include "engine/core/FileUtils.h"
#include "tests/support/TempFolder.h"

namespace {

class DeploymentSettingsTest : public testing::Test {
 protected:
  TempFolder folder;
  // A default-built copy to compare with, untouched by whatever a test loads into the shared
  // instance.
  DeploymentSettings defaults;

  // The variable, the file utilities and the shared settings outlive a test, so each is reset
  // here; otherwise the next test could read a file from a folder that is already gone.
  void TearDown() override {
    ::unsetenv("MAHJONG_DEPLOYMENT");
    // Dropping the instance also drops the search paths a test gave it.
    engine::FileUtils::destroyInstance();
    DeploymentSettings::setShared(DeploymentSettings());
  }
};

TEST_F(DeploymentSettingsTest, DefaultsPointAtThisMachine) {
  EXPECT_EQ(defaults.backOfficeAddress, "http://127.0.0.1:8080");
  EXPECT_EQ(defaults.webApiAddress(), "http://127.0.0.1:13000");
  EXPECT_EQ(defaults.documentHost, "127.0.0.1");
  EXPECT_EQ(defaults.productIdentifier.size(), 9u);
  EXPECT_FALSE(defaults.serviceNumber.empty());
}

TEST_F(DeploymentSettingsTest, ReadsEveryField) {
  // The values differ from the known defaults, such as port 14000 against 13000, so a field that
  // was skipped would show.
  DeploymentSettings read = DeploymentSettings::fromText(R"({
    "back_office_address": "https://office.example/",
    "payment_site_address": "http://pay.example:81",
    "web_api_host": "api.example", "web_api_port": 14000,
    "product_identifier": "abcdefghi",
    "texture_key": [1, 2, 3, 4294967295],
    "service_number": "123",
    "document_host": "doc.example",
    "nickname_filter": "a,b",
    "http_reply_limit": 65536, "handshake_timeout": 30,
    "game_request_timeout": 45, "web_api_timeout": 3})",
                                                         "test");
  // The slash at the end of the address is removed on reading.
  EXPECT_EQ(read.backOfficeAddress, "https://office.example");
  EXPECT_EQ(read.paymentSiteAddress, "http://pay.example:81");
  EXPECT_EQ(read.webApiAddress(), "http://api.example:14000");
  EXPECT_EQ(read.productIdentifier, "abcdefghi");
  // 4294967295 is the largest value a 32-bit word holds and must come through unchanged.
  EXPECT_EQ(read.textureKey, (std::array<std::uint32_t, 4>{1, 2, 3, 4294967295u}));
  EXPECT_EQ(read.serviceNumber, "123");
  EXPECT_EQ(read.documentHost, "doc.example");
  EXPECT_EQ(read.nicknameFilter, "a,b");
  EXPECT_EQ(read.httpReplyLimit, 65536u);
  EXPECT_EQ(read.handshakeTimeout, 30);
  EXPECT_EQ(read.gameRequestTimeout, 45);
  EXPECT_EQ(read.webApiTimeout, 3);
}

TEST_F(DeploymentSettingsTest, BadFieldsKeepTheirDefaults) {
  // Each text breaks one rule: scheme, type, range, length or form. Some sit right at an edge:
  // 4294967296 is one past 32 bits, 601 is one past the longest timeout, and "abcdefgh1" has the
  // right nine characters but ends in a digit.
  const char* texts[] = {
      R"({"back_office_address": "ftp://x"})",
      R"({"back_office_address": 5})",
      R"({"web_api_port": 0})",
      R"({"web_api_port": 70000})",
      R"({"web_api_port": "13000"})",
      R"({"web_api_host": "a/b"})",
      R"({"product_identifier": "short"})",
      R"({"product_identifier": "abcdefgh1"})",
      R"({"texture_key": [1, 2, 3]})",
      R"({"texture_key": [1, 2, 3, -1]})",
      R"({"texture_key": [1, 2, 3, 4294967296]})",
      R"({"service_number": ""})",
      R"({"document_host": ""})",
      R"({"unknown": 1})",
      R"({"http_reply_limit": 10})",
      R"({"http_reply_limit": "big"})",
      R"({"handshake_timeout": 0})",
      R"({"handshake_timeout": 601})",
      R"({"game_request_timeout": 0})",
      R"({"game_request_timeout": 601})",
      R"({"game_request_timeout": "30"})",
      R"({"web_api_timeout": 0})",
      R"({"web_api_timeout": "10"})",
  };
  // Comparing many fields for each text, not just the one it names, also shows that a bad value
  // does not spill into its neighbours. The text is printed on failure to tell which entry broke.
  for (const char* text : texts) {
    DeploymentSettings read = DeploymentSettings::fromText(text, "test");
    EXPECT_EQ(read.backOfficeAddress, defaults.backOfficeAddress) << text;
    EXPECT_EQ(read.webApiAddress(), defaults.webApiAddress()) << text;
    EXPECT_EQ(read.productIdentifier, defaults.productIdentifier) << text;
    EXPECT_EQ(read.textureKey, defaults.textureKey) << text;
    EXPECT_EQ(read.serviceNumber, defaults.serviceNumber) << text;
    EXPECT_EQ(read.documentHost, defaults.documentHost) << text;
    EXPECT_EQ(read.httpReplyLimit, defaults.httpReplyLimit) << text;
    EXPECT_EQ(read.handshakeTimeout, defaults.handshakeTimeout) << text;
    EXPECT_EQ(read.gameRequestTimeout, defaults.gameRequestTimeout) << text;
    EXPECT_EQ(read.webApiTimeout, defaults.webApiTimeout) << text;
  }
}

TEST_F(DeploymentSettingsTest, WarningLinesOfOneFileAreBounded) {
  std::string text = "{";
  for (int i = 0; i < 500; ++i) text += "\"unknown" + std::to_string(i) + "\": 1,";
  // The bad port comes last, after the warning limit is long used up, and must still be refused.
  text += "\"web_api_port\": 0}";
  testing::internal::CaptureStderr();
  DeploymentSettings read = DeploymentSettings::fromText(text, "test");
  std::string lines = testing::internal::GetCapturedStderr();
  EXPECT_EQ(read.webApiPort, 13000);
  // 500 unknown names and one bad port make 501 warnings. With 481 left out, 20 are printed, and
  // the extra line is the summary that gives the number left out.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), DeploymentSettings::kMaxWarningLines + 1);
  EXPECT_NE(lines.find("481 more warnings left out"), std::string::npos) << lines;
}

TEST_F(DeploymentSettingsTest, FileAboveTheLimitGivesTheDefaults) {
  std::string text = R"({"web_api_port": 15000})";
  // The padding alone fills the limit, so with the text in front the file is too big. Spaces after
  // the object are valid JSON, so only the size can be the reason for refusal.
  folder.write("big.json", text + std::string(DeploymentSettings::kMaxFileBytes, ' '));
  EXPECT_EQ(DeploymentSettings::fromFile(folder.path() + "big.json").webApiPort, 13000);
  folder.write("fits.json",
               text + std::string(DeploymentSettings::kMaxFileBytes - text.size(), ' '));
  // Padded to exactly the limit, the file is still read: the limit is inclusive.
  EXPECT_EQ(DeploymentSettings::fromFile(folder.path() + "fits.json").webApiPort, 15000);
}

TEST_F(DeploymentSettingsTest, BadOrMissingFilesGiveTheDefaults) {
  // Empty text, text that is no JSON, a top level that is no object, and a repeated key. For the
  // repeated key neither 1 nor 2 is taken; the default port stays.
  for (const char* text : {"", "not json", "[1]", R"({"web_api_port": 1, "web_api_port": 2})"}) {
    EXPECT_EQ(DeploymentSettings::fromText(text, "test").webApiPort, 13000) << text;
  }
  EXPECT_EQ(DeploymentSettings::fromFile(folder.path() + "absent.json").webApiPort, 13000);
  EXPECT_EQ(DeploymentSettings::fromFile("").webApiPort, 13000);
}

TEST_F(DeploymentSettingsTest, EnvironmentNamesTheFile) {
  folder.write("mine.json", R"({"web_api_port": 15000})");
  ::setenv("MAHJONG_DEPLOYMENT", (folder.path() + "mine.json").c_str(), 1);
  // The shared instance takes up the new variable only when it is reloaded.
  DeploymentSettings::reload();
  EXPECT_EQ(DeploymentSettings::shared().webApiPort, 15000);
}

TEST_F(DeploymentSettingsTest, SearchPathsFindThePackagedFile) {
  folder.write("deployment.json", R"({"service_number": "555"})");
  // With no variable set, the file is looked for by its fixed name in the search paths, here
  // narrowed to the test's folder so that no other deployment.json can be found first.
  engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
  EXPECT_EQ(DeploymentSettings::locate(), folder.path() + "deployment.json");
  DeploymentSettings::reload();
  EXPECT_EQ(DeploymentSettings::shared().serviceNumber, "555");
}

TEST_F(DeploymentSettingsTest, ShippedFileIsValid) {
  DeploymentSettings shipped =
      DeploymentSettings::fromFile(std::string(MAHJONG_SOURCE_DIR) + "/assets/deployment.json");
  // The shipped file repeats the built-in defaults for these fields, so changing one side means
  // changing the other.
  EXPECT_EQ(shipped.backOfficeAddress, defaults.backOfficeAddress);
  EXPECT_EQ(shipped.webApiAddress(), defaults.webApiAddress());
  EXPECT_EQ(shipped.textureKey, defaults.textureKey);
}

}  // namespace
