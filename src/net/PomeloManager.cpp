/*
 * Keeps one connection to the game server and sends requests over it one at a time. The client's
 * worker callbacks only convert and post their results; the main thread handles them and drops
 * those whose attempt number is not the current one. A login runs from startConnector through the
 * connect result to the entry request, and counts as connected once that is answered. Replies and
 * pushes are then reposted under their route or event name, which is how this class reaches its
 * own handlers too. The queue, wait timer and network status are static and outlive the instance.
 */
#include "net/PomeloManager.h"

#include <arpa/inet.h>
#include <jansson.h>
#include <netinet/in.h>

#include <atomic>
#include <cstdlib>
#include <unordered_map>

#include "app/DeploymentSettings.h"
#include "app/GameApplicationBridge.h"
#include "app/MTNotificationQueue.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "net/PomeloCallbackArgs.h"
#include "net/RequestArgs.h"
#include "net/pc_client.h"
#include "net/pc_notify.h"
#include "net/pc_request.h"
#include "util/ZJSON.h"

// The head is the request being waited for. It stays queued until its answer arrives, so
// addRequest can take a non-empty queue as a sign that it must not send.
engine::Array* PomeloManager::RequestQueue = nullptr;
bool PomeloManager::IsRequesting = false;
float PomeloManager::RequestingTime = 0;
// 0 means nothing slow has been measured, 2 a wait of more than 5 seconds and 3 one of more than
// 10. 1 is reached only from 2 or 3, by an answer within 5 seconds.
int PomeloManager::NetworkStatus = 0;
// Goes up by one in failConnect, back to 0 when the entry request is answered, and is set straight
// to 2 by ExitManager.
int PomeloManager::DisconnectCount = 0;
bool PomeloManager::NeedShowNetworkErrorGuide = false;
engine::Array* PomeloManager::SystemNotifys = nullptr;
// The timeline of the latest system message reply, read from UserDefault when first needed and
// sent with the next request.
engine::String* PomeloManager::MessageLastSign = nullptr;

