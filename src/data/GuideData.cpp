/*
 * Fills one guide popup from its configuration record and joins its message on demand. Loading
 * resets all fields before it reads the keys. messageWithDataList() then walks the stored template
 * without changing it, so one guide can be asked repeatedly with different values.
 */
#include "data/GuideData.h"

#include <string>

namespace {

// Gives null for a value that is not a String; the text setters accept that null and leave the
// field unset.
engine::String* textAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

// A piece or value that takes part in the text.
const engine::String* usableText(const engine::Ref* entry) {
  auto* text = engine::as<engine::String>(entry);
  return text && text->getString() != "null" ? text : nullptr;
}

}  // namespace

GuideData* GuideData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* guide = new GuideData();
  return engine::finishCreate(guide, guide->initWithDictionary(dictionary));
}

GuideData::~GuideData() {
  setName(nullptr);
  setMM(nullptr);
  setContents(nullptr);
  setBTN1(nullptr);
  setBTN2(nullptr);
}

bool GuideData::init() {
  id_ = 0;
  setName(nullptr);
  setMM(nullptr);
  setContents(nullptr);
  setBTN1(nullptr);
  setBTN2(nullptr);
  needCancel_ = false;
  needService_ = false;
  return true;
}

bool GuideData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary || !init()) return false;
  if (engine::String* id = textAt(dictionary, "id")) id_ = id->intValue();
  setName(textAt(dictionary, "name"));
  setMM(textAt(dictionary, "mm"));
  engine::Array* contents = dictionary->arrayForKey("contents");
  if (contents && !contents->empty()) setContents(contents);
  setBTN1(textAt(dictionary, "btn1"));
  setBTN2(textAt(dictionary, "btn2"));
  if (engine::String* flag = textAt(dictionary, "need_cancel")) needCancel_ = flag->boolValue();
  if (engine::String* flag = textAt(dictionary, "need_service")) needService_ = flag->boolValue();
  return true;
}

engine::String* GuideData::messageWithDataList(const engine::Array* values) const {
  if (!contents_ || contents_->empty()) return nullptr;
  std::string text;
  for (std::size_t i = 0; i < contents_->count(); ++i) {
    const engine::String* piece = usableText(contents_->objectAtIndex(i));
    // An unusable piece takes its value with it, and the later indexes do not shift: pieces "A",
    // "null", "C" with values "1", "2", "3" give "A1C3".
    if (!piece) continue;
    text += piece->getString();
    if (values && i < values->count()) {
      if (const engine::String* value = usableText(values->objectAtIndex(i))) {
        text += value->getString();
      }
    }
  }
  // If every piece was skipped this is an empty string; null is kept for a guide without a
  // template.
  return engine::String::create(text);
}
