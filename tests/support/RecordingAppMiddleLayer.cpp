/*
 * Writes down calls made to the platform bridge and replies with values the test has set. An
 * override turns its arguments into text with the helpers below, passes them to record under its
 * own name and then, if it returns something, hands back a field of answers; save2SD and
 * readFromSD work on storage as well. Tests look at the result through calls, count, last and
 * names. install swaps the object into the global GameApplicationBridge::appMiddleLayer, and the
 * destructor swaps it out.
 */
#include "tests/support/RecordingAppMiddleLayer.h"

#include <cstdio>
#include <utility>

#include "app/GameApplicationBridge.h"
#include "engine/base/Array.h"

namespace {

// Building a std::string from a null pointer is undefined, so null gets a text of its own; an
// empty string stays empty, and the two can be told apart.
std::string text(const char* value) {
  return value ? value : "<null>";
}
std::string number(int value) {
  return std::to_string(value);
}
// %g keeps six significant digits and drops trailing zeros: 6.0 becomes "6" and 1234567.0 becomes
// "1.23457e+06". Float arguments come here too, as promotion to double is preferred to conversion
// to int, and the rounding turns 0.1f back into "0.1".
std::string number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}
// Just the size is kept, so a test can't see the elements from the record, and the array isn't
// held on to after the call.
std::string countOf(const engine::Array* array) {
  return array ? std::to_string(array->count()) : "<null>";
}

}  // namespace

// Puts the previous bridge back only while this one is still current; a bridge set later is left
// in place. The previous bridge has to outlive this object, since only its pointer is kept.
RecordingAppMiddleLayer::~RecordingAppMiddleLayer() {
  if (installed_ && GameApplicationBridge::appMiddleLayer == this) {
    GameApplicationBridge::appMiddleLayer = previous_;
  }
}

void RecordingAppMiddleLayer::install() {
  // A second install would store this object as its own previous_, and the destructor would then
  // put back a pointer to the object being destroyed.
  if (installed_) return;
  previous_ = GameApplicationBridge::appMiddleLayer;
  GameApplicationBridge::appMiddleLayer = this;
  installed_ = true;
}

// Overloads share a name and are counted together: one checkUpdate() and one checkUpdate(url) give
// 2 for "checkUpdate".
int RecordingAppMiddleLayer::count(const std::string& name) const {
  int found = 0;
  for (const Call& call : calls) found += call.name == name ? 1 : 0;
  return found;
}

