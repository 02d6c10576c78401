/*
 * Loads the help sections when the manager is initialised and swaps in a new list only after the
 * whole document has been converted.
 */
#include "data/HelpDataManager.h"

#include "data/ConfigDocument.h"

int HelpDataManager::selectedHelpIndex = -1;

namespace {

HelpDataManager* instance = nullptr;

}  // namespace

HelpDataManager* HelpDataManager::sharedManager() {
  return sharedInstance(instance);
}

void HelpDataManager::ExitManager() {
  exitInstance(instance);
}

HelpDataManager::~HelpDataManager() {
  setHelpList(nullptr);
}

bool HelpDataManager::init() {
  if (!DataManager::init()) return false;
  reloadConfig();
  return true;
}

void HelpDataManager::reloadConfig() {
  engine::Ref* document = nullptr;
  // Both early returns come before setHelpList(), which is what preserves the earlier list. A
  // failed read also does not make init() fail.
  if (!ConfigDocument::read("help.json", "HelpDataManager::init", document)) return;
  auto* entries = engine::as<engine::Array>(document);
  if (!entries) return;
  engine::Array* sections = engine::Array::create();
  for (engine::Ref* entry : *entries) {
    if (PointHelpList* section = PointHelpList::create(engine::as<engine::Dictionary>(entry))) {
      sections->addObject(section);
    }
  }
  // Replaces the old list as a whole; an empty array in the file therefore leaves an empty list,
  // not the former sections.
  setHelpList(sections);
}
