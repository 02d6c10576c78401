/*
 * Carries the game's platform requests into the Java shell over JNI. Each operation builds a
 * short-lived ShellCall, which looks the method up, converts the texts, makes the call and
 * releases its references at the end of its scope; nothing is cached between operations. Void
 * operations report no failure, and the others give false, 0 or an empty text, so callers cannot
 * tell a missing method from a real negative answer. The signature strings must agree with the
 * Java side exactly, as name and signature together select the method.
 */
#include "app/AndroidAppMiddleLayer.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"

using engine::JniHelper;

namespace {

// One call into the shell: the method looked up on the calling thread, the
// texts converted for it, the call made in the form of its result, a pending
// exception cleared after it, and every local reference deleted when the
// call goes out of scope. A call whose method is missing does nothing and
// gives the neutral result.
class ShellCall {
 public:
  // Two copies would each delete the same local references, so a call can only be moved.
  ShellCall(const ShellCall&) = delete;
  ShellCall& operator=(const ShellCall&) = delete;
  ~ShellCall() {
    // A null environment marks a failed lookup or a moved-from call. Neither owns anything,
    // because text records no reference without an environment and the instance is set only
    // together with it.
    if (!env_) return;
    for (jobject local : locals_) env_->DeleteLocalRef(local);
    if (instance_) env_->DeleteLocalRef(instance_);
    if (info_.classID) env_->DeleteLocalRef(info_.classID);
  }

  // A static method of the shell's class.
  static ShellCall onClass(const char* method, const char* signature) {
    ShellCall call;
    // The environment is taken over only when the lookup succeeds; left null, it turns text and
    // every call form into a no-op.
    if (JniHelper::getStaticMethodInfo(call.info_, AndroidAppMiddleLayer::kShellClass, method,
                                       signature))
      call.env_ = call.info_.env;
    return call;
  }

  // An instance method, called on the object the shell's "getInstance"
  // gives; missing when there is no such object.
  static ShellCall onInstance(const char* method, const char* signature) {
    ShellCall call;
    jobject instance = shellInstance();
    if (!instance) return call;
    if (!JniHelper::getMethodInfo(call.info_, AndroidAppMiddleLayer::kShellClass, method,
                                  signature)) {
      // The call has no environment yet, so its destructor would skip the instance; the reference
      // has to be deleted by hand on this path.
      JniHelper::getEnv()->DeleteLocalRef(instance);
      return call;
    }
    // From here the call owns the instance, and its destructor deletes it along with the class
    // reference.
    call.env_ = call.info_.env;
    call.instance_ = instance;
    return call;
  }

  // The text as a Java string for this call (null stays null).
  jstring text(const char* value) {
    // Null covers both a missing method and a null text. In the second case the call is still made
    // and Java receives null, which is how an event without a label is sent.
    if (!env_ || !value) return nullptr;
    jstring converted = JniHelper::string2jstring(env_, value);
    // Recorded so that the string outlives the call it is passed to and is deleted afterwards.
    if (converted) locals_.push_back(converted);
    return converted;
  }

  // The arguments reach JNI as C varargs, which are not checked against the signature, so callers
  // cast numbers to jint, jdouble or jboolean and keep the signature's order. This is the only
  // form that honours an instance; the other three make static calls, so a call from onInstance
  // must end here.
  template <class... Args>
  void callVoid(Args... args) {
    if (!env_) return;
    if (instance_)
      env_->CallVoidMethod(instance_, info_.methodID, args...);
    else
      env_->CallStaticVoidMethod(info_.classID, info_.methodID, args...);
    // Most JNI functions must not be used while an exception is pending, so it is cleared before
    // the next lookup or conversion.
    JniHelper::clearException(env_);
  }

  template <class... Args>
  bool callBool(Args... args) {
    if (!env_) return false;
    jboolean result = env_->CallStaticBooleanMethod(info_.classID, info_.methodID, args...);
    // After an exception the returned value means nothing, so it is dropped in favour of false.
    if (JniHelper::clearException(env_)) return false;
    return result != JNI_FALSE;
  }

  template <class... Args>
  int callInt(Args... args) {
    if (!env_) return 0;
    jint result = env_->CallStaticIntMethod(info_.classID, info_.methodID, args...);
    if (JniHelper::clearException(env_)) return 0;
    return result;
  }

