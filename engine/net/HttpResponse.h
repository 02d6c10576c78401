#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpRequest;

// The outcome of one HttpRequest: `isSucceed` is true when a reply arrived
// with a status below 400; the body is kept as bytes.
//
// Responses are made on the HTTP worker, so `createRetained` hands back the
// creator's reference instead of autoreleasing it: the main thread's pool
// must never own an object another thread is still filling.
class HttpResponse : public Ref {
public:
  static HttpResponse* createRetained(HttpRequest* request);
  ~HttpResponse() override;

  HttpRequest* getHttpRequest() const { return request_; }
  bool isSucceed() const { return succeed_; }
  long getResponseCode() const { return responseCode_; }
  const std::vector<char>& getResponseData() const { return data_; }
  const std::string& getErrorBuffer() const { return error_; }

  void setSucceed(bool succeed) { succeed_ = succeed; }
  void setResponseCode(long code) { responseCode_ = code; }
  std::vector<char>& responseData() { return data_; }
  void setErrorBuffer(std::string error) { error_ = std::move(error); }

protected:
  HttpResponse() = default;

private:
  HttpRequest* request_ = nullptr;
  bool succeed_ = false;
  long responseCode_ = 0;
  std::vector<char> data_;
  std::string error_;
};

}  // namespace engine
