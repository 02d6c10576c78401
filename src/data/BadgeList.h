#pragma once

#include <string>

#include "engine/base/Array.h"

// The ordered badge lists of the achievements, activities and tasks, and the
// unread counts their badges show.
//
// A list stays in display order only through `insertRanked`: a record goes
// in front of the first element that its `compare(element)` does not rank it
// below (result 0 or 1, so it goes in front of its equals); appended when
// there is none. The unread counts are user-default integers (default 0),
// with no lower bound. Main thread only.
class BadgeList {
 public:
  template <class T>
  static void insertRanked(engine::Array* list, T* record) {
    if (!list || !record) return;
    std::size_t index = 0;
    for (engine::Ref* element : *list) {
      if (record->compare(engine::as<T>(element)) >= 0) break;
      ++index;
    }
    list->insertObject(record, index);
  }

  // The index of the first record whose id text equals `id`, or npos.
  template <class T>
  static std::size_t indexWithID(const engine::Array* list, const std::string& id) {
    if (!list) return engine::Array::npos;
    for (std::size_t index = 0; index < list->count(); ++index) {
      auto* record = engine::as<T>(list->objectAtIndex(index));
      if (record && record->getID() && record->getID()->getString() == id) return index;
    }
    return engine::Array::npos;
  }

  static int unreadCount(const char* key);
  static void setUnreadCount(const char* key, int value);
  static void addUnread(const char* key, int change);
};
