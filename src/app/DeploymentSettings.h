#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The settings that belong to one deployment rather than to the code: where
// the back office, the payment site, the web API and the document server
// are, the product identifier mixed into signed web-API queries, the key of
// the packaged textures, the customer-service number and the nickname
// filter. Read at launch from "deployment.json" (the file named by
// $MAHJONG_DEPLOYMENT, else the one found through the asset search paths).
// Every field has a default for local play on 127.0.0.1; a missing or bad
// file, or a bad field, gives the default with a warning. A file holds at
// most kMaxFileBytes, and at most kMaxWarningLines warning lines are written
// for one file (one more line counts the rest).
//
// File format (every key optional):
//   {"back_office_address": "http://127.0.0.1:8080",
//    "payment_site_address": "http://127.0.0.1:8080",
//    "web_api_host": "127.0.0.1", "web_api_port": 13000,
//    "product_identifier": "localplay",        (9 ASCII letters)
//    "texture_key": [0, 0, 0, 0],             (four 32-bit parts, in order)
//    "service_number": "400-000-0000",
//    "document_host": "127.0.0.1",
//    "nickname_filter": "word,word",          (comma-separated)
//    "trusted_hosts": ["127.0.0.1"],          (hosts whose addresses may
//                                              reach the shell)
//    "http_reply_limit": 4194304,             (bytes of a back-office reply)
//    "handshake_timeout": 15,                 (seconds to complete a handshake)
//    "game_request_timeout": 30,              (seconds a game-server request
//                                              may wait for its whole reply)
//    "web_api_timeout": 10}                   (seconds a web-API query may take)
class DeploymentSettings {
 public:
  // Base addresses: scheme and host (and port), without a trailing slash.
  std::string backOfficeAddress = "http://127.0.0.1:8080";
  std::string paymentSiteAddress = "http://127.0.0.1:8080";
  std::string webApiHost = "127.0.0.1";
  int webApiPort = 13000;
  std::string productIdentifier = "localplay";
  std::array<std::uint32_t, 4> textureKey{};
  std::string serviceNumber = "400-000-0000";
  std::string documentHost = "127.0.0.1";
  std::string nicknameFilter;
  // Hosts whose addresses, found in server or web-API data, may be handed
  // to the shell (downloads, update checks) or opened as web pages.
  std::vector<std::string> trustedHosts{"127.0.0.1"};

  std::size_t httpReplyLimit = 4 * 1024 * 1024;
  int handshakeTimeout = 15;
  int gameRequestTimeout = 30;
  // A web-API query that has no answer by then fails, so that the screens
  // waiting on it stop waiting and the HTTP queue moves on.
  int webApiTimeout = 10;

  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
  static constexpr int kMaxWarningLines = 20;  // engine::LogBudget's default

  // "http://" + host + ":" + port, the base of the web API's endpoints.
  std::string webApiAddress() const;

  // The settings of the process: read on first use from the deployment file.
  static const DeploymentSettings& shared();
  // Reads the deployment file again (tests change $MAHJONG_DEPLOYMENT).
  static void reload();
  // Replaces the settings of the process (tests).
  static void setShared(const DeploymentSettings& settings);

  // The settings of one file or text; defaults where they are missing or bad.
  static DeploymentSettings fromFile(const std::string& path);
  static DeploymentSettings fromText(std::string_view text, const std::string& origin);
  // The file to read: $MAHJONG_DEPLOYMENT, else "deployment.json" in the
  // search paths; "" when there is none.
  static std::string locate();
};
