/*
 * Adds a text and a category to the shared chat fields when reading, writing and copying.
 */
#include "data/CommonData.h"

CommonData* CommonData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* item = new CommonData();
  return engine::finishCreate(item, item->initWithDictionary(dictionary));
}

CommonData::~CommonData() {
  setContent(nullptr);
}

bool CommonData::init() {
  if (!ChatData::init()) return false;
  setContent(nullptr);
  commonType_ = static_cast<CommonType>(0);
  return true;
}

bool CommonData::initWithDictionary(engine::Dictionary* dictionary) {
  // init clears the phrase's own fields, and the base reader then resets only the base ones. The
  // base also refuses a null dictionary before it is used below.
  if (!init() || !ChatData::initWithDictionary(dictionary)) return false;
  if (auto* content = engine::as<engine::String>(dictionary->objectForKey("content"))) {
    setContent(content);
  }
  if (dictionary->hasKey("type")) {
    commonType_ = static_cast<CommonType>(dictionary->intForKey("type"));
  }
  return true;
}

// The category is not written, since "type" carries the chat type here; copy() does keep it.
engine::Dictionary* CommonData::dictionary() const {
  engine::Dictionary* result = ChatData::dictionary();
  if (content_) result->setObject(engine::String::create(content_->getString()), "content");
  return result;
}

ChatData* CommonData::copy() const {
  auto* other = new CommonData();
  other->init();
  copyInto(other);
  other->setContent(content_);
  other->setCommonType(commonType_);
  return engine::finishCreate<CommonData>(other, true);
}
