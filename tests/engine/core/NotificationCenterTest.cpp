/*
 * Checks the order, filtering and removal rules of the notification centre, including changes made
 * from inside a running post. Handlers either append a label to a shared list or store the posted
 * text in the observer, so a test can compare the exact sequence of calls. The centre is a
 * singleton, so the fixture destroys it after each test and the next one starts with no
 * registrations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"

namespace {

using engine::NotificationCenter;
using engine::Ref;

struct Observer : Ref {
  std::vector<std::string> seen;
  void onEvent(Ref* object) {
    auto* text = engine::as<engine::String>(object);
    // A failed cast, from a null object or one of another type, is recorded as "null".
    seen.push_back(text ? text->getString() : "null");
  }
};

class NotificationCenterTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The centre goes first, while the observers it may still list are alive: they are fixture
    // members and die only after TearDown.
    NotificationCenter::destroyInstance();
    engine::AutoreleasePool::shared().drain();
  }
  NotificationCenter* center = NotificationCenter::getInstance();
  Observer a, b, c;
  std::vector<std::string> calls;
  // The label is captured by value because the handler is stored in the centre and runs after this
  // call has returned.
  auto record(std::string label) {
    return [this, label](Ref*) { calls.push_back(label); };
  }
};

TEST_F(NotificationCenterTest, CallsObserversInRegistrationOrderWithTheObject) {
  // b is registered before a so that registration order can be told apart from alphabetical or
  // member order.
  center->addObserver(&b, record("b"), "event");
  center->addObserver(&a, record("a"), "event");
  center->addObserver(&c, &Observer::onEvent, "event");
  center->addObserver(&a, record("other"), "other");
  engine::String* payload = engine::String::create("payload");
  center->postNotification("event", payload);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(c.seen, (std::vector<std::string>{"payload"}));
}

TEST_F(NotificationCenterTest, SecondRegistrationOfTargetAndNameIsIgnored) {
  EXPECT_TRUE(center->addObserver(&a, record("first"), "event"));
  // Target and name alone make the key. The different handler neither replaces the first one nor
  // adds a second call.
  EXPECT_FALSE(center->addObserver(&a, record("second"), "event"));
  center->postNotification("event");
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_EQ(center->observerCount("event"), 1u);
}

TEST_F(NotificationCenterTest, SenderFiltersThePosts) {
  engine::String* mine = engine::String::create("mine");
  // The fourth argument limits the registration to posts that carry this object, so the post with
  // "other" is skipped.
  center->addObserver(&a, &Observer::onEvent, "event", mine);
  center->postNotification("event", engine::String::create("other"));
  center->postNotification("event", mine);
  EXPECT_EQ(a.seen, (std::vector<std::string>{"mine"}));
}

TEST_F(NotificationCenterTest, RemovalAndCounts) {
  center->addObserver(&a, record("a1"), "one");
  center->addObserver(&a, record("a2"), "two");
  center->addObserver(&b, record("b"), "one");
  center->removeObserver(&b, "one");
  EXPECT_FALSE(center->hasObserver(&b, "one"));
  // The result is the number of registrations removed: "one" and "two" for a, then 0 since nothing
  // is left.
  EXPECT_EQ(center->removeAllObservers(&a), 2);
  EXPECT_EQ(center->removeAllObservers(&a), 0);
  center->postNotification("one");
  center->postNotification("two");
  EXPECT_TRUE(calls.empty());
}

TEST_F(NotificationCenterTest, ListsTheObserversOfANameInCallingOrder) {
  center->addObserver(&c, record("c"), "event");
  center->addObserver(&a, record("a"), "event");
  center->addObserver(&b, record("b"), "event");
  center->addObserver(&b, record("b"), "other");
  EXPECT_EQ(center->observersOf("event"), (std::vector<Ref*>{&c, &a, &b}));
  EXPECT_TRUE(center->observersOf("nobody").empty());
  // One removed while a post runs is no longer listed in that post.
  std::vector<Ref*> seenDuringPost;
  center->addObserver(
      &c,
      [&](Ref*) {
        center->removeObserver(&a, "other");
        seenDuringPost = center->observersOf("other");
      },
      "other");
  // The list for "other" is now b, c, a. The handler of c takes a out before asking, which leaves
  // b and c.
  center->addObserver(&a, record("a"), "other");
  center->postNotification("other");
  EXPECT_EQ(seenDuringPost, (std::vector<Ref*>{&b, &c}));
}

// Observers change the centre while it posts: one removes a later observer,
// one removes itself, one adds a newcomer and one posts again.
TEST_F(NotificationCenterTest, ChangesDuringAPost) {
  Observer newcomer;
  center->addObserver(
      &a,
      [&](Ref*) {
        calls.push_back("a");
        center->removeObserver(&c, "event");
        // The handler goes on using its captures after removing its own registration, so the
        // centre has to keep a running handler alive until it returns.
        center->removeObserver(&a, "event");
        center->addObserver(&newcomer, record("newcomer"), "event");
        center->postNotification("nested");
      },
      "event");
  center->addObserver(&b, record("b"), "event");
  center->addObserver(&c, record("c"), "event");
  center->addObserver(&b, record("nested"), "nested");

  center->postNotification("event");
  // The nested post finishes before the outer one moves on to b. c was removed before its turn,
  // and newcomer was added too late for this post.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "nested", "b"}));

  calls.clear();
  center->postNotification("event");
  // The second post shows the lasting result: a and c are gone, and newcomer comes after b.
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "newcomer"}));
}

TEST_F(NotificationCenterTest, RemovingAllOfATargetDuringAPostStopsItsLaterCalls) {
  center->addObserver(
      &a,
      [&](Ref*) {
        calls.push_back("a");
        center->removeAllObservers(&b);
      },
      "event");
  center->addObserver(&b, record("b"), "event");
  center->postNotification("event");
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(NotificationCenterTest, NullTargetOrHandlerIsRefused) {
  EXPECT_FALSE(center->addObserver(nullptr, record("x"), "event"));
  EXPECT_FALSE(center->addObserver(&a, nullptr, "event"));
  // Posting a name without observers must simply do nothing.
  center->postNotification("nobody listens");
  EXPECT_EQ(center->observerCount("event"), 0u);
}

}  // namespace
