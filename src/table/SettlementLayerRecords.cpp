// The settlement screen's best-result records and special fans.
#include <array>
#include <ctime>

#include "engine/core/UserDefault.h"
#include "table/SettlementLayer.h"
#include "util/KyUtil.h"

namespace {

constexpr const char* kWeekBest = "kWeekBest";
constexpr const char* kWeekBestTime = "kWeekBestTime";
constexpr const char* kHistoryBest = "kHistoryBest";
constexpr int kSecondsPerDay = 86400;
constexpr int kDaysPerWeek = 7;

// The fans that earn the special badge: the 88-fan and 64-fan hands, the
// top hand and the three last-tile wins.
constexpr std::array<short, 17> kSpecialTypes = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                                 9, 10, 11, 12, 13, 30, 31, 32};

bool recordsCount() {
  return SettlementLayer::mIsOnlineSeat && SettlementLayer::mIsWin;
}

int weekdayOf(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  return KyUtil::GetWeekday(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

bool SettlementLayer::isHistoryBest(int total) {
  if (!recordsCount()) return false;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  if (total <= store->getIntegerForKey(kHistoryBest, 0)) return false;
  store->setIntegerForKey(kHistoryBest, total);
  store->flush();
  return true;
}

bool SettlementLayer::isWeekBest(int total) {
  return isWeekBestAt(total, std::time(nullptr));
}

bool SettlementLayer::isWeekBestAt(int total, std::time_t now) {
  if (!recordsCount()) return false;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  const int best = store->getIntegerForKey(kWeekBest, 0);
  const int day = store->getIntegerForKey(kWeekBestTime, 0);
  const int today = int(now / kSecondsPerDay);
  if (total <= best) {
    // A record of this week (made today, or fewer days ago than today's
    // weekday number, Sunday being 0) still stands.
    if (day != 0) {
      const int ago = today - day;
      if (ago < kDaysPerWeek) {
        if (ago <= 0) return false;
        if (weekdayOf(now) > ago) return false;
      }
    }
    if (total <= 0) return false;
  }
  store->setIntegerForKey(kWeekBest, total);
  store->setIntegerForKey(kWeekBestTime, today);
  store->flush();
  return true;
}

bool SettlementLayer::isSpecialType(int typeId) {
  if (!recordsCount()) return false;
  const short id = short(typeId);
  for (short special : kSpecialTypes) {
    if (special == id) return true;
  }
  return false;
}
