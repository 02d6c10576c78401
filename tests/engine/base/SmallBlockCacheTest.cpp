#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SmallBlockCache.h"

namespace engine {
namespace {

// Blocks of every cached size and beyond hold their bytes apart while they
// live, whatever order they are given back in.
TEST(SmallBlockCacheTest, LiveBlocksAreDistinctAndKeepTheirBytes) {
  std::vector<std::pair<unsigned char*, std::size_t>> blocks;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t size = 1; size <= 300; size += 7) {
      auto* block = static_cast<unsigned char*>(SmallBlockCache::allocate(size));
      std::memset(block, int(size & 0xff), size);
      blocks.emplace_back(block, size);
    }
  }
  std::set<unsigned char*> distinct;
  for (auto [block, size] : blocks) {
    distinct.insert(block);
    for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(block[i], size & 0xff);
  }
  EXPECT_EQ(distinct.size(), blocks.size());
  // Every other one first, then the rest.
  for (std::size_t i = 0; i < blocks.size(); i += 2) {
    SmallBlockCache::release(blocks[i].first, blocks[i].second);
  }
  for (std::size_t i = 1; i < blocks.size(); i += 2) {
    SmallBlockCache::release(blocks[i].first, blocks[i].second);
  }
}

TEST(SmallBlockCacheTest, AFreedBlockServesTheNextOfItsSize) {
  if (!SmallBlockCache::caches()) GTEST_SKIP() << "sanitizer builds use the heap directly";
  void* first = SmallBlockCache::allocate(40);
  SmallBlockCache::release(first, 40);
  void* again = SmallBlockCache::allocate(33);  // the same 48-byte class
  EXPECT_EQ(again, first);
  SmallBlockCache::release(again, 33);
  void* large = SmallBlockCache::allocate(4096);
  SmallBlockCache::release(large, 4096);
}

// A block made on one thread may be freed on another, and a thread that
// ends gives its cached blocks back.
TEST(SmallBlockCacheTest, BlocksCrossThreads) {
  std::vector<void*> made;
  std::thread maker([&] {
    for (int i = 0; i < 1000; ++i) made.push_back(SmallBlockCache::allocate(24));
  });
  maker.join();
  std::thread freer([&] {
    for (void* block : made) SmallBlockCache::release(block, 24);
  });
  freer.join();
}

class Counted : public Ref {
 public:
  explicit Counted(int& alive) : alive_(alive) { ++alive_; }
  ~Counted() override { --alive_; }

 private:
  int& alive_;
  char payload_[100] = {};
};

TEST(SmallBlockCacheTest, ObjectsComeAndGoThroughTheCache) {
  int alive = 0;
  std::vector<Counted*> objects;
  for (int i = 0; i < 5000; ++i) objects.push_back(new Counted(alive));
  EXPECT_EQ(alive, 5000);
  for (Counted* object : objects) object->release();
  EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace engine