namespace {

PomeloManager* instance = nullptr;

// Every connection attempt gets its own number, carried by its client to the
// worker's callbacks.
std::atomic<std::uint64_t> lastAttempt{0};

constexpr const char* kEntryRoute = "connector.entryHandler.entry";
constexpr const char* kSystemMessageRoute = "game.gameHandler.get_message";
constexpr const char* kSystemNotifyEvent = "onSystemNotify";
// The protocol client's own event when the server ends the connection.
constexpr const char* kDisconnectEvent = "disconnect";
constexpr const char* kRobotRoute = "game.robotHandler.need_robot";
constexpr std::size_t kMaxSystemMessages = 200;

void post(const std::string& name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

void replaceWithEmptyArray(engine::Array*& slot) {
  engine::assignRetained(slot, engine::Array::create());
}

// The data field holds the number itself, cast to a pointer, and must never be dereferenced. The
// worker can read it without touching the manager's state.
std::uint64_t attemptOf(pc_client_t* client) {
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(client->data));
}

void handOver(const char* name, std::uint64_t attempt, int status, std::string route,
              json_t* json) {
  engine::Ref* converted = json ? ZJSON::objectWithJSON(json) : nullptr;
  auto* body = engine::as<engine::Dictionary>(converted);
  // A dictionary's reference passes to the record below. Any other converted value has no taker,
  // so it is released here and the result travels with a null body.
  if (!body && converted) converted->release();
  auto* args = PomeloCallbackArgs::createOnWorker(attempt, status, std::move(route), body);
  MTNotificationQueue::sharedNotificationQueue()->postNotification(name, args);
  // Gives up the creator's reference; from here on the record belongs to the queue that delivers
  // it.
  args->release();
}

// Worker: the connect's outcome.
void connectCallback(pc_connect_t* request, int status) {
  handOver(PomeloManager::kPomeloDidConnect, attemptOf(request->client), status, "", nullptr);
  // Comes last because attemptOf reads the client through this request.
  pc_connect_req_destroy(request);
}

// Worker (or the destroying thread for requests still pending then).
void replyCallback(pc_request_t* request, int status, json_t* response) {
  // The body is borrowed for the call only: it is converted before the
  // request record goes.
  handOver(PomeloManager::kPomeloDidReply, attemptOf(request->client), status, request->route,
           response);
  pc_request_destroy(request);
}

void pushListener(pc_client_t* client, const char* event, json_t* data) {
  // A push has no status, so 0 is passed, and its event name travels in the route field for
  // handlePushEvent to post under.
  handOver(PomeloManager::kPomeloDidPush, attemptOf(client), 0, event ? event : "", data);
}

// The refusals the server names by code; every one of them clears the queue.
const std::unordered_map<int, const char*>& refusalNames() {
  // Built on the first call and shared afterwards. 501 and 517 lead to the same notification.
  // Codes that need more than a name, such as 250 and 500, are left to the switch in
  // outcomeForCode.
  static const std::unordered_map<int, const char*> names = {
      {101, PomeloManager::kRequestPasswordError},
      {102, PomeloManager::kRequestUserInvalid},
      {103, PomeloManager::kRequestUserNull},
      {104, PomeloManager::kRequestPasswordNull},
      {105, PomeloManager::kRequestTokenInvalid},
      {106, PomeloManager::kRequestTokenTimeout},
      {501, PomeloManager::kRequestNeedRestore},
      {502, PomeloManager::kRequestSeatInvalid},
      {503, PomeloManager::kRequestPlayerInvalid},
      {504, PomeloManager::kRequestLeaveInvalid},
      {505, PomeloManager::kRequestActionInvalid},
      {506, PomeloManager::kRequestPlayerCardInvalid},
      {507, PomeloManager::kRequestPlayerNotEnough},
      {508, PomeloManager::kRequestSeatNoAllow},
      {509, PomeloManager::kRequestRoomInvalid},
      {511, PomeloManager::kRequestHasOnlinePosition},
      {512, PomeloManager::kRequestHallInvalid},
      {513, PomeloManager::kRequestOnlineGameNotOver},
      {514, PomeloManager::kRequestOnlinePlayernvalid},
      {515, PomeloManager::kRequestHasRacePosition},
      {516, PomeloManager::kRequestPlayerGoldNoEnough},
      {517, PomeloManager::kRequestNeedRestore},
      {701, PomeloManager::kRequestVoucherChangeFailed},
      {801, PomeloManager::kRequestAchievementNotExists},
      {802, PomeloManager::kRequestAchievementHasBeenDone},
      {803, PomeloManager::kRequestAchievementInvalid},
      {804, PomeloManager::kRequestAchievementNotEnoughCondition},
      {805, PomeloManager::kRequestAchievementIDInvalid},
      {901, PomeloManager::kRequestChargeHasBeen},
      {904, PomeloManager::kRequestChargeFailed},
      {905, PomeloManager::kRequestChargeNotExists},
      {4001, PomeloManager::kRequestStoreInvalid},
      {4002, PomeloManager::kRequestGoodsIDInvalid},
      {4003, PomeloManager::kRequestGoodsNotExists},
      {4004, PomeloManager::kRequestPayTypeError},
      {4005, PomeloManager::kRequestStoreTypeInvalid},
      {7003, PomeloManager::kRequestCompetitionNoAllow},
      {7004, PomeloManager::kRequestCompetitionExists},
      {7005, PomeloManager::kRequestCompetitionLeaveInvalid},
      {7006, PomeloManager::kRequestCompetitionGoldNoEnough},
      {7007, PomeloManager::kRequestCompetitionVoucherNoEnough},
      {9001, PomeloManager::kRequestTaskNotExists},
      {9002, PomeloManager::kRequestTaskHasBeenDone},
      {9003, PomeloManager::kRequestTaskInvalid},
      {9004, PomeloManager::kRequestTaskIDInvalid},
      {9005, PomeloManager::kRequestTaskUndone},
      {9006, PomeloManager::kRequestTaskTypeError},
      {9007, PomeloManager::kRequestHasBeenAttendance},
  };
  return names;
}

// What a reply's code asks for: whether the queue is cleared and which
// notification (if any) carries the body.
struct ReplyOutcome {
  // An empty notification makes handleRequestResult post nothing.
  bool clearQueue = false;
  std::string notification;
};

// The table is consulted before the switch, so a code added to both would never reach its case.
ReplyOutcome outcomeForCode(int code, const std::string& route, engine::Dictionary* body) {
  if (auto found = refusalNames().find(code); found != refusalNames().end()) {
    return {true, found->second};
  }
  switch (code) {
    case 250:
      // The refusal is also kept among the system messages. It is stored without its own
      // notification, since the caller posts the same body as kRequestError.
      PomeloManager::addSystemMessage(body, false);
      return {true, PomeloManager::kRequestError};
    case 500:
      // A failed robot request does not disturb the player: the requests queued behind it survive.
      if (route == kRobotRoute) return {false, ""};
      return {true, PomeloManager::kRequestFailed};
    case 510:
      return {true, ""};
    case 5001:
      return {false, ""};
    default:
      // Every other code counts as an answer and is posted under the request's route. That is how
      // the entry reply reaches handleConnectResponse and the message reply handleSystemMessage.
      return {false, route};
  }
}

// The body as sent: an empty JSON object when there is none to convert.
json_t* bodyJSON(const engine::Dictionary* params) {
  // The caller owns the returned reference in both cases and has to json_decref it, as sendHead
  // and notify do.
  json_t* body = params ? ZJSON::JSONWithObject(params) : nullptr;
  return body ? body : json_object();
}

int channelId() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  return bridge ? bridge->getChannelID() : 0;
}

}  // namespace

