#pragma once

#include <string>

#include "app/DeploymentSettings.h"
#include "tests/support/PeerProcess.h"

// The fake web API of tests/peers (fake_web_api.py) started with a JSON
// config and made the deployment's web-API host for the product
// "testgoods"; the deployment's defaults come back when it goes.
class FakeWebApi {
 public:
  static constexpr const char* kProduct = "testgoods";

  FakeWebApi() = default;
  FakeWebApi(const FakeWebApi&) = delete;
  FakeWebApi& operator=(const FakeWebApi&) = delete;
  ~FakeWebApi() {
    if (started_) DeploymentSettings::setShared(DeploymentSettings{});
  }

  bool start(const std::string& config) {
    if (!peer_.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_web_api.py"),
                     {"--config", config})) {
      return false;
    }
    DeploymentSettings settings;
    settings.webApiHost = "127.0.0.1";
    settings.webApiPort = peer_.port();
    settings.productIdentifier = kProduct;
    DeploymentSettings::setShared(settings);
    started_ = true;
    return true;
  }

  PeerProcess& peer() { return peer_; }

 private:
  PeerProcess peer_;
  bool started_ = false;
};
