/*
 * Holds the part of a chat item that both item classes share: it picks the class from the type
 * number, reads the text fields from a dictionary and writes them back. The uid stays out of both
 * directions, so it travels only through its setter and copyInto.
 */
#include "data/ChatData.h"

#include "data/CommonData.h"
#include "data/ExpressionData.h"
#include "engine/base/Integer.h"

namespace {

engine::String* textAt(engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

// Stores a newly created string, so the dictionary does not share the item's own object; a null
// text leaves the key out.
void putText(engine::Dictionary* dictionary, engine::String* text, const char* key) {
  if (text) dictionary->setObject(engine::String::create(text->getString()), key);
}

}  // namespace

ChatData* ChatData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  switch (dictionary->intForKey("type", 0)) {
    case kChatTypeExpression:
      return ExpressionData::create(dictionary);
    case kChatTypeCommon:
      return CommonData::create(dictionary);
    default:
      return nullptr;
  }
}

ChatData::~ChatData() {
  // Setting null releases the string the field retained.
  setName(nullptr);
  setFamily(nullptr);
  setPrefix(nullptr);
  setUid(nullptr);
}

bool ChatData::init() {
  type_ = static_cast<ChatType>(0);
  setName(nullptr);
  setFamily(nullptr);
  setPrefix(nullptr);
  setUid(nullptr);
  return true;
}

bool ChatData::initWithDictionary(engine::Dictionary* dictionary) {
  // The qualified call resets the base fields alone; a plain init() would dispatch to the subclass
  // override.
  if (!ChatData::init() || !dictionary) return false;
  if (auto* value = textAt(dictionary, "type")) type_ = static_cast<ChatType>(value->intValue());
  if (auto* value = textAt(dictionary, "name")) setName(value);
  if (auto* value = textAt(dictionary, "family")) setFamily(value);
  if (auto* value = textAt(dictionary, "prefix")) setPrefix(value);
  return true;
}

engine::Dictionary* ChatData::dictionary() const {
  engine::Dictionary* result = engine::Dictionary::create();
  result->setObject(engine::Integer::create(type_), "type");
  putText(result, name_, "name");
  putText(result, family_, "family");
  putText(result, prefix_, "prefix");
  return result;
}

void ChatData::copyInto(ChatData* other) const {
  other->setType(type_);
  other->setName(name_);
  other->setFamily(family_);
  other->setPrefix(prefix_);
  other->setUid(uid_);
}
