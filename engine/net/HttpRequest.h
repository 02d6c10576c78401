#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

// One HTTP request for the asynchronous client. The callback runs on the main
// thread; `target` (retained by the request) is kept alive until it has run,
// so an owner that hands itself over cannot disappear under its reply.
class HttpRequest : public Ref {
 public:
  enum class Method { kGet, kPost };
  using Callback = std::function<void(HttpClient*, HttpResponse*)>;

  // Replies are read up to this many bytes by default; a longer one fails.
  static constexpr std::size_t kDefaultMaxReplyBytes = 4 * 1024 * 1024;

  static HttpRequest* create();
  ~HttpRequest() override;

  void setUrl(std::string url) { url_ = std::move(url); }
  const std::string& getUrl() const { return url_; }
  void setMethod(Method method) { method_ = method; }
  Method getMethod() const { return method_; }
  void setBody(std::string body) { body_ = std::move(body); }
  const std::string& getBody() const { return body_; }
  void addHeader(std::string header) { headers_.push_back(std::move(header)); }
  const std::vector<std::string>& getHeaders() const { return headers_; }
  // The longest reply body taken; a longer one is cut off and the response
  // fails with an error saying so, its body empty.
  void setMaxReplyBytes(std::size_t bytes) { maxReplyBytes_ = bytes; }
  std::size_t getMaxReplyBytes() const { return maxReplyBytes_; }
  // Seconds the whole exchange may take, connecting included; 0 (the
  // default) leaves it to the client's time-outs. A request that runs out of
  // time fails like a refused connection, and the next one goes out.
  void setTimeout(int seconds) { timeout_ = seconds; }
  int getTimeout() const { return timeout_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& getTag() const { return tag_; }

  // A form body: fields percent-encoded one by one and joined with "&", so
  // that a value holding "&" or "=" stays one field.
  void setFormBody(const std::vector<std::pair<std::string, std::string>>& fields);
  static std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields);

  void setCallback(Ref* target, Callback callback);
  Ref* getTarget() const { return target_; }
  const Callback& getCallback() const { return callback_; }

 protected:
  HttpRequest() = default;

 private:
  std::string url_;
  Method method_ = Method::kGet;
  std::string body_;
  std::vector<std::string> headers_;
  std::string tag_;
  std::size_t maxReplyBytes_ = kDefaultMaxReplyBytes;
  int timeout_ = 0;
  Ref* target_ = nullptr;
  Callback callback_;
};

}  // namespace engine
