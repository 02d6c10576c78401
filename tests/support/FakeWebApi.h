#pragma once

#include <string>

#include "app/DeploymentSettings.h"
#include "tests/support/PeerProcess.h"

// The fake web API of the messages and activities
// (tests/peers/fake_web_api.py) as the deployment's web API.
class FakeWebApi {
 public:
  // Starts the peer with the JSON config and points the shared deployment
  // settings at it, signing for `product`; false when the peer does not
  // start. Tests put the default settings back when they end.
  static bool start(PeerProcess& webApi, const std::string& config,
                    const std::string& product = "testgoods") {
    if (!webApi.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_web_api.py"),
                      {"--config", config})) {
      return false;
    }
    DeploymentSettings settings;
    settings.webApiHost = "127.0.0.1";
    settings.webApiPort = webApi.port();
    settings.productIdentifier = product;
    DeploymentSettings::setShared(settings);
    return true;
  }
};
