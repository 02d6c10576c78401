/*
 * Supplies the bridge's default behaviour, so that a platform overrides only what it can do.
 * Reports and commands do nothing, payments and sharing answer false, and the remaining queries
 * give fixed values, except the service number, which comes from the deployment settings. The
 * shared pointer to the current bridge is also defined here and starts null, so it has to be set
 * before anything calls through it.
 */
#include "app/AppMiddleLayer.h"

#include "app/DeploymentSettings.h"
#include "app/GameApplicationBridge.h"

// The holder is defined with the bridge, not with the application's launch
// code: everything that talks to the platform links this file, and none of it
// should drag in the start-up and every manager it creates.
AppMiddleLayer* GameApplicationBridge::appMiddleLayer = nullptr;

AppMiddleLayer::~AppMiddleLayer() = default;

void AppMiddleLayer::onEnter(const char*) {}
void AppMiddleLayer::onExit(const char*) {}
// Each short form passes on through a virtual call: onEvent(id) becomes (id, 1), then (id, null,
// 1). A platform that overrides only the longest form therefore receives all four.
void AppMiddleLayer::onEvent(const char* id) {
  onEvent(id, 1);
}
void AppMiddleLayer::onEvent(const char* id, int count) {
  onEvent(id, static_cast<const char*>(nullptr), count);
}
void AppMiddleLayer::onEvent(const char* id, const char* label) {
  onEvent(id, label, 1);
}
// The end of the chain, where an event is dropped.
void AppMiddleLayer::onEvent(const char*, const char*, int) {}
void AppMiddleLayer::onEventBegin(const char*) {}
void AppMiddleLayer::onEventBegin(const char*, const char*) {}
void AppMiddleLayer::onEventEnd(const char*) {}
void AppMiddleLayer::onEventEnd(const char*, const char*) {}
void AppMiddleLayer::pay(double, const char*, int, double, int) {}
void AppMiddleLayer::buy(const char*, int, double) {}
void AppMiddleLayer::absorb(const char*, int, double) {}
void AppMiddleLayer::bonus(double, int) {}
void AppMiddleLayer::bonus(const char*, int, double, int) {}

bool AppMiddleLayer::hasAlipay() {
  return false;
}
bool AppMiddleLayer::hasWeChat() {
  return false;
}
bool AppMiddleLayer::shareText2WX(const char*, int) {
  return false;
}
bool AppMiddleLayer::shareImage2WX(const char*, int) {
  return false;
}
bool AppMiddleLayer::shareWeb2WX(const char*, const char*, const char*, const char*, int) {
  return false;
}

void AppMiddleLayer::vibrate(int) {}
void AppMiddleLayer::screenBrightness(int) {}
std::string AppMiddleLayer::version() {
  return "1.0";
}
void AppMiddleLayer::checkUpdate() {}
void AppMiddleLayer::checkUpdate(const char*) {}
void AppMiddleLayer::download(const char*, const char*) {}
bool AppMiddleLayer::checkInstall(const char*) {
  return false;
}
int AppMiddleLayer::getOperator() {
  return 0;
}
bool AppMiddleLayer::isBlackListed() {
  return false;
}
std::string AppMiddleLayer::getModel() {
  return {};
}
std::string AppMiddleLayer::getServiceCall() {
  // Read from the settings at each call; the phone's bridge also comes here when its shell gives
  // no number.
  return DeploymentSettings::shared().serviceNumber;
}
int AppMiddleLayer::getAPNType() {
  return 0;
}

bool AppMiddleLayer::needConfirm() {
  // True here, as for showAd and isDoubleQuickCharge, while the other policy flags default to
  // false.
  return true;
}
std::string AppMiddleLayer::getBestDomain() {
  return {};
}
std::string AppMiddleLayer::getAnnouncement() {
  return {};
}
bool AppMiddleLayer::showAd() {
  return true;
}
bool AppMiddleLayer::showCancel() {
  return false;
}
bool AppMiddleLayer::isCMGame() {
  return false;
}
bool AppMiddleLayer::isShowCharge() {
  return false;
}
bool AppMiddleLayer::isDoubleQuickCharge() {
  return true;
}
int AppMiddleLayer::getChannelID() {
  return 0;
}

void AppMiddleLayer::addAlias(const char*) {}
void AppMiddleLayer::addTag(const char*) {}
void AppMiddleLayer::callService() {}

bool AppMiddleLayer::payByAlipay(const char*, const char*, const char*, int, const char*, float) {
  return false;
}
// Unlike the onEvent forms, the three payBySMS forms do not pass on to each other, so a platform
// that overrides only the longest still gets false from the shorter two.
bool AppMiddleLayer::payBySMS(const char*, const char*, int) {
  return false;
}
bool AppMiddleLayer::payBySMS(const char*, const char*, int, int) {
  return false;
}
bool AppMiddleLayer::payBySMS(const char*, const char*, int, int, const char*, const char*) {
  return false;
}
bool AppMiddleLayer::payByPrecard(const char*, const char*, const char*, int, const char*,
                                  const char*, const char*) {
  return false;
}
bool AppMiddleLayer::payByBankcard(const char*, const char*, const char*, const char*, int) {
  return false;
}
bool AppMiddleLayer::payByCreditcard(const char*, const char*, const char*, const char*, int) {
  return false;
}
bool AppMiddleLayer::payByPurchase(const char*) {
  return false;
}
// The array is left untouched, so the caller's goods stay as they were.
void AppMiddleLayer::requestAllProduct(engine::Array*) {}
void AppMiddleLayer::initAllGoods(engine::Array*) {}

void AppMiddleLayer::showWebView(const char*, float, float, float, float) {}
void AppMiddleLayer::updateURL(const char*) {}
void AppMiddleLayer::removeWebView() {}

bool AppMiddleLayer::save2SD(const char*, const char*) {
  // Answers true without storing anything, so success here does not mean that readFromSD, which
  // always gives an empty text, will return the value.
  return true;
}
std::string AppMiddleLayer::readFromSD(const char*) {
  return {};
}
