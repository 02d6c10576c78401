#include "net/pc_map.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t kMinimumBuckets = 64;

std::list<pc_map_t::Entry>& bucketOf(pc_map_t* map, const char* key) {
  std::size_t sum = 0;
  for (const char* byte = key; *byte; ++byte) sum += static_cast<unsigned char>(*byte);
  return map->buckets[sum % map->buckets.size()];
}

auto findIn(std::list<pc_map_t::Entry>& bucket, const char* key) {
  return std::find_if(bucket.begin(), bucket.end(),
                      [key](const pc_map_t::Entry& entry) { return entry.key == key; });
}

}  // namespace

pc_map_t* pc_map_new(std::size_t capacity, pc_map_value_release release_value) {
  auto* map = new (std::nothrow) pc_map_t;
  if (!map) return nullptr;
  map->buckets.resize(std::max(capacity, kMinimumBuckets));
  map->release_value = release_value;
  return map;
}

void pc_map_destroy(pc_map_t* map) {
  if (!map) return;
  pc_map_clear(map);
  delete map;
}

int pc_map_set(pc_map_t* map, const char* key, void* value) {
  if (!map || !key) return -1;
  auto& bucket = bucketOf(map, key);
  auto existing = findIn(bucket, key);
  if (existing == bucket.end()) {
    bucket.push_back({key, value});
    return 0;
  }
  void* old = existing->value;
  existing->value = value;
  if (map->release_value && old != value) map->release_value(map, key, old);
  return 0;
}

void* pc_map_get(pc_map_t* map, const char* key) {
  if (!map || !key) return nullptr;
  auto& bucket = bucketOf(map, key);
  auto existing = findIn(bucket, key);
  return existing == bucket.end() ? nullptr : existing->value;
}

void* pc_map_del(pc_map_t* map, const char* key) {
  if (!map || !key) return nullptr;
  auto& bucket = bucketOf(map, key);
  auto existing = findIn(bucket, key);
  if (existing == bucket.end()) return nullptr;
  void* value = existing->value;
  bucket.erase(existing);
  return value;
}

void pc_map_clear(pc_map_t* map) {
  if (!map) return;
  // Entries are taken out before any is released: a release callback (a
  // failed request's callback, say) may look at the map again.
  std::vector<pc_map_t::Entry> taken;
  for (auto& bucket : map->buckets) {
    for (auto& entry : bucket) taken.push_back(std::move(entry));
    bucket.clear();
  }
  if (!map->release_value) return;
  for (auto& entry : taken) map->release_value(map, entry.key.c_str(), entry.value);
}

std::size_t pc_map_size(const pc_map_t* map) {
  if (!map) return 0;
  std::size_t size = 0;
  for (const auto& bucket : map->buckets) size += bucket.size();
  return size;
}
