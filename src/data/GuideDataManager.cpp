/*
 * Reads the guide catalogue into one dictionary shared by the process and answers lookups from it.
 * A reload drops the old catalogue before it reads, so lookups find nothing after a failed read
 * until a later one succeeds.
 */
#include "data/GuideDataManager.h"

#include "data/ConfigDocument.h"
#include "engine/base/IntDictionary.h"

namespace {

GuideDataManager* instance = nullptr;
// The catalogue, for the process; null until it has been read.
engine::IntDictionary* guides = nullptr;

}  // namespace

GuideDataManager* GuideDataManager::sharedManager() {
  return sharedInstance(instance);
}

void GuideDataManager::ExitManager() {
  exitInstance(instance);
}

bool GuideDataManager::init() {
  return DataManager::init();
}

GuideDataManager::~GuideDataManager() {
  engine::assignRetained<engine::IntDictionary>(guides, nullptr);
}

void GuideDataManager::reloadConfig() {
  reloadAllGuideData();
}

void GuideDataManager::reloadAllGuideData() {
  // Keeps a lookup made during the reload from starting a second one.
  reloading_ = true;
  engine::assignRetained<engine::IntDictionary>(guides, nullptr);
  engine::Ref* document = nullptr;
  if (ConfigDocument::read("guide_config.json", "GuideDataManager::reloadAllGuideData", document)) {
    // Created before the document's kind is checked: a document that is not an array leaves an
    // empty catalogue, which counts as loaded and is not read again on lookup.
    engine::assignRetained(guides, engine::IntDictionary::create());
    if (auto* records = engine::as<engine::Array>(document)) {
      for (engine::Ref* record : *records) {
        GuideData* guide = GuideData::create(engine::as<engine::Dictionary>(record));
        if (guide) guides->setObject(guide, guide->getID());
      }
    }
  }
  reloading_ = false;
}

GuideData* GuideDataManager::guideDataWithID(KyGuideType id) {
  if (!guides && !reloading_) reloadAllGuideData();
  return guides ? engine::as<GuideData>(guides->objectForKey(id)) : nullptr;
}
