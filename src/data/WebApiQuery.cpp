/*
 * Builds and sends signed web API requests. The uid, the channel and the deployment's settings are
 * gathered in send, address turns them into a URL, and sign with md5Hex supplies its last
 * parameter. Both signedText and address spell out player, ver and channel_id, so a change to one
 * has to be made in the other too.
 */
#include "data/WebApiQuery.h"

#include <openssl/evp.h>

#include <cstdio>

#include "app/AppMiddleLayer.h"
#include "app/DeploymentSettings.h"
#include "app/GameApplicationBridge.h"
#include "data/UserDataManager.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

std::string WebApiQuery::md5Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // A failed digest yields an empty string, so a caller gets either the full hex text or nothing.
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
    return "";
  }
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // Two digits and the terminating zero. The padding matters: byte 10 must become "0a", or the
    // text would come out shorter than 32 digits.
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

// Uid "7" on channel 3 gives "player=7&ver=10800&channel_id=3".
std::string WebApiQuery::signedText(const std::string& uid, int channel) {
  return "player=" + uid + "&ver=" + kClientVersion + "&channel_id=" + std::to_string(channel);
}

std::string WebApiQuery::sign(const std::string& text, const std::string& productIdentifier) {
  return md5Hex(text + "&project=" + productIdentifier);
}

std::string WebApiQuery::address(const std::string& base, const std::string& feature,
                                 const std::string& method, const std::string& uid, int channel,
                                 const Parameters& extra, const std::string& productIdentifier) {
  Parameters parameters = {
      {"player", uid}, {"ver", kClientVersion}, {"channel_id", std::to_string(channel)}};
  parameters.insert(parameters.end(), extra.begin(), extra.end());
  // The sign is taken over the raw uid, before formEncode escapes the values for the address.
  parameters.emplace_back("sign", sign(signedText(uid, channel), productIdentifier));
  return base + "/" + feature + "/" + method + "?" + engine::HttpRequest::formEncode(parameters);
}

bool WebApiQuery::send(const std::string& feature, const std::string& method,
                       const Parameters& extra, engine::Ref* target, Handler handler) {
  const std::string& uid = UserDataManager::sharedManager()->getUid();
  if (uid.empty()) {
    engine::log("Warning: WebApiQuery::send: no own player for %s", method.c_str());
    return false;
  }
  const DeploymentSettings& settings = DeploymentSettings::shared();
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // Without a bridge the channel is 0 in both the signed text and the address, so the two still
  // agree.
  int channel = bridge ? bridge->getChannelID() : 0;
  engine::HttpRequest* request = engine::HttpRequest::create();
  request->setUrl(address(settings.webApiAddress(), feature, method, uid, channel, extra,
                          settings.productIdentifier));
  request->setMethod(engine::HttpRequest::Method::kPost);
  request->setBody("");
  request->setTimeout(settings.webApiTimeout);
  request->setCallback(
      target, [handler = std::move(handler)](engine::HttpClient*, engine::HttpResponse* response) {
        // A null response is dropped here, so the handler can rely on a non-null one.
        if (response) handler(response);
      });
  engine::HttpClient::getInstance()->send(request);
  return true;
}
