/*
 * Reads one ranking entry from a server dictionary into retained texts and plain numbers, and
 * picks a default avatar from the sex. Loading starts from init, so nothing of an earlier load
 * remains.
 */
#include "data/RankingData.h"

namespace {

engine::String* stringAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

}  // namespace

RankingData* RankingData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* entry = new RankingData();
  return engine::finishCreate(entry, entry->initWithDictionary(dictionary));
}

RankingData::~RankingData() {
  setID(nullptr);
  setNickName(nullptr);
  setIconName(nullptr);
  setDescribe(nullptr);
  setPlayer(nullptr);
}

bool RankingData::init() {
  setID(nullptr);
  setNickName(nullptr);
  setIconName(nullptr);
  setDescribe(nullptr);
  setPlayer(nullptr);
  sex_ = 0;
  ranking_ = 0;
  score_ = 0;
  return true;
}

bool RankingData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary || !init()) return false;
  setID(stringAt(dictionary, "uid"));
  setNickName(stringAt(dictionary, "nickName"));
  setIconName(stringAt(dictionary, "iconName"));
  setDescribe(stringAt(dictionary, "desc"));
  sex_ = dictionary->intForKey("sex", 0);
  // Provisional for list entries: the managers that build the lists overwrite it with a place
  // counted from the list order.
  ranking_ = dictionary->intForKey("ranking", 0);
  score_ = dictionary->int64ForKey("score", 0);
  // The player record is built from this same dictionary, and only if "uid" held a string.
  if (ID_) setPlayer(PlayerData::create(dictionary));
  return true;
}

// An entry without "sex" has 0 and so gets the "nv" picture.
const char* RankingData::smallIconName() const {
  return sex_ != 0 ? "touxiang_nan_small.png" : "touxiang_nv_small.png";
}
