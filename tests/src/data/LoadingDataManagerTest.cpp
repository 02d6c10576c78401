/*
 * Holds the manager to a single pending record: setting a second one replaces the first, and
 * setting null clears it. The records come from create() and rest in the autorelease pool, so the
 * pool is drained before the read-back to show that the manager keeps its own hold on the current
 * record.
 */
#include <gtest/gtest.h>

#include "data/LoadingDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "tests/support/TestSingletons.h"

namespace {

TEST(LoadingDataManagerTest, OnePendingRecordWhichANewOneReplaces) {
  LoadingDataManager* manager = LoadingDataManager::sharedManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getData(), nullptr);

  LoadingData* empty = LoadingData::create();
  // A fresh record answers null, not an empty string, for its texts, so a reader has to test the
  // pointer first.
  EXPECT_EQ(empty->getErrorKey(), nullptr);
  EXPECT_EQ(empty->getTipsTitle(), nullptr);
  EXPECT_EQ(empty->getTipsMsg(), nullptr);

  LoadingData* first = LoadingData::create();
  first->setErrorKey(engine::String::create("kRequestPasswordError"));
  first->setTipsTitle(engine::String::create("提   示"));
  LoadingData* second = LoadingData::create();
  second->setTipsMsg(engine::String::create("比赛已经结束！"));
  manager->setData(first);
  manager->setData(second);
  engine::AutoreleasePool::shared().drain();
  ASSERT_EQ(manager->getData(), second) << "held past the frame's pool";
  EXPECT_EQ(manager->getData()->getTipsMsg()->getString(), "比赛已经结束！");
  manager->setData(nullptr);
  EXPECT_EQ(manager->getData(), nullptr);
  TestSingletons::releaseAll();
}

}  // namespace
