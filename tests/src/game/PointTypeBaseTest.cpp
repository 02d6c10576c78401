#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/base/Integer.h"
#include "game/PointTypeBase.h"

TEST(PointTypeBaseTest, RegistryIsMadeOnceInTestOrder) {
  engine::Array* registry = PointTypeBase::initPointArray();
  EXPECT_EQ(registry, PointTypeBase::initPointArray());
  ASSERT_EQ(registry->count(), 58u);
  auto at = [registry](std::size_t index) {
    return engine::as<PointTypeBase>(registry->objectAtIndex(index));
  };
  EXPECT_EQ(at(0)->getTitle()->getString(), "七星参北斗");
  EXPECT_EQ(at(14)->getTitle()->getString(), "妙手回春");
  const int expectedOrder[] = {0, 6, 7, 8, 4, 5, 1, 2, 3, 12, 11, 9, 10, 13, 30, 31, 32, 14};
  for (std::size_t i = 0; i < std::size(expectedOrder); ++i) {
    EXPECT_EQ(at(i)->getTypeID(), expectedOrder[i]) << i;
  }
  EXPECT_EQ(at(57)->getTypeID(), 57);
}

TEST(PointTypeBaseTest, LookupByIdAndValues) {
  PointTypeBase* allChows = PointTypeBase::getPointTypeByTypeId(44);
  ASSERT_NE(allChows, nullptr);
  EXPECT_EQ(allChows->getTitle()->getString(), "平胡");
  EXPECT_EQ(allChows->getPoint(), 2);
  for (int missing : {58, -1, 65536 + 44}) {
    EXPECT_EQ(PointTypeBase::getPointTypeByTypeId(missing), nullptr) << missing;
  }
  // Values fall with the id: 168 first, one fan from 49 on.
  int previous = 1000;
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
  auto* candidates = engine::Array::createWithArray(PointTypeBase::initPointArray());
  PointTypeBase* nineGate = PointTypeBase::getPointTypeByTypeId(4);
  nineGate->removeMutexArray(candidates);
  EXPECT_EQ(candidates->count(), 54u);
  EXPECT_FALSE(candidates->containsObject(PointTypeBase::getPointTypeByTypeId(21)));
  EXPECT_TRUE(candidates->containsObject(nineGate));

  // A type whose list names only lower ids removes nothing.
  auto* lowerOnly = engine::Array::createWithArray(PointTypeBase::initPointArray());
  PointTypeBase* allChows = PointTypeBase::getPointTypeByTypeId(44);
  engine::RefPtr<engine::Array> saved(allChows->getMutex());
  allChows->setMutex(engine::Array::createWithObjects(
      {engine::Integer::create(44), engine::Integer::create(3), engine::Integer::create(21)}));
  allChows->removeMutexArray(lowerOnly);
  allChows->setMutex(saved.get());
  EXPECT_EQ(lowerOnly->count(), 58u);
  allChows->removeMutexArray(nullptr);
}

TEST(PointTypeBaseTest, TileClasses) {
  auto tile = [](int code) { return MahjongTile::creat(code); };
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