// Searches from the newest call back. The pointer reaches into calls, so a further recorded call
// may move the elements and leave it dangling; copy what is needed first.
const RecordingAppMiddleLayer::Call* RecordingAppMiddleLayer::last(const std::string& name) const {
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

std::vector<std::string> RecordingAppMiddleLayer::names() const {
  std::vector<std::string> all;
  for (const Call& call : calls) all.push_back(call.name);
  return all;
}

void RecordingAppMiddleLayer::record(const char* name, std::vector<std::string> arguments) {
  calls.push_back({name, std::move(arguments)});
}

void RecordingAppMiddleLayer::onEnter(const char* page) {
  record("onEnter", {text(page)});
}
void RecordingAppMiddleLayer::onExit(const char* page) {
  record("onExit", {text(page)});
}
void RecordingAppMiddleLayer::onEvent(const char* id, const char* label, int count) {
  record("onEvent", {text(id), text(label), number(count)});
}
void RecordingAppMiddleLayer::onEventBegin(const char* id) {
  record("onEventBegin", {text(id)});
}
void RecordingAppMiddleLayer::onEventBegin(const char* id, const char* label) {
  record("onEventBegin", {text(id), text(label)});
}
void RecordingAppMiddleLayer::onEventEnd(const char* id) {
  record("onEventEnd", {text(id)});
}
void RecordingAppMiddleLayer::onEventEnd(const char* id, const char* label) {
  record("onEventEnd", {text(id), text(label)});
}
// Arguments keep the order of the parameters: pay(6, "tea", 2, 3.5, 1) is recorded as "6", "tea",
// "2", "3.5", "1".
void RecordingAppMiddleLayer::pay(double money, const char* item, int count, double price,
                                  int source) {
  record("pay", {number(money), text(item), number(count), number(price), number(source)});
}
void RecordingAppMiddleLayer::buy(const char* item, int count, double price) {
  record("buy", {text(item), number(count), number(price)});
}
void RecordingAppMiddleLayer::absorb(const char* item, int count, double price) {
  record("absorb", {text(item), number(count), number(price)});
}
void RecordingAppMiddleLayer::bonus(double amount, int source) {
  record("bonus", {number(amount), number(source)});
}
// This overload leaves four arguments under "bonus", the one by amount two, so a test should check
// the size before it reads an index.
void RecordingAppMiddleLayer::bonus(const char* item, int count, double price, int source) {
  record("bonus", {text(item), number(count), number(price), number(source)});
}

bool RecordingAppMiddleLayer::hasAlipay() {
  record("hasAlipay");
  return answers.hasAlipay;
}
bool RecordingAppMiddleLayer::hasWeChat() {
  record("hasWeChat");
  return answers.hasWeChat;
}
// The three share calls answer from one field, answers.share, so a test that wants different
// results has to change it between calls.
bool RecordingAppMiddleLayer::shareText2WX(const char* value, int scene) {
  record("shareText2WX", {text(value), number(scene)});
  return answers.share;
}
bool RecordingAppMiddleLayer::shareImage2WX(const char* imagePath, int scene) {
  record("shareImage2WX", {text(imagePath), number(scene)});
  return answers.share;
}
bool RecordingAppMiddleLayer::shareWeb2WX(const char* url, const char* title,
                                          const char* description, const char* imagePath,
                                          int scene) {
  record("shareWeb2WX",
         {text(url), text(title), text(description), text(imagePath), number(scene)});
  return answers.share;
}

void RecordingAppMiddleLayer::vibrate(int milliseconds) {
  record("vibrate", {number(milliseconds)});
}
void RecordingAppMiddleLayer::screenBrightness(int level) {
  record("screenBrightness", {number(level)});
}
std::string RecordingAppMiddleLayer::version() {
  record("version");
  return answers.version;
}
void RecordingAppMiddleLayer::checkUpdate() {
  record("checkUpdate");
}
void RecordingAppMiddleLayer::checkUpdate(const char* url) {
  record("checkUpdate", {text(url)});
}
void RecordingAppMiddleLayer::download(const char* url, const char* value) {
  record("download", {text(url), text(value)});
}
bool RecordingAppMiddleLayer::checkInstall(const char* package) {
  record("checkInstall", {text(package)});
  return answers.installed;
}
int RecordingAppMiddleLayer::getOperator() {
  record("getOperator");
  return answers.operatorType;
}
bool RecordingAppMiddleLayer::isBlackListed() {
  record("isBlackListed");
  return answers.blackListed;
}
std::string RecordingAppMiddleLayer::getModel() {
  record("getModel");
  return answers.model;
}
std::string RecordingAppMiddleLayer::getServiceCall() {
  record("getServiceCall");
  return answers.serviceCall;
}
int RecordingAppMiddleLayer::getAPNType() {
  record("getAPNType");
  return answers.apnType;
}

bool RecordingAppMiddleLayer::needConfirm() {
  record("needConfirm");
  return answers.needConfirm;
}
std::string RecordingAppMiddleLayer::getBestDomain() {
  record("getBestDomain");
  return answers.bestDomain;
}
std::string RecordingAppMiddleLayer::getAnnouncement() {
  record("getAnnouncement");
  return answers.announcement;
}
bool RecordingAppMiddleLayer::showAd() {
  record("showAd");
  return answers.showAd;
}
bool RecordingAppMiddleLayer::showCancel() {
  record("showCancel");
  return answers.showCancel;
}
bool RecordingAppMiddleLayer::isCMGame() {
  record("isCMGame");
  return answers.isCMGame;
}
bool RecordingAppMiddleLayer::isShowCharge() {
  record("isShowCharge");
  return answers.isShowCharge;
}
bool RecordingAppMiddleLayer::isDoubleQuickCharge() {
  record("isDoubleQuickCharge");
  return answers.isDoubleQuickCharge;
}
int RecordingAppMiddleLayer::getChannelID() {
  record("getChannelID");
  return answers.channelID;
}

void RecordingAppMiddleLayer::addAlias(const char* alias) {
  record("addAlias", {text(alias)});
}
void RecordingAppMiddleLayer::addTag(const char* tag) {
  record("addTag", {text(tag)});
}
void RecordingAppMiddleLayer::callService() {
  record("callService");
}

// Like the other payment methods, this only records and returns answers.payAccepted; it reports no
// outcome later, so a test that needs one has to deliver it itself.
bool RecordingAppMiddleLayer::payByAlipay(const char* uid, const char* goodsID, const char* title,
                                          int fen, const char* notifyURL, float discount) {
  record("payByAlipay",
         {text(uid), text(goodsID), text(title), number(fen), text(notifyURL), number(discount)});
  return answers.payAccepted;
}
bool RecordingAppMiddleLayer::payBySMS(const char* uid, const char* goodsID, int fen) {
  record("payBySMS", {text(uid), text(goodsID), number(fen)});
  return answers.payAccepted;
}
bool RecordingAppMiddleLayer::payBySMS(const char* uid, const char* goodsID, int fen, int count) {
  record("payBySMS", {text(uid), text(goodsID), number(fen), number(count)});
  return answers.payAccepted;
}
// The three payBySMS overloads are told apart in the record by their argument count of 3, 4 or 6.
bool RecordingAppMiddleLayer::payBySMS(const char* uid, const char* goodsID, int fen, int count,
                                       const char* strongCode, const char* weekCode) {
  record("payBySMS",
         {text(uid), text(goodsID), number(fen), number(count), text(strongCode), text(weekCode)});
  return answers.payAccepted;
}
bool RecordingAppMiddleLayer::payByPrecard(const char* pageURL, const char* uid,
                                           const char* goodsID, int amount, const char* cardNumber,
                                           const char* cardPassword, const char* cardType) {
  record("payByPrecard", {text(pageURL), text(uid), text(goodsID), number(amount), text(cardNumber),
                          text(cardPassword), text(cardType)});
  return answers.payAccepted;
}
bool RecordingAppMiddleLayer::payByBankcard(const char* pageURL, const char* uid,
                                            const char* goodsID, const char* title, int fen) {
  record("payByBankcard", {text(pageURL), text(uid), text(goodsID), text(title), number(fen)});
  return answers.payAccepted;
}
bool RecordingAppMiddleLayer::payByCreditcard(const char* pageURL, const char* uid,
                                              const char* goodsID, const char* title, int fen) {
  record("payByCreditcard", {text(pageURL), text(uid), text(goodsID), text(title), number(fen)});
  return answers.payAccepted;
}
bool RecordingAppMiddleLayer::payByPurchase(const char* product) {
  record("payByPurchase", {text(product)});
  return answers.payAccepted;
}
void RecordingAppMiddleLayer::requestAllProduct(engine::Array* products) {
  record("requestAllProduct", {countOf(products)});
}
void RecordingAppMiddleLayer::initAllGoods(engine::Array* goods) {
  record("initAllGoods", {countOf(goods)});
}

void RecordingAppMiddleLayer::showWebView(const char* url, float x, float y, float width,
                                          float height) {
  record("showWebView", {text(url), number(x), number(y), number(width), number(height)});
}
void RecordingAppMiddleLayer::updateURL(const char* url) {
  record("updateURL", {text(url)});
}
void RecordingAppMiddleLayer::removeWebView() {
  record("removeWebView");
}

bool RecordingAppMiddleLayer::save2SD(const char* key, const char* value) {
  record("save2SD", {text(key), text(value)});
  // The store changes only for an accepted save with a key; the return value follows saveAccepted
  // alone. A null value is stored as an empty string, because a std::string can't be assigned a
  // null pointer, and a second save under a key replaces the first.
  if (answers.saveAccepted && key) storage[key] = value ? value : "";
  return answers.saveAccepted;
}
std::string RecordingAppMiddleLayer::readFromSD(const char* key) {
  record("readFromSD", {text(key)});
  // A null key skips the lookup, which would have to build a std::string from it. An unknown key
  // and a null one both give an empty string, the same as a key saved with an empty value.
  auto found = key ? storage.find(key) : storage.end();
  return found == storage.end() ? std::string() : found->second;
}
