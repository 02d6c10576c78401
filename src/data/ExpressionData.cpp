/*
 * Reads, writes out and copies an animated emoticon. Each step lets ChatData handle the shared
 * fields first and then adds the still frame and the frame list, using the same two keys for
 * reading and writing.
 */
#include "data/ExpressionData.h"

ExpressionData* ExpressionData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* item = new ExpressionData();
  return engine::finishCreate(item, item->initWithDictionary(dictionary));
}

ExpressionData::~ExpressionData() {
  setDefaultFrame(nullptr);
  setFrameList(nullptr);
}

bool ExpressionData::init() {
  if (!ChatData::init()) return false;
  setDefaultFrame(nullptr);
  setFrameList(nullptr);
  return true;
}

bool ExpressionData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !ChatData::initWithDictionary(dictionary)) return false;
  if (auto* frame = engine::as<engine::String>(dictionary->objectForKey("defaultFrame"))) {
    setDefaultFrame(frame);
  }
  if (engine::Array* frames = dictionary->arrayForKey("frameList")) {
    engine::Array* names = engine::Array::create();
    for (engine::Ref* frame : *frames) {
      // Entries that are not Strings are dropped, so the list built here holds names only.
      if (engine::as<engine::String>(frame)) names->addObject(frame);
    }
    setFrameList(names);
  }
  return true;
}

engine::Dictionary* ExpressionData::dictionary() const {
  engine::Dictionary* result = ChatData::dictionary();
  if (defaultFrame_) {
    // The dictionary gets a new String and a new Array, so changing the result's list leaves this
    // object's own alone.
    result->setObject(engine::String::create(defaultFrame_->getString()), "defaultFrame");
  }
  if (frameList_) result->setObject(engine::Array::createWithArray(frameList_), "frameList");
  return result;
}

ChatData* ExpressionData::copy() const {
  auto* other = new ExpressionData();
  other->init();
  copyInto(other);
  other->setDefaultFrame(defaultFrame_);
  // The still frame is shared with the copy, but the list is a separate Array, so adding frames to
  // one does not affect the other.
  other->setFrameList(frameList_ ? engine::Array::createWithArray(frameList_) : nullptr);
  return engine::finishCreate<ExpressionData>(other, true);
}
