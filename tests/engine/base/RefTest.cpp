/*
 * Checks that a created object belongs to the pool until the drain, and that counting and pooling
 * hold up when several threads use the same object.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

using namespace engine;

TEST(Ref, AutoreleasedObjectLivesUntilTheDrain) {
  String* text = String::create("kept");
  text->retain();
  EXPECT_EQ(text->getReferenceCount(), 2);
  AutoreleasePool::shared().drain();
  EXPECT_EQ(text->getReferenceCount(), 1);
  text->release();
}

// Worker threads retain, release and autorelease objects of their own and
// of the main thread: the count and the pool stay whole.
TEST(Ref, CountAndPoolAreSafeAcrossThreads) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 5000;
  String* shared = String::create("shared");
  shared->retain();
  // Empties the pool and leaves the test's own reference, so that the sizes and counts below start
  // from a known state.
  AutoreleasePool::shared().drain();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([shared] {
      for (int i = 0; i < kRounds; ++i) {
        shared->retain();
        shared->release();
      }
      // These retains are matched by the pool, not by the thread, so they stay counted until the
      // main thread drains.
      for (int i = 0; i < kRounds / 10; ++i) {
        shared->retain();
        shared->autorelease();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // 4 threads times 500 pooled references make 2000, plus the test's own: 2001.
  EXPECT_EQ(shared->getReferenceCount(), 1 + kThreads * (kRounds / 10));
  EXPECT_EQ(AutoreleasePool::shared().size(), static_cast<std::size_t>(kThreads * (kRounds / 10)));
  AutoreleasePool::shared().drain();
  EXPECT_EQ(shared->getReferenceCount(), 1);
  shared->release();
}
