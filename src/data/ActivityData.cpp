#include "data/ActivityData.h"

#include <algorithm>
#include <cstdlib>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/RecordIcon.h"
#include "data/RichTextMeasure.h"

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 22;
constexpr float kIconBox = 108;

engine::String* textAt(engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

bool isEmpty(const engine::String* text) {
  return !text || text->length() == 0;
}

int numericID(const engine::String* id) {
  return id ? std::atoi(id->getCString()) : 0;
}

// Captions of the download states, each shown with button type 2.
const char* downloadCaption(int status) {
  switch (status) {
    case 0:
      return "下载失败";
    case 1:
      return "开始下载";
    case 2:
      return "正在下载";
    case 3:
      return "下载完成";
    case 4:
      return "开始安装";
    default:
      return nullptr;
  }
}

}  // namespace

ActivityData* ActivityData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* activity = new ActivityData();
  return engine::finishCreate(activity, activity->initWithDictionary(dictionary));
}

ActivityData::~ActivityData() {
  init();
}

bool ActivityData::init() {
  layoutWidth_ = minHeight_ = maxHeight_ = describeWidth_ = 0;
  setID(nullptr);
  setName(nullptr);
  setDetail(nullptr);
  setDescribe(nullptr);
  setIconName(nullptr);
  setIconURL(nullptr);
  setProgress(nullptr);
  setBTNName(nullptr);
  setBTNData(nullptr);
  btnType_ = 0;
  actionType_ = 0;
  return true;
}

bool ActivityData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !dictionary) return false;
  if (auto* value = textAt(dictionary, "id")) setID(value);
  if (auto* value = textAt(dictionary, "title")) setName(value);
  if (auto* value = textAt(dictionary, "detail")) setDetail(value);
  if (auto* value = textAt(dictionary, "desc")) setDescribe(value);
  if (auto* value = textAt(dictionary, "iconName")) setIconName(value);
  if (auto* value = textAt(dictionary, "iconUrl")) setIconURL(value);
  if (auto* value = textAt(dictionary, "progress")) setProgress(value);
  if (auto* value = textAt(dictionary, "btnName")) setBTNName(value);
  if (auto* value = dictionary->dictionaryForKey("btnData")) setBTNData(value);
  if (auto* value = textAt(dictionary, "btnType")) btnType_ = value->intValue();
  if (auto* value = textAt(dictionary, "actionType")) actionType_ = value->intValue();
  if (enableGetAward() && id_ && btnData_) btnData_->setObject(id_, "id");
  return true;
}

void ActivityData::initWithConfig(ActivityData* config) {
  if (!config) return;
  if (isEmpty(name_)) setName(config->getName());
  if (isEmpty(detail_)) setDetail(config->getDetail());
  if (isEmpty(describe_)) setDescribe(config->getDescribe());
  if (isEmpty(iconName_)) setIconName(config->getIconName());
  if (isEmpty(iconURL_)) setIconURL(config->getIconURL());
}

int ActivityData::compare(ActivityData* other) {
  if (!other) return 1;
  bool mine = enableGetAward();
  bool theirs = other->enableGetAward();
  if (mine != theirs) return mine ? 1 : -1;
  int id = numericID(id_);
  int otherID = numericID(other->id_);
  if (id == otherID) return 0;
  return id > otherID ? 1 : -1;
}

engine::String* ActivityData::packageID() const {
  return btnData_ ? engine::as<engine::String>(btnData_->objectForKey("pid")) : nullptr;
}

// Claimable: the claim action, the claim caption and, so that the claim can
// be sent, the id in the button data.
void ActivityData::becomeClaimable() {
  actionType_ = kTaskActionReceiveActivity;
  btnType_ = 0;
  setBTNName(engine::String::create("领取奖励"));
  if (!btnData_) setBTNData(engine::Dictionary::create());
  if (id_) btnData_->setObject(id_, "id");
}

void ActivityData::setDownloadStatus(int status) {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  if (isDownload() && bridge) {
    engine::String* package = packageID();
    if (bridge->checkInstall(package ? package->getCString() : nullptr)) {
      becomeClaimable();
      return;
    }
  }
  if (status == 5) {
    becomeClaimable();
  } else if (const char* caption = downloadCaption(status)) {
    setBTNName(engine::String::create(caption));
    btnType_ = 2;
  }
}

engine::String* ActivityData::iconUrl() {
  setIconURL(RecordIcon::resolve(iconURL_, iconName_));
  return iconURL_;
}

void ActivityData::useWidth(float width) {
  if (width == layoutWidth_) return;
  layoutWidth_ = width;
  minHeight_ = maxHeight_ = describeWidth_ = 0;
}

float ActivityData::describeWidth(float width) {
  useWidth(width);
  if (describeWidth_ == 0) {
    describeWidth_ = hasBTN() ? width - 20 - kIconBox - 5 - 5 - 131 : width - 20 - kIconBox - 5;
  }
  return describeWidth_;
}

float ActivityData::rowHeight(engine::String* text, float width) {
  float height =
      text ? RichTextMeasure::height(text->getString(), kFont, kFontSize, describeWidth(width)) : 0;
  height += isEmpty(progress_) ? 67 : 67 + 5 + 24;
  return std::max(height, kIconBox + 16 + 20);
}

float ActivityData::maxHeight(float width) {
  useWidth(width);
  if (maxHeight_ == 0) maxHeight_ = rowHeight(detail_, width);
  return maxHeight_;
}

float ActivityData::minHeight(float width) {
  useWidth(width);
  if (minHeight_ == 0) minHeight_ = rowHeight(describe_ ? describe_ : detail_, width);
  return minHeight_;
}
