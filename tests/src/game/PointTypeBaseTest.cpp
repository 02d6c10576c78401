/*
 * Pins down the registry of 58 scoring types: its order, titles, values and exclusion lists, and
 * what exclusion does to a list of candidates. The tests reach the types through initPointArray
 * and getPointTypeByTypeId, which hand out shared objects, so a test that changes a type has to
 * put it back before it ends. Exclusion and registry order depend on each other: a type strikes
 * out just higher ids, and those must stand later in the registry. The order by position is not
 * the order by id, so the two are checked apart.
 */
#include <gtest/gtest.h>

#include "engine/base/Integer.h"
#include "game/PointTypeBase.h"
#include "tests/support/GameTestSupport.h"

TEST(PointTypeBaseTest, RegistryIsMadeOnceInTestOrder) {
  engine::Array* registry = PointTypeBase::initPointArray();
  // The same pointer must come back, not an equal array, since other code may change a type and
  // expect the change to be seen everywhere.
  EXPECT_EQ(registry, PointTypeBase::initPointArray());
  ASSERT_EQ(registry->count(), 58u);
  auto at = [registry](std::size_t index) {
    return engine::as<PointTypeBase>(registry->objectAtIndex(index));
  };
  EXPECT_EQ(at(0)->getTitle()->getString(), "七星参北斗");
  EXPECT_EQ(at(14)->getTitle()->getString(), "妙手回春");
  // Position and id differ: index 14 holds id 30, and id 14 comes only at index 17. The 17 ids
  // listed here, the 16 from 14 to 29 and the 25 from 33 to 57 make up the 58.
  std::vector<int> expectedOrder = {0, 6, 7, 8, 4, 5, 1, 2, 3, 12, 11, 9, 10, 13, 30, 31, 32};
  for (int id = 14; id <= 29; ++id) expectedOrder.push_back(id);
  for (int id = 33; id <= 57; ++id) expectedOrder.push_back(id);
  ASSERT_EQ(expectedOrder.size(), 58u);
  for (std::size_t i = 0; i < expectedOrder.size(); ++i) {
    EXPECT_EQ(at(i)->getTypeID(), expectedOrder[i]) << i;
  }
  EXPECT_EQ(at(57)->getTypeID(), 57);
}

TEST(PointTypeBaseTest, LookupByIdAndValues) {
  PointTypeBase* allChows = PointTypeBase::getPointTypeByTypeId(44);
  ASSERT_NE(allChows, nullptr);
  EXPECT_EQ(allChows->getTitle()->getString(), "平胡");
  EXPECT_EQ(allChows->getPoint(), 2);
  // 65536 + 44 equals 44 in its low 16 bits, so a lookup that narrowed the id would wrongly find
  // type 44.
  for (int missing : {58, -1, 65536 + 44}) {
    EXPECT_EQ(PointTypeBase::getPointTypeByTypeId(missing), nullptr) << missing;
  }
  // Values fall with the id: 168 first, one fan from 49 on.
  int previous = 1000;
  // The start value of 1000 lies above the highest value, so id 0 passes; equal neighbours are
  // allowed.
  for (int id = 0; id < 58; ++id) {
    int point = PointTypeBase::getPointTypeByTypeId(id)->getPoint();
    EXPECT_LE(point, previous) << id;
    previous = point;
  }
  EXPECT_EQ(PointTypeBase::getPointTypeByTypeId(49)->getPoint(), 1);
}

TEST(PointTypeBaseTest, ExclusionListsStartWithTheOwnId) {
  engine::Array* mutex = PointTypeBase::getPointTypeByTypeId(1)->getMutex();
  std::vector<int> ids;
  for (engine::Ref* object : *mutex) ids.push_back(engine::as<engine::Integer>(object)->getValue());
  EXPECT_EQ(ids, (std::vector<int>{1, 9, 27, 33, 52}));
}