  template <class... Args>
  std::string callText(Args... args) {
    if (!env_) return {};
    // Held by a scoped reference, so the Java string is released on the exception path as well as
    // after the conversion.
    engine::JniLocalRef<jobject> result(
        env_, env_->CallStaticObjectMethod(info_.classID, info_.methodID, args...));
    if (JniHelper::clearException(env_)) return {};
    return JniHelper::jstring2string(env_, static_cast<jstring>(result.get()));
  }

 private:
  // Private, so a call can only come from onClass or onInstance, which keep the environment, class
  // and instance consistent.
  ShellCall() = default;
  // Takes the references over and blanks the source, whose destructor then returns at once;
  // without that both objects would delete the same references.
  ShellCall(ShellCall&& other) noexcept
      : env_(other.env_),
        info_(other.info_),
        instance_(other.instance_),
        locals_(std::move(other.locals_)) {
    other.env_ = nullptr;
    other.info_ = {};
    other.instance_ = nullptr;
  }

  // Gives a local reference that the caller must delete, or null when the method is missing,
  // throws or returns null. The inner call releases only its class reference, since the instance
  // is never recorded in it.
  static jobject shellInstance() {
    ShellCall getInstance = onClass("getInstance", "()Ljava/lang/Object;");
    if (!getInstance.env_) return nullptr;
    jobject instance = getInstance.env_->CallStaticObjectMethod(getInstance.info_.classID,
                                                                getInstance.info_.methodID);
    if (JniHelper::clearException(getInstance.env_)) {
      if (instance) getInstance.env_->DeleteLocalRef(instance);
      return nullptr;
    }
    return instance;
  }

  // Null means that no call is to be made.
  JNIEnv* env_ = nullptr;
  engine::JniMethodInfo info_;
  // Set only by onInstance; null selects the static form in callVoid.
  jobject instance_ = nullptr;
  // The strings made by text, deleted with the call.
  std::vector<jobject> locals_;
};

}  // namespace

AndroidAppMiddleLayer::~AndroidAppMiddleLayer() = default;

// Analytics.

void AndroidAppMiddleLayer::onEnter(const char* page) {
  ShellCall call = ShellCall::onClass("onEnter", "(Ljava/lang/String;)V");
  call.callVoid(call.text(page));
}

void AndroidAppMiddleLayer::onExit(const char* page) {
  ShellCall call = ShellCall::onClass("onExit", "(Ljava/lang/String;)V");
  call.callVoid(call.text(page));
}

void AndroidAppMiddleLayer::onEvent(const char* id) {
  // The shorter forms all end in the form with a label and a count, so Java needs a single
  // "onEvent" method: onEvent(id) arrives there as id, null, 1.
  onEvent(id, nullptr, 1);
}

void AndroidAppMiddleLayer::onEvent(const char* id, int count) {
  onEvent(id, nullptr, count);
}

void AndroidAppMiddleLayer::onEvent(const char* id, const char* label) {
  onEvent(id, label, 1);
}

void AndroidAppMiddleLayer::onEvent(const char* id, const char* label, int count) {
  ShellCall call = ShellCall::onClass("onEvent", "(Ljava/lang/String;Ljava/lang/String;I)V");
  call.callVoid(call.text(id), call.text(label), jint(count));
}

void AndroidAppMiddleLayer::onEventBegin(const char* id) {
  ShellCall call = ShellCall::onClass("onEventBegin", "(Ljava/lang/String;)V");
  call.callVoid(call.text(id));
}

void AndroidAppMiddleLayer::onEventBegin(const char* id, const char* label) {
  // Java has two methods of this name; the second String in the signature picks the one with a
  // label.
  ShellCall call = ShellCall::onClass("onEventBegin", "(Ljava/lang/String;Ljava/lang/String;)V");
  call.callVoid(call.text(id), call.text(label));
}

void AndroidAppMiddleLayer::onEventEnd(const char* id) {
  ShellCall call = ShellCall::onClass("onEventEnd", "(Ljava/lang/String;)V");
  call.callVoid(call.text(id));
}

void AndroidAppMiddleLayer::onEventEnd(const char* id, const char* label) {
  ShellCall call = ShellCall::onClass("onEventEnd", "(Ljava/lang/String;Ljava/lang/String;)V");
  call.callVoid(call.text(id), call.text(label));
}

