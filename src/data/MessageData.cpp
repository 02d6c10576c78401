/*
 * Turns a mailbox record into fields and measures the heights of its short and full rows. Sizes
 * are computed on request for the width passed in and kept until a call brings another width; zero
 * marks a size not yet computed. The short row depends on summary, which tries cuts at punctuation
 * marks and measures each with the font that rowHeight uses.
 */
#include "data/MessageData.h"

#include <algorithm>
#include <string_view>

#include "data/RichTextMeasure.h"

namespace {

constexpr const char* kMore = "...[color=fffff100]更多[/color]";
// Matches rowHeight: 54 plus 46 is 100, the least row height, so a text below this limit fits a
// row of minimum height.
constexpr float kShortRowLimit = 54;
constexpr const char* kFont = "Arial";
constexpr float kFontSize = 22;

engine::String* textAt(engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

// The nearest punctuation mark at or after `from`, or npos.
std::size_t nextPunctuation(std::string_view text, std::size_t from) {
  static constexpr std::string_view kMarks[] = {"。", "，", "！", "？", "；"};
  std::size_t nearest = text.find_first_of(".,;?!", from);
  // These marks take several bytes each, so they are searched as whole strings; find_first_of
  // would match their single bytes inside other characters. npos is the largest size, so a mark
  // that is not found never replaces a nearer one.
  for (std::string_view mark : kMarks) {
    std::size_t found = text.find(mark, from);
    if (found < nearest) nearest = found;
  }
  return nearest;
}

}  // namespace

MessageData* MessageData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* message = new MessageData();
  return engine::finishCreate(message, message->initWithDictionary(dictionary));
}

MessageData::~MessageData() {
  init();
}

bool MessageData::init() {
  setID(nullptr);
  setMessage(nullptr);
  setSummary(nullptr);
  setBTNName(nullptr);
  setBTNData(nullptr);
  BTNType_ = 0;
  actionType_ = 0;
  didRead_ = false;
  layoutWidth_ = minHeight_ = maxHeight_ = describeWidth_ = 0;
  return true;
}

bool MessageData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !dictionary) return false;
  if (auto* value = textAt(dictionary, "id")) setID(value);
  if (auto* value = textAt(dictionary, "message")) setMessage(value);
  if (auto* value = textAt(dictionary, "btnName")) setBTNName(value);
  if (auto* value = dictionary->dictionaryForKey("btnData")) setBTNData(value);
  if (auto* value = textAt(dictionary, "btnType")) BTNType_ = value->intValue();
  if (auto* value = textAt(dictionary, "actionType")) actionType_ = value->intValue();
  // Done after all fields are read, as it needs the action type, the id and the button data
  // together.
  if (enableGetAward() && ID_ && BTNData_) BTNData_->setObject(ID_, "id");
  return true;
}

int MessageData::compare(MessageData* other) {
  if (!other) return 1;
  bool mine = enableGetAward();
  bool theirs = other->enableGetAward();
  // A claimable message with id 5 goes before a plain one with id 9; ids decide only within the
  // same group, and a missing id counts as 0.
  if (mine != theirs) return mine ? 1 : -1;
  int id = ID_ ? ID_->intValue() : 0;
  int otherID = other->ID_ ? other->ID_->intValue() : 0;
  if (id == otherID) return 0;
  return id > otherID ? 1 : -1;
}

bool MessageData::hasBTN() const {
  return BTNName_ && BTNName_->length() > 0;
}

void MessageData::useWidth(float width) {
  if (width == layoutWidth_) return;
  layoutWidth_ = width;
  minHeight_ = maxHeight_ = describeWidth_ = 0;
}

float MessageData::describeWidth(float width) {
  useWidth(width);
  // At width 600 the text gets 424 beside a button and 570 without one.
  if (describeWidth_ == 0) describeWidth_ = hasBTN() ? width - 30 - 15 - 131 : width - 30;
  return describeWidth_;
}

float MessageData::rowHeight(const std::string& text, float width) {
  float height = RichTextMeasure::height(text, kFont, kFontSize, describeWidth(width)) + 46;
  return std::max(height, 100.0f);
}

float MessageData::maxHeight(float width) {
  useWidth(width);
  if (maxHeight_ == 0) maxHeight_ = rowHeight(message_ ? message_->getString() : "", width);
  return maxHeight_;
}

float MessageData::minHeight(float width) {
  useWidth(width);
  if (minHeight_ == 0) minHeight_ = rowHeight(summary(width)->getString(), width);
  return minHeight_;
}

engine::String* MessageData::summary(float width) {
  if (summary_) return summary_;
  std::string text = message_ ? message_->getString() : "";
  float textWidth = describeWidth(width);
  std::size_t cut = 0;
  while (true) {
    // Starting at cut + 1 passes over the mark just accepted, and also a mark at the very start,
    // which would leave nothing before the cut.
    std::size_t mark = nextPunctuation(text, cut + 1);
    if (mark == std::string::npos) break;
    // The suffix is measured along with the text because it takes up room in the row too.
    std::string candidate = text.substr(0, mark) + kMore;
    if (RichTextMeasure::height(candidate, kFont, kFontSize, textWidth) >= kShortRowLimit) break;
    cut = mark;
  }
  // In "Hi, all." a cut at the final full stop, index 7 of 8, would drop only that mark, so the
  // whole text is used.
  bool shortened = cut > 0 && cut + 1 < text.size();
  setSummary(engine::String::create(shortened ? text.substr(0, cut) + kMore : text));
  return summary_;
}
