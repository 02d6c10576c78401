#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/MTNotificationQueue.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "util/Unpooled.h"

namespace {

// Observes names on the notification centre and keeps what it saw.
class Recorder : public engine::Ref {
 public:
  struct Seen {
    std::string name;
    engine::Ref* object;  // only for identity: it may be gone after the post
    std::string text;     // the object's text when it is a String
    int referencesDuringPost;
  };
  std::vector<Seen> seen;
  std::function<void(engine::Ref*)> extra;

  void observe(const std::string& name) {
    engine::NotificationCenter::getInstance()->addObserver(
        this,
        [this, name](engine::Ref* object) {
          auto* string = engine::as<engine::String>(object);
          seen.push_back({name, object, string ? string->getString() : "",
                          object ? object->getReferenceCount() : 0});
          if (extra) extra(object);
        },
        name);
  }
};

engine::String* makeText(const std::string& text) {
  engine::String* string = Unpooled<engine::String>::make();
  string->setString(text);
  return string;
}

class MTNotificationQueueTest : public testing::Test {
 protected:
  MTNotificationQueue* queue = MTNotificationQueue::sharedNotificationQueue();
  Recorder recorder;

  void TearDown() override {
    queue->postNotifications(0);
    engine::NotificationCenter::destroyInstance();
  }
};

TEST_F(MTNotificationQueueTest, OneInstance) {
  EXPECT_EQ(MTNotificationQueue::sharedNotificationQueue(), queue);
}

TEST_F(MTNotificationQueueTest, PostsOnlyOnDrainInOrder) {
  recorder.observe("first");
  recorder.observe("second");
  queue->postNotification("first", nullptr);
  queue->postNotification("second", nullptr);
  EXPECT_TRUE(recorder.seen.empty());
  queue->postNotifications(1.0f / 60);
  ASSERT_EQ(recorder.seen.size(), 2u);
  EXPECT_EQ(recorder.seen[0].name, "first");
  EXPECT_EQ(recorder.seen[0].object, nullptr);
  EXPECT_EQ(recorder.seen[1].name, "second");
  // A drain with nothing pending posts nothing.
  queue->postNotifications(0);
  EXPECT_EQ(recorder.seen.size(), 2u);
}

TEST_F(MTNotificationQueueTest, KeepsTheObjectAliveUntilPosted) {
  recorder.observe("payload");
  engine::String* text = makeText("x");
  text->retain();  // the test's own look at it afterwards
  queue->postNotification("payload", text);
  text->release();  // the poster lets go at once
  EXPECT_EQ(text->getReferenceCount(), 2);
  queue->postNotifications(0);
  ASSERT_EQ(recorder.seen.size(), 1u);
  EXPECT_EQ(recorder.seen[0].object, text);
  EXPECT_EQ(recorder.seen[0].referencesDuringPost, 2);
  EXPECT_EQ(text->getReferenceCount(), 1);
  text->release();
}

TEST_F(MTNotificationQueueTest, EntriesQueuedByObserversWaitForTheNextDrain) {
  recorder.observe("outer");
  recorder.observe("inner");
  recorder.extra = [this](engine::Ref*) {
    if (recorder.seen.back().name != "outer") return;
    queue->postNotification("inner", nullptr);
    queue->postNotifications(0);  // a nested drain must not post it now
  };
  queue->postNotification("outer", nullptr);
  queue->postNotifications(0);
  ASSERT_EQ(recorder.seen.size(), 1u);
  queue->postNotifications(0);
  ASSERT_EQ(recorder.seen.size(), 2u);
  EXPECT_EQ(recorder.seen[1].name, "inner");
}

// Several threads post while the main thread drains: every entry arrives
// once, and each thread's entries in that thread's order.
TEST_F(MTNotificationQueueTest, ThreadsPostWhileTheMainThreadDrains) {
  constexpr int kThreads = 6;
  constexpr int kPerThread = 2000;
  recorder.observe("stress");
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      for (int i = 0; i < kPerThread; ++i) {
        engine::String* entry = makeText(std::to_string(t) + ":" + std::to_string(i));
        queue->postNotification("stress", entry);
        entry->release();
      }
    });
  }
  std::vector<int> next(kThreads, 0);
  int received = 0;
  bool inOrder = true;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (received < kThreads * kPerThread && std::chrono::steady_clock::now() < deadline) {
    queue->postNotifications(0);
    for (const Recorder::Seen& seen : recorder.seen) {
      const std::string& text = seen.text;
      // Alive while posted, whether or not its poster has let go yet.
      EXPECT_GE(seen.referencesDuringPost, 1);
      int thread = std::stoi(text.substr(0, text.find(':')));
      int index = std::stoi(text.substr(text.find(':') + 1));
      inOrder = inOrder && index == next[thread];
      next[thread] = index + 1;
      ++received;
    }
    recorder.seen.clear();
    std::this_thread::yield();
  }
  for (std::thread& thread : threads) thread.join();
  queue->postNotifications(0);
  received += static_cast<int>(recorder.seen.size());
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(received, kThreads * kPerThread);
}

}  // namespace