void AndroidAppMiddleLayer::pay(double money, const char* item, int count, double price,
                                int source) {
  // The signature reads double, String, int, double, int, the same order as the arguments below.
  // Swapping two of them would still compile here but hand Java wrong values.
  ShellCall call = ShellCall::onClass("onPay", "(DLjava/lang/String;IDI)V");
  call.callVoid(jdouble(money), call.text(item), jint(count), jdouble(price), jint(source));
}

void AndroidAppMiddleLayer::buy(const char* item, int count, double price) {
  ShellCall call = ShellCall::onClass("onBuy", "(Ljava/lang/String;ID)V");
  call.callVoid(call.text(item), jint(count), jdouble(price));
}

void AndroidAppMiddleLayer::absorb(const char* item, int count, double price) {
  ShellCall call = ShellCall::onClass("onAbsorb", "(Ljava/lang/String;ID)V");
  call.callVoid(call.text(item), jint(count), jdouble(price));
}

void AndroidAppMiddleLayer::bonus(double amount, int source) {
  ShellCall call = ShellCall::onClass("onBonus", "(DI)V");
  call.callVoid(jdouble(amount), jint(source));
}

void AndroidAppMiddleLayer::bonus(const char* item, int count, double price, int source) {
  // Shares its Java name with the form above; the leading String in the signature tells the two
  // apart.
  ShellCall call = ShellCall::onClass("onBonus", "(Ljava/lang/String;IDI)V");
  call.callVoid(call.text(item), jint(count), jdouble(price), jint(source));
}

// Channels and sharing.

bool AndroidAppMiddleLayer::hasAlipay() {
  // The temporary lives to the end of the full expression, so its class reference is released only
  // after the result has been read.
  return ShellCall::onClass("hasAlipay", "()Z").callBool();
}

bool AndroidAppMiddleLayer::hasWeChat() {
  return ShellCall::onClass("hasWeChat", "()Z").callBool();
}

bool AndroidAppMiddleLayer::shareText2WX(const char* text, int scene) {
  ShellCall call = ShellCall::onClass("shareText2WX", "(Ljava/lang/String;I)Z");
  return call.callBool(call.text(text), jint(scene));
}

bool AndroidAppMiddleLayer::shareImage2WX(const char* imagePath, int scene) {
  ShellCall call = ShellCall::onClass("shareImage2WX", "(Ljava/lang/String;I)Z");
  return call.callBool(call.text(imagePath), jint(scene));
}

bool AndroidAppMiddleLayer::shareWeb2WX(const char* url, const char* title, const char* description,
                                        const char* imagePath, int scene) {
  ShellCall call = ShellCall::onClass(
      "shareWeb2WX",
      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)Z");
  return call.callBool(call.text(url), call.text(title), call.text(description),
                       call.text(imagePath), jint(scene));
}

// Device.

void AndroidAppMiddleLayer::vibrate(int milliseconds) {
  ShellCall::onClass("vibrate", "(I)V").callVoid(jint(milliseconds));
}

// No platform form does anything with the brightness.
void AndroidAppMiddleLayer::screenBrightness(int) {}

std::string AndroidAppMiddleLayer::version() {
  // Without the shell's method this is an empty text, not the interface's "1.0".
  return ShellCall::onClass("version", "()Ljava/lang/String;").callText();
}

void AndroidAppMiddleLayer::checkUpdate() {
  // The form without an address calls "forceUpdate"; only the form with one calls "checkUpdate".
  ShellCall::onClass("forceUpdate", "()V").callVoid();
}

void AndroidAppMiddleLayer::checkUpdate(const char* url) {
  ShellCall call = ShellCall::onClass("checkUpdate", "(Ljava/lang/String;)V");
  call.callVoid(call.text(url));
}

void AndroidAppMiddleLayer::download(const char* url, const char* text) {
  ShellCall call = ShellCall::onClass("download", "(Ljava/lang/String;Ljava/lang/String;)V");
  call.callVoid(call.text(url), call.text(text));
}

bool AndroidAppMiddleLayer::checkInstall(const char* package) {
  ShellCall call = ShellCall::onClass("checkInstall", "(Ljava/lang/String;)Z");
  return call.callBool(call.text(package));
}

