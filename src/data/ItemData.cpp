#include "data/ItemData.h"

#include "app/AppMiddleLayer.h"
#include "app/GameApplication.h"

namespace {

engine::String* textAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

template <class Setter>
void readText(const engine::Dictionary* dictionary, const char* key, Setter set) {
  if (engine::String* text = textAt(dictionary, key)) set(text);
}

template <class Setter>
void readInt(const engine::Dictionary* dictionary, const char* key, Setter set) {
  if (engine::String* text = textAt(dictionary, key)) set(text->intValue());
}

template <class Setter>
void readFloat(const engine::Dictionary* dictionary, const char* key, Setter set) {
  if (engine::String* text = textAt(dictionary, key)) set(text->floatValue());
}

template <class Setter>
void readArray(const engine::Dictionary* dictionary, const char* key, Setter set) {
  if (engine::Array* array = dictionary->arrayForKey(key)) set(array);
}

bool isChannelPricedGame() {
  AppMiddleLayer* bridge = GameApplication::appMiddleLayer;
  return bridge && bridge->isCMGame();
}

}  // namespace

ItemData* ItemData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* item = new ItemData();
  return engine::finishCreate(item, item->initWithDictionary(dictionary));
}

ItemData::~ItemData() {
  setTitle(nullptr);
  setName(nullptr);
  setDescribe(nullptr);
  setIconName(nullptr);
  setIconUrl(nullptr);
  setGivings(nullptr);
  setPrivileges(nullptr);
  setPayList(nullptr);
  setSoundUrl(nullptr);
  setVoiceUrl(nullptr);
  setFileName(nullptr);
}

bool ItemData::init() {
  ItemData initial;
  copyFrom(initial);
  return true;
}

bool ItemData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary || !init()) return false;
  readDictionary(dictionary);
  return true;
}

bool ItemData::initWithData(const ItemData* definition, engine::Dictionary* dictionary) {
  if (!definition || !dictionary) return false;
  if (definition != this) copyFrom(*definition);
  // The title is a cache of name and remaining days, both of which may change.
  setTitle(nullptr);
  readDictionary(dictionary);
  return true;
}

void ItemData::copyFrom(const ItemData& other) {
  id_ = other.id_;
  type_ = other.type_;
  level_ = other.level_;
  setTitle(other.title_);
  setName(other.name_);
  setDescribe(other.describe_);
  setIconName(other.iconName_);
  setIconUrl(other.iconUrl_);
  buyType_ = other.buyType_;
  gold_ = other.gold_;
  voucher_ = other.voucher_;
  rmb_ = other.rmb_;
  gainType_ = other.gainType_;
  gainGold_ = other.gainGold_;
  gainAloneGold_ = other.gainAloneGold_;
  gainVoucher_ = other.gainVoucher_;
  gainChanges_ = other.gainChanges_;
  gainDiscount_ = other.gainDiscount_;
  gainTimes_ = other.gainTimes_;
  gainStart_ = other.gainStart_;
  setGivings(other.givings_);
  setPrivileges(other.privileges_);
  setPayList(other.payList_);
  remainDay_ = other.remainDay_;
  setSoundUrl(other.soundUrl_);
  setVoiceUrl(other.voiceUrl_);
  setFileName(other.fileName_);
}

void ItemData::readDictionary(engine::Dictionary* dictionary) {
  readNumbers(dictionary);
  readTexts(dictionary);
  readArrays(dictionary);
  applyChannelPrices();
}

void ItemData::readNumbers(engine::Dictionary* dictionary) {
  readInt(dictionary, "id", [this](int v) { setId(v); });
  readInt(dictionary, "gid", [this](int v) { setId(v); });
  readInt(dictionary, "type", [this](int v) { setType(v); });
  readInt(dictionary, "level", [this](int v) { setLevel(v); });
  readInt(dictionary, "payType", [this](int v) { setBuyType(v); });
  readText(dictionary, "gold", [this](engine::String* v) { setGold(v->int64Value()); });
  readInt(dictionary, "voucher", [this](int v) { setVoucher(v); });
  readFloat(dictionary, "rmb", [this](float v) { setRmb(v); });
  readInt(dictionary, "gainType", [this](int v) { setGainType(v); });
  readInt(dictionary, "gainGold", [this](int v) { setGainGold(v); });
  readInt(dictionary, "gainAloneGold", [this](int v) { setGainAloneGold(v); });
  readInt(dictionary, "gainVoucher", [this](int v) { setGainVoucher(v); });
  readFloat(dictionary, "gainDiscount", [this](float v) { setGainDiscount(v); });
  readFloat(dictionary, "gainChanges", [this](float v) { setGainChanges(v); });
  readInt(dictionary, "gainTimes", [this](int v) { setGainTimes(static_cast<float>(v)); });
  readInt(dictionary, "gainStart", [this](int v) { setGainStart(v); });
  readInt(dictionary, "remainDays", [this](int v) { setRemainDay(v); });
}

void ItemData::readTexts(engine::Dictionary* dictionary) {
  readText(dictionary, "name", [this](engine::String* v) { setName(v); });
  readText(dictionary, "title", [this](engine::String* v) {
    if (v->length() > 0) setName(v);
  });
  readText(dictionary, "desc", [this](engine::String* v) { setDescribe(v); });
  readText(dictionary, "iconName", [this](engine::String* v) { setIconName(v); });
  readText(dictionary, "iconUrl", [this](engine::String* v) { setIconUrl(v); });
  readText(dictionary, "fileName", [this](engine::String* v) { setFileName(v); });
  readText(dictionary, "soundUrl", [this](engine::String* v) { setSoundUrl(v); });
  readText(dictionary, "voiceUrl", [this](engine::String* v) { setVoiceUrl(v); });
}

void ItemData::readArrays(engine::Dictionary* dictionary) {
  readArray(dictionary, "givings", [this](engine::Array* v) { setGivings(v); });
  readArray(dictionary, "privileges", [this](engine::Array* v) { setPrivileges(v); });
  readArray(dictionary, "payList", [this](engine::Array* v) { setPayList(v); });
}

// The channel of that operator sells these two items at its own fixed prices.
void ItemData::applyChannelPrices() {
  if (!isChannelPricedGame()) return;
  if (id_ == 1) setRmb(3.0f);
  if (id_ == 8) setRmb(5.0f);
}
