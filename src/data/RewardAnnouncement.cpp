/*
 * Turns a reward dictionary into one line of coloured text and posts it as a system message.
 * Vouchers come first, then gold, then the named items.
 */
#include "data/RewardAnnouncement.h"

#include "data/CatalogueItems.h"
#include "engine/base/String.h"
#include "net/PomeloManager.h"

namespace {

std::string coloured(const std::string& text) {
  return "[color=ffff6600]" + text + "[/color]";
}

// The separator goes in only when text already holds something, so the first part never gets a
// leading one.
void join(std::string& text, const std::string& part) {
  text = text.empty() ? part : text + "、" + part;
}

}  // namespace

std::string RewardAnnouncement::rewardText(engine::Dictionary* reward) {
  if (!reward) return "";
  long long gold = reward->int64ForKey("gold", 0);
  int vouchers = reward->intForKey("rmb", 0);
  std::string text;
  // With rmb 5 and gold 1000 the parts are 5元话费券 and 1000金币, each in its own colour tags.
  if (vouchers >= 1) text = coloured(std::to_string(vouchers) + "元话费券");
  if (gold > 0) join(text, coloured(std::to_string(gold) + "金币"));
  std::string items;
  if (engine::Array* found = CatalogueItems::withIDList(reward->arrayForKey("goodsList"))) {
    for (engine::Ref* object : *found) {
      auto* item = engine::as<ItemData>(object);
      if (item && item->getName()) join(items, coloured(CatalogueItems::displayTitle(item)));
    }
  }
  if (!items.empty()) join(text, items);
  return text;
}

void RewardAnnouncement::announce(engine::Dictionary* reward) {
  std::string text = rewardText(reward);
  if (!text.empty()) PomeloManager::postSystemMessage("恭喜您获得了" + text + "！");
}