PomeloManager* PomeloManager::sharedManger() {
  return sharedInstance(instance);
}

bool PomeloManager::hasInstance() {
  return instance != nullptr;
}

void PomeloManager::ExitManager(bool showGuide) {
  // Set before the notification below, so that its observers already read the new value.
  NeedShowNetworkErrorGuide = showGuide;
  if (instance) {
    PomeloManager* leaving = instance;
    leaving->willDisconnectedServer();
    // The scheduler keeps its targets alive, so the timer has to go before
    // the last reference can.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(leaving);
    engine::NotificationCenter::getInstance()->removeAllObservers(leaving);
    exitInstance(instance);
  }
  // Done even when there was no instance, so observers hear of the exit either way.
  DisconnectCount = 2;
  post(kDidDisconnectServer);
}

bool PomeloManager::init() {
  if (!DataManager::init()) return false;
  forgetConnector();
  connectingClient = nullptr;
  connectedClient = nullptr;
  replaceWithEmptyArray(SystemNotifys);
  auto* center = engine::NotificationCenter::getInstance();
  // These five observers stay for the manager's whole life, since connect results have to arrive
  // before there is a connection. The two for system messages come and go with it in
  // willConnectedServer and willDisconnectedServer.
  center->addObserver(this, &PomeloManager::onClose, kDisconnectEvent);
  center->addObserver(this, &PomeloManager::handleConnectResponse, kEntryRoute);
  center->addObserver(this, &PomeloManager::handleConnectResult, kPomeloDidConnect);
  center->addObserver(this, &PomeloManager::handleRequestResult, kPomeloDidReply);
  center->addObserver(this, &PomeloManager::handlePushEvent, kPomeloDidPush);
  auto* scheduler = engine::Director::getInstance()->getScheduler();
  // Clearing first keeps a single timer per target; two of them would make RequestingTime run at
  // double speed.
  scheduler->unscheduleAllForTarget(this);
  scheduler->schedule(this, &PomeloManager::updateRequestTime, 1.0f);
  return true;
}

PomeloManager::~PomeloManager() {
  engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  // Last, because requests that fail during the destroy still post results, and by then no
  // observer points at this object.
  destroyClients();
}

// The login's connector and both flags; the next connect is given them anew.
void PomeloManager::forgetConnector() {
  token.clear();
  uid.clear();
  host.clear();
  port.clear();
  isConnected = false;
  isConnecting = false;
}

