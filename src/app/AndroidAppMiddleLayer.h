#pragma once

#include "app/AppMiddleLayer.h"

// The platform bridge on the phone: almost every operation calls a static
// method of the shell's main class com/vamro/mahjong/VamroMahjong through JNI
// (the method names and signatures are in the source, one table row each);
// the web view's three operations call instance methods on the object the
// shell's "getInstance" gives. getBestDomain is worked out from the network
// type and the operator; screenBrightness does nothing; payByPurchase,
// requestAllProduct and initAllGoods keep the interface's defaults.
//
// Every call follows one rule: look the method up on the calling thread's
// environment; when it is missing, make no call. Texts go to Java as UTF-8
// bytes decoded by Java's "utf-8" charset and come back encoded the same way.
// After every lookup and call a pending Java exception is cleared; a missing
// method, a thrown exception or a failed conversion gives the neutral result
// (false, 0, an empty text), except getServiceCall, which falls back to the
// deployment's number as the interface does. Every local reference made is
// deleted before the operation returns. Main thread, attached to the VM.
class AndroidAppMiddleLayer : public AppMiddleLayer {
 public:
  static constexpr const char* kShellClass = "com/vamro/mahjong/VamroMahjong";

  AndroidAppMiddleLayer() = default;
  ~AndroidAppMiddleLayer() override;

  void onEnter(const char* page) override;
  void onExit(const char* page) override;
  void onEvent(const char* id) override;
  void onEvent(const char* id, int count) override;
  void onEvent(const char* id, const char* label) override;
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

  // payByAlipay passes the fen amount times the discount, multiplied in
  // single precision and truncated (1000 fen at 0.95 gives 950).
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

  // "displayWebView" with the rectangle truncated to whole pixels and false,
  // then "updateURL" with the address.
  void showWebView(const char* url, float x, float y, float width, float height) override;
  void updateURL(const char* url) override;
  void removeWebView() override;

  bool save2SD(const char* key, const char* value) override;
  std::string readFromSD(const char* key) override;
};
