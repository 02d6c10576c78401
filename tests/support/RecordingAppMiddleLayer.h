#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/AppMiddleLayer.h"

// A platform bridge that records every call and answers from fields the
// test sets. The answers start as the interface's defaults (version "1.0",
// needConfirm, showAd and isDoubleQuickCharge true, everything else false,
// 0 or empty), except that the external store keeps what is saved and the
// service number starts empty rather than as the deployment's: a test that
// needs one sets it.
//
// onEvent: only the fullest overload is overridden, so the shorter ones
// arrive through the interface's forwarding and are recorded as
// "onEvent" with (id, label, count).
//
// install() makes it the process's bridge (GameApplication::appMiddleLayer)
// until it is destroyed, when the previous one comes back.
class RecordingAppMiddleLayer : public AppMiddleLayer {
 public:
  struct Call {
    std::string name;
    // The arguments as text; a null text is "<null>".
    std::vector<std::string> arguments;
  };

  struct Answers {
    bool hasAlipay = false;
    bool hasWeChat = false;
    bool share = false;
    std::string version = "1.0";
    bool installed = false;
    int operatorType = 0;
    bool blackListed = false;
    std::string model;
    std::string serviceCall;
    int apnType = 0;
    bool needConfirm = true;
    std::string bestDomain;
    std::string announcement;
    bool showAd = true;
    bool showCancel = false;
    bool isCMGame = false;
    bool isShowCharge = false;
    bool isDoubleQuickCharge = true;
    int channelID = 0;
    // What every payment operation answers.
    bool payAccepted = false;
    bool saveAccepted = true;
  };

  RecordingAppMiddleLayer() = default;
  ~RecordingAppMiddleLayer() override;

  void install();

  Answers answers;
  // The external store: save2SD writes here when accepted, readFromSD reads.
  std::map<std::string, std::string> storage;
  std::vector<Call> calls;

  int count(const std::string& name) const;
  // The last call of that name, or null.
  const Call* last(const std::string& name) const;
  // The names of all calls, in order.
  std::vector<std::string> names() const;

  using AppMiddleLayer::onEvent;
  void onEnter(const char* page) override;
  void onExit(const char* page) override;
  void onEvent(const char* id, const char* label, int count) override;
  void onEventBegin(const char* id) override;
  void onEventBegin(const char* id, const char* label) override;
  void onEventEnd(const char* id) override;
  void onEventEnd(const char* id, const char* label) override;
  void pay(double money, const char* item, int count, double price, int source) override;
  void buy(const char* item, int count, double price) override;
  void absorb(const char* item, int count, double price) override;
  void bonus(double amount, int source) override;
  void bonus(const char* item, int count, double price, int source) override;
  bool hasAlipay() override;
  bool hasWeChat() override;
  bool shareText2WX(const char* text, int scene) override;
  bool shareImage2WX(const char* imagePath, int scene) override;
  bool shareWeb2WX(const char* url, const char* title, const char* description,
                   const char* imagePath, int scene) override;
  void vibrate(int milliseconds) override;
  void screenBrightness(int level) override;
  std::string version() override;
  void checkUpdate() override;
  void checkUpdate(const char* url) override;
  void download(const char* url, const char* text) override;
  bool checkInstall(const char* package) override;
  int getOperator() override;
  bool isBlackListed() override;
  std::string getModel() override;
  std::string getServiceCall() override;
  int getAPNType() override;
  bool needConfirm() override;
  std::string getBestDomain() override;
  std::string getAnnouncement() override;
  bool showAd() override;
  bool showCancel() override;
  bool isCMGame() override;
  bool isShowCharge() override;
  bool isDoubleQuickCharge() override;
  int getChannelID() override;
  void addAlias(const char* alias) override;
  void addTag(const char* tag) override;
  void callService() override;
  bool payByAlipay(const char* uid, const char* goodsID, const char* title, int fen,
                   const char* notifyURL, float discount) override;
  bool payBySMS(const char* uid, const char* goodsID, int fen) override;
  bool payBySMS(const char* uid, const char* goodsID, int fen, int count) override;
  bool payBySMS(const char* uid, const char* goodsID, int fen, int count, const char* strongCode,
                const char* weekCode) override;
  bool payByPrecard(const char* pageURL, const char* uid, const char* goodsID, int amount,
                    const char* cardNumber, const char* cardPassword,
                    const char* cardType) override;
  bool payByBankcard(const char* pageURL, const char* uid, const char* goodsID, const char* title,
                     int fen) override;
  bool payByCreditcard(const char* pageURL, const char* uid, const char* goodsID, const char* title,
                       int fen) override;
  bool payByPurchase(const char* product) override;
  void requestAllProduct(engine::Array* products) override;
  void initAllGoods(engine::Array* goods) override;
  void showWebView(const char* url, float x, float y, float width, float height) override;
  void updateURL(const char* url) override;
  void removeWebView() override;
  bool save2SD(const char* key, const char* value) override;
  std::string readFromSD(const char* key) override;

 private:
  void record(const char* name, std::vector<std::string> arguments = {});

  bool installed_ = false;
  AppMiddleLayer* previous_ = nullptr;
};
