/*
 * Fills a player record from a loosely typed dictionary and writes a reduced one back. The small
 * readers at the top turn a missing key or an unexpected type into null or 0, so a sparse profile
 * still makes a player. initWithDictionary clears the record, then reads profile, privileges and
 * goods in that order, because the goods start from the VIP level the profile has set. What
 * dictionary() writes can be fed to initWithDictionary again, with the fields it leaves out
 * falling back to their empty values.
 */
#include "data/PlayerData.h"

#include "data/ItemData.h"
#include "data/ItemDataManager.h"
#include "engine/base/Integer.h"

namespace {

constexpr const char* kDefaultAchievementName = "雀坛新星";
// The built-in Mandarin pack, owned by every player.
constexpr const char* kDefaultLanguagePack = "89";

// Null both for a missing key and for a value of another type; an engine Integer is not converted
// to text.
engine::String* stringAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

// Profiles carry strings; records written back by `dictionary` carry engine
// integers for some keys, so both read.
int intAt(const engine::Dictionary* dictionary, const char* key) {
  engine::Ref* value = dictionary->objectForKey(key);
  if (auto* text = engine::as<engine::String>(value)) return text->intValue();
  if (auto* number = engine::as<engine::Integer>(value)) return number->getValue();
  return 0;
}

std::int64_t int64At(const engine::Dictionary* dictionary, const char* key) {
  engine::Ref* value = dictionary->objectForKey(key);
  // Needed for amounts beyond the range of int: "3000000000" is above 2147483647 and would not fit
  // the result of intAt.
  if (auto* text = engine::as<engine::String>(value)) return text->int64Value();
  if (auto* number = engine::as<engine::Integer>(value)) return number->getValue();
  return 0;
}

// Reads text only, unlike the integer readers: an engine Integer under the key gives 0.
float floatAt(const engine::Dictionary* dictionary, const char* key) {
  engine::String* value = stringAt(dictionary, key);
  return value ? value->floatValue() : 0;
}

void putNumber(engine::Dictionary* dictionary, const char* key, int value) {
  dictionary->setObject(engine::String::createWithFormat("%d", value), key);
}

// An owned item merged over its catalogue definition; null when the element
// does not make an item.
ItemData* ownedItem(engine::Dictionary* element) {
  ItemData* item = ItemData::create(element);
  if (!item) return nullptr;
  ItemDataManager* catalogue = ItemDataManager::sharedManager();
  // Without a catalogue, or for an id it does not know, the item keeps what its own element gave
  // it.
  ItemData* definition = catalogue ? catalogue->itemDataWithID(item->getId()) : nullptr;
  if (definition) item->initWithData(definition, element);
  return item;
}

}  // namespace

PlayerData* PlayerData::create() {
  auto* player = new PlayerData();
  return engine::finishCreate(player, player->init());
}

PlayerData* PlayerData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* player = new PlayerData();
  return engine::finishCreate(player, player->initWithDictionary(dictionary));
}

PlayerData::~PlayerData() {
  // Setting the object fields to null gives up the references this player holds. In a destructor
  // the virtual setters resolve to the ones of this class.
  clear();
}

void PlayerData::clear() {
  setUid(nullptr);
  setName(nullptr);
  setPosition(nullptr);
  setAchievementID(nullptr);
  setAchievementName(nullptr);
  setIconName(nullptr);
  setIconURL(nullptr);
  setGoodsList(nullptr);
  setOwnLanguageList(nullptr);
  sex_ = voucher_ = 0;
  gold_ = score_ = 0;
  vipLevel_ = vipRemainDay_ = belle_ = 0;
  robot_ = isReady_ = isHost_ = false;
  redBlood_ = blueBlood_ = 0;
  winGamesCount_ = loseGamesCount_ = drawGamesCount_ = 0;
  startRaceDouble_ = isVIP_ = isOffLine_ = false;
  extraWinGoldPer_ = extraWinBloodPer_ = drawWinPer_ = 0;
  startHintTingAndPoint_ = startLoginDoubleGold_ = startTaskDouble_ = false;
  // Has to cover every field, since initWithDictionary relies on it when a record is filled a
  // second time. A field added to the class belongs here too.
  raceStatus_ = kRaceStatusNone;
  raceRanking_ = 0;
  maxRedouble_ = probability_ = 0;
  isUserInfoEdited_ = false;
}

bool PlayerData::init() {
  clear();
  // These two defaults come after clear, which sets both to 0. They apply only to a player made
  // without a dictionary: a profile lacking "maxDouble" or "probability" gets 0 instead.
  setMaxRedouble(3);
  setProbability(5);
  return true;
}

bool PlayerData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary) return false;
  // Some fields are not assigned by every read, such as the goods list when "goods" is missing, so
  // old values would otherwise remain.
  clear();
  readProfile(dictionary);
  readPrivileges(dictionary);
  readGoods(dictionary);
  return true;
}