int AndroidAppMiddleLayer::getOperator() {
  return ShellCall::onClass("getOperator", "()I").callInt();
}

bool AndroidAppMiddleLayer::isBlackListed() {
  return ShellCall::onClass("isBlackListed", "()Z").callBool();
}

std::string AndroidAppMiddleLayer::getModel() {
  return ShellCall::onClass("getModel", "()Ljava/lang/String;").callText();
}

std::string AndroidAppMiddleLayer::getServiceCall() {
  // An empty answer, whether from a failure or from Java itself, selects the fallback. The
  // qualified call reaches the interface's version; an unqualified one would come back here
  // without end.
  std::string number = ShellCall::onClass("getServiceCall", "()Ljava/lang/String;").callText();
  return number.empty() ? AppMiddleLayer::getServiceCall() : number;
}

int AndroidAppMiddleLayer::getAPNType() {
  return ShellCall::onClass("getAPNType", "()I").callInt();
}

// Policy and channel flags.

bool AndroidAppMiddleLayer::needConfirm() {
  // A failed call gives false, while the interface's default is true. The same difference holds
  // for showAd and isDoubleQuickCharge.
  return ShellCall::onClass("needConfirm", "()Z").callBool();
}

std::string AndroidAppMiddleLayer::getBestDomain() {
  // The network type is tested first, and the operator is asked for only when it is 2 or more.
  // Type 4 with operator 2 gives "联通线路", and with operator 0 falls to the default, "移动线路". A
  // failed getAPNType gives 0 and so "电信线路", whatever the operator; only a negative type gives an
  // empty text.
  int network = getAPNType();
  if (network < 0) return {};
  if (network == 0 || network == 1) return "电信线路";
  switch (getOperator()) {
    case 2:
      return "联通线路";
    case 3:
      return "电信线路";
    default:
      return "移动线路";
  }
}

std::string AndroidAppMiddleLayer::getAnnouncement() {
  return ShellCall::onClass("getAnnouncement", "()Ljava/lang/String;").callText();
}

bool AndroidAppMiddleLayer::showAd() {
  return ShellCall::onClass("showAd", "()Z").callBool();
}

bool AndroidAppMiddleLayer::showCancel() {
  return ShellCall::onClass("showCancel", "()Z").callBool();
}

bool AndroidAppMiddleLayer::isCMGame() {
  return ShellCall::onClass("isCMGame", "()Z").callBool();
}

bool AndroidAppMiddleLayer::isShowCharge() {
  return ShellCall::onClass("isShowCharge", "()Z").callBool();
}

bool AndroidAppMiddleLayer::isDoubleQuickCharge() {
  return ShellCall::onClass("isDoubleQuickCharge", "()Z").callBool();
}

int AndroidAppMiddleLayer::getChannelID() {
  return ShellCall::onClass("getChannelID", "()I").callInt();
}

// Push service and customer service.

void AndroidAppMiddleLayer::addAlias(const char* alias) {
  ShellCall call = ShellCall::onClass("addAlias", "(Ljava/lang/String;)V");
  call.callVoid(call.text(alias));
}

void AndroidAppMiddleLayer::addTag(const char* tag) {
  ShellCall call = ShellCall::onClass("addTag", "(Ljava/lang/String;)V");
  call.callVoid(call.text(tag));
}

void AndroidAppMiddleLayer::callService() {
  ShellCall::onClass("callService", "()V").callVoid();
}

// Payments.

bool AndroidAppMiddleLayer::payByAlipay(const char* uid, const char* goodsID, const char* title,
                                        int fen, const char* notifyURL, float discount) {
  // Single precision, as the channel's amount has always been worked out.
  float discounted = static_cast<float>(fen) * discount;
  // The product has to be rounded to a float before the cut. 0.95f lies slightly below 0.95, so
  // 1000 times it is about 949.99999; as a float that rounds to 950, whereas in double it would be
  // truncated to 949. Real fractions are dropped: 999 at 0.95 is 949.05 and gives 949.
  auto amount = static_cast<jint>(discounted);
  ShellCall call = ShellCall::onClass(
      "payByAlipay",
      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)Z");
  return call.callBool(call.text(uid), call.text(goodsID), call.text(title), amount,
                       call.text(notifyURL));
}

