#include "data/BadgeList.h"

#include "engine/core/UserDefault.h"

int BadgeList::unreadCount(const char* key) {
  return engine::UserDefault::getInstance()->getIntegerForKey(key, 0);
}

void BadgeList::setUnreadCount(const char* key, int value) {
  engine::UserDefault::getInstance()->setIntegerForKey(key, value);
}

void BadgeList::addUnread(const char* key, int change) {
  setUnreadCount(key, unreadCount(key) + change);
}