TEST(PointTypeBaseTest, ExclusionRemovesOnlyHigherIds) {
  // The candidates are a copy, because removal from the registry itself would spoil it for later
  // tests.
  auto* candidates = engine::Array::createWithArray(PointTypeBase::initPointArray());
  PointTypeBase* nineGate = PointTypeBase::getPointTypeByTypeId(4);
  nineGate->removeMutexArray(candidates);
  // Type 4 lists itself and 21, 39, 43 and 52. Its own id is not above 4 and stays, so 58 - 4 = 54
  // remain.
  EXPECT_EQ(candidates->count(), 54u);
  EXPECT_FALSE(candidates->containsObject(PointTypeBase::getPointTypeByTypeId(21)));
  EXPECT_TRUE(candidates->containsObject(nineGate));

  // A type whose list names only lower ids removes nothing.
  auto* lowerOnly = engine::Array::createWithArray(PointTypeBase::initPointArray());
  PointTypeBase* allChows = PointTypeBase::getPointTypeByTypeId(44);
  // The reference keeps the original list alive while setMutex replaces it, so that it can be put
  // back below.
  engine::RefPtr<engine::Array> saved(allChows->getMutex());
  allChows->setMutex(engine::Array::createWithObjects(
      {engine::Integer::create(44), engine::Integer::create(3), engine::Integer::create(21)}));
  allChows->removeMutexArray(lowerOnly);
  allChows->setMutex(saved.get());
  EXPECT_EQ(lowerOnly->count(), 58u);
  // A null candidate list must be accepted; the check is that the call returns.
  allChows->removeMutexArray(nullptr);
}

TEST(PointTypeBaseTest, TileClasses) {
  auto tile = [](int code) { return MahjongTile::creat(code); };
  // The two ends of the run 1 to 9 count here as well as code 16, while 5 from the middle does
  // not.
  EXPECT_TRUE(PointTypeBase::isHonors(tile(1)));
  EXPECT_TRUE(PointTypeBase::isHonors(tile(9)));
  EXPECT_TRUE(PointTypeBase::isHonors(tile(16)));
  EXPECT_FALSE(PointTypeBase::isHonors(tile(5)));
  EXPECT_TRUE(PointTypeBase::isWindTile(tile(13)));
  EXPECT_FALSE(PointTypeBase::isWindTile(tile(14)));
  EXPECT_TRUE(PointTypeBase::isDragonTile(tile(14)));
  EXPECT_FALSE(PointTypeBase::isDragonTile(nullptr));
  EXPECT_FALSE(PointTypeBase::isHonors(nullptr));
}

