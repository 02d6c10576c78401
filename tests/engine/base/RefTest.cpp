#include <gtest/gtest.h>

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
