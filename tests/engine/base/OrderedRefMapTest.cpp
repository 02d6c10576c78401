/*
 * Runs one set of cases over a string-keyed and an integer-keyed map, then a few that fit just one
 * of them. The typed fixture takes a key kind that names the map and turns a small index into a
 * key, so the shared cases never spell out a key. They check order, reference counts, lookups
 * after removals and the moment a value is let go. Maps and strings come from factories that leave
 * them to the shared pool, which has to be drained once a test is done with them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/IntDictionary.h"
#include "engine/base/String.h"

using namespace engine;

namespace {

// The two dictionaries share their storage; each case runs on both.
struct StringKeys {
  using Map = Dictionary;
  static std::string key(int i) { return "key" + std::to_string(i); }
};
struct IntegerKeys {
  using Map = IntDictionary;
  // Gives negative and widely spaced keys: 0, 1 and 2 become -10, -3 and 4, so a key cannot pass
  // for a position.
  static std::intptr_t key(int i) { return i * 7 - 10; }
};

template <class Keys>
class OrderedRefMapTest : public testing::Test {
 protected:
  using Map = typename Keys::Map;
  // A test that needs an object beyond a drain of its own has to retain it first, as the retain
  // case does.
  void TearDown() override { AutoreleasePool::shared().drain(); }

  static String* text(const char* value) { return String::create(value); }
  // Reads the strings in the order of entries(). The cast result is used unchecked, so the map may
  // hold nothing but String values.
  static std::vector<std::string> values(const Map* map) {
    std::vector<std::string> out;
    for (const auto& entry : map->entries()) out.push_back(as<String>(entry.second)->getString());
    return out;
  }
};

using KeyKinds = testing::Types<StringKeys, IntegerKeys>;
TYPED_TEST_SUITE(OrderedRefMapTest, KeyKinds);

TYPED_TEST(OrderedRefMapTest, KeysKeepTheOrderTheyWereFirstSet) {
  auto* map = TypeParam::Map::create();
  map->setObject(this->text("c"), TypeParam::key(3));
  map->setObject(this->text("a"), TypeParam::key(1));
  map->setObject(this->text("b"), TypeParam::key(2));
  // Replacing keeps the place; removing closes the gap.
  map->setObject(this->text("C"), TypeParam::key(3));
  // "C" took over the first place of "c", though it was set last.
  EXPECT_EQ(this->values(map), (std::vector<std::string>{"C", "a", "b"}));
  map->removeObjectForKey(TypeParam::key(1));
  EXPECT_EQ(this->values(map), (std::vector<std::string>{"C", "b"}));
  EXPECT_EQ(map->count(), 2u);
  EXPECT_FALSE(map->hasKey(TypeParam::key(1)));
  EXPECT_EQ(map->objectForKey(TypeParam::key(1)), nullptr);
  EXPECT_EQ(as<String>(map->objectForKey(TypeParam::key(2)))->getString(), "b");
}

TYPED_TEST(OrderedRefMapTest, NullValueRemovesTheKey) {
  auto* map = TypeParam::Map::create();
  map->setObject(this->text("a"), TypeParam::key(1));
  map->setObject(nullptr, TypeParam::key(1));
  // Key 2 was never set: a null for an absent key must not leave an empty entry behind.
  map->setObject(nullptr, TypeParam::key(2));
  EXPECT_EQ(map->count(), 0u);
  EXPECT_FALSE(map->hasKey(TypeParam::key(1)));
}

TYPED_TEST(OrderedRefMapTest, ValuesAreRetainedWhileHeld) {
  auto* map = TypeParam::Map::create();
  String* kept = this->text("kept");
  kept->retain();
  map->retain();
  // Takes away the pool's references, so the test's own are the ones left and the counts below are
  // 1 plus what the map holds.
  AutoreleasePool::shared().drain();
  map->setObject(kept, TypeParam::key(1));
  EXPECT_EQ(kept->getReferenceCount(), 2);
  // Setting the same object again neither drops nor doubles its reference.
  map->setObject(kept, TypeParam::key(1));
  EXPECT_EQ(kept->getReferenceCount(), 2);
  map->setObject(kept, TypeParam::key(2));
  // The map holds one reference for each key, even when two keys share an object: 1 + 2.
  EXPECT_EQ(kept->getReferenceCount(), 3);
  map->removeAllObjects();
  EXPECT_EQ(kept->getReferenceCount(), 1);
  // Gives the map something to hold again, so that its destruction has a reference to drop.
  map->setObject(kept, TypeParam::key(3));
  map->release();  // the map goes, and lets go of what it held
  EXPECT_EQ(kept->getReferenceCount(), 1);
  kept->release();
}

// A value whose destructor looks at the map that held it.
template <class Map>
class Watcher : public Ref {
 public:
  explicit Watcher(Map* map) : map_(map) {}
  ~Watcher() override { countSeenAtDeath = static_cast<int>(map_->count()); }
  // Starts at -1, which no count can be, so a destructor that did not run is told apart from one
  // that saw an empty map.
  static inline int countSeenAtDeath = -1;

 private:
  // Not retained, since a reference back to the map that holds this object would keep both alive.
  // The map must outlive the watcher.
  Map* map_;
};

// Each pass has the map destroy a watcher in another way: removal, replacement, clearing. The
// watcher's destructor calls back into the map, so the map must have finished its own change
// before it releases the value.
TYPED_TEST(OrderedRefMapTest, ValueIsReleasedOnlyOnceTheMapIsConsistent) {
  using Map = typename TypeParam::Map;
  auto* map = Map::create();
  map->setObject(this->text("other"), TypeParam::key(2));
  for (int way = 0; way < 3; ++way) {
    auto* watcher = new Watcher<Map>(map);
    map->setObject(watcher, TypeParam::key(1));
    // Leaves the map as sole owner, so the change below destroys the watcher at once.
    watcher->release();
    Watcher<Map>::countSeenAtDeath = -1;
    if (way == 0) map->removeObjectForKey(TypeParam::key(1));
    if (way == 1) map->setObject(this->text("new"), TypeParam::key(1));
    if (way == 2) map->removeAllObjects();
    // Removal leaves "other", so 1; replacement leaves "other" and "new", so 2; clearing leaves 0.
    const int expected[] = {1, 2, 0};
    EXPECT_EQ(Watcher<Map>::countSeenAtDeath, expected[way]) << "way " << way;
    // Brings back the starting state of one entry under key 2, which clearing has emptied and
    // replacement has added to.
    map->setObject(this->text("other"), TypeParam::key(2));
    map->removeObjectForKey(TypeParam::key(1));
  }
}

TYPED_TEST(OrderedRefMapTest, LookupsStayRightAfterRemovalsAmongManyKeys) {
  auto* map = TypeParam::Map::create();
  constexpr int kKeys = 2000;
  for (int i = 0; i < kKeys; ++i)
    map->setObject(this->text(std::to_string(i).c_str()), TypeParam::key(i));
  // Removing every third key moves the later ones down; each must still be
  // found, and replacing one keeps its new place.
  for (int i = 0; i < kKeys; i += 3) map->removeObjectForKey(TypeParam::key(i));
  // 1999 is not a multiple of 3, so this key is still present and the call replaces its value in
  // the last place.
  map->setObject(this->text("last"), TypeParam::key(kKeys - 1));
  for (int i = 0; i < kKeys; ++i) {
    Ref* found = map->objectForKey(TypeParam::key(i));
    if (i % 3 == 0) {
      EXPECT_EQ(found, nullptr) << i;
    } else if (i != kKeys - 1) {
      ASSERT_NE(found, nullptr) << i;
      EXPECT_EQ(as<String>(found)->getString(), std::to_string(i));
    }
  }
  // Of 0 to 1999, (2000 + 2) / 3 = 667 are multiples of 3, which leaves 1333.
  EXPECT_EQ(map->count(), static_cast<std::size_t>(kKeys - (kKeys + 2) / 3));
  EXPECT_EQ(as<String>(map->entries().back().second)->getString(), "last");
  map->removeAllObjects();
  EXPECT_FALSE(map->hasKey(TypeParam::key(1)));
}

TEST(DictionaryTest, KeysAndReadingsOfStrings) {
  Dictionary* dictionary = Dictionary::create();
  dictionary->setObject(String::create("42"), "int");
  dictionary->setObject(String::create("4294967296"), "big");
  dictionary->setObject(String::create("0.5"), "real");
  dictionary->setObject(Dictionary::create(), "inner");
  EXPECT_EQ(dictionary->intForKey("int"), 42);
  // 2^32 does not fit a 32-bit int, so it shows that the value is not narrowed on the way.
  EXPECT_EQ(dictionary->int64ForKey("big"), 4294967296);
  EXPECT_FLOAT_EQ(dictionary->floatForKey("real"), 0.5f);
  EXPECT_EQ(dictionary->intForKey("absent", 9), 9);
  // Only a String is read; another type gives the fallback.
  EXPECT_EQ(dictionary->intForKey("inner", 9), 9);
  EXPECT_EQ(dictionary->stringForKey("inner", "none"), "none");
  EXPECT_NE(dictionary->dictionaryForKey("inner"), nullptr);
  // The typed getters give null for a value of another type rather than a miscast pointer.
  EXPECT_EQ(dictionary->arrayForKey("inner"), nullptr);
  Array* keys = dictionary->allKeys();
  ASSERT_EQ(keys->count(), 4u);
  EXPECT_EQ(as<String>(keys->objectAtIndex(0))->getString(), "int");
  EXPECT_EQ(as<String>(keys->lastObject())->getString(), "inner");
  AutoreleasePool::shared().drain();
}

TEST(IntDictionaryTest, KeysInTheOrderTheyWereFirstSet) {
  IntDictionary* dictionary = IntDictionary::create();
  dictionary->setObject(String::create("a"), 5);
  dictionary->setObject(String::create("b"), -1);
  dictionary->setObject(String::create("c"), 5);
  // Key 5 was set twice but is listed once, in its first place ahead of -1.
  EXPECT_EQ(dictionary->allKeys(), (std::vector<std::intptr_t>{5, -1}));
  AutoreleasePool::shared().drain();
}

}  // namespace