void PomeloManager::destroyClients() {
  // Destroying waits for the client's worker; requests still pending then
  // fail on this thread and hand over results that no attempt claims.
  if (connectingClient) {
    pc_client_t* client = connectingClient;
    // Cleared before the destroy, so that nothing running meanwhile finds a client that is going
    // away.
    connectingClient = nullptr;
    pc_client_destroy(client);
  }
  if (connectedClient) {
    pc_client_t* client = connectedClient;
    connectedClient = nullptr;
    pc_client_destroy(client);
  }
  // Numbers start at 1, so 0 matches no result.
  connectingAttempt = 0;
  connectedAttempt = 0;
}

// ---------------------------------------------------------------- connecting

bool PomeloManager::startConnector() {
  // Every disconnect clears these four fields, so a second call without a new login ends here.
  // Unlike the failures below, this one is neither counted nor posted.
  if (uid.empty() || token.empty() || host.empty() || port.empty()) return false;
  char* end = nullptr;
  long portNumber = std::strtol(port.c_str(), &end, 10);
  // The whole text has to be a number in range: "80a" stops at the 'a' and "70000" is too large,
  // so both are refused before the cast to int.
  bool portValid = *end == '\0' && portNumber > 0 && portNumber <= 65535;
  if (portValid && connectWithHostAndPort(host, static_cast<int>(portNumber))) return true;
  if (!portValid) engine::log("Warning: PomeloManager::startConnector: port is not a number");
  failConnect();
  return false;
}

void PomeloManager::failConnect() {
  DisconnectCount += 1;
  // Runs before the post, so observers of kDidDisconnectServer find the connection, the login
  // fields and the queue already gone and may start a new login at once.
  willDisconnectedServer();
  post(kDidDisconnectServer);
}

bool PomeloManager::connectWithHostAndPort(const std::string& connectHost, int connectPort) {
  if (connectHost.empty()) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(connectPort));
  // Only a dotted IPv4 literal names the connector; anything else would be
  // taken for the broadcast address by the older parsers.
  if (inet_pton(AF_INET, connectHost.c_str(), &address.sin_addr) != 1) {
    engine::log("Warning: PomeloManager::connectWithHostAndPort: host is not an IPv4 address");
    return false;
  }
  isConnecting = true;
  // A new attempt replaces whatever exists, including a working connection. Results the old
  // clients still post carry older numbers and are ignored.
  destroyClients();
  connectingClient = pc_client_new();
  connectingAttempt = ++lastAttempt;
  connectingClient->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(connectingAttempt));
  connectingClient->handshake_timeout = DeploymentSettings::shared().handshakeTimeout * 1000LL;
  connectingClient->request_timeout = DeploymentSettings::shared().gameRequestTimeout * 1000LL;
  RequestingTime = 0;
  // The handshake counts as a wait too, so updateRequestTime lowers the network status while a
  // connect is slow.
  IsRequesting = true;
  pc_connect_t* request = pc_connect_req_new(&address);
  if (!request || pc_client_connect2(connectingClient, request, connectCallback) != 0) {
    IsRequesting = false;
    RequestingTime = 0;
    // A connect that started leaves its request to connectCallback; one that did not start has no
    // callback coming, so the request and then the client are destroyed here.
    if (request) pc_connect_req_destroy(request);
    pc_client_t* client = connectingClient;
    connectingClient = nullptr;
    connectingAttempt = 0;
    pc_client_destroy(client);
    isConnecting = false;
    return false;
  }
  return true;
}

void PomeloManager::handleConnectResult(engine::Ref* object) {
  auto* result = engine::as<PomeloCallbackArgs>(object);
  // If attempt 3 was replaced by attempt 4, a late result of 3 ends here, whether it succeeded or
  // failed.
  if (!result || !connectingClient || result->getAttempt() != connectingAttempt) return;
  if (result->getStatus() != 0) {
    failConnect();
    return;
  }
  // The client keeps its number when it changes roles, which lets isCurrent accept its replies and
  // pushes from now on.
  connectedClient = connectingClient;
  connectedAttempt = connectingAttempt;
  connectingClient = nullptr;
  connectingAttempt = 0;
  IsRequesting = false;
  RequestingTime = 0;
  // Needs connectedClient, set above. Registered before the entry request, so a connection the
  // server ends during login is noticed as well.
  onRoute(kDisconnectEvent);
  isConnecting = false;
  // With the queue empty the entry request becomes the head and addRequest sends it immediately;
  // leftovers of an earlier connection would hold it back.
  replaceWithEmptyArray(RequestQueue);
  sendEntryRequest();
}

