/*
 * Builds one family from a parsed property list. The family's own fields are read first, then each
 * entry of "datas" becomes an item through itemOf, which relies on the type, family and prefix
 * being set by then.
 */
#include "data/ChatTypeData.h"

#include "data/CommonData.h"
#include "data/ExpressionData.h"

namespace {

engine::String* textAt(engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

}  // namespace

ChatTypeData* ChatTypeData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* family = new ChatTypeData();
  return engine::finishCreate(family, family->initWithDictionary(dictionary));
}

ChatTypeData::~ChatTypeData() {
  // Resetting the fields to null releases what they retained.
  init();
}

bool ChatTypeData::init() {
  type_ = static_cast<ChatType>(0);
  setFamily(nullptr);
  setName(nullptr);
  setIconName(nullptr);
  setPVRName(nullptr);
  setPrefix(nullptr);
  setDatas(nullptr);
  return true;
}

bool ChatTypeData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !dictionary) return false;
  if (auto* value = textAt(dictionary, "type")) type_ = static_cast<ChatType>(value->intValue());
  if (auto* value = textAt(dictionary, "family")) setFamily(value);
  if (auto* value = textAt(dictionary, "name")) setName(value);
  if (auto* value = textAt(dictionary, "iconName")) setIconName(value);
  if (auto* value = textAt(dictionary, "pvrName")) setPVRName(value);
  if (auto* value = textAt(dictionary, "prefix")) setPrefix(value);
  // Set even when "datas" is absent, so a family that was read has an array, possibly empty.
  setDatas(engine::Array::create());
  if (engine::Array* entries = dictionary->arrayForKey("datas")) {
    for (engine::Ref* entry : *entries) {
      if (ChatData* item = itemOf(engine::as<engine::Dictionary>(entry))) datas_->addObject(item);
    }
  }
  return true;
}

ChatData* ChatTypeData::itemOf(engine::Dictionary* entry) const {
  if (!entry) return nullptr;
  ChatData* item = nullptr;
  // The family's type picks the class, not the entry's; a type other than 1 or 2 yields no items.
  if (type_ == kChatTypeExpression) item = ExpressionData::create(entry);
  if (type_ == kChatTypeCommon) item = CommonData::create(entry);
  if (!item) return nullptr;
  // Must follow create, which reads the entry's own "type". In a phrase family, an entry with the
  // string "4" gets 4 as chat type and as category; this puts the chat type back to 2 and leaves
  // the category 4.
  item->setType(type_);
  item->setFamily(family_);
  item->setPrefix(prefix_);
  return item;
}
