#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/pc_map.h"

namespace {

std::vector<std::string> released;

void remember(pc_map_t*, const char* key, void* value) {
  released.push_back(std::string(key) + "=" + static_cast<const char*>(value));
}

}  // namespace

TEST(PcMap, ReplacingAndClearingReleaseValuesButDeletingDoesNot) {
  released.clear();
  pc_map_t* map = pc_map_new(1, remember);  // asks for one bucket, gets 64
  EXPECT_EQ(map->buckets.size(), 64u);
  char first[] = "first", second[] = "second", other[] = "other";
  pc_map_set(map, "1", first);
  pc_map_set(map, "1", second);
  // A key's bucket is the sum of its bytes: "AB" and "BA" share one.
  pc_map_set(map, "AB", other);
  pc_map_set(map, "BA", first);
  EXPECT_EQ(released, std::vector<std::string>{"1=first"});
  EXPECT_EQ(pc_map_get(map, "1"), second);
  EXPECT_EQ(pc_map_get(map, "AB"), other);
  EXPECT_EQ(pc_map_get(map, "BA"), first);
  EXPECT_EQ(pc_map_del(map, "AB"), other);
  EXPECT_EQ(pc_map_get(map, "AB"), nullptr);
  EXPECT_EQ(pc_map_size(map), 2u);
  pc_map_destroy(map);
  EXPECT_EQ(released.size(), 3u);
}
