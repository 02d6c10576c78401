/*
 * Connects a manager to the notification centre and answers questions about the device's network.
 * Notifications go to a handle method, which strips the notification object and calls the matching
 * did hook; subclasses override the hooks. The network queries ask the platform bridge afresh on
 * each call.
 */
#include "data/DataManager.h"

#include <cstring>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/DownloadDataManager.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "net/PomeloManager.h"

DataManager::~DataManager() {
  // The centre was given this object's address in init(), so it has to forget it before the object
  // is gone.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool DataManager::init() {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  // Posted by the download manager when a pack was unpacked.
  center->addObserver(this, &DataManager::handleUnzipSuccess,
                      DownloadDataManager::kDidUnzipSuccess);
  center->addObserver(this, &DataManager::handleConnectedServer, PomeloManager::kDidStartServer);
  center->addObserver(this, &DataManager::handleDisconnectedServer,
                      PomeloManager::kDidDisconnectServer);
  return true;
}

void DataManager::reloadConfig() {}

void DataManager::didUnzipSuccess(const char* path) {
  // The comparison includes the final slash: "config_normal" without it does not reload.
  if (path && std::strcmp(path, "config_normal/") == 0) reloadConfig();
}

void DataManager::didConnectedServer() {}

void DataManager::didDisconnectedServer() {}

void DataManager::handleUnzipSuccess(engine::Ref* object) {
  // An object that is not a String becomes a null path, which didUnzipSuccess() ignores.
  auto* path = engine::as<engine::String>(object);
  didUnzipSuccess(path ? path->getCString() : nullptr);
}

void DataManager::handleConnectedServer(engine::Ref*) {
  didConnectedServer();
}

void DataManager::handleDisconnectedServer(engine::Ref*) {
  didDisconnectedServer();
}

int DataManager::APN() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // Without a bridge the result is 0, the value of kAPNWifi, so APNName() then gives "WIFI".
  return bridge ? bridge->getAPNType() : 0;
}

int DataManager::Operator() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // 0 matches no OperatorType, so OperatorName() then gives "unknown".
  return bridge ? bridge->getOperator() : 0;
}

bool DataManager::IsBlackListed() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  return bridge && bridge->isBlackListed();
}

const char* DataManager::APNName() {
  switch (APN()) {
    case kAPNWifi:
    case kAPNWifiAlternate:
      return "WIFI";
    case kAPN3G:
      return "3G";
    case kAPN2G:
      return "2G";
    default:
      return "无网络";
  }
}

const char* DataManager::OperatorName() {
  switch (Operator()) {
    case kOperatorChinaMobile:
      return "移动";
    case kOperatorChinaUnicom:
      return "联通";
    case kOperatorChinaTelecom:
      return "电信";
    default:
      return "unknown";
  }
}