void PomeloManager::sendEntryRequest() {
  engine::Dictionary* body = engine::Dictionary::create();
  body->setObject(engine::String::create(token), "token");
  body->setObject(engine::String::create("10800"), "ver");
  body->setObject(engine::Integer::create(channelId()), "channel_id");
  // isConnected is still false at this point. It turns true only when the reply is posted under
  // kEntryRoute, so a refused login never gets that far.
  addRequest(kEntryRoute, body);
}

void PomeloManager::handleConnectResponse(engine::Ref*) {
  isConnected = true;
  replaceWithEmptyArray(SystemNotifys);
  // The server's notices are listened for only once the entry has been answered. The matching
  // observer is added in willConnectedServer.
  onRoute(kSystemNotifyEvent);
  DisconnectCount = 0;
  willConnectedServer();
  // Posted last, when requests can be added and the counters are reset.
  post(kDidStartServer);
}

void PomeloManager::willConnectedServer() {
  if (!connectedClient) return;
  isConnected = true;
  isConnecting = false;
  auto* center = engine::NotificationCenter::getInstance();
  center->addObserver(this, &PomeloManager::handleSystemMessage, kSystemMessageRoute);
  center->addObserver(this, &PomeloManager::handleOnSystemNotify, kSystemNotifyEvent);
}

// Also runs when no connection was ever made, for instance after a port that is not a number, so
// none of its steps may assume a client.
void PomeloManager::willDisconnectedServer() {
  auto* center = engine::NotificationCenter::getInstance();
  center->removeObserver(this, kSystemMessageRoute);
  center->removeObserver(this, kSystemNotifyEvent);
  forgetConnector();
  destroyClients();
  replaceWithEmptyArray(SystemNotifys);
  replaceWithEmptyArray(RequestQueue);
  // Nothing waits on a connection that is gone. Its pending answers arrive
  // as stale results, which are ignored, so the wait ends here; otherwise the
  // network status would keep falling while there is no connection at all.
  IsRequesting = false;
  RequestingTime = 0;
  // Nothing is measured without a connection; the next one starts afresh.
  NetworkStatus = 0;
}

void PomeloManager::onClose(engine::Ref*) {
  // The first close drops the client, so a repeated event is not counted as a second disconnect.
  if (!connectedClient) return;
  failConnect();
}

// ------------------------------------------------------------------ requests

bool PomeloManager::addRequest(const std::string& route, engine::Dictionary* params) {
  if (!connectedClient) return false;
  if (params) params->retain();
  if (!RequestQueue) replaceWithEmptyArray(RequestQueue);
  // Read before the request is added, or the new entry would always seem to be waiting behind
  // another.
  bool waits = RequestQueue->count() > 0;
  RequestQueue->addObject(RequestArgs::create(route, params));
  // Behind another request it is sent later by requestNext. The true returned below therefore
  // means queued, not sent.
  if (!waits) sendHead();
  return true;
}

// Sends the request at the head of the queue on the working connection. A
// send that fails keeps the request at the head with IsRequesting set, so the
// network status falls until the connection ends.
bool PomeloManager::sendHead() {
  if (!instance || !instance->connectedClient || !RequestQueue || RequestQueue->empty()) {
    return false;
  }
  auto* head = engine::as<RequestArgs>(RequestQueue->firstObject());
  json_t* body = bodyJSON(head->getParams());
  pc_request_t* request = pc_request_new();
  int result =
      pc_request(instance->connectedClient, request, head->getRoute().c_str(), body, replyCallback);
  json_decref(body);
  if (result != 0) {
    engine::log("Warning: PomeloManager::sendHead: request to %s not sent",
                head->getRoute().c_str());
    // A request that went out is destroyed by replyCallback; one that did not never gets that
    // call.
    pc_request_destroy(request);
  }
  IsRequesting = true;
  RequestingTime = 0;
  return result == 0;
}

