#pragma once

#include <cstdint>
#include <string>

#include "data/DataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

struct pc_client_t;
class PomeloCallbackArgs;

// The game-server client of the system: connects to the connector the login
// produced, sends the entry request, keeps one request in flight and queues
// the others, posts every reply under its route name (or a refusal under the
// kRequest name its "code" selects), posts pushes under their event names,
// measures the network status and keeps the system messages.
//
// Everything here runs on the main thread; the protocol client's callbacks
// run on its worker and only hand their results over through the
// cross-thread notification queue.
class PomeloManager : public DataManager {
 public:
  // The connection: no object.
  static constexpr const char* kDidStartServer = "kDidStartServer";
  static constexpr const char* kDidDisconnectServer = "kDidDisconnectServer";
  // The new network status (1 to 3) as an engine::Integer.
  static constexpr const char* kDidChangedNetworkStatus = "kDidChangedNetworkStatus";
  // The system-message list changed: no object.
  static constexpr const char* kDidGetSystemMessage = "kDidGetSystemMessage";
  // A pushed system notice: its message dictionary.
  static constexpr const char* kDidOnSystemNofity = "kDidOnSystemNofity";

  // Refusals, each carrying the reply dictionary. Code 250 (a system message
  // is in the reply) and 500 (any other route than the robot request):
  static constexpr const char* kRequestError = "kRequestError";
  static constexpr const char* kRequestFailed = "kRequestFailed";
  // Chosen by the reply's "code" in the reply-code table of PomeloManager.cpp;
  // the account manager posts the first four for the back office's login
  // codes too.
  static constexpr const char* kRequestPasswordError = "kRequestPasswordError";
  static constexpr const char* kRequestUserInvalid = "kRequestUserInvalid";
  static constexpr const char* kRequestUserNull = "kRequestUserNull";
  static constexpr const char* kRequestPasswordNull = "kRequestPasswordNull";
  static constexpr const char* kRequestTokenInvalid = "kRequestTokenInvalid";
  static constexpr const char* kRequestTokenTimeout = "kRequestTokenTimeout";
  static constexpr const char* kRequestNeedRestore = "kRequestNeedRestore";
  static constexpr const char* kRequestSeatInvalid = "kRequestSeatInvalid";
  static constexpr const char* kRequestPlayerInvalid = "kRequestPlayerInvalid";
  static constexpr const char* kRequestLeaveInvalid = "kRequestLeaveInvalid";
  static constexpr const char* kRequestActionInvalid = "kRequestActionInvalid";
  static constexpr const char* kRequestPlayerCardInvalid = "kRequestPlayerCardInvalid";
  static constexpr const char* kRequestPlayerNotEnough = "kRequestPlayerNotEnough";
  static constexpr const char* kRequestSeatNoAllow = "kRequestSeatNoAllow";
  static constexpr const char* kRequestRoomInvalid = "kRequestRoomInvalid";
  static constexpr const char* kRequestHasOnlinePosition = "kRequestHasOnlinePosition";
  static constexpr const char* kRequestHallInvalid = "kRequestHallInvalid";
  static constexpr const char* kRequestOnlineGameNotOver = "kRequestOnlineGameNotOver";
  static constexpr const char* kRequestOnlinePlayernvalid = "kRequestOnlinePlayernvalid";
  static constexpr const char* kRequestHasRacePosition = "kRequestHasRacePosition";
  static constexpr const char* kRequestPlayerGoldNoEnough = "kRequestPlayerGoldNoEnough";
  static constexpr const char* kRequestVoucherChangeFailed = "kRequestVoucherChangeFailed";
  static constexpr const char* kRequestAchievementNotExists = "kRequestAchievementNotExists";
  static constexpr const char* kRequestAchievementHasBeenDone = "kRequestAchievementHasBeenDone";
  static constexpr const char* kRequestAchievementInvalid = "kRequestAchievementInvalid";
  static constexpr const char* kRequestAchievementNotEnoughCondition =
      "kRequestAchievementNotEnoughCondition";
  static constexpr const char* kRequestAchievementIDInvalid = "kRequestAchievementIDInvalid";
  static constexpr const char* kRequestChargeHasBeen = "kRequestChargeHasBeen";
  static constexpr const char* kRequestChargeFailed = "kRequestChargeFailed";
  static constexpr const char* kRequestChargeNotExists = "kRequestChargeNotExists";
  static constexpr const char* kRequestStoreInvalid = "kRequestStoreInvalid";
  static constexpr const char* kRequestGoodsIDInvalid = "kRequestGoodsIDInvalid";
  static constexpr const char* kRequestGoodsNotExists = "kRequestGoodsNotExists";
  static constexpr const char* kRequestPayTypeError = "kRequestPayTypeError";
  static constexpr const char* kRequestStoreTypeInvalid = "kRequestStoreTypeInvalid";
  static constexpr const char* kRequestCompetitionNoAllow = "kRequestCompetitionNoAllow";
  static constexpr const char* kRequestCompetitionExists = "kRequestCompetitionExists";
  static constexpr const char* kRequestCompetitionLeaveInvalid = "kRequestCompetitionLeaveInvalid";
  static constexpr const char* kRequestCompetitionGoldNoEnough = "kRequestCompetitionGoldNoEnough";
  static constexpr const char* kRequestCompetitionVoucherNoEnough =
      "kRequestCompetitionVoucherNoEnough";
  static constexpr const char* kRequestTaskNotExists = "kRequestTaskNotExists";
  static constexpr const char* kRequestTaskHasBeenDone = "kRequestTaskHasBeenDone";
  static constexpr const char* kRequestTaskInvalid = "kRequestTaskInvalid";
  static constexpr const char* kRequestTaskIDInvalid = "kRequestTaskIDInvalid";
  static constexpr const char* kRequestTaskUndone = "kRequestTaskUndone";
  static constexpr const char* kRequestTaskTypeError = "kRequestTaskTypeError";
  static constexpr const char* kRequestHasBeenAttendance = "kRequestHasBeenAttendance";

