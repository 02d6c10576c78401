/*
 * Runs the C client against a fake game server in a process of its own and checks both ends of
 * each exchange. The client's callbacks run on its worker thread and put what they get into a
 * Recorder, which the test thread waits on and copies from. The server's side is read from the
 * JSON lines it prints, through serverEvent(). Most tests start the server, connect, act, wait for
 * a record and then compare; settings such as time-outs have to be in place before the connect.
 * The last tests do without a server and call the client's functions directly, handing the
 * handshake raw bytes.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <jansson.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FileUtils.h"
#include "net/pc_client.h"
#include "net/pc_handshake.h"
#include "tests/support/PeerProcess.h"

using namespace std::chrono_literals;

namespace {

// Gives JSON as one comparable text: keys sorted and no blanks, so {"v": 1, "code": 200} becomes
// {"code":200,"v":1}. A null pointer and a value that can't be written both read "null", the same
// as JSON's own null. The text is malloc'ed by jansson, hence free().
std::string dump(json_t* value) {
  if (!value) return "null";
  char* text = json_dumps(value, JSON_COMPACT | JSON_SORT_KEYS | JSON_ENCODE_ANY);
  std::string result = text ? text : "null";
  std::free(text);
  return result;
}

// What the client's callbacks reported, from its worker thread.
class Recorder {
 public:
  // Holds text instead of json_t pointers, so a record stays valid after the callback has returned
  // and its request is destroyed.
  struct Reply {
    std::string route;
    int status;
    std::string body;
  };
  struct Event {
    std::string name;
    std::string body;
  };

  void connected(int status) {
    record([&] { connects_.push_back(status); });
  }
  void replied(Reply reply) {
    record([&] { replies_.push_back(std::move(reply)); });
  }
  void notified(int status) {
    record([&] { notifies_.push_back(status); });
  }
  void heard(Event event) {
    record([&] { events_.push_back(std::move(event)); });
  }

  // Forgets everything, between the rounds of one test.
  void clear() {
    // The tests call this while no client exists, so no callback of an earlier round can add to
    // the emptied lists.
    record([&] {
      connects_.clear();
      replies_.clear();
      notifies_.clear();
      events_.clear();
    });
  }

  std::vector<int> connects() { return read(connects_); }
  std::vector<Reply> replies() { return read(replies_); }
  std::vector<int> notifies() { return read(notifies_); }
  std::vector<Event> events() { return read(events_); }
  int eventCount(const std::string& name) {
    int count = 0;
    for (const Event& event : events()) count += event.name == name;
    return count;
  }

  // Polls done() until it holds or the time is up, and returns its last result. The lock is
  // released around done() because the conditions call replies(), events() and the like, which
  // take the same non-recursive mutex; holding it here would deadlock.
  bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex_);
    while (true) {
      lock.unlock();
      bool finished = done();
      lock.lock();
      if (finished) return true;
      // A change recorded between done() and the relock wakes nobody, so one wait lasts 50 ms at
      // most before done() is asked again. A time-out of such a slice ends the loop only when the
      // deadline has passed too.
      if (changed_.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + 50ms)) ==
              std::cv_status::timeout &&
          std::chrono::steady_clock::now() >= deadline) {
        lock.unlock();
        // A last look, for a change that came during the final slice.
        return done();
      }
    }
  }

 private:
  // Applies the change under the mutex and notifies after releasing it, so a woken waiter need not
  // block on a lock still held here. The lambdas capture by reference, which holds because the
  // change runs before this returns.
  template <class Change>
  void record(Change change) {
    {
      std::lock_guard lock(mutex_);
      change();
    }
    changed_.notify_all();
  }
  // The reference is bound without the lock but read only under it. The returned copy is complete
  // before the lock is released, so the caller can walk it while the worker records more.
  template <class T>
  std::vector<T> read(const std::vector<T>& values) {
    std::lock_guard lock(mutex_);
    return values;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> connects_;
  std::vector<Reply> replies_;
  std::vector<int> notifies_;
  std::vector<Event> events_;
};

// The cast is unchecked: a client has to carry the Recorder in its data field before any of the
// callbacks below can run.
Recorder* recorderOf(pc_client_t* client) {
  return static_cast<Recorder*>(client->data);
}

// On this path the request belongs to the callback, which destroys it. The client pointer is read
// from it first.
void onConnect(pc_connect_t* req, int status) {
  recorderOf(req->client)->connected(status);
  pc_connect_req_destroy(req);
}

// The route and the response are copied into the record before the request is destroyed; the order
// of the two lines matters.
void onReply(pc_request_t* req, int status, json_t* resp) {
  recorderOf(req->client)->replied({req->route, status, dump(resp)});
  pc_request_destroy(req);
}

void onNotify(pc_notify_t* req, int status) {
  recorderOf(req->client)->notified(status);
  pc_notify_destroy(req);
}

void onEvent(pc_client_t* client, const char* event, json_t* data) {
  recorderOf(client)->heard({event, dump(data)});
}

// For references the test owns. What json_object_get returns is borrowed from its parent and must
// stay a plain pointer, or it would be released twice.
struct JsonDeleter {
  void operator()(json_t* value) const { json_decref(value); }
};
using Json = std::unique_ptr<json_t, JsonDeleter>;

// Takes any JSON value, not just objects and arrays. Malformed text gives a null Json, which the
// tests check with ASSERT_TRUE.
Json parse(const std::string& text) {
  json_error_t error;
  return Json(json_loads(text.c_str(), JSON_DECODE_ANY, &error));
}

// A file that can't be opened reads as "", just like an empty one.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// A client against the fake game server. The process's current folder and
// the writable folder, where the handshake keeps its schema files, are
// folders of the test's own.
class PcClient : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "pc_client_XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, which is why it gets the string's
    // own buffer.
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    folder_ = pattern;
    // With the current folder apart from the writable one, a schema file written by relative path
    // would show up in folder_ itself, where a test looks for it.
    std::filesystem::current_path(folder_);
    std::filesystem::create_directory(writable());
    // FileUtils is shared by the whole process, so its path is kept and put back in TearDown().
    previousWritable_ = engine::FileUtils::getInstance()->getWritablePath();
    engine::FileUtils::getInstance()->setWritablePath(writable().string());
  }

  std::filesystem::path writable() const { return folder_ / "writable"; }
  std::string schemaFile(const char* name) const { return readFile((writable() / name).string()); }

  // Also runs after a fatal failure in the test body, so the client may still be alive here. It
  // goes first, as its callbacks write to recorder_. The current folder is left before it is
  // deleted.
  void TearDown() override {
    destroyClient();
    peer_.stop();
    engine::FileUtils::getInstance()->setWritablePath(previousWritable_);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  void startServer(const std::string& config) {
    ASSERT_TRUE(peer_.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                            {"--config", config}));
  }

  // Connects a new client to port, listening to the events named.
  void connectTo(int port, const std::vector<std::string>& events = {}) {
    client_ = pc_client_new();
    // Data, time-outs and listeners are set before the connect, since callbacks may come from the
    // worker thread as soon as it runs.
    client_->data = &recorder_;
    client_->handshake_timeout = handshakeTimeout_;
    client_->request_timeout = requestTimeout_;
    // Both are heard in every test that connects this way, so a test can also check that no
    // disconnect came.
    for (const char* name : {PC_EVENT_DISCONNECT, PC_EVENT_KICK})
      pc_add_listener(client_, name, onEvent);
    for (const std::string& name : events) pc_add_listener(client_, name.c_str(), onEvent);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    pc_connect_t* req = pc_connect_req_new(&address);
    // On failure no callback will release the request, so it is done here; otherwise onConnect
    // does it. This returns without waiting for the connection.
    if (pc_client_connect2(client_, req, onConnect) != 0) pc_connect_req_destroy(req);
  }

  // Starts the server and waits for a working connection.
  void connectWorking(const std::string& config, const std::vector<std::string>& events = {}) {
    startServer(config);
    connectTo(peer_.port(), events);
    ASSERT_TRUE(recorder_.waitUntil([&] { return !recorder_.connects().empty(); }));
    // Compares the whole list, so a status other than 0 fails as well as a second report.
    ASSERT_EQ(recorder_.connects(), std::vector<int>{0});
    ASSERT_EQ(client_->state, PC_ST_WORKING);
  }

  // Returns what pc_request returns. With 0 the request now belongs to onReply, which destroys it;
  // with anything else no callback comes and it is destroyed here. The body is released on return,
  // even while the reply is still pending.
  int request(const char* route, const std::string& body = "{}") {
    pc_request_t* req = pc_request_new();
    Json msg = parse(body);
    int result = pc_request(client_, req, route, msg.get(), onReply);
    if (result != 0) pc_request_destroy(req);
    return result;
  }

  // The server's next event of the kind, as JSON.
  Json serverEvent(const std::string& kind, std::chrono::milliseconds timeout = 5s) {
    // The pattern must match the server's spacing, with a blank after the colon. Null means that
    // no such line came in time, which some tests expect.
    std::optional<std::string> line = peer_.waitFor("\"event\": \"" + kind + "\"", timeout);
    return line ? parse(*line) : nullptr;
  }

  // Asks for at least this many, so a surplus reply doesn't stall the wait; tests that care check
  // the exact size afterwards.
  bool waitForReplies(std::size_t count) {
    return recorder_.waitUntil([&] { return recorder_.replies().size() >= count; });
  }

  bool waitForDisconnect(std::chrono::milliseconds timeout = 5s) {
    return recorder_.waitUntil([&] { return recorder_.eventCount(PC_EVENT_DISCONNECT) > 0; },
                               timeout);
  }

  // Clearing the pointer lets a test destroy its client early and TearDown() call this again
  // without harm. Requests still pending are called back before it returns, so the records can be
  // read right after it.
  void destroyClient() {
    if (client_) pc_client_destroy(client_);
    client_ = nullptr;
  }

  // One command to the server; its lines are one line each.
  void command(std::string line) {
    // The raw strings in the tests span several lines. A line break between JSON tokens is blank
    // space, so replacing it leaves the meaning as it was.
    std::replace(line.begin(), line.end(), '\n', ' ');
    ASSERT_TRUE(peer_.send(line));
    // "done" tells that the server has carried out the command, not that the client has received
    // the result; tests still wait on the recorder for that.
    ASSERT_TRUE(serverEvent("done"));
  }

  std::filesystem::path previous_;
  std::filesystem::path folder_;
  std::string previousWritable_;
  // connectTo() copies both time-outs into the new client, so a test has to change them before it
  // connects.
  std::int64_t handshakeTimeout_ = PC_DEFAULT_HANDSHAKE_TIMEOUT;
  std::int64_t requestTimeout_ = PC_DEFAULT_REQUEST_TIMEOUT;
  PeerProcess peer_;
  Recorder recorder_;
  pc_client_t* client_ = nullptr;
};

}  // namespace

TEST_F(PcClient, HandshakeAnnouncesTheClientAndAcknowledges) {
  connectWorking("{}");
  Json handshake = serverEvent("handshake");
  ASSERT_TRUE(handshake);
  // The whole body is compared, so this also shows that no user data and no protoVersion are sent
  // when there are none.
  EXPECT_EQ(dump(json_object_get(handshake.get(), "body")),
            R"({"sys":{"type":"c","version":"0.0.1"}})");
  EXPECT_TRUE(serverEvent("ack"));
}

TEST_F(PcClient, ConnectThatEndsBeforeWorkingCallsBackOnceWithMinusOne) {
  for (const char* mode : {"refuse", "close", "garbage"}) {
    SCOPED_TRACE(mode);
    recorder_.clear();
    startServer(std::string(R"({"handshake": ")") + mode + "\"}");
    connectTo(peer_.port());
    // Waits for the disconnect, then reads the connect reports at once: the connect callback has
    // to come before the disconnect event.
    ASSERT_TRUE(waitForDisconnect());
    EXPECT_EQ(recorder_.connects(), std::vector<int>{-1});
    destroyClient();
    // Checked again because destroying the client could report the same failed connect a second
    // time.
    EXPECT_EQ(recorder_.connects(), std::vector<int>{-1});
    peer_.stop();
  }
}

TEST_F(PcClient, ConnectWithoutServerCallsBackWithMinusOne) {
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  // The address is zeroed, so its port is 0 and the system picks a free one, which getsockname
  // then reads back.
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);  // nothing listens on this port now
  // The port is in network order here, and connectTo() converts it again.
  connectTo(ntohs(address.sin_port));
  ASSERT_TRUE(waitForDisconnect());
  EXPECT_EQ(recorder_.connects(), std::vector<int>{-1});
}

TEST_F(PcClient, DestroyWhileConnectingCallsBackOnce) {
  startServer(R"({"handshake": "silent"})");
  connectTo(peer_.port());
  // Makes sure the client is past the TCP connect and waiting for the answer when it is destroyed.
  ASSERT_TRUE(serverEvent("handshake"));
  destroyClient();
  // No wait is needed: the callback has to have run by the time destroyClient() returns.
  EXPECT_EQ(recorder_.connects(), std::vector<int>{-1});
}

TEST_F(PcClient, HandshakeNeverAnsweredEndsAfterItsTimeOut) {
  handshakeTimeout_ = 300;
  startServer(R"({"handshake": "silent"})");
  connectTo(peer_.port());
  ASSERT_TRUE(serverEvent("handshake"));
  ASSERT_TRUE(waitForDisconnect(3s));
  EXPECT_EQ(recorder_.connects(), std::vector<int>{-1});
  EXPECT_EQ(client_->state, PC_ST_CLOSED);
}

TEST_F(PcClient, HandshakeTimeOutDoesNotEndAWorkingConnection) {
  handshakeTimeout_ = 300;
  connectWorking("{}");
  // 800 ms is well over the 300 ms time-out, so a timer left running after the handshake would
  // have closed the connection by now.
  EXPECT_FALSE(waitForDisconnect(800ms));
  EXPECT_EQ(client_->state, PC_ST_WORKING);
}

TEST_F(PcClient, RequestsUseRouteCodesAndGetTheirResponses) {
  connectWorking(R"({"sys": {"dict": {"area.handler.coded": 5}},
                     "routes": {"area.handler.coded": {"body": {"code": 200, "v": 1}},
                                "area.handler.plain": {"body": {"code": 501}}}})");
  ASSERT_EQ(request("area.handler.coded", R"({"token":"t"})"), 0);
  Json first = serverEvent("request");
  // The second request is sent only after the first reply, which fixes the order of the replies
  // compared below.
  ASSERT_TRUE(waitForReplies(1));
  ASSERT_EQ(request("area.handler.plain"), 0);
  Json second = serverEvent("request");
  ASSERT_TRUE(waitForReplies(2));

  ASSERT_TRUE(first && second);
  // Only area.handler.coded stands in the dictionary, as code 5. The other route has no code and
  // must travel as text.
  EXPECT_TRUE(json_is_true(json_object_get(first.get(), "coded")));
  EXPECT_EQ(dump(json_object_get(first.get(), "body")), R"({"token":"t"})");
  EXPECT_TRUE(json_is_false(json_object_get(second.get(), "coded")));
  // Request ids count up by one, whether the route is coded or not.
  EXPECT_EQ(json_integer_value(json_object_get(second.get(), "id")),
            json_integer_value(json_object_get(first.get(), "id")) + 1);
  auto replies = recorder_.replies();
  EXPECT_EQ(replies[0].route, "area.handler.coded");
  EXPECT_EQ(replies[0].status, 0);
  EXPECT_EQ(replies[0].body, R"({"code":200,"v":1})");
  EXPECT_EQ(replies[1].body, R"({"code":501})");
}

TEST_F(PcClient, DelayedAndByteByByteRepliesArrive) {
  connectWorking(R"({"routes": {"slow.handler.a": {"delay": 0.3, "body": {"n": 1}},
                                "split.handler.b": {"mode": "split", "body": {"n": 2}}}})");
  ASSERT_EQ(request("slow.handler.a"), 0);
  ASSERT_EQ(request("split.handler.b"), 0);
  ASSERT_TRUE(waitForReplies(2));
  auto replies = recorder_.replies();
  // The first request is answered after 0.3 s and the second without that delay, so the replies
  // come in reverse. They must be matched by id, not by the order of sending.
  EXPECT_EQ(replies[0].body, R"({"n":2})");
  EXPECT_EQ(replies[1].body, R"({"n":1})");
  EXPECT_EQ(client_->state, PC_ST_WORKING);
}

TEST_F(PcClient, UnreadableOrMissingRepliesEndTheConnection) {
  for (const char* mode : {"unknown_id", "uncompressed", "oversize", "malformed", "close"}) {
    SCOPED_TRACE(mode);
    recorder_.clear();
    connectWorking(std::string(R"({"routes": {"bad.handler.reply": {"mode": ")") + mode + "\"}}}");
    ASSERT_EQ(request("bad.handler.reply"), 0);
    ASSERT_TRUE(waitForDisconnect());
    // The lost connection alone doesn't fail the request: it stays pending here and gets its
    // single -1 when the client is destroyed.
    EXPECT_TRUE(recorder_.replies().empty());
    destroyClient();
    ASSERT_EQ(recorder_.replies().size(), 1u);
    EXPECT_EQ(recorder_.replies()[0].status, -1);
    peer_.stop();
  }
}

TEST_F(PcClient, PushesReachTheListenersOfTheirRoute) {
  // 257 is 0x0101, too large for one byte, and its low byte is 1, the code of onLow. If a byte of
  // the code were lost, the push for onHigh would reach onLow.
  connectWorking(R"({"sys": {"dict": {"onLow": 1, "onHigh": 257}}})",
                 {"onLow", "onHigh", "onText"});
  command(R"({"cmd": "batch", "commands": [
      {"cmd": "push", "code": 257, "body": {"n": 1}},
      {"cmd": "push", "code": 1, "body": {"n": 2}},
      {"cmd": "push", "route": "onText", "body": {"n": 3}},
      {"cmd": "push", "route": "onNobody", "body": {"n": 4}}]})");
  ASSERT_TRUE(recorder_.waitUntil([&] { return recorder_.events().size() >= 3; }));
  auto events = recorder_.events();
  // The push to onNobody is sent last and has no listener, so it adds no fourth event.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].name, "onHigh");
  EXPECT_EQ(events[0].body, R"({"n":1})");
  EXPECT_EQ(events[1].name, "onLow");
  EXPECT_EQ(events[2].name, "onText");
}

TEST_F(PcClient, PushAtTheInflatedLimitIsDeliveredAndOneBeyondEndsTheConnection) {
  connectWorking("{}", {"onBig"});
  // Padding after the JSON text is blank space, which the body may hold.
  command(R"({"cmd": "push", "route": "onBig", "body": {}, "pad_to": 102400})");
  ASSERT_TRUE(recorder_.waitUntil([&] { return recorder_.eventCount("onBig") == 1; }));
  // One byte more than the push above, 102401 against 102400, with everything else the same.
  command(R"({"cmd": "push", "route": "onBig", "body": {}, "pad_to": 102401})");
  ASSERT_TRUE(waitForDisconnect());
  EXPECT_EQ(recorder_.eventCount("onBig"), 1);
}

TEST_F(PcClient, TextHoldingANulCharacterIsDelivered) {
  connectWorking("{}", {"onNul"});
  command(R"({"cmd": "push", "route": "onNul", "body": {"s": "a\u0000b"}})");
  ASSERT_TRUE(recorder_.waitUntil([&] { return recorder_.eventCount("onNul") == 1; }));
  // dump() writes the NUL as an escape again, so the comparison isn't cut short at it.
  EXPECT_EQ(recorder_.events().back().body, R"({"s":"a\u0000b"})");
  EXPECT_EQ(recorder_.eventCount(PC_EVENT_DISCONNECT), 0);
}

TEST_F(PcClient, RemovedListenerHearsNothing) {
  connectWorking("{}", {"onGone"});
  pc_remove_listener(client_, "onGone", onEvent);
  command(
      R"({"cmd": "batch", "commands": [{"cmd": "push", "route": "onGone", "body": {}}, {"cmd": "kick"}]})");
  // The kick follows the push on the same connection, so once it is heard the push has already
  // been handled. That makes the zero below meaningful without a sleep.
  ASSERT_TRUE(recorder_.waitUntil([&] { return recorder_.eventCount(PC_EVENT_KICK) == 1; }));
  EXPECT_EQ(recorder_.eventCount("onGone"), 0);
}

TEST_F(PcClient, KickIsHeardAndLeavesTheConnectionOpen) {
  connectWorking(R"({"routes": {"after.kick.request": {"body": {"ok": 1}}}})");
  command(R"({"cmd": "kick"})");
  ASSERT_TRUE(recorder_.waitUntil([&] { return recorder_.eventCount(PC_EVENT_KICK) == 1; }));
  // An answered request shows that the link still works in both directions, which the missing
  // disconnect event alone would not.
  ASSERT_EQ(request("after.kick.request"), 0);
  ASSERT_TRUE(waitForReplies(1));
  EXPECT_EQ(recorder_.replies()[0].status, 0);
  EXPECT_EQ(recorder_.eventCount(PC_EVENT_DISCONNECT), 0);
}

TEST_F(PcClient, AnsweredHeartbeatsKeepTheConnection) {
  connectWorking(R"({"sys": {"heartbeat": 1}, "first_heartbeat": true})");
  // Two beats in a row show that the exchange goes on after the first answer.
  ASSERT_TRUE(serverEvent("heartbeat", 3s));
  ASSERT_TRUE(serverEvent("heartbeat", 3s));
  EXPECT_EQ(recorder_.eventCount(PC_EVENT_DISCONNECT), 0);
  EXPECT_EQ(client_->state, PC_ST_WORKING);
}

TEST_F(PcClient, WithheldHeartbeatTimesOut) {
  // The client beats one second after the server's heartbeat, then waits two.
  connectWorking(R"({"sys": {"heartbeat": 1}, "first_heartbeat": true, "heartbeat": "withhold"})");
  ASSERT_TRUE(serverEvent("heartbeat", 3s));
  // Measured from the client's beat: after one second the two-second time-out must not have
  // struck, and within the next four it must.
  EXPECT_FALSE(waitForDisconnect(1s));
  EXPECT_TRUE(waitForDisconnect(4s));
}

TEST_F(PcClient, DataFromTheServerKeepsAWithheldHeartbeatFromTimingOut) {
  // The time-out runs two seconds after the client's beat; pushes every half
  // second for three seconds hold it off, and it ends the link once they stop.
  connectWorking(R"({"sys": {"heartbeat": 1}, "first_heartbeat": true, "heartbeat": "withhold"})",
                 {"onFlow"});
  ASSERT_TRUE(serverEvent("heartbeat", 3s));
  for (int i = 0; i < 6; ++i) {
    command(R"({"cmd": "push", "route": "onFlow", "body": {}})");
    std::this_thread::sleep_for(500ms);
  }
  EXPECT_EQ(recorder_.eventCount(PC_EVENT_DISCONNECT), 0);
  EXPECT_TRUE(waitForDisconnect(4s));
}

TEST_F(PcClient, WithoutHeartbeatTheClientNeverBeats) {
  // An interval of zero and a missing one must behave alike.
  for (const char* sys : {R"({"heartbeat": 0})", "{}"}) {
    SCOPED_TRACE(sys);
    recorder_.clear();
    connectWorking(std::string(R"({"first_heartbeat": true, "sys": )") + sys + "}");
    // The server does send its first heartbeat, and 1.5 s outlasts the one-second interval the
    // other tests use, so a client that beat at that pace would be noticed.
    EXPECT_FALSE(serverEvent("heartbeat", 1500ms));
    EXPECT_EQ(client_->state, PC_ST_WORKING);
    destroyClient();
    peer_.stop();
  }
}

TEST_F(PcClient, ProtosAreUsedAndKeptForTheNextHandshake) {
  // The "client" table describes what the client sends and the "server" table what it receives.
  // "__tags" leads back from a tag number to the member's name.
  const std::string codec = R"({"version": "v7",
      "server": {"pb.handler.get": {"n": {"option": "required", "type": "uInt32", "tag": 1},
                                    "__tags": {"1": "n"}}},
      "client": {"pb.handler.get": {"s": {"option": "required", "type": "string", "tag": 1},
                                    "__tags": {"1": "s"}}}})";
  connectWorking(R"({"sys": {"protos": )" + codec + R"(},
                     "routes": {"pb.handler.get": {"body": {"n": 150}}}})");
  ASSERT_EQ(request("pb.handler.get", R"({"s":"hi"})"), 0);
  Json sent = serverEvent("request");
  ASSERT_TRUE(sent);
  // The protobuf bytes of {"s":"hi"}: 0a is tag 1 with wire type 2 (1 * 8 + 2), 02 the length, and
  // 68 69 the letters h and i.
  EXPECT_STREQ(json_string_value(json_object_get(sent.get(), "body_hex")), "0a026869");
  ASSERT_TRUE(waitForReplies(1));
  // 150 is over 127, so its varint takes two bytes and the decoder has to join them.
  EXPECT_EQ(recorder_.replies()[0].body, R"({"n":150})");
  // Compared as raw text, so even the blank after the colon counts.
  EXPECT_EQ(schemaFile("protoVersion"), R"({"protoVersion": "v7"})");
  EXPECT_NE(schemaFile("clientProtos").find("pb.handler.get"), std::string::npos);
  EXPECT_NE(schemaFile("serverProtos").find("pb.handler.get"), std::string::npos);
  // Nothing lands in the folder the program was started in.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "protoVersion"));

  destroyClient();
  peer_.stop();
  recorder_.clear();
  // This time the tables are under "codec" and not under "sys", so the handshake doesn't deliver
  // them. The client has to work from the files it stored in the first round.
  connectWorking(R"({"codec": )" + codec +
                 R"(, "routes": {"pb.handler.get": {"body": {"n": 3}}}})");
  Json handshake = serverEvent("handshake");
  ASSERT_TRUE(handshake);
  // The stored version is announced, which tells the server that the client already has its
  // tables.
  EXPECT_EQ(dump(json_object_get(json_object_get(handshake.get(), "body"), "sys")),
            R"({"protoVersion":"v7","type":"c","version":"0.0.1"})");
  ASSERT_EQ(request("pb.handler.get", R"({"s":"hi"})"), 0);
  ASSERT_TRUE(waitForReplies(1));
  EXPECT_EQ(recorder_.replies()[0].body, R"({"n":3})");
}

// A stored table that is damaged, or whole but larger than a schema file
// may be, is ignored: the version is not announced, so the server sends its
// tables again, and they replace it.
TEST_F(PcClient, DamagedSchemaFileIsIgnoredAndReplacedAtTheNextHandshake) {
  const std::string codec = R"({"version": "v8",
      "server": {"pb.handler.get": {"n": {"option": "required", "type": "uInt32", "tag": 1},
                                    "__tags": {"1": "n"}}}})";
  // The first replacement breaks off in the middle of the JSON. The second puts blanks after the
  // opening brace, so the text stays valid JSON and only its size, the limit plus the original
  // length, is wrong.
  const std::function<std::string(std::string)> replacements[] = {
      [](std::string) { return std::string("{\"pb.handler.get\": "); },
      [](std::string whole) { return whole.insert(1, PC_MAX_SCHEMA_FILE_BYTES, ' '); },
  };
  for (const auto& replace : replacements) {
    connectWorking(R"({"sys": {"protos": )" + codec + "}}");
    // Stops the client before its file is changed, so the damaged table is first met by the next
    // client.
    destroyClient();
    peer_.stop();
    // The stored text is read in full before the stream below opens the same file, which empties
    // it.
    std::string stored = replace(schemaFile("serverProtos"));
    { std::ofstream((writable() / "serverProtos").string()) << stored; }

    recorder_.clear();
    connectWorking(R"({"sys": {"protos": )" + codec + "}}");
    Json handshake = serverEvent("handshake");
    ASSERT_TRUE(handshake);
    // No protoVersion is sent, though the version file itself was left untouched: a version
    // without its usable tables must not be announced.
    EXPECT_EQ(dump(json_object_get(json_object_get(handshake.get(), "body"), "sys")),
              R"({"type":"c","version":"0.0.1"})");
    EXPECT_NE(schemaFile("serverProtos").find("pb.handler.get"), std::string::npos);
    // Shows that the padded file was replaced; its text also holds the route name and would pass
    // the search above.
    EXPECT_LE(schemaFile("serverProtos").size(), PC_MAX_SCHEMA_FILE_BYTES);
    // Shows the same for the broken-off file, which holds the route name too but doesn't parse.
    Json replaced = parse(schemaFile("serverProtos"));
    EXPECT_TRUE(json_is_object(replaced.get()));
    destroyClient();
    peer_.stop();
    recorder_.clear();
  }
}

// A server that handshakes and then never answers: the request fails after
// the time-out, the connection stays, and an answered request is not failed
// later.
TEST_F(PcClient, RequestWithoutReplyFailsAfterItsTimeOut) {
  requestTimeout_ = 300;
  connectWorking(R"({"routes": {"area.silent": {"mode": "none"}}})");
  // The configuration says nothing about area.quick, so this counts on the server answering routes
  // it has no entry for.
  ASSERT_EQ(request("area.quick"), 0);
  ASSERT_TRUE(waitForReplies(1));
  ASSERT_EQ(request("area.silent"), 0);
  ASSERT_TRUE(waitForReplies(2));
  EXPECT_EQ(recorder_.replies()[0].status, 0);
  EXPECT_EQ(recorder_.replies()[1].route, "area.silent");
  EXPECT_EQ(recorder_.replies()[1].status, -1);
  EXPECT_EQ(client_->state, PC_ST_WORKING);
  EXPECT_EQ(recorder_.eventCount(PC_EVENT_DISCONNECT), 0);
  ASSERT_EQ(request("area.quick"), 0);
  ASSERT_TRUE(waitForReplies(3));
  EXPECT_EQ(recorder_.replies()[2].status, 0);
  // Longer than the 300 ms time-out, so a timer still running for the third request would add a
  // fourth reply.
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(recorder_.replies().size(), 3u);
}

// A reply whose package stops half-way: the request fails and the
// connection ends as a lost one.
TEST_F(PcClient, StalledReplyEndsTheConnection) {
  requestTimeout_ = 300;
  // The padding makes the package long enough to be broken off part-way.
  connectWorking(R"({"routes": {"area.stall": {"mode": "stall", "body": {"code": 200,
                     "pad": "0123456789012345678901234567890123456789"}}}})");
  ASSERT_EQ(request("area.stall"), 0);
  ASSERT_TRUE(waitForDisconnect());
  // Counted after the destroy, when no more callbacks can come, so exactly one failure must have
  // been reported by then, whichever step reported it.
  destroyClient();
  ASSERT_EQ(recorder_.replies().size(), 1u);
  EXPECT_EQ(recorder_.replies()[0].status, -1);
}

TEST_F(PcClient, UndefinedProtobufMemberIsNotSent) {
  const std::string codec = R"({"client": {"pb.handler.put": {"s": {"option": "required",
      "type": "string", "tag": 1}, "__tags": {"1": "s"}}}})";
  connectWorking(R"({"sys": {"protos": )" + codec + "}}");
  // Sending is accepted with 0 and the failure comes through the callback, so the request is
  // released by onReply and not by request().
  ASSERT_EQ(request("pb.handler.put", R"({"other":1})"), 0);
  ASSERT_TRUE(waitForReplies(1));
  EXPECT_EQ(recorder_.replies()[0].status, -1);
  // Nothing may reach the server, not even a message with the member left out.
  EXPECT_FALSE(serverEvent("request", 300ms));
}

TEST_F(PcClient, HandshakeUserGoesBothWays) {
  startServer(R"({"user": {"from": "server"}})");
  json_error_t error;
  json_t* options = json_loads(R"({"user": {"from": "client"}})", 0, &error);
  client_ = pc_client_new();
  client_->data = &recorder_;
  client_->handshake_opts = options;
  // The handshake callback is a plain C function pointer, so the lambda can't capture and needs a
  // static to pass its text out.
  static std::string heard;
  client_->handshake_cb = [](pc_client_t*, json_t* user) {
    heard = dump(user);
    return 1;  // refused by the client
  };
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(peer_.port()));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  // Connects by hand because connectTo() makes its own client and leaves no place to set the
  // options and the callback first.
  ASSERT_EQ(pc_client_connect2(client_, pc_connect_req_new(&address), onConnect), 0);
  Json handshake = serverEvent("handshake");
  ASSERT_TRUE(handshake);
  EXPECT_EQ(dump(json_object_get(json_object_get(handshake.get(), "body"), "user")),
            R"({"from":"client"})");
  ASSERT_TRUE(recorder_.waitUntil([&] { return !recorder_.connects().empty(); }));
  // The server accepted the handshake, but the callback's non-zero answer makes the client report
  // the connect as failed.
  EXPECT_EQ(recorder_.connects(), std::vector<int>{-1});
  EXPECT_EQ(heard, R"({"from":"server"})");
  // A handshake refused by the client must not be acknowledged.
  EXPECT_FALSE(serverEvent("ack", 300ms));
}

TEST_F(PcClient, DestroyFailsPendingRequestsBeforeItReturns) {
  connectWorking(R"({"routes": {"never.handler.answer": {"mode": "none"}}})");
  ASSERT_EQ(request("never.handler.answer"), 0);
  ASSERT_EQ(request("never.handler.answer"), 0);
  // Waits until the server has seen both requests, so they are truly under way when the client is
  // destroyed.
  ASSERT_TRUE(serverEvent("request"));
  ASSERT_TRUE(serverEvent("request"));
  destroyClient();
  // Read without waiting: both callbacks must have run inside destroyClient(). A failed request
  // gets a null response, which dump() turns into "null".
  auto replies = recorder_.replies();
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].status, -1);
  EXPECT_EQ(replies[1].status, -1);
  EXPECT_EQ(replies[0].body, "null");
}

TEST_F(PcClient, RequestAfterCloseFailsAtOnceWithoutCallback) {
  connectWorking("{}");
  command(R"({"cmd": "close"})");
  ASSERT_TRUE(waitForDisconnect());
  EXPECT_EQ(request("late.handler.request"), -1);
  pc_notify_t* notify = pc_notify_new();
  EXPECT_EQ(pc_notify(client_, notify, "late.handler.notify", nullptr, onNotify), -1);
  // A refused notify stays with the caller, just like a refused request, so it is destroyed here
  // and onNotify never sees it.
  pc_notify_destroy(notify);
  // A closed client refuses new listeners too.
  EXPECT_EQ(pc_add_listener(client_, "onLate", onEvent), -1);
  destroyClient();
  EXPECT_TRUE(recorder_.replies().empty());
  EXPECT_TRUE(recorder_.notifies().empty());
}

TEST_F(PcClient, StopFromAnotherThreadEndsTheConnection) {
  connectWorking("{}");
  // Called from the test thread while the client's worker is running. Unlike a destroy it leaves
  // the client in place, so its state can be read below.
  pc_client_stop(client_);
  ASSERT_TRUE(waitForDisconnect());
  EXPECT_EQ(client_->state, PC_ST_CLOSED);
  EXPECT_TRUE(serverEvent("closed"));
}

TEST_F(PcClient, NotifyIsWrittenWithoutId) {
  connectWorking("{}");
  pc_notify_t* notify = pc_notify_new();
  Json body = parse(R"({"chat":"hello"})");
  // The body stays with the test, which sends it a second time below, so the client must not
  // release it.
  ASSERT_EQ(pc_notify(client_, notify, "chat.handler.say", body.get(), onNotify), 0);
  Json sent = serverEvent("notify");
  ASSERT_TRUE(sent);
  EXPECT_STREQ(json_string_value(json_object_get(sent.get(), "route")), "chat.handler.say");
  // Id 0 marks a message that expects no answer. json_integer_value also gives 0 when the member
  // is missing.
  EXPECT_EQ(json_integer_value(json_object_get(sent.get(), "id")), 0);
  ASSERT_TRUE(recorder_.waitUntil([&] { return !recorder_.notifies().empty(); }));
  EXPECT_EQ(recorder_.notifies()[0], 0);

  // Without a callback the client releases the record itself.
  ASSERT_EQ(pc_notify(client_, pc_notify_new(), "chat.handler.say", body.get(), nullptr), 0);
  EXPECT_TRUE(serverEvent("notify"));
}

TEST_F(PcClient, RequestsFromSeveralThreadsAreAllAnswered) {
  connectWorking("{}");
  constexpr int kThreads = 3;
  constexpr int kRequestsEach = 20;
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t) {
    senders.emplace_back([this] {
      // request() keeps its request and body in locals and shares only the client, so the threads
      // meet inside pc_request and nowhere in the fixture.
      for (int i = 0; i < kRequestsEach; ++i) EXPECT_EQ(request("many.handler.request"), 0);
    });
  }
  for (auto& sender : senders) sender.join();
  // 3 threads with 20 requests each, so 60 replies.
  ASSERT_TRUE(waitForReplies(kThreads * kRequestsEach));
  for (const auto& reply : recorder_.replies()) EXPECT_EQ(reply.status, 0);
}

TEST(PcClientLifecycle, ClientsThatNeverWorkedAreDestroyedCleanly) {
  pc_client_t* unused = pc_client_new();
  pc_client_destroy(unused);

  pc_client_t* stopped = pc_client_new();
  pc_client_stop(stopped);
  EXPECT_EQ(stopped->state, PC_ST_CLOSED);
  pc_client_destroy(stopped);

  pc_client_t* refused = pc_client_new();
  EXPECT_EQ(pc_client_connect2(refused, nullptr, onConnect), -1);
  // A connect refused for its null request leaves the client usable enough to be stopped. After
  // the stop even a proper request is turned down, and that request is still the test's to
  // destroy.
  pc_client_stop(refused);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  pc_connect_t* req = pc_connect_req_new(&address);
  EXPECT_EQ(pc_client_connect2(refused, req, onConnect), -1);
  pc_connect_req_destroy(req);
  pc_client_destroy(refused);
  EXPECT_EQ(pc_connect_req_new(nullptr), nullptr);
}

// A response handed straight to the handshake, as the worker would after
// reading it; the client is not connected, so an accepted one stops at the
// acknowledgement, but its tables are stored first.
class HandshakeBounds : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "handshake_XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // True when the response's tables were taken (and so stored).
  bool tablesTaken(const std::string& response) {
    // Call this once per test: the folder is new for each test but not for each call, so a file
    // left by an earlier response would count as taken.
    pc_client_t* client = pc_client_new();
    client->schema_folder = folder_.string() + "/";
    // Set by hand, as no connection is made here, to put the client in the state in which a
    // handshake response is due.
    client->state = PC_ST_CONNECTED;
    pc__handshake_resp(client, response.data(), response.size());
    pc_client_destroy(client);
    return std::filesystem::exists(folder_ / "serverProtos");
  }

  // Tables whose "server" member holds the given number of routes.
  static std::string responseOfRoutes(int routes) {
    // Two routes give {"r0":{},"r1":{}}. The four closing braces end the table, "protos", "sys"
    // and the response.
    std::string table = "{";
    for (int i = 0; i < routes; ++i) table += (i ? ",\"r" : "\"r") + std::to_string(i) + "\":{}";
    return R"({"code":200,"sys":{"protos":{"version":1,"server":)" + table + "}}}}";
  }

  std::filesystem::path folder_;
};

TEST_F(HandshakeBounds, ResponseWithinItsBoundsIsTaken) {
  EXPECT_TRUE(tablesTaken(responseOfRoutes(1000)));
}

TEST_F(HandshakeBounds, ResponseOverItsBytesIsRefusedUnread) {
  std::string response = responseOfRoutes(10);
  // The blanks go in after the opening brace, so the JSON stays valid and its ten routes are few.
  // Only the byte count can get it refused.
  response.insert(1, PC_MAX_HANDSHAKE_BYTES, ' ');
  EXPECT_FALSE(tablesTaken(response));
}

// 60000 routes make about 709 kB: up to seven characters of punctuation and name for each, plus
// the digits of its number.
TEST_F(HandshakeBounds, ResponseOfTooManyValuesIsRefusedUnread) {
  // Well inside the bytes, but more routes than one response may build.
  EXPECT_FALSE(tablesTaken(responseOfRoutes(60000)));
}