// Bypasses the queue: no reply is expected, so it neither waits for the head nor starts the wait
// timer.
bool PomeloManager::notify(const std::string& route, engine::Dictionary* params) {
  if (!connectedClient) return false;
  json_t* body = bodyJSON(params);
  pc_notify_t* message = pc_notify_new();
  int result = pc_notify(connectedClient, message, route.c_str(), body, nullptr);
  json_decref(body);
  if (result != 0) pc_notify_destroy(message);
  return result == 0;
}

void PomeloManager::setNetworkStatus(int status, bool& changed) {
  if (NetworkStatus == status) return;
  NetworkStatus = status;
  // Only ever set to true, so the caller starts with false and can post once after all its checks.
  changed = true;
}

void PomeloManager::handleRequestResult(engine::Ref* object) {
  auto* result = engine::as<PomeloCallbackArgs>(object);
  // An answer of a replaced or dropped connection says nothing about this
  // one: it neither moves the network status nor ends the current wait.
  if (!result || !isCurrent(result)) return;
  bool statusChanged = false;
  // Here the finished wait decides. An answer after 3 seconds turns 2 or 3 into 1 but leaves 0
  // alone; one after 7 seconds gives 2, even when the status had already fallen to 3.
  if (RequestingTime <= 5) {
    if (NetworkStatus == 2 || NetworkStatus == 3) setNetworkStatus(1, statusChanged);
  } else if (RequestingTime <= 10) {
    setNetworkStatus(2, statusChanged);
  } else {
    setNetworkStatus(3, statusChanged);
  }
  // Has to precede requestNext, which may send the next request and start a new wait that this
  // would wipe out.
  IsRequesting = false;
  RequestingTime = 0;

  std::string notification;
  engine::Dictionary* body = result->getBody();
  // A request that failed in transport drops those queued behind it and posts no notification of
  // its own.
  if (result->getStatus() != 0) {
    clearRequests();
  } else if (body && engine::as<engine::String>(body->objectForKey("code"))) {
    ReplyOutcome outcome = outcomeForCode(body->intForKey("code"), result->getRoute(), body);
    if (outcome.clearQueue) clearRequests();
    notification = outcome.notification;
  }
  requestNext(result->getRoute());
  if (statusChanged) post(kDidChangedNetworkStatus, engine::Integer::create(NetworkStatus));
  // Posted after the queue has moved on, so an observer that calls addRequest does not queue
  // behind the request just answered.
  if (!notification.empty()) post(notification, body);
}

// Drops the first request with this route and everything ahead of it, then sends the new head.
// With A, B, C queued, an answer to A sends B, and an answer to B would drop A as well and send C.
// Of two requests with the same route only the first goes. With no match the queue is left as it
// is.
void PomeloManager::requestNext(const std::string& route) {
  if (!instance || !RequestQueue || RequestQueue->empty()) return;
  std::size_t found = engine::Array::npos;
  for (std::size_t i = 0; i < RequestQueue->count(); ++i) {
    if (engine::as<RequestArgs>(RequestQueue->objectAtIndex(i))->getRoute() == route) {
      found = i;
      break;
    }
  }
  if (found == engine::Array::npos) return;
  // Removes index 0 each time because the remaining entries move up after every removal.
  for (std::size_t i = 0; i <= found; ++i) RequestQueue->removeObjectAtIndex(0);
  if (RequestQueue->empty()) return;
  if (engine::as<RequestArgs>(RequestQueue->firstObject())->getRoute().empty()) return;
  sendHead();
}

void PomeloManager::clearRequests() {
  // Left alone while a connect is under way; handleConnectResult empties the queue itself once the
  // connection stands.
  if (instance && !instance->isConnecting) replaceWithEmptyArray(RequestQueue);
}

void PomeloManager::updateRequestTime(float dt) {
  if (!IsRequesting) {
    RequestingTime = 0;
    return;
  }
  RequestingTime += dt;
  bool changed = false;
  if (RequestingTime <= 5) return;
  if (RequestingTime <= 10) {
    // While waiting the status can only get worse: a 3 from an earlier request stays 3 when this
    // wait passes 5 seconds, and only an answer improves it.
    if (NetworkStatus == 0 || NetworkStatus == 1) setNetworkStatus(2, changed);
  } else {
    setNetworkStatus(3, changed);
  }
  // Posted on a change only, so a wait that goes on past 10 seconds is reported once and not at
  // every tick.
  if (changed) post(kDidChangedNetworkStatus, engine::Integer::create(NetworkStatus));
}