  // Hand-offs from the protocol client's worker to the main thread, each with
  // a PomeloCallbackArgs; only this class posts and observes them.
  static constexpr const char* kPomeloDidConnect = "kPomeloDidConnect";
  static constexpr const char* kPomeloDidReply = "kPomeloDidReply";
  static constexpr const char* kPomeloDidPush = "kPomeloDidPush";

  static PomeloManager* sharedManger();
  // Ends the connection and the instance; the next sharedManger() makes a
  // new, disconnected one.
  static void ExitManager(bool showGuide);
  // Whether the instance exists now (without creating it).
  static bool hasInstance();

  bool init() override;

  virtual bool getIsConnecting() const { return isConnecting; }
  virtual void setIsConnecting(bool value) { isConnecting = value; }
  virtual bool getIsConnected() const { return isConnected; }
  virtual void setIsConnected(bool value) { isConnected = value; }
  virtual void willConnectedServer();
  virtual void willDisconnectedServer();
  virtual bool connectWithHostAndPort(const std::string& host, int port);
  virtual bool startConnector();
  virtual bool addRequest(const std::string& route, engine::Dictionary* params);
  // A message without a reply; nothing in the game sends one.
  virtual bool notify(const std::string& route, engine::Dictionary* params);
  virtual bool onRoute(const std::string& event);
  virtual bool offRoute(const std::string& event);

  void setToken(const std::string& value) { token = value; }
  void setUid(const std::string& value) { uid = value; }
  void setHost(const std::string& value) { host = value; }
  void setPort(const std::string& value) { port = value; }
  const std::string& getToken() const { return token; }
  const std::string& getUid() const { return uid; }
  const std::string& getHost() const { return host; }
  const std::string& getPort() const { return port; }

  static void clearRequests();
  static void requestNext(const std::string& route);

  void requestSystemMessage(const std::string& uid);
  static void addSystemMessage(engine::Dictionary* message, bool notify);
  static void postSystemMessage(const std::string& text);

  // Class-wide state; it survives the instance.
  static engine::Array* RequestQueue;
  static bool IsRequesting;
  static float RequestingTime;
  static int NetworkStatus;
  static int DisconnectCount;
  static bool NeedShowNetworkErrorGuide;
  static engine::Array* SystemNotifys;
  static engine::String* MessageLastSign;

  ~PomeloManager() override;

 protected:
  friend class DataManager;
  PomeloManager() = default;

 private:
  void onClose(engine::Ref* data);
  void handleConnectResponse(engine::Ref* reply);
  void handleConnectResult(engine::Ref* object);
  void handleRequestResult(engine::Ref* object);
  void handlePushEvent(engine::Ref* object);
  void handleSystemMessage(engine::Ref* reply);
  void handleOnSystemNotify(engine::Ref* push);
  void updateRequestTime(float dt);

  void sendEntryRequest();
  void failConnect();
  static bool sendHead();
  static void noteReplyTime();
  static void setNetworkStatus(int status, bool& changed);
  void forgetConnector();
  void destroyClients();
  bool isCurrent(const PomeloCallbackArgs* result) const;

  std::string token;
  std::string uid;
  std::string host;
  std::string port;
  bool isConnecting = false;
  bool isConnected = false;
  pc_client_t* connectingClient = nullptr;
  pc_client_t* connectedClient = nullptr;
  std::uint64_t connectingAttempt = 0;
  std::uint64_t connectedAttempt = 0;
};
