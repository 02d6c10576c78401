/*
 * Runs the HTTP client against a small server in a separate process on the loopback address. A
 * test builds a request whose callback copies the reply into an Outcome, sends it, and steps the
 * Director's frames until the callback has run. Client and Director are singletons, destroyed
 * after each test so that no queued request or state reaches the next.
 */
#include <gtest/gtest.h>
#include <jansson.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "tests/support/PeerProcess.h"

using namespace engine;

namespace {

// Starts out looking like a failure with code 0, so tests first assert called before they read
// anything into the other fields.
struct Outcome {
  bool called = false;
  bool succeed = false;
  long code = 0;
  std::string body;
};

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running. The port is known only once the peer
    // has started, so base is put together afterwards.
    ASSERT_TRUE(peer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "echo_http_server.py"), {}));
    base = "http://127.0.0.1:" + std::to_string(peer.port());
  }
  void TearDown() override {
    HttpClient::destroyInstance();
    Director::destroyInstance();
  }

  HttpRequest* request(const std::string& path, Outcome& outcome, Ref* target = nullptr) {
    HttpRequest* request = HttpRequest::create();
    request->setUrl(base + path);
    // The lambda holds outcome by reference: the Outcome has to live until the callback has run or
    // the client is destroyed.
    request->setCallback(target, [&outcome](HttpClient*, HttpResponse* response) {
      outcome.called = true;
      outcome.succeed = response->isSucceed();
      outcome.code = response->getResponseCode();
      // Copies the bytes, so the body can be read after the response object is gone.
      outcome.body.assign(response->getResponseData().begin(), response->getResponseData().end());
    });
    return request;
  }

  // Steps frames until the outcome arrives or ten seconds have gone by.
  static bool stepUntil(const Outcome& outcome) {
    // The steady clock is not moved by changes to the system time, so the limit stays ten seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!outcome.called && std::chrono::steady_clock::now() < deadline) {
      Director::getInstance()->step(1.0f / 60);
      // Leaves the peer and the network time to work instead of spinning through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // False means the deadline passed; callers assert on it so that a lost reply fails the test
    // instead of hanging it.
    return outcome.called;
  }

  PeerProcess peer;
  std::string base;
};

TEST_F(HttpClientTest, PostsAFormWhoseValuesKeepTheirAmpersandsAndEquals) {
  Outcome outcome;
  HttpRequest* post = request("/echo", outcome);
  post->setMethod(HttpRequest::Method::kPost);
  // Characters with a meaning in a form are escaped inside values: the space becomes +, & becomes
  // %26 and = becomes %3D. The separators between fields stay bare, so "x&y=z" cannot be taken for
  // a further field.
  post->setFormBody({{"user_id", "a b"}, {"password", "x&y=z"}, {"ver", "10800"}});
  HttpClient::getInstance()->send(post);
  ASSERT_TRUE(stepUntil(outcome));
  EXPECT_TRUE(outcome.succeed);
  json_error_t error;
  json_t* echo = json_loads(outcome.body.c_str(), 0, &error);
  ASSERT_NE(echo, nullptr);
  // json_object_get lends its result, which lives only as long as echo; both comparisons must come
  // before the json_decref.
  EXPECT_STREQ(json_string_value(json_object_get(echo, "body")),
               "user_id=a+b&password=x%26y%3Dz&ver=10800");
  EXPECT_STREQ(json_string_value(json_object_get(echo, "contentType")),
               "application/x-www-form-urlencoded");
  json_decref(echo);
}

TEST_F(HttpClientTest, ReportsAServerErrorAsFailureWithItsStatus) {
  Outcome outcome;
  // An error status still counts as a reply: the request fails, yet the code stays readable.
  HttpClient::getInstance()->send(request("/status/500", outcome));
  ASSERT_TRUE(stepUntil(outcome));
  EXPECT_FALSE(outcome.succeed);
  EXPECT_EQ(outcome.code, 500);
}

