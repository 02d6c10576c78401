#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Ref.h"

namespace engine {

class HttpRequest;
class HttpResponse;

// Asynchronous HTTP client: requests are performed one after another on one
// worker thread (libcurl, TLS peer and host verification on, http and https
// only: any other scheme fails like a refused connection) and their replies
// are delivered on the main thread by `dispatchResponses`, which the director
// runs every frame once the client exists.
//
// A request and its callback target stay retained from `send` until the
// callback has run. Requests still queued when the client is destroyed are
// dropped without a callback.
class HttpClient : public Ref {
public:
  static HttpClient* getInstance();
  static void destroyInstance();

  void send(HttpRequest* request);
  // Runs the callbacks of every reply that has arrived; main thread only.
  void dispatchResponses(float dt = 0);

  void setTimeoutForConnect(int seconds);
  void setTimeoutForRead(int seconds);
  // Requests sent and not yet delivered.
  std::size_t pendingCount() const;

  ~HttpClient() override;

protected:
  HttpClient();

private:
  void workerLoop();
  HttpResponse* perform(HttpRequest* request);
  void scheduleDispatch();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<HttpRequest*> requests_;
  std::deque<HttpResponse*> responses_;
  std::size_t inFlight_ = 0;
  bool stopping_ = false;
  int connectTimeout_ = 30;
  int readTimeout_ = 60;
  std::thread worker_;
};

}  // namespace engine
