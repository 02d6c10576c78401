#include "data/PlayerData.h"

namespace {

engine::String* stringAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

int intAt(const engine::Dictionary* dictionary, const char* key) {
  engine::String* value = stringAt(dictionary, key);
  return value ? value->intValue() : 0;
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
  setUid(nullptr);
  setName(nullptr);
}

void PlayerData::clear() {
  setUid(nullptr);
  setName(nullptr);
  sex_ = voucher_ = 0;
  gold_ = score_ = 0;
  robot_ = isReady_ = isHost_ = false;
  winGamesCount_ = loseGamesCount_ = drawGamesCount_ = 0;
  extraWinGoldPer_ = extraWinBloodPer_ = 0;
  startHintTingAndPoint_ = false;
  maxRedouble_ = probability_ = 0;
}

bool PlayerData::init() {
  clear();
  setMaxRedouble(3);
  setProbability(5);
  return true;
}

bool PlayerData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary) return false;
  clear();
  setUid(stringAt(dictionary, "uid"));
  setName(stringAt(dictionary, "nickName"));
  setSex(intAt(dictionary, "sex"));
  setVoucher(intAt(dictionary, "voucher"));
  if (auto* gold = stringAt(dictionary, "gold")) setGold(gold->int64Value());
  if (auto* score = stringAt(dictionary, "score")) setScore(score->int64Value());
  setRobot(intAt(dictionary, "robot") > 0);
  setIsReady(intAt(dictionary, "isReady") != 0);
  setIsHost(intAt(dictionary, "hosting") != 0);
  setWinGamesCount(intAt(dictionary, "win"));
  setLoseGamesCount(intAt(dictionary, "lose"));
  setDrawGamesCount(intAt(dictionary, "draw"));
  if (auto* gold = stringAt(dictionary, "extraWinGoldPer")) setExtraWinGoldPer(gold->floatValue());
  if (auto* blood = stringAt(dictionary, "extraWinBloodPer")) {
    setExtraWinBloodPer(blood->floatValue());
  }
  setStartHintTingAndPoint(intAt(dictionary, "startHintTingAndPoint") > 0);
  setMaxRedouble(intAt(dictionary, "maxDouble"));
  setProbability(intAt(dictionary, "probability"));
  return true;
}

engine::Dictionary* PlayerData::dictionary() const {
  auto* result = engine::Dictionary::create();
  if (uid_) result->setObject(uid_, "uid");
  if (name_) result->setObject(name_, "nickName");
  if (sex_ != 0) result->setObject(engine::String::createWithFormat("%d", sex_), "sex");
  if (voucher_ != 0) result->setObject(engine::String::createWithFormat("%d", voucher_), "voucher");
  if (gold_ != 0) {
    result->setObject(engine::String::createWithFormat("%lld", static_cast<long long>(gold_)),
                      "gold");
  }
  result->setObject(engine::String::createWithFormat("%d", robot_ ? 1 : 0), "robot");
  if (winGamesCount_ != 0) {
    result->setObject(engine::String::createWithFormat("%d", winGamesCount_), "win");
  }
  if (loseGamesCount_ != 0) {
    result->setObject(engine::String::createWithFormat("%d", loseGamesCount_), "lose");
  }
  if (drawGamesCount_ != 0) {
    result->setObject(engine::String::createWithFormat("%d", drawGamesCount_), "draw");
  }
  result->setObject(engine::String::createWithFormat("%d", startHintTingAndPoint_ ? 1 : 0),
                    "startHintTingAndPoint");
  result->setObject(engine::String::createWithFormat("%d", maxRedouble_), "maxDouble");
  result->setObject(engine::String::createWithFormat("%d", probability_), "probability");
  return result;
}
