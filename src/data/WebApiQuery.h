#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class HttpResponse;
}

// The signed queries of the web API (messages and activities).
//
// The signed text is "player=<uid>&ver=10800&channel_id=<channel>" with the
// values as they are; the sign is the MD5 (32 lower-case hex digits) of that
// text followed by "&project=" and the deployment's product identifier,
// which is never sent. The address is "<base>/<feature>/<method>?" with
// player, ver, channel_id, the method's own parameters (not signed) and
// "sign" last, every value percent-encoded. Requests are POSTs with an
// empty body and the deployment's web-API time-out; the reply (a failed one
// when the time runs out) runs on the main thread with the target retained
// until then. Signed addresses are never logged.
class WebApiQuery {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  using Handler = std::function<void(engine::HttpResponse*)>;

  static constexpr const char* kClientVersion = "10800";

  // 32 lower-case hexadecimal digits.
  static std::string md5Hex(const std::string& bytes);
  // The text the sign is computed over, for the own uid and channel.
  static std::string signedText(const std::string& uid, int channel);
  static std::string sign(const std::string& text, const std::string& productIdentifier);
  // The address of a method of a feature ("message", "activity").
  static std::string address(const std::string& base, const std::string& feature,
                             const std::string& method, const std::string& uid, int channel,
                             const Parameters& extra, const std::string& productIdentifier);

  // Sends the method for the own player with the deployment's settings;
  // false, sending nothing, without an own player id to sign for.
  static bool send(const std::string& feature, const std::string& method, const Parameters& extra,
                   engine::Ref* target, Handler handler);
};
