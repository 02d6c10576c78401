#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <vector>

struct pc_map_t;

// Called with every value that leaves the map other than through
// pc_map_del: replaced by a set, cleared, or left at destruction.
using pc_map_value_release = void (*)(pc_map_t* map, const char* key, void* value);

// A map from text keys to opaque values in a fixed number of buckets; a
// key's bucket is the sum of its bytes modulo the bucket count. The client
// keys its pending requests and its listeners with it.
struct pc_map_t {
  struct Entry {
    std::string key;
    void* value;
  };

  std::vector<std::list<Entry>> buckets;
  pc_map_value_release release_value = nullptr;
};

// Never fewer than 64 buckets, whatever is asked for.
pc_map_t* pc_map_new(std::size_t capacity, pc_map_value_release release_value);
// Releases every value, then frees the map.
void pc_map_destroy(pc_map_t* map);

// Replaces an existing entry of the key, releasing its old value.
int pc_map_set(pc_map_t* map, const char* key, void* value);
// The value of the key, or null.
void* pc_map_get(pc_map_t* map, const char* key);
// Takes the key's entry out and returns its value unreleased, or null.
void* pc_map_del(pc_map_t* map, const char* key);
// Empties the map, releasing every value.
void pc_map_clear(pc_map_t* map);
std::size_t pc_map_size(const pc_map_t* map);
