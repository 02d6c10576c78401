#pragma once

#include <memory>
#include <string>

#include "app/DeploymentSettings.h"
#include "data/RichTextMeasure.h"
#include "tests/src/data/PeripherySession.h"
#include "tests/support/FakeWebApi.h"

// The periphery world of the managers that also ask the web API (messages,
// activities): the packaged configuration on the search path and, on
// request, the fake web API as the deployment's host for the product
// "testgoods". The item manager, the text measurer and the deployment
// settings are reset after each test.
class WebApiPeripherySession : public PeripherySession {
 protected:
  static constexpr const char* kProduct = "testgoods";

  void SetUp() override {
    PeripherySession::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(MAHJONG_SOURCE_DIR "/assets/config/", true);
  }

  void TearDown() override {
    RichTextMeasure::setMeasurer(nullptr);
    DeploymentSettings::setShared(DeploymentSettings{});
    PeripherySession::TearDown();
  }

  void startWebApi(const std::string& config) {
    webApi = std::make_unique<PeerProcess>();
    ASSERT_TRUE(FakeWebApi::start(*webApi, config, kProduct));
  }

  std::unique_ptr<PeerProcess> webApi;
};
