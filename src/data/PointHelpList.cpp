/*
 * Builds one help section from a dictionary: the texts that are present are set, and the elements
 * of "list" go through PointHelpData::create before they join a new array.
 */
#include "data/PointHelpList.h"

#include "data/PointHelpData.h"

namespace {

engine::String* textAt(engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

}  // namespace

PointHelpList* PointHelpList::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* section = new PointHelpList();
  return engine::finishCreate(section, section->initWithDictionary(dictionary));
}

PointHelpList::~PointHelpList() {
  init();
}

bool PointHelpList::init() {
  setName(nullptr);
  setDetailRTF(nullptr);
  setURL(nullptr);
  setList(nullptr);
  return true;
}

bool PointHelpList::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !dictionary) return false;
  if (auto* value = textAt(dictionary, "name")) setName(value);
  if (auto* value = textAt(dictionary, "detail_rtf")) setDetailRTF(value);
  if (auto* value = textAt(dictionary, "url")) setURL(value);
  if (engine::Array* entries = dictionary->arrayForKey("list")) {
    // An element that is no dictionary is left out, so three elements of which one is a plain
    // string give a list of two. An empty "list" gives an empty array, while without an array
    // there the list stays null.
    engine::Array* list = engine::Array::create();
    for (engine::Ref* entry : *entries) {
      if (PointHelpData* help = PointHelpData::create(engine::as<engine::Dictionary>(entry))) {
        list->addObject(help);
      }
    }
    setList(list);
  }
  return true;
}