void PlayerData::readProfile(engine::Dictionary* dictionary) {
  setUid(stringAt(dictionary, "uid"));
  setName(stringAt(dictionary, "nickName"));
  setSex(intAt(dictionary, "sex"));
  setVoucher(intAt(dictionary, "voucher"));
  setGold(int64At(dictionary, "gold"));
  setScore(int64At(dictionary, "score"));
  setVipLevel(intAt(dictionary, "vip"));
  setBelle(intAt(dictionary, "belle"));
  setRobot(intAt(dictionary, "robot") > 0);
  // Ready and hosting accept any nonzero number, while the robot flag and the privileges need one
  // above 0; -1 is true here and false there.
  setIsReady(intAt(dictionary, "isReady") != 0);
  setIsHost(intAt(dictionary, "hosting") != 0);
  setRedBlood(intAt(dictionary, "blood"));
  setBlueBlood(intAt(dictionary, "hBlood"));
  setPosition(TablePosition::create(dictionary->dictionaryForKey("positionObj")));
  setWinGamesCount(intAt(dictionary, "win"));
  setLoseGamesCount(intAt(dictionary, "lose"));
  setDrawGamesCount(intAt(dictionary, "draw"));
  setAchievementID(stringAt(dictionary, "achievementId"));
  engine::String* achievementName = stringAt(dictionary, "achievementName");
  // The default stands in when the key is missing or does not hold an engine String.
  setAchievementName(achievementName ? achievementName
                                     : engine::String::create(kDefaultAchievementName));
  setIconName(stringAt(dictionary, "iconName"));
  setIconURL(stringAt(dictionary, "iconUrl"));
  setRaceStatus(static_cast<PlayerRaceStatus>(intAt(dictionary, "status")));
  setRaceRanking(intAt(dictionary, "scoreRanking"));
  setMaxRedouble(intAt(dictionary, "maxDouble"));
  setProbability(intAt(dictionary, "probability"));
}

void PlayerData::readPrivileges(engine::Dictionary* dictionary) {
  setStartRaceDouble(intAt(dictionary, "startRaceDouble") > 0);
  setExtraWinGoldPer(floatAt(dictionary, "extraWinGoldPer"));
  setExtraWinBloodPer(floatAt(dictionary, "extraWinBloodPer"));
  setIsVIP(intAt(dictionary, "startRedVIP") > 0);
  setIsOffLine(intAt(dictionary, "isOffLine") > 0);
  // Only the sign of the value matters: "50" and "1" both become 1.0, while "0" or a missing key
  // becomes 0.
  setDrawWinPer(intAt(dictionary, "drawWinPer") > 0 ? 1.0f : 0.0f);
  setStartHintTingAndPoint(intAt(dictionary, "startHintTingAndPoint") > 0);
  setStartLoginDoubleGold(intAt(dictionary, "startLoginDoubleGold") > 0);
  setStartTaskDouble(intAt(dictionary, "startTaskDouble") > 0);
}

void PlayerData::readGoods(engine::Dictionary* dictionary) {
  engine::Array* languages = engine::Array::create();
  languages->addObject(engine::String::create(kDefaultLanguagePack));
  // The player holds this same array, so the packs added during the walk below appear in its list.
  // Set before the goods are looked at, it exists even for a profile without any.
  setOwnLanguageList(languages);
  engine::Array* goods = dictionary->arrayForKey("goods");
  // Cards compete with the level of the profile, so readProfile must have run before.
  int level = vipLevel_;
  int remainDays = 0;
  if (goods) {
    engine::Array* list = engine::Array::create();
    setGoodsList(list);
    // The array never holds nulls, so the walk covers every element.
    for (engine::Ref* element : *goods) {
      ItemData* item = ownedItem(engine::as<engine::Dictionary>(element));
      if (!item) continue;
      list->addObject(item);
      // With a profile level of 2 and cards of level 3 (10 days), 3 (25 days) and 1 (90 days), the
      // result is level 3 with 25 days. If no card reaches the profile level, that level stays and
      // the days are 0.
      if (item->getType() == kItemTypeVIP && item->getLevel() >= level) {
        level = item->getLevel();
        remainDays = item->getRemainDay();
      } else if (item->getType() == kItemTypeDialectPack) {
        // Stored as text, in the same form as the default pack.
        languages->addObject(engine::String::createWithFormat("%d", item->getId()));
      }
    }
  }
  setVipLevel(level);
  setVipRemainDay(remainDays);
}

const char* PlayerData::bigIconName() const {
  // A profile without "sex" reads as 0 and so gets the second picture.
  return sex_ != 0 ? "touxiang_nan_big.png" : "touxiang_nv_big.png";
}

const char* PlayerData::smallIconName() const {
  return sex_ != 0 ? "touxiang_nan_small.png" : "touxiang_nv_small.png";
}

// Zero counts are left out because a missing key reads back as 0. Goods, VIP level, score, icons
// and achievement are not written, so a player read back from this has only the default language
// pack.
engine::Dictionary* PlayerData::dictionary() const {
  auto* result = engine::Dictionary::create();
  if (uid_) result->setObject(uid_, "uid");
  if (name_) result->setObject(name_, "nickName");
  if (sex_ != 0) result->setObject(engine::Integer::create(sex_), "sex");
  if (voucher_ != 0) result->setObject(engine::Integer::create(voucher_), "voucher");
  if (gold_ != 0) {
    // Written as text to carry all 64 bits; the cast makes the argument match %lld on platforms
    // where std::int64_t is a long.
    result->setObject(engine::String::createWithFormat("%lld", static_cast<long long>(gold_)),
                      "gold");
  }
  putNumber(result, "robot", robot_ ? 1 : 0);
  if (winGamesCount_ != 0) putNumber(result, "win", winGamesCount_);
  if (loseGamesCount_ != 0) putNumber(result, "lose", loseGamesCount_);
  if (drawGamesCount_ != 0) putNumber(result, "draw", drawGamesCount_);
  putNumber(result, "startHintTingAndPoint", startHintTingAndPoint_ ? 1 : 0);
  // Written even when 0, like the probability, so the record states both values outright.
  putNumber(result, "maxDouble", maxRedouble_);
  putNumber(result, "probability", probability_);
  return result;
}
