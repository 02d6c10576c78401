/*
 * Loads the leaderboard tabs from a configuration file and fills a tab with entries when the
 * server replies. A request carries the tab's id as "rid", and the reply is matched to its tab by
 * the same key. The reply handler is registered on connecting and removed on disconnecting.
 * Screens read the tabs after the notification that follows a complete update.
 */
#include "data/RankingDataManager.h"

#include <vector>

#include "data/ConfigDocument.h"
#include "data/UserDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "net/PomeloManager.h"
#include "util/KyUtil.h"

namespace {

RankingDataManager* instance = nullptr;

constexpr const char* kConfigFile = "ranking_config.json";
constexpr const char* kRankingRoute = "user.commonHandler.get_one_rankings";

// A null id matches nothing, not even another null, so entries without an id are never paired.
bool sameID(const engine::String* a, const engine::String* b) {
  return a && b && a->getString() == b->getString();
}

}  // namespace

RankingDataManager* RankingDataManager::sharedManager() {
  return sharedInstance(instance);
}

void RankingDataManager::ExitManager() {
  exitInstance(instance);
}

RankingDataManager::~RankingDataManager() {
  engine::assignRetained<engine::Array>(list_, nullptr);
}

bool RankingDataManager::init() {
  return DataManager::init();
}

void RankingDataManager::reloadConfig() {
  reloadRankingConfig();
}

// The two warning lines name the two steps of the load: finding the file and
// reading it.
void RankingDataManager::reloadRankingConfig() {
  // The old tabs go first, so a failed load leaves null and the next rankingTypeList call tries
  // again.
  engine::assignRetained<engine::Array>(list_, nullptr);
  engine::String* path = KyUtil::getConfigPathWithName(kConfigFile);
  if (!path || path->length() == 0) {
    engine::log(
        "Warning: RankingDataManager::reloadRankingConfig: path == NULL || path->length() == 0");
    return;
  }
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read(kConfigFile, "RankingDataManager::reloadAllRankingType", document)) {
    return;
  }
  // Set before the document's type is checked: a document that is no array leaves an empty list,
  // which rankingTypeList returns without loading again.
  engine::assignRetained(list_, engine::Array::create());
  auto* elements = engine::as<engine::Array>(document);
  if (!elements) return;
  for (engine::Ref* element : *elements) {
    if (!element) break;
    if (RankingTypeData* tab = RankingTypeData::create(engine::as<engine::Dictionary>(element))) {
      list_->addObject(tab);
    }
  }
}

engine::Array* RankingDataManager::rankingTypeList() {
  if (!list_) reloadRankingConfig();
  return list_;
}

RankingTypeData* RankingDataManager::rankingTypeWithID(const engine::String* id) const {
  if (!list_ || !id) return nullptr;
  for (engine::Ref* object : *list_) {
    auto* tab = engine::as<RankingTypeData>(object);
    if (tab && sameID(tab->getID(), id)) return tab;
  }
  return nullptr;
}

// True means only that there was an id to ask for; the entries come later through
// didGetRankingList.
bool RankingDataManager::requestRankingListWithID(engine::String* id) {
  if (!id) return false;
  auto* body = engine::Dictionary::create();
  body->setObject(id, "rid");
  body->setObject(engine::String::create(UserDataManager::sharedManager()->getUid()), "player");
  PomeloManager::sharedManger()->addRequest(kRankingRoute, body);
  return true;
}

void RankingDataManager::didConnectedServer() {
  engine::NotificationCenter::getInstance()->addObserver(
      this, &RankingDataManager::didGetRankingList, kRankingRoute);
}

void RankingDataManager::didDisconnectedServer() {
  engine::NotificationCenter::getInstance()->removeObserver(this, kRankingRoute);
}

void RankingDataManager::didGetRankingList(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply) return;
  // The lookup does not load the configuration, so a reply for a tab that is no longer in the list
  // is dropped.
  RankingTypeData* tab = rankingTypeWithID(engine::as<engine::String>(reply->objectForKey("rid")));
  if (!tab) return;
  engine::Array* rankings = reply->arrayForKey("rankings");
  RankingData* self = RankingData::create(reply->dictionaryForKey("self"));
  // Both parts are checked before the tab is touched, so it gets a matching list and own entry or
  // keeps what it had.
  if (!rankings || !self) return;
  // Replaces the place read from the dictionary and has to come before entriesBestFirst, which
  // overwrites it when the player is in the list.
  self->setRanking(-1);
  tab->setSelfRanking(self);
  tab->setDatas(entriesBestFirst(rankings, self));
  engine::NotificationCenter::getInstance()->postNotification(kDidGetRankingList);
}

// The entries as the server sent them run from the last place to the first.
// Places count down from the number of elements the server sent, so an
// element that cannot be read costs the best place, not a place in the
// middle; the own entry takes the (best) place of the entry with its uid.
engine::Array* RankingDataManager::entriesBestFirst(engine::Array* rankings, RankingData* self) {
  std::vector<RankingData*> lastFirst;
  // Four readable elements get the places 4, 3, 2 and 1 in the order they arrive. If the second
  // one cannot be read, the other three get 4, 3 and 2.
  int place = int(rankings->count());
  for (engine::Ref* element : *rankings) {
    if (!element) break;
    RankingData* entry = RankingData::create(engine::as<engine::Dictionary>(element));
    if (!entry) continue;
    entry->setRanking(place);
    // Places improve along the loop, so if the uid occurs twice the later, better place wins.
    if (sameID(self->getID(), entry->getID())) self->setRanking(place);
    lastFirst.push_back(entry);
    --place;
  }
  auto* bestFirst = engine::Array::createWithCapacity(lastFirst.size());
  // Walking backwards puts the entry with the lowest place number first, while the numbers given
  // above stay unchanged.
  for (auto it = lastFirst.rbegin(); it != lastFirst.rend(); ++it) bestFirst->addObject(*it);
  return bestFirst;
}
