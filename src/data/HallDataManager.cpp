/*
 * Holds the halls by id and, for each type asked for, a sorted list made on demand.
 * hallsWithType() loads the file if needed, tries the cached list and otherwise has
 * findHallsWithType() collect and sort one. Both dictionaries are dropped and rebuilt together, so
 * the cache does not serve lists of halls from before a reload.
 */
#include "data/HallDataManager.h"

#include <algorithm>
#include <vector>

#include "data/ConfigDocument.h"

namespace {

HallDataManager* instance = nullptr;

// A hall without an id sorts as 0.
int idValue(const engine::String* id) {
  return id ? id->intValue() : 0;
}

}  // namespace

HallDataManager* HallDataManager::sharedManager() {
  return sharedInstance(instance);
}

void HallDataManager::ExitManager() {
  exitInstance(instance);
}

HallDataManager::~HallDataManager() {
  engine::assignRetained<engine::Dictionary>(halls_, nullptr);
  engine::assignRetained<engine::IntDictionary>(hallsByType_, nullptr);
}

bool HallDataManager::init() {
  return DataManager::init();
}

void HallDataManager::reloadConfig() {
  reloadAllHall();
}

void HallDataManager::reloadAllHall() {
  engine::assignRetained<engine::Dictionary>(halls_, nullptr);
  engine::assignRetained<engine::IntDictionary>(hallsByType_, nullptr);
  engine::Ref* document = nullptr;
  // Leaving here keeps both dictionaries null, so ensureLoaded() reports failure and the next
  // lookup reads the file again.
  if (!ConfigDocument::read("hall_config.json", "HallDataManager::reloadAllHall", document)) return;
  engine::assignRetained(halls_, engine::Dictionary::create());
  engine::assignRetained(hallsByType_, engine::IntDictionary::create());
  storeHalls(document);
}

void HallDataManager::storeHalls(engine::Ref* document) {
  auto* elements = engine::as<engine::Array>(document);
  if (!elements) return;
  for (engine::Ref* element : *elements) {
    // A null entry ends the reading, whereas an entry that gives no hall or has no id is only
    // passed over.
    if (!element) break;
    HallData* hall = HallData::create(engine::as<engine::Dictionary>(element));
    if (!hall || !hall->getID()) continue;
    halls_->setObject(hall, hall->getID()->getString());
  }
}

bool HallDataManager::ensureLoaded() {
  // loading_ keeps a lookup that arrives during the load from starting another; it is answered by
  // whether halls_ exists yet.
  if (!halls_ && !loading_) {
    loading_ = true;
    reloadConfig();
    loading_ = false;
  }
  return halls_ != nullptr;
}

engine::Array* HallDataManager::hallsWithType(int type) {
  if (!ensureLoaded()) return nullptr;
  if (auto* cached = engine::as<engine::Array>(hallsByType_->objectForKey(type))) return cached;
  engine::Array* found = findHallsWithType(type);
  // An empty list is cached too, so a type without halls is searched only once per load.
  if (found && hallsByType_) hallsByType_->setObject(found, type);
  return found;
}

engine::Array* HallDataManager::findHallsWithType(int type) {
  if (!ensureLoaded()) return nullptr;
  auto* found = engine::Array::create();
  for (const auto& [key, object] : halls_->entries()) {
    auto* hall = engine::as<HallData>(object);
    if (hall && hall->getType() == type) found->addObject(hall);
  }
  SortHalls(found);
  return found;
}

// Compares ids as numbers, so "9" comes before "10"; as text they would be the other way round.
bool HallDataManager::SortHallAsc(const HallData* a, const HallData* b) {
  return idValue(a->getID()) < idValue(b->getID());
}

// Sorts the given array in place. Objects that are not halls are missing from it afterwards, and
// halls with equal id numbers keep their order.
void HallDataManager::SortHalls(engine::Array* halls) {
  if (!halls) return;
  std::vector<HallData*> sorted;
  for (engine::Ref* object : *halls) {
    if (auto* hall = engine::as<HallData>(object)) sorted.push_back(hall);
  }
  std::stable_sort(sorted.begin(), sorted.end(), SortHallAsc);
  engine::Array* keep = engine::Array::createWithArray(halls);  // holds them while refilling
  halls->removeAllObjects();
  for (HallData* hall : sorted) halls->addObject(hall);
  (void)keep;
}
