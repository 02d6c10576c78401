/*
 * Builds achievement records from dictionaries and completes them from a configuration record. A
 * server record first gets its id, level and progress through initWithDictionary; initWithConfig
 * then uses that level to choose the condition and to write it into the description. Only after
 * that merge can enableGetAward return true, and compare relies on it for the display order. The
 * object fields are retained through the setters and released by setting them to null.
 */
#include "data/AchievementData.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/RecordIcon.h"

namespace {

engine::String* textAt(engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

// Reads the leading digits, so "12" gives 12, while a null id or a text without a leading number
// gives 0.
int numericID(const engine::String* id) {
  return id ? std::atoi(id->getCString()) : 0;
}

// Reads an integer conversion at text[at] (just after its '%'): flags,
// a width of at most two digits, a length modifier and one of d, i, u.
// The length of the conversion after the '%', or 0 when it is none.
std::size_t integerConversion(const std::string& text, std::size_t at, std::string& spec) {
  std::size_t position = at;
  std::string flags;
  // The extra test of the character itself is needed because strchr also finds the terminating
  // zero, so a zero byte inside the text would otherwise count as a flag.
  while (position < text.size() && std::strchr("-+ 0#", text[position]) && text[position]) {
    flags += text[position++];
  }
  std::string width;
  // Two digits cap the width at 99, which keeps the output within the caller's 128-byte buffer.
  // For "%123d" the scan stops at the 3, which is no conversion letter, so the text stays as
  // written.
  while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position])) &&
         width.size() < 2) {
    width += text[position++];
  }
  // Length modifiers are read but not kept, because the value is passed as a long long and needs
  // "lld": "%3ld" becomes "%3lld".
  while (position < text.size() && std::strchr("hljztq", text[position]) && text[position]) {
    ++position;
  }
  if (position >= text.size() || !std::strchr("diu", text[position]) || !text[position]) return 0;
  flags.erase(flags.find('#') == std::string::npos ? flags.size() : flags.find('#'), 1);
  spec = "%" + flags + width + "lld";
  // For "%3d" with the '%' at 0, at is 1 and position ends at 2, so the length is 2.
  return position + 1 - at;
}

}  // namespace

AchievementData* AchievementData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* record = new AchievementData();
  return engine::finishCreate(record, record->initWithDictionary(dictionary));
}

AchievementData::~AchievementData() {
  setID(nullptr);
  setName(nullptr);
  setDescribe(nullptr);
  setIconName(nullptr);
  setIconURL(nullptr);
  setSubDatas(nullptr);
  setCondition(nullptr);
}

bool AchievementData::init() {
  setID(nullptr);
  setName(nullptr);
  setDescribe(nullptr);
  setIconName(nullptr);
  setIconURL(nullptr);
  setSubDatas(nullptr);
  setCondition(nullptr);
  level_ = 0;
  progress_ = 0;
  return true;
}

bool AchievementData::initWithDictionary(engine::Dictionary* dictionary) {
  // init runs first, so a second use starts from a cleared record, and keys missing from the
  // dictionary leave null or 0 instead of old values.
  if (!init() || !dictionary) return false;
  if (auto* id = textAt(dictionary, "id")) setID(id);
  if (auto* name = textAt(dictionary, "name")) setName(name);
  if (auto* describe = textAt(dictionary, "desc")) setDescribe(describe);
  if (auto* iconName = textAt(dictionary, "iconName")) setIconName(iconName);
  if (auto* iconURL = textAt(dictionary, "iconUrl")) setIconURL(iconURL);
  readConditions(dictionary->arrayForKey("conditions"));
  if (auto* status = textAt(dictionary, "status")) level_ = status->intValue();
  if (auto* finish = textAt(dictionary, "finish")) progress_ = finish->intValue();
  return true;
}

void AchievementData::readConditions(engine::Array* conditions) {
  if (!conditions || conditions->empty()) return;
  engine::Array* levels = engine::Array::create();
  for (engine::Ref* element : *conditions) {
    // The order of the entries is kept, because initWithConfig uses the record's level as an index
    // into this list.
    auto* level = ConditionRewardData::create(engine::as<engine::Dictionary>(element));
    if (level) levels->addObject(level);
  }
  setSubDatas(levels);
}

void AchievementData::initWithConfig(AchievementData* config) {
  if (!config) return;
  setName(config->getName());
  setDescribe(config->getDescribe());
  setIconName(config->getIconName());
  setIconURL(config->getIconURL());
  engine::Array* levels = config->getSubDatas();
  // Without levels the description keeps its conversion as written and the condition is left
  // alone.
  if (!levels || levels->empty()) return;
  // A negative level turns into a very large unsigned value and so picks the last entry. With
  // three entries, level 1 picks the second, and levels 3 and -1 both pick the last.
  auto index = static_cast<unsigned>(level_);
  engine::Ref* chosen =
      index < levels->count() ? levels->objectAtIndex(index) : levels->lastObject();
  auto* level = engine::as<ConditionRewardData>(chosen);
  if (!level) return;
  if (describe_ && describe_->length() > 0) {
    setDescribe(engine::String::create(
        describeWithCondition(describe_->getString(), level->getCondition())));
  }
  setCondition(level);
}

bool AchievementData::enableGetAward() const {
  // Levels 0 to 2 can be claimed; a record that was never merged has no condition and cannot be.
  if (level_ > 2 || !condition_) return false;
  return progress_ >= condition_->getCondition();
}

int AchievementData::compare(AchievementData* other) {
  if (!other) return 1;
  bool mine = enableGetAward();
  bool theirs = other->enableGetAward();
  if (mine != theirs) return mine ? 1 : -1;
  if (level_ != other->level_) return level_ > other->level_ ? 1 : -1;
  // Ids are compared as numbers, so "9" goes before "10", which a text comparison would reverse.
  int id = numericID(id_);
  int otherID = numericID(other->id_);
  if (id == otherID) return 0;
  return id < otherID ? 1 : -1;
}

engine::String* AchievementData::iconUrl() {
  // The resolved address replaces the stored one, so the next call resolves from this result.
  setIconURL(RecordIcon::resolve(iconURL_, iconName_));
  return iconURL_;
}

std::string AchievementData::describeWithCondition(const std::string& format, long long condition) {
  std::string result;
  bool replaced = false;
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') {
      result += format[at];
      continue;
    }
    if (at + 1 < format.size() && format[at + 1] == '%') {
      result += '%';
      ++at;
      continue;
    }
    std::string spec;
    // Only the first integer conversion takes the value. With 5, "%d of %d" becomes "5 of %d".
    std::size_t length = replaced ? 0 : integerConversion(format, at + 1, spec);
    if (length == 0) {
      // Only the '%' is copied here; the characters after it are copied by the next passes of the
      // loop.
      result += '%';
      continue;
    }
    char value[128];
    std::snprintf(value, sizeof value, spec.c_str(), condition);  // spec is built, never read
    result += value;
    replaced = true;
    // Moves to the conversion letter, and the loop's own increment then steps past it.
    at += length;
  }
  return result;
}