bool AndroidAppMiddleLayer::payBySMS(const char* uid, const char* goodsID, int fen) {
  // Fills in a count of 1, and the next form adds two null codes, so all three forms reach the one
  // six-argument Java method.
  return payBySMS(uid, goodsID, fen, 1);
}

bool AndroidAppMiddleLayer::payBySMS(const char* uid, const char* goodsID, int fen, int count) {
  return payBySMS(uid, goodsID, fen, count, nullptr, nullptr);
}

bool AndroidAppMiddleLayer::payBySMS(const char* uid, const char* goodsID, int fen, int count,
                                     const char* strongCode, const char* weekCode) {
  ShellCall call = ShellCall::onClass(
      "payBySMS", "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;)Z");
  return call.callBool(call.text(uid), call.text(goodsID), jint(fen), jint(count),
                       call.text(strongCode), call.text(weekCode));
}

bool AndroidAppMiddleLayer::payByPrecard(const char* pageURL, const char* uid, const char* goodsID,
                                         int amount, const char* cardNumber,
                                         const char* cardPassword, const char* cardType) {
  ShellCall call = ShellCall::onClass(
      "payByPrecard",
      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;"
      "Ljava/lang/String;Ljava/lang/String;)Z");
  return call.callBool(call.text(pageURL), call.text(uid), call.text(goodsID), jint(amount),
                       call.text(cardNumber), call.text(cardPassword), call.text(cardType));
}

bool AndroidAppMiddleLayer::payByBankcard(const char* pageURL, const char* uid, const char* goodsID,
                                          const char* title, int fen) {
  ShellCall call = ShellCall::onClass(
      "payByBankcard",
      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)Z");
  // The amount is passed unchanged; only payByAlipay applies a discount.
  return call.callBool(call.text(pageURL), call.text(uid), call.text(goodsID), call.text(title),
                       jint(fen));
}

bool AndroidAppMiddleLayer::payByCreditcard(const char* pageURL, const char* uid,
                                            const char* goodsID, const char* title, int fen) {
  // Same arguments and signature as payByBankcard; only the Java method's name differs.
  ShellCall call = ShellCall::onClass(
      "payByCreditcard",
      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)Z");
  return call.callBool(call.text(pageURL), call.text(uid), call.text(goodsID), call.text(title),
                       jint(fen));
}

// The web view.

void AndroidAppMiddleLayer::showWebView(const char* url, float x, float y, float width,
                                        float height) {
  engine::log("AndroidAppMiddleLayer: 1.Get JniMethodInfo!");
  {
    // The block ends this call before updateURL starts its own, so the instance and class
    // references of the two are never held together. The casts cut toward zero: 10.9 becomes 10
    // and -0.5 becomes 0.
    ShellCall display = ShellCall::onInstance("displayWebView", "(IIIIZ)V");
    display.callVoid(static_cast<jint>(x), static_cast<jint>(y), static_cast<jint>(width),
                     static_cast<jint>(height), jboolean(JNI_FALSE));
  }
  // Sent even if the display call found no method or threw, since callVoid reports nothing back.
  updateURL(url);
}

void AndroidAppMiddleLayer::updateURL(const char* url) {
  // The shell object is fetched again for each web view operation, so no reference to it is kept
  // between them.
  ShellCall call = ShellCall::onInstance("updateURL", "(Ljava/lang/String;)V");
  call.callVoid(call.text(url));
}

void AndroidAppMiddleLayer::removeWebView() {
  ShellCall::onInstance("removeWebView", "()V").callVoid();
}

// External storage.

bool AndroidAppMiddleLayer::save2SD(const char* key, const char* value) {
  // False when the method is missing or throws, unlike the interface's default, which answers
  // true.
  ShellCall call = ShellCall::onClass("save2SD", "(Ljava/lang/String;Ljava/lang/String;)Z");
  return call.callBool(call.text(key), call.text(value));
}

std::string AndroidAppMiddleLayer::readFromSD(const char* key) {
  ShellCall call = ShellCall::onClass("readFromSD", "(Ljava/lang/String;)Ljava/lang/String;");
  // A null key reaches Java as null. An empty result can mean a failed call as well as an empty
  // stored text.
  return call.callText(call.text(key));
}