TEST(PointTypeBaseTest, EveryTypeHasItsTitleValueAndExclusions) {
  // Here excludes leaves out the type's own id; the loop puts it in front before comparing, as the
  // stored lists begin with it.
  struct Definition {
    int id;
    const char* title;
    int point;
    std::vector<int> excludes;
  };
  const Definition definitions[] = {
      {0, "七星参北斗", 168, {3, 11, 22}},
      {1, "大四喜", 88, {9, 27, 33, 52}},
      {2, "大三元", 88, {10, 36, 42, 52}},
      {3, "七连对", 88, {21, 39, 56, 43, 22}},
      {4, "九莲宝灯", 88, {21, 39, 43, 52}},
      {5, "四杠子", 88, {40, 53, 56}},
      {6, "天胡", 88, {56, 54, 55}},
      {7, "地胡", 88, {56, 54, 55}},
      {8, "人胡", 88, {}},
      {9, "小四喜", 64, {27, 52}},
      {10, "小三元", 64, {36, 42, 52}},
      {11, "字一色", 64, {33, 18, 38, 52}},
      {12, "四暗刻", 64, {43, 33, 25, 46}},
      {13, "一色双龙会", 64, {22, 21, 44, 49, 51}},
      {14, "一色四同顺", 48, {20, 19, 45, 49}},
      {15, "一色四节高", 48, {19, 20, 33}},
      {16, "一色四步高", 32, {23, 52, 50}},
      {17, "三杠子", 32, {40, 53}},
      {18, "混幺九", 32, {33, 52, 38}},
      {19, "一色三同顺", 24, {20, 49}},
      {20, "一色三节高", 24, {}},
      {21, "清一色", 24, {}},
      {22, "七对", 24, {43, 39, 56}},
      {23, "一色三步高", 16, {}},
      {24, "清龙", 16, {50, 51}},
      {25, "三暗刻", 16, {46}},
      {26, "天听", 16, {}},
      {27, "三风刻", 12, {52}},
      {28, "大于五", 12, {}},
      {29, "小于五", 12, {}},
      {30, "妙手回春", 8, {57}},
      {31, "海底捞月", 8, {}},
      {32, "杠上开花", 8, {57}},
      {33, "碰碰胡", 6, {}},
      {34, "混一色", 6, {}},
      {35, "全求人", 6, {56}},
      {36, "双箭刻", 6, {42}},
      {37, "双暗杠", 6, {46, 47}},
      {38, "全带幺", 4, {}},
      {39, "不求人", 4, {43, 57}},
      {40, "双明杠", 4, {53}},
      {41, "胡绝张", 4, {}},
      {42, "箭刻", 2, {}},
      {43, "门前清", 2, {}},
      {44, "平胡", 2, {}},
      {45, "四归一", 2, {}},
      {46, "双暗刻", 2, {}},
      {47, "暗杠", 2, {}},
      {48, "断幺九", 2, {}},
      {49, "一般高", 1, {}},
      {50, "连六", 1, {}},
      {51, "老少副", 1, {}},
      {52, "幺九刻", 1, {}},
      {53, "明杠", 1, {}},
      {54, "边张", 1, {}},
      {55, "坎张", 1, {}},
      {56, "单调将", 1, {}},
      {57, "自摸", 1, {}},
  };
  ASSERT_EQ(std::size(definitions), 58u);
  for (const Definition& d : definitions) {
    PointTypeBase* type = PointTypeBase::getPointTypeByTypeId(d.id);
    ASSERT_NE(type, nullptr) << d.id;
    EXPECT_EQ(type->getTitle()->getString(), d.title) << d.id;
    EXPECT_EQ(type->getPoint(), d.point) << d.id;
    std::vector<int> mutex;
    for (engine::Ref* object : *type->getMutex()) {
      mutex.push_back(engine::as<engine::Integer>(object)->getValue());
    }
    std::vector<int> expected{d.id};
    expected.insert(expected.end(), d.excludes.begin(), d.excludes.end());
    // Vectors compare element by element, so the order of the exclusions counts, not just their
    // set.
    EXPECT_EQ(mutex, expected) << d.id;
  }
}

TEST(PointTypeBaseTest, ExcludedTypesAreTestedAfterTheTypesThatExcludeThem) {
  engine::Array* registry = PointTypeBase::initPointArray();
  auto positionOf = [registry](int id) {
    for (std::size_t i = 0; i < registry->count(); ++i) {
      if (engine::as<PointTypeBase>(registry->objectAtIndex(i))->getTypeID() == id) return i;
    }
    // An id that is not found gives the count, one past the last index.
    return registry->count();
  };
  for (std::size_t i = 0; i < registry->count(); ++i) {
    auto* type = engine::as<PointTypeBase>(registry->objectAtIndex(i));
    for (engine::Ref* object : *type->getMutex()) {
      const int excluded = engine::as<engine::Integer>(object)->getValue();
      // Skips the type's own id and lower ones, which removeMutexArray leaves alone. For type 30
      // at index 14, only 57 is left to check, and it stands at index 57.
      if (excluded <= type->getTypeID()) continue;
      EXPECT_GT(positionOf(excluded), i) << type->getTypeID() << " excludes " << excluded;
    }
  }
}
