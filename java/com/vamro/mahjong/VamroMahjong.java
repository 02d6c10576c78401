package com.vamro.mahjong;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * Stand-in for the shell's main class in the JNI tests. It has every method
 * the platform bridge calls, with the bridge's signatures, and the shell's
 * nine native methods.
 *
 * <p>Every call of a bridge method is recorded, oldest first, as one text:
 * the method's name and then each argument, separated by {@link #SEPARATOR};
 * a null argument is written as {@link #NULL}. A method answers what the test
 * scripted for its name (false, 0 or null otherwise) and throws when the test
 * asked it to, after recording the call. Tests drive the stand-in through its
 * public static methods; every one is safe on any thread.
 */
public class VamroMahjong {
  public static final String SEPARATOR = "\u001f";
  public static final String NULL = "\u2400";

  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, Object> answers = new HashMap<>();
  private static final Set<String> throwing = new HashSet<>();
  private static VamroMahjong instance = new VamroMahjong();

  // The test's controls.

  public static synchronized void reset() {
    calls.clear();
    answers.clear();
    throwing.clear();
    instance = new VamroMahjong();
  }

  public static synchronized void answerBoolean(String method, boolean value) {
    answers.put(method, value);
  }

  public static synchronized void answerInt(String method, int value) {
    answers.put(method, value);
  }

  public static synchronized void answerText(String method, String value) {
    answers.put(method, value);
  }

  public static synchronized void throwFrom(String method) {
    throwing.add(method);
  }

  /** Makes getInstance answer null, as a shell without its activity would. */
  public static synchronized void dropInstance() {
    instance = null;
  }

  /** The calls recorded since the last take. */
  public static synchronized String[] takeCalls() {
    String[] taken = calls.toArray(new String[0]);
    calls.clear();
    return taken;
  }

  /** Loads the bridge as the shell does at its start. */
  public static void loadBridge(String library) {
    System.loadLibrary(library);
  }

  /** The names of the threads the VM knows now. */
  public static String[] liveThreadNames() {
    Set<Thread> threads = Thread.getAllStackTraces().keySet();
    List<String> names = new ArrayList<>();
    for (Thread thread : threads) names.add(thread.getName());
    return names.toArray(new String[0]);
  }

  public static String currentThreadName() {
    return Thread.currentThread().getName();
  }

  /**
   * Calls one native method on a new Java thread, as the shell does, and
   * waits for it. The arguments are texts, numbers and flags written as
   * texts; the result is the native's answer as a text ("" for none).
   */
  public static String callNativeOnNewThread(String method, String[] arguments)
      throws InterruptedException {
    String[] result = new String[] {""};
    Thread thread = new Thread(() -> result[0] = callNative(method, arguments), "shell-" + method);
    thread.start();
    thread.join(10000);
    if (thread.isAlive()) throw new IllegalStateException(method + " did not return");
    return result[0];
  }

  /** Calls one native method on several new Java threads at once and waits for them all. */
  public static void callNativeOnNewThreads(String method, String[] arguments, int count)
      throws InterruptedException {
    List<Thread> threads = new ArrayList<>();
    for (int i = 0; i < count; ++i) {
      threads.add(new Thread(() -> callNative(method, arguments), "shell-" + method + "-" + i));
    }
    for (Thread thread : threads) thread.start();
    for (Thread thread : threads) {
      thread.join(10000);
      if (thread.isAlive()) throw new IllegalStateException(method + " did not return");
    }
  }

  private static String callNative(String method, String[] a) {
    switch (method) {
      case "nativePaymentOrderOK":
        nativePaymentOrderOK(Integer.parseInt(a[0]), a[1], a[2], a[3]);
        return "";
      case "nativeNotifyNetworkStatus":
        nativeNotifyNetworkStatus(Integer.parseInt(a[0]));
        return "";
      case "nativeNotifyDownloadStatus":
        nativeNotifyDownloadStatus(Integer.parseInt(a[0]), a[1]);
        return "";
      case "nativeGetMuteStatus":
        return String.valueOf(nativeGetMuteStatus());
      case "nativeSetMuteStatus":
        nativeSetMuteStatus(Boolean.parseBoolean(a[0]));
        return "";
      case "nativeLogout":
        nativeLogout();
        return "";
      case "nativeNotifyUnzip":
        nativeNotifyUnzip(a[0]);
        return "";
      case "nativeNotifyComplete":
        nativeNotifyComplete();
        return "";
      case "nativeGetUID":
        String uid = nativeGetUID();
        return uid == null ? NULL : uid;
      default:
        throw new IllegalArgumentException("no native method " + method);
    }
  }

  // The shell's native methods, implemented by the bridge.

  public static native void nativePaymentOrderOK(
      int code, String orderNum, String orderMsg, String gid);

  public static native void nativeNotifyNetworkStatus(int status);

  public static native void nativeNotifyDownloadStatus(int status, String pkg);

  public static native boolean nativeGetMuteStatus();

  public static native void nativeSetMuteStatus(boolean mute);

  public static native void nativeLogout();

  public static native void nativeNotifyUnzip(String path);

  public static native void nativeNotifyComplete();

  public static native String nativeGetUID();

  // Recording and answering.

  private static synchronized void record(String method, Object... arguments) {
    StringBuilder call = new StringBuilder(method);
    for (Object argument : arguments) {
      call.append(SEPARATOR).append(argument == null ? NULL : String.valueOf(argument));
    }
    calls.add(call.toString());
    if (throwing.contains(method)) throw new IllegalStateException(method + " fails");
  }

  private static synchronized boolean booleanFor(String method) {
    Object answer = answers.get(method);
    return answer instanceof Boolean && (Boolean) answer;
  }

  private static synchronized int intFor(String method) {
    Object answer = answers.get(method);
    return answer instanceof Integer ? (Integer) answer : 0;
  }

  private static synchronized String textFor(String method) {
    Object answer = answers.get(method);
    return answer instanceof String ? (String) answer : null;
  }

  private static void call(String method, Object... arguments) {
    record(method, arguments);
  }

  private static boolean callBoolean(String method, Object... arguments) {
    record(method, arguments);
    return booleanFor(method);
  }

  private static int callInt(String method, Object... arguments) {
    record(method, arguments);
    return intFor(method);
  }

  private static String callText(String method, Object... arguments) {
    record(method, arguments);
    return textFor(method);
  }

  // Analytics.

  public static void onEnter(String page) {
    call("onEnter", page);
  }

  public static void onExit(String page) {
    call("onExit", page);
  }

  public static void onEvent(String id, String label, int count) {
    call("onEvent", id, label, count);
  }

  public static void onEventBegin(String id) {
    call("onEventBegin", id);
  }

  public static void onEventBegin(String id, String label) {
    call("onEventBegin", id, label);
  }

  public static void onEventEnd(String id) {
    call("onEventEnd", id);
  }

  public static void onEventEnd(String id, String label) {
    call("onEventEnd", id, label);
  }

  public static void onPay(double money, String item, int count, double price, int source) {
    call("onPay", money, item, count, price, source);
  }

  public static void onBuy(String item, int count, double price) {
    call("onBuy", item, count, price);
  }

  public static void onAbsorb(String item, int count, double price) {
    call("onAbsorb", item, count, price);
  }

  public static void onBonus(double amount, int source) {
    call("onBonus", amount, source);
  }

  public static void onBonus(String item, int count, double price, int source) {
    call("onBonus", item, count, price, source);
  }

  // Channels and sharing.

  public static boolean hasAlipay() {
    return callBoolean("hasAlipay");
  }

  public static boolean hasWeChat() {
    return callBoolean("hasWeChat");
  }

  public static boolean shareText2WX(String text, int scene) {
    return callBoolean("shareText2WX", text, scene);
  }

  public static boolean shareImage2WX(String path, int scene) {
    return callBoolean("shareImage2WX", path, scene);
  }

  public static boolean shareWeb2WX(
      String url, String title, String description, String image, int scene) {
    return callBoolean("shareWeb2WX", url, title, description, image, scene);
  }

  // Device.

  public static void vibrate(int milliseconds) {
    call("vibrate", milliseconds);
  }

  public static String version() {
    return callText("version");
  }

  public static void forceUpdate() {
    call("forceUpdate");
  }

  public static void checkUpdate(String url) {
    call("checkUpdate", url);
  }

  public static void download(String url, String text) {
    call("download", url, text);
  }

  public static boolean checkInstall(String pkg) {
    return callBoolean("checkInstall", pkg);
  }

  public static int getOperator() {
    return callInt("getOperator");
  }

  public static boolean isBlackListed() {
    return callBoolean("isBlackListed");
  }

  public static String getModel() {
    return callText("getModel");
  }

  public static String getServiceCall() {
    return callText("getServiceCall");
  }

  public static int getAPNType() {
    return callInt("getAPNType");
  }

  // Policy and channel flags.

  public static boolean needConfirm() {
    return callBoolean("needConfirm");
  }

  public static String getAnnouncement() {
    return callText("getAnnouncement");
  }

  public static boolean showAd() {
    return callBoolean("showAd");
  }

  public static boolean showCancel() {
    return callBoolean("showCancel");
  }

  public static boolean isCMGame() {
    return callBoolean("isCMGame");
  }

  public static boolean isShowCharge() {
    return callBoolean("isShowCharge");
  }

  public static boolean isDoubleQuickCharge() {
    return callBoolean("isDoubleQuickCharge");
  }

  public static int getChannelID() {
    return callInt("getChannelID");
  }

  // Push service and customer service.

  public static void addAlias(String alias) {
    call("addAlias", alias);
  }

  public static void addTag(String tag) {
    call("addTag", tag);
  }

  public static void callService() {
    call("callService");
  }

  // Payments.

  public static boolean payByAlipay(
      String uid, String goodsId, String title, int fen, String notifyUrl) {
    return callBoolean("payByAlipay", uid, goodsId, title, fen, notifyUrl);
  }

  public static boolean payBySMS(
      String uid, String goodsId, int fen, int count, String strongCode, String weekCode) {
    return callBoolean("payBySMS", uid, goodsId, fen, count, strongCode, weekCode);
  }

  public static boolean payByPrecard(
      String pageUrl,
      String uid,
      String goodsId,
      int amount,
      String cardNumber,
      String cardPassword,
      String cardType) {
    return callBoolean(
        "payByPrecard", pageUrl, uid, goodsId, amount, cardNumber, cardPassword, cardType);
  }

  public static boolean payByBankcard(
      String pageUrl, String uid, String goodsId, String title, int fen) {
    return callBoolean("payByBankcard", pageUrl, uid, goodsId, title, fen);
  }

  public static boolean payByCreditcard(
      String pageUrl, String uid, String goodsId, String title, int fen) {
    return callBoolean("payByCreditcard", pageUrl, uid, goodsId, title, fen);
  }

  // External storage.

  public static boolean save2SD(String key, String value) {
    return callBoolean("save2SD", key, value);
  }

  public static String readFromSD(String key) {
    return callText("readFromSD", key);
  }

  // The activity and its web view.

  public static synchronized Object getInstance() {
    record("getInstance");
    return instance;
  }

  public void displayWebView(int x, int y, int width, int height, boolean visible) {
    call("displayWebView", x, y, width, height, visible);
  }

  public void updateURL(String url) {
    call("updateURL", url);
  }

  public void removeWebView() {
    call("removeWebView");
  }
}