// -------------------------------------------------------------------- pushes

bool PomeloManager::onRoute(const std::string& event) {
  if (!connectedClient) return false;
  // The listener belongs to this client, so each new connection has to register its events again.
  return pc_add_listener(connectedClient, event.c_str(), pushListener) == 0;
}

bool PomeloManager::offRoute(const std::string& event) {
  if (!connectedClient) return false;
  pc_remove_listener(connectedClient, event.c_str(), pushListener);
  // True says only that there was a connection, not that a listener was registered.
  return true;
}

void PomeloManager::handlePushEvent(engine::Ref* object) {
  auto* push = engine::as<PomeloCallbackArgs>(object);
  if (!push || !isCurrent(push)) return;
  // The event name becomes the notification's name, so an observer subscribes to a push by that
  // name alone. A disconnect takes this path to onClose.
  post(push->getRoute(), push->getBody());
}

bool PomeloManager::isCurrent(const PomeloCallbackArgs* result) const {
  // Two results can name the same route, so the attempt number decides. The instance check rejects
  // results that reach a manager which is no longer the shared one.
  return instance == this && connectedClient && result->getAttempt() == connectedAttempt;
}

// ----------------------------------------------------------- system messages

void PomeloManager::addSystemMessage(engine::Dictionary* message, bool notify) {
  if (!message) return;
  if (!SystemNotifys) replaceWithEmptyArray(SystemNotifys);
  // Newest first, so the entry dropped beyond 200 is the oldest.
  SystemNotifys->insertObject(message, 0);
  if (SystemNotifys->count() > kMaxSystemMessages) SystemNotifys->removeLastObject();
  if (notify) post(kDidGetSystemMessage);
}

void PomeloManager::handleOnSystemNotify(engine::Ref* push) {
  auto* message = engine::as<engine::Dictionary>(push);
  if (!message) return;
  // Stored silently, because the post below announces this push under its own name and carries the
  // message.
  addSystemMessage(message, false);
  post(kDidOnSystemNofity, message);
}

void PomeloManager::requestSystemMessage(const std::string& forUid) {
  if (forUid.empty()) return;
  // Looked up again on each call until a value exists. Until then the request goes out without a
  // timeline.
  if (!MessageLastSign) {
    std::string stored =
        engine::UserDefault::getInstance()->getStringForKey("kMessageLastSign", "");
    if (!stored.empty()) engine::assignRetained(MessageLastSign, engine::String::create(stored));
  }
  engine::Dictionary* body = engine::Dictionary::create();
  body->setObject(engine::String::create(forUid), "uid");
  if (MessageLastSign)
    body->setObject(engine::String::create(MessageLastSign->getString()), "timeline");
  addRequest(kSystemMessageRoute, body);
}

void PomeloManager::handleSystemMessage(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply) return;
  if (auto* timeline = engine::as<engine::String>(reply->objectForKey("timeline"))) {
    engine::assignRetained(MessageLastSign, engine::String::create(timeline->getString()));
    // Saved as well as cached, so the next run of the program continues from this reply.
    engine::UserDefault::getInstance()->setStringForKey("kMessageLastSign", timeline->getString());
  }
  if (auto* messages = reply->arrayForKey("messages")) {
    // Each entry goes in at the front, so a reply listing a, b, c is stored as c, b, a, ahead of
    // the older messages.
    for (engine::Ref* entry : *messages) {
      if (auto* message = engine::as<engine::Dictionary>(entry)) addSystemMessage(message, false);
    }
  }
  // One notification covers the whole batch and is posted even when the reply brought no messages,
  // so whoever is waiting learns that the request is done.
  post(kDidGetSystemMessage);
}

void PomeloManager::postSystemMessage(const std::string& text) {
  if (text.empty()) return;
  engine::Dictionary* message = engine::Dictionary::create();
  // Wraps a local text in a dictionary so it can share the list with the server's messages; its
  // observers are told at once.
  message->setObject(engine::String::create(text), "msg");
  addSystemMessage(message, true);
}
