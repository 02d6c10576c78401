#pragma once

#include <string>

namespace engine {
class Array;
}

// What the system asks of the platform: analytics, payment channels, sharing,
// the web view, device, channel and network facts, updates, push tags and a
// small store on external storage. One instance per process, reached through
// `GameApplication::appMiddleLayer` (which may be null: callers test it).
//
// Every operation has a harmless default, so the system runs without a
// shell: nothing is sent, channels and shares report false, the policy flags
// needConfirm, showAd and isDoubleQuickCharge are true and the others false.
//
// Texts are UTF-8; a null argument is allowed wherever a text is taken.
// Texts returned are copies; an empty text means the platform has none.
// Main thread only.
class AppMiddleLayer {
 public:
  AppMiddleLayer() = default;
  AppMiddleLayer(const AppMiddleLayer&) = delete;
  AppMiddleLayer& operator=(const AppMiddleLayer&) = delete;
  virtual ~AppMiddleLayer();

  // Analytics. The shorter onEvent forms forward to the fuller ones, so an
  // implementation may override only onEvent(id, label, count).
  virtual void onEnter(const char* page);
  virtual void onExit(const char* page);
  virtual void onEvent(const char* id);
  virtual void onEvent(const char* id, int count);
  virtual void onEvent(const char* id, const char* label);
  virtual void onEvent(const char* id, const char* label, int count);
  virtual void onEventBegin(const char* id);
  virtual void onEventBegin(const char* id, const char* label);
  virtual void onEventEnd(const char* id);
  virtual void onEventEnd(const char* id, const char* label);
  virtual void pay(double money, const char* item, int count, double price, int source);
  virtual void buy(const char* item, int count, double price);
  virtual void absorb(const char* item, int count, double price);
  virtual void bonus(double amount, int source);
  virtual void bonus(const char* item, int count, double price, int source);

  // Channels and sharing.
  virtual bool hasAlipay();
  virtual bool hasWeChat();
  virtual bool shareText2WX(const char* text, int scene);
  virtual bool shareImage2WX(const char* imagePath, int scene);
  virtual bool shareWeb2WX(const char* url, const char* title, const char* description,
                           const char* imagePath, int scene);

  // Device.
  virtual void vibrate(int milliseconds);
  virtual void screenBrightness(int level);
  // "1.0" by default.
  virtual std::string version();
  virtual void checkUpdate();
  virtual void checkUpdate(const char* url);
  virtual void download(const char* url, const char* text);
  virtual bool checkInstall(const char* package);
  // OperatorType: 1 China Mobile, 2 China Unicom, 3 China Telecom; 0 none.
  virtual int getOperator();
  virtual bool isBlackListed();
  virtual std::string getModel();
  // The deployment's customer-service number by default.
  virtual std::string getServiceCall();
  // APNType: -1 no network, 0 and 1 Wi-Fi, 2 3G, 3 2G.
  virtual int getAPNType();

  // Policy and channel flags.
  virtual bool needConfirm();
  virtual std::string getBestDomain();
  virtual std::string getAnnouncement();
  virtual bool showAd();
  virtual bool showCancel();
  virtual bool isCMGame();
  virtual bool isShowCharge();
  virtual bool isDoubleQuickCharge();
  virtual int getChannelID();

  // Push service and customer service.
  virtual void addAlias(const char* alias);
  virtual void addTag(const char* tag);
  virtual void callService();

  // Payments; amounts in fen (hundredths of a yuan) except the prepaid card.
  virtual bool payByAlipay(const char* uid, const char* goodsID, const char* title, int fen,
                           const char* notifyURL, float discount);
  virtual bool payBySMS(const char* uid, const char* goodsID, int fen);
  virtual bool payBySMS(const char* uid, const char* goodsID, int fen, int count);
  virtual bool payBySMS(const char* uid, const char* goodsID, int fen, int count,
                        const char* strongCode, const char* weekCode);
  virtual bool payByPrecard(const char* pageURL, const char* uid, const char* goodsID, int amount,
                            const char* cardNumber, const char* cardPassword, const char* cardType);
  virtual bool payByBankcard(const char* pageURL, const char* uid, const char* goodsID,
                             const char* title, int fen);
  virtual bool payByCreditcard(const char* pageURL, const char* uid, const char* goodsID,
                               const char* title, int fen);
  virtual bool payByPurchase(const char* product);
  virtual void requestAllProduct(engine::Array* products);
  virtual void initAllGoods(engine::Array* goods);

  // The embedded web view, over a screen rectangle.
  virtual void showWebView(const char* url, float x, float y, float width, float height);
  virtual void updateURL(const char* url);
  virtual void removeWebView();

  // External storage; the default accepts every write and keeps nothing.
  virtual bool save2SD(const char* key, const char* value);
  virtual std::string readFromSD(const char* key);
};