TEST_F(HttpClientTest, ReplyLongerThanTheLimitFailsWithAnEmptyBody) {
  // Announced by its length or not, a reply beyond the limit is dropped; one
  // at the limit arrives whole.
  struct Case {
    const char* path;
    bool succeed;
  };
  // 1000 bytes equal the limit and pass, 1001 are one too many. The unsized replies have no
  // announced length, so the limit has to hold while the bytes come in. A failed case must leave 0
  // bytes, not the first 1000.
  for (Case c : {Case{"/bytes/1000", true}, Case{"/bytes/1001", false}, Case{"/unsized/1000", true},
                 Case{"/unsized/200000", false}}) {
    SCOPED_TRACE(c.path);
    Outcome outcome;
    HttpRequest* limited = request(c.path, outcome);
    limited->setMaxReplyBytes(1000);
    HttpClient::getInstance()->send(limited);
    ASSERT_TRUE(stepUntil(outcome));
    EXPECT_EQ(outcome.succeed, c.succeed);
    EXPECT_EQ(outcome.body.size(), c.succeed ? 1000u : 0u);
  }
  // The limit belongs to one request; a new one starts with the default again.
  EXPECT_EQ(HttpRequest::create()->getMaxReplyBytes(), HttpRequest::kDefaultMaxReplyBytes);
}

TEST_F(HttpClientTest, ReportsARefusedConnectionAsFailure) {
  Outcome outcome;
  HttpRequest* refused = request("/hello", outcome);
  // Stopped after the address was built but before sending, so the request goes to a port where
  // nobody listens. Code 0 then stands for no HTTP status at all.
  peer.stop();
  HttpClient::getInstance()->send(refused);
  ASSERT_TRUE(stepUntil(outcome));
  EXPECT_FALSE(outcome.succeed);
  EXPECT_EQ(outcome.code, 0);
}

TEST_F(HttpClientTest, ARequestOutOfTimeFailsAndTheNextGoesOut) {
  // The peer keeps the first one waiting longer than the request allows;
  // the one queued behind it is not held up for the client's whole minute.
  Outcome silent, next;
  HttpRequest* waiting = request("/silent/20", silent);
  waiting->setTimeout(1);
  HttpClient::getInstance()->send(waiting);
  HttpClient::getInstance()->send(request("/hello", next));
  // Waiting for the second request also covers the first: its one second runs out well within the
  // ten, and its callback must have come by the time next is answered.
  ASSERT_TRUE(stepUntil(next));
  ASSERT_TRUE(silent.called);
  EXPECT_FALSE(silent.succeed);
  EXPECT_EQ(silent.code, 0);
  EXPECT_TRUE(next.succeed);
  EXPECT_EQ(next.body, "hello");
  EXPECT_EQ(HttpRequest::create()->getTimeout(), 0) << "the client's time-outs by default";
}

TEST_F(HttpClientTest, SpeaksNoSchemeButTheWebs) {
  // Names a file in the source tree; an empty body below shows that its content was not handed out
  // as a reply.
  std::string local = std::string(MAHJONG_SOURCE_DIR) + "/README.md";
  for (const std::string& address : {"file://" + local, std::string("ftp://127.0.0.1/x")}) {
    Outcome outcome;
    HttpRequest* other = HttpRequest::create();
    other->setUrl(address);
    other->setCallback(nullptr, [&outcome](HttpClient*, HttpResponse* response) {
      outcome.called = true;
      outcome.succeed = response->isSucceed();
      outcome.body.assign(response->getResponseData().begin(), response->getResponseData().end());
    });
    HttpClient::getInstance()->send(other);
    ASSERT_TRUE(stepUntil(outcome)) << address;
    EXPECT_FALSE(outcome.succeed) << address;
    EXPECT_TRUE(outcome.body.empty()) << address;
  }
}

TEST_F(HttpClientTest, KeepsTheTargetAliveUntilItsReplyIsDelivered) {
  Outcome outcome;
  String* target = String::create("owner");
  // The test's own reference keeps the target valid for the counts read after the reply. The final
  // count of 1 is this reference alone, which shows that client, request and pool have let go.
  target->retain();
  HttpClient::getInstance()->send(request("/hello", outcome, target));
  EXPECT_GT(target->getReferenceCount(), 1);
  ASSERT_TRUE(stepUntil(outcome));
  EXPECT_EQ(outcome.body, "hello");
  Director::getInstance()->step(0);  // drains the pool of the delivered request
  EXPECT_EQ(target->getReferenceCount(), 1);
  EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
  target->release();
}

TEST_F(HttpClientTest, DestroyingTheClientDropsUndeliveredReplies) {
  Outcome outcome;
  HttpClient::getInstance()->send(request("/hello", outcome));
  HttpClient::destroyInstance();
  // Gives a reply that was still on its way a frame to arrive in; outcome is alive here, so a late
  // callback would be seen.
  Director::getInstance()->step(0);
  EXPECT_FALSE(outcome.called);
}

}  // namespace
