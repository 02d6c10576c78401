#include "data/TreatureDataManager.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/ConfigDocument.h"
#include "data/UserDataManager.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"

namespace {

TreatureDataManager* instance = nullptr;

constexpr const char* kGoodsRoute = "game.treasureHandler.get_treasure_goods";
constexpr const char* kDrawRoute = "game.treasureHandler.draw_treasure";

void post(const char* name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

int numeric(const engine::String* id) {
  return id ? std::atoi(id->getCString()) : 0;
}

engine::Integer* tableHallType() {
  return engine::Integer::create(SeatDataManager::sharedManager()->getType());
}

}  // namespace

TreatureDataManager* TreatureDataManager::sharedManager() {
  return sharedInstance(instance);
}

void TreatureDataManager::ExitManager() {
  exitInstance(instance);
}

TreatureDataManager::~TreatureDataManager() {
  setGoodsList(nullptr);
  setDrawID(nullptr);
  engine::assignRetained<engine::Dictionary>(boxes_, nullptr);
  engine::assignRetained<engine::IntDictionary>(boxesByType_, nullptr);
}

bool TreatureDataManager::init() {
  return DataManager::init();
}

void TreatureDataManager::reloadConfig() {
  reloadAllTreatureInfo();
}

void TreatureDataManager::reloadAllTreatureInfo() {
  engine::assignRetained<engine::Dictionary>(boxes_, nullptr);
  engine::assignRetained<engine::IntDictionary>(boxesByType_, nullptr);
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read("treature_config.json", "TreatureDataManager::reloadAllTreatureInfo",
                            document)) {
    return;
  }
  engine::assignRetained(boxes_, engine::Dictionary::create());
  engine::assignRetained(boxesByType_, engine::IntDictionary::create());
  auto* entries = engine::as<engine::Array>(document);
  if (!entries) return;
  for (engine::Ref* entry : *entries) {
    TreatureInfoData* box = TreatureInfoData::create(engine::as<engine::Dictionary>(entry));
    if (!box || !box->getHallID() || !box->getRoomID()) continue;
    boxes_->setObject(box, box->getHallID()->getString() + "_" + box->getRoomID()->getString());
  }
}

bool TreatureDataManager::SortTreatureAsc(const TreatureInfoData* a, const TreatureInfoData* b) {
  int hallA = numeric(a->getHallID());
  int hallB = numeric(b->getHallID());
  if (hallA != hallB) return hallA < hallB;
  return numeric(a->getRoomID()) < numeric(b->getRoomID());
}

engine::Array* TreatureDataManager::treatureInfosWithType(int type) {
  if (boxesByType_) {
    if (auto* cached = engine::as<engine::Array>(boxesByType_->objectForKey(type))) return cached;
  }
  if (!boxes_) reloadConfig();
  if (!boxes_) return nullptr;
  std::vector<TreatureInfoData*> found;
  for (const auto& [key, object] : boxes_->entries()) {
    auto* box = engine::as<TreatureInfoData>(object);
    if (box && box->getType() == type) found.push_back(box);
  }
  std::sort(found.begin(), found.end(), SortTreatureAsc);
  engine::Array* boxes = engine::Array::create();
  for (TreatureInfoData* box : found) boxes->addObject(box);
  if (!boxesByType_) engine::assignRetained(boxesByType_, engine::IntDictionary::create());
  boxesByType_->setObject(boxes, type);
  return boxes;
}

bool TreatureDataManager::requestTreatureGoods(const char* player) {
  engine::Dictionary* body = engine::Dictionary::create();
  if (player) body->setObject(engine::String::create(player), "player");
  body->setObject(tableHallType(), "type");
  return PomeloManager::sharedManger()->addRequest(kGoodsRoute, body);
}

bool TreatureDataManager::requestDrawTreature(ItemData* item) {
  if (!item) return false;
  engine::Dictionary* body = engine::Dictionary::create();
  body->setObject(engine::String::create(UserDataManager::sharedManager()->getUid()), "player");
  body->setObject(tableHallType(), "type");
  body->setObject(engine::Integer::create(item->getId()), "drawId");
  return PomeloManager::sharedManger()->addRequest(kDrawRoute, body);
}

void TreatureDataManager::handleTreatureGoods(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply) return;
  auto* drawID = engine::as<engine::String>(reply->objectForKey("drawId"));
  engine::Array* entries = reply->arrayForKey("goodsList");
  if (!drawID || !entries || entries->empty()) return;
  engine::Array* goods = engine::Array::create();
  for (engine::Ref* entry : *entries) {
    if (ItemData* item = ItemData::create(engine::as<engine::Dictionary>(entry))) {
      goods->addObject(item);
    }
  }
  setDrawID(drawID);
  setGoodsList(goods);
  post(kDidGetTreatureGoods);
}

void TreatureDataManager::handleDrawTreature(engine::Ref* object) {
  if (!engine::as<engine::Dictionary>(object)) return;
  UserDataManager* user = UserDataManager::sharedManager();
  user->setUnreadCount(std::max(0, user->getUnreadCount()) + 1);
  post(kDidDrawTreature);
  user->requestProfile();
  user->requestPlayerInfoWithUserID();
}

void TreatureDataManager::didConnectedServer() {
  observeRoutes(true);
}

void TreatureDataManager::didDisconnectedServer() {
  observeRoutes(false);
  setGoodsList(nullptr);
  setDrawID(nullptr);
}

void TreatureDataManager::observeRoutes(bool observe) {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  if (observe) {
    center->addObserver(this, &TreatureDataManager::handleTreatureGoods, kGoodsRoute);
    center->addObserver(this, &TreatureDataManager::handleDrawTreature, kDrawRoute);
  } else {
    center->removeObserver(this, kGoodsRoute);
    center->removeObserver(this, kDrawRoute);
  }
}
