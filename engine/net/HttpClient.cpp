#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

namespace {

HttpClient* sharedClient = nullptr;

// The reply's body as it arrives, up to the request's limit.
struct BodySink {
  std::vector<char>* body;
  std::size_t limit;
  bool overflowed = false;
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
  auto* sink = static_cast<BodySink*>(target);
  std::size_t length = size * count;
  if (length > sink->limit - sink->body->size()) {
    sink->overflowed = true;
    return 0;  // ends the transfer with a write error
  }
  sink->body->insert(sink->body->end(), data, data + length);
  return length;
}

curl_slist* headerList(const HttpRequest* request) {
  curl_slist* list = nullptr;
  for (const auto& header : request->getHeaders()) list = curl_slist_append(list, header.c_str());
  return list;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
  if (!sharedClient) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    sharedClient = new HttpClient();
    sharedClient->scheduleDispatch();
  }
  return sharedClient;
}

void HttpClient::destroyInstance() {
  if (!sharedClient) return;
  HttpClient* client = sharedClient;
  sharedClient = nullptr;
  engine::Director::getInstance()->getScheduler()->unscheduleUpdate(client);
  client->release();
}

HttpClient::HttpClient() : worker_([this] { workerLoop(); }) {}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  for (HttpRequest* request : requests_) request->release();
  for (HttpResponse* response : responses_) response->release();
}

void HttpClient::send(HttpRequest* request) {
  if (!request) return;
  request->retain();
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    ++inFlight_;
  }
  wake_.notify_one();
}

void HttpClient::setTimeoutForConnect(int seconds) {
  std::lock_guard lock(mutex_);
  connectTimeout_ = seconds;
}

void HttpClient::setTimeoutForRead(int seconds) {
  std::lock_guard lock(mutex_);
  readTimeout_ = seconds;
}

std::size_t HttpClient::pendingCount() const {
  std::lock_guard lock(mutex_);
  return inFlight_;
}

void HttpClient::workerLoop() {
  for (;;) {
    HttpRequest* request = nullptr;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
      if (stopping_) return;
      request = requests_.front();
      requests_.pop_front();
    }
    HttpResponse* response = perform(request);
    request->release();  // the response holds its own reference
    std::lock_guard lock(mutex_);
    responses_.push_back(response);
  }
}

HttpResponse* HttpClient::perform(HttpRequest* request) {
  HttpResponse* response = HttpResponse::createRetained(request);
  CURL* curl = curl_easy_init();
  if (!curl) {
    response->setErrorBuffer("curl_easy_init failed");
    return response;
  }
  int connectTimeout, readTimeout;
  {
    std::lock_guard lock(mutex_);
    connectTimeout = connectTimeout_;
    readTimeout = readTimeout_;
  }
  if (request->getTimeout() > 0) {
    connectTimeout = std::min(connectTimeout, request->getTimeout());
    readTimeout = request->getTimeout();
  }
  char error[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = headerList(request);
  curl_easy_setopt(curl, CURLOPT_URL, request->getUrl().c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Addresses often come from server or catalogue data: only the web's
  // schemes are spoken, so such an address never reads a local file or
  // reaches another kind of service, redirects included.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(readTimeout));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
  BodySink sink{&response->responseData(), request->getMaxReplyBytes()};
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  // A reply announcing more than the limit is refused before its body.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(request->getMaxReplyBytes()));
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (request->getMethod() == HttpRequest::Method::kPost) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request->getBody().c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request->getBody().size()));
  }
  CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response->setResponseCode(status);
  response->setSucceed(result == CURLE_OK && status > 0 && status < 400);
  if (result != CURLE_OK) response->setErrorBuffer(error[0] ? error : curl_easy_strerror(result));
  if (sink.overflowed || result == CURLE_FILESIZE_EXCEEDED) {
    log("Warning: HttpClient::perform: reply longer than %zu bytes dropped",
        request->getMaxReplyBytes());
    response->responseData().clear();
    response->setErrorBuffer("reply larger than the limit");
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return response;
}

void HttpClient::dispatchResponses(float) {
  std::deque<HttpResponse*> arrived;
  {
    std::lock_guard lock(mutex_);
    arrived.swap(responses_);
  }
  for (HttpResponse* response : arrived) {
    HttpRequest* request = response->getHttpRequest();
    if (request->getCallback()) request->getCallback()(this, response);
    {
      std::lock_guard lock(mutex_);
      --inFlight_;
    }
    response->release();  // releases the request, and with it its target
  }
}

// Replies are delivered once per frame, after the frame's timers.
void HttpClient::scheduleDispatch() {
  engine::Director::getInstance()->getScheduler()->scheduleUpdate(
      this, 0, [this](float dt) { dispatchResponses(dt); });
}

}  // namespace engine
