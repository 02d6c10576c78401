#include "data/UserDataManager.h"

#include <ctime>
#include <string_view>
#include <unordered_set>

#include "app/AppMiddleLayer.h"
#include "app/DeploymentSettings.h"
#include "app/GameApplicationBridge.h"
#include "data/AccountStore.h"
#include "data/AchievementDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "game/SeatData.h"
#include "net/PomeloManager.h"
#include "util/KyUtil.h"
#include "util/ZJSON.h"

namespace {

UserDataManager* instance = nullptr;

constexpr const char* kUidKey = "kUidKey";
constexpr const char* kUserIDKey = "kUserIDKey";
constexpr const char* kPasswordKey = "kPasswordKey";
constexpr const char* kTokenKey = "kTokenKey";
constexpr const char* kTokenTimeValueKey = "kTokenTimeValueKey";
constexpr const char* kTokenStartTimeSecKey = "kTokenStartTimeSecKey";
constexpr const char* kHostKey = "kConnnectIpHostKey";
constexpr const char* kPortKey = "kConnnectIpPortKey";
constexpr const char* kBackOfficeKey = "default_IP";
constexpr const char* kUnreadKey = "mUnreadUserInfoCount";
constexpr const char* kClientVersion = "10800";
constexpr const char* kWordListFile = "sensitive_words.txt";
// A word list is a few kilobytes; a larger file is not read. At the limit,
// some sixty thousand distinct words load in well under a frame's budget
// of the start.
constexpr std::size_t kMaxWordListBytes = 256 * 1024;

constexpr const char* kProfileRoute = "user.userHandler.get_player_self_info_simple";
constexpr const char* kPlayerInfoRoute = "game.playerHandler.get_player_info";
constexpr const char* kPasswordRoute = "user.userHandler.modify_password";
constexpr const char* kEditRoute = "user.userHandler.modify";
constexpr const char* kReliefRoute = "user.userHandler.acquire_relief";
constexpr const char* kTitleRoute = "user.userHandler.modify_achievement";

void post(const char* name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

AppMiddleLayer* bridge() {
  return GameApplicationBridge::appMiddleLayer;
}

int channelId() {
  return bridge() ? bridge()->getChannelID() : 0;
}

long systemClock() {
  return static_cast<long>(std::time(nullptr));
}

UserDataManager::Clock tokenClock = systemClock;

long now() {
  return tokenClock();
}

std::string textAt(const engine::Dictionary* dictionary, const char* key) {
  auto* text = engine::as<engine::String>(dictionary->objectForKey(key));
  return text ? text->getString() : std::string();
}

void keepIfGiven(std::string& field, const std::string& value) {
  if (!value.empty()) field = value;
}

engine::Dictionary* bodyWith(std::initializer_list<std::pair<const char*, std::string>> fields) {
  engine::Dictionary* body = engine::Dictionary::create();
  for (const auto& [key, value] : fields) body->setObject(engine::String::create(value), key);
  return body;
}

bool given(const char* text) {
  return text && *text;
}

// The player record a profile or player-information reply carries, or null.
PlayerData* playerOfReply(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  return reply ? PlayerData::create(reply->dictionaryForKey("player")) : nullptr;
}

bool isPlayer(const PlayerData* player, const std::string& uid) {
  return player->getUid() && player->getUid()->getString() == uid;
}

// Entries of a comma-separated list, blanks around them dropped, empty and
// repeated entries skipped (a word list may end with a newline; a repeated
// word filters nothing more).
engine::Array* wordsOf(std::string_view text) {
  engine::Array* words = engine::Array::create();
  std::unordered_set<std::string_view> seen;
  while (!text.empty()) {
    std::size_t comma = text.find(',');
    std::string_view word = text.substr(0, comma);
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    std::size_t first = word.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) continue;
    std::size_t last = word.find_last_not_of(" \t\r\n");
    word = word.substr(first, last - first + 1);
    if (seen.insert(word).second) words->addObject(engine::String::create(std::string(word)));
  }
  return words;
}

// The words of one list file; none when it is missing, unreadable, too large
// or blank.
engine::Array* wordsOfFile(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (path.empty() ||
      !engine::FileUtils::getInstance()->getDataFromFile(path, bytes, kMaxWordListBytes)) {
    return engine::Array::create();
  }
  return wordsOf(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

UserDataManager* UserDataManager::sharedManager() {
  return sharedInstance(instance);
}

void UserDataManager::ExitManager() {
  exitInstance(instance);
}

UserDataManager::~UserDataManager() {
  setData(nullptr);
  setUserLangList(nullptr);
  setSensitiveWords(nullptr);
}

bool UserDataManager::init() {
  if (!DataManager::init()) return false;
  resetFields();
  loadSensitiveWords();
  unreadCount_ = engine::UserDefault::getInstance()->getIntegerForKey(kUnreadKey, -1);
  // The table model tells the local player apart by this account's uid.
  SeatData::setLocalUidProvider([] { return UserDataManager::sharedManager()->getUid(); });
  return true;
}

void UserDataManager::resetFields() {
  uid_.clear();
  userID_.clear();
  password_.clear();
  token_.clear();
  tokenTimeVal_ = tokenStartTime_ = 0;
  connectorHost_.clear();
  connectorPort_.clear();
  isLogin_ = isFirstPlayer_ = isQuickRegister_ = isGetAllRelief_ = false;
  unreadCount_ = -1;
  userInfoTabID_ = -1;
  setData(nullptr);
  setUserLangList(nullptr);
}

// The deployment may name its own list; otherwise the word file (a
// downloaded configuration copy wins over the packaged one, unless it gives
// no words: an empty or broken download must not switch the filter off).
void UserDataManager::loadSensitiveWords() {
  const std::string& filter = DeploymentSettings::shared().nicknameFilter;
  if (!filter.empty()) {
    setSensitiveWords(wordsOf(filter));
    return;
  }
  engine::String* chosen = KyUtil::getConfigPathWithName(kWordListFile);
  std::string path = chosen ? chosen->getString() : "";
  engine::Array* words = wordsOfFile(path);
  std::string packaged = engine::FileUtils::getInstance()->fullPathForFilename(kWordListFile);
  if (words->count() == 0 && !path.empty() && path != packaged) {
    engine::log(
        "Warning: UserDataManager::loadSensitiveWords: the downloaded word list gives no words; "
        "the packaged one is used");
    words = wordsOfFile(packaged);
  }
  if (words->count() == 0) {
    engine::log("Warning: UserDataManager::loadSensitiveWords: no word list found");
  }
  setSensitiveWords(words);
}

void UserDataManager::setClock(Clock replacement) {
  tokenClock = replacement ? replacement : systemClock;
}

std::string UserDataManager::backOfficeAddress() {
  std::string stored = engine::UserDefault::getInstance()->getStringForKey(kBackOfficeKey);
  return stored.empty() ? DeploymentSettings::shared().backOfficeAddress : stored;
}

// ------------------------------------------------------------- back office

bool UserDataManager::sendForm(const char* route,
                               void (UserDataManager::*handler)(engine::HttpResponse*),
                               const std::vector<std::pair<std::string, std::string>>& fields) {
  engine::HttpRequest* request = engine::HttpRequest::create();
  request->setUrl(backOfficeAddress() + "/" + route);
  request->setMethod(engine::HttpRequest::Method::kPost);
  request->setFormBody(fields);
  request->setMaxReplyBytes(DeploymentSettings::shared().httpReplyLimit);
  request->setCallback(this, [this, handler](engine::HttpClient*, engine::HttpResponse* response) {
    (this->*handler)(response);
  });
  engine::HttpClient::getInstance()->send(request);
  return true;
}

bool UserDataManager::loginWithUserIDAndPassword(const std::string& userID,
                                                 const std::string& password) {
  userID_ = userID;
  password_ = password;
  return sendForm("login", &UserDataManager::handleLogin,
                  {{"user_id", userID},
                   {"password", password},
                   {"channel_id", std::to_string(channelId())},
                   {"ver", kClientVersion}});
}

bool UserDataManager::quickRegister() {
  std::vector<std::pair<std::string, std::string>> fields = {
      {"channel_id", std::to_string(channelId())}};
  std::string model = bridge() ? bridge()->getModel() : std::string();
  if (!model.empty()) fields.emplace_back("device", model);
  fields.emplace_back("ver", kClientVersion);
  return sendForm("quick_register", &UserDataManager::handleQuickRegister, fields);
}

// The reply's JSON object, or null (after posting "kConnectedFailed") when
// the request failed or the body is not one.
engine::Dictionary* UserDataManager::replyObject(engine::HttpResponse* response) {
  engine::Dictionary* reply = nullptr;
  if (response->isSucceed()) {
    reply = engine::as<engine::Dictionary>(ZJSON::objectWithBuffer(response->getResponseData()));
  }
  if (!reply) {
    engine::log("Warning: UserDataManager: back-office reply unusable (HTTP %ld)",
                response->getResponseCode());
    post(kConnectedFailed);
  }
  return reply;
}

void UserDataManager::handleLogin(engine::HttpResponse* response) {
  if (!response) return;
  engine::Dictionary* reply = replyObject(response);
  if (!reply) return;
  auto* code = engine::as<engine::String>(reply->objectForKey("code"));
  int value = code ? code->intValue() : 500;
  switch (value) {
    case 500:
      post(kLoginFailed);
      return;
    case 101:
      post(PomeloManager::kRequestPasswordError);
      return;
    case 102:
      post(PomeloManager::kRequestUserInvalid);
      return;
    case 103:
      post(PomeloManager::kRequestUserNull);
      return;
    case 104:
      post(PomeloManager::kRequestPasswordNull);
      return;
    default:
      break;
  }
  if (!takeSession(reply, false)) {
    post(kConnectedFailed);
    return;
  }
  saveUserInfo();
  post(kDidLoginSuccessful);
  resumeSession(false);
  addPushAlias();
}

void UserDataManager::handleQuickRegister(engine::HttpResponse* response) {
  if (!response) return;
  engine::Dictionary* reply = replyObject(response);
  if (!reply) return;
  auto* code = engine::as<engine::String>(reply->objectForKey("code"));
  if (!code || code->intValue() == 500 || !takeSession(reply, true)) {
    post(kConnectedFailed);
    return;
  }
  saveUserInfo();
  isFirstPlayer_ = true;
  isQuickRegister_ = true;
  post(kDidQuickRegister);
  resumeSession(false);
  addPushAlias();
}

// Takes the session of a successful reply; false (nothing taken) when a
// field is missing or empty.
bool UserDataManager::takeSession(engine::Dictionary* reply, bool withAccount) {
  std::vector<const char*> keys = {"uid", "token", "time", "host", "port"};
  if (withAccount) keys.insert(keys.end(), {"userId", "password"});
  for (const char* key : keys) {
    if (textAt(reply, key).empty()) return false;
  }
  uid_ = textAt(reply, "uid");
  token_ = textAt(reply, "token");
  tokenTimeVal_ = static_cast<long>(engine::readInt64(textAt(reply, "time")));
  connectorHost_ = textAt(reply, "host");
  connectorPort_ = textAt(reply, "port");
  if (withAccount) {
    userID_ = textAt(reply, "userId");
    password_ = textAt(reply, "password");
  }
  tokenStartTime_ = now();
  return true;
}

void UserDataManager::addPushAlias() {
  if (bridge()) bridge()->addAlias(uid_.c_str());
}

void UserDataManager::quickLogin() {
  getUserDefault();
  if (!userID_.empty() && !password_.empty()) {
    loginWithUserIDAndPassword(userID_, password_);
  } else {
    quickRegister();
  }
}

void UserDataManager::loginAgain() {
  resumeSession(true);
}

// The saved session when it is complete and its token still valid, else a
// new login. A session just handed out by the back office is never sent
// back there when the connection cannot start (startConnector reports that
// as "kDidDisconnectServer"), so a broken connector cannot make the client
// log in over and over.
void UserDataManager::resumeSession(bool mayLogInAgain) {
  isLogin_ = false;
  getUserDefault();
  bool complete = !token_.empty() && !userID_.empty() && !connectorHost_.empty() &&
                  !connectorPort_.empty() && !uid_.empty();
  if (!complete || tokenExpired()) {
    if (mayLogInAgain) quickLogin();
    return;
  }
  if (!connectServer() && mayLogInAgain) quickLogin();
}

bool UserDataManager::tokenExpired() const {
  return tokenTimeVal_ > 0 && tokenStartTime_ > 0 && (now() - tokenStartTime_) > tokenTimeVal_;
}

bool UserDataManager::connectServer() {
  getUserDefault();
  if (token_.empty() || uid_.empty() || connectorHost_.empty() || connectorPort_.empty()) {
    return false;
  }
  PomeloManager* manager = PomeloManager::sharedManger();
  if (!manager) return false;
  manager->setToken(token_);
  manager->setUid(uid_);
  manager->setHost(connectorHost_);
  manager->setPort(connectorPort_);
  return manager->startConnector();
}

// ------------------------------------------------------------ stored keys

void UserDataManager::saveUserInfo() {
  if (!uid_.empty()) AccountStore::writeText(kUidKey, uid_);
  if (!userID_.empty() && !password_.empty()) {
    AccountStore::writeText(kUserIDKey, userID_);
    AccountStore::writeSecret(kPasswordKey, password_);
  }
  if (!token_.empty()) AccountStore::writeSecret(kTokenKey, token_);
  AccountStore::writeInteger(kTokenTimeValueKey, tokenTimeVal_);
  AccountStore::writeInteger(kTokenStartTimeSecKey, tokenStartTime_);
  if (!connectorHost_.empty()) AccountStore::writeText(kHostKey, connectorHost_);
  if (!connectorPort_.empty()) AccountStore::writeText(kPortKey, connectorPort_);
}

void UserDataManager::getUserDefault() {
  keepIfGiven(uid_, AccountStore::readText(kUidKey));
  keepIfGiven(userID_, AccountStore::readText(kUserIDKey));
  keepIfGiven(password_, AccountStore::readSecret(kPasswordKey));
  keepIfGiven(token_, AccountStore::readSecret(kTokenKey));
  tokenTimeVal_ = static_cast<long>(
      AccountStore::readInteger(kTokenTimeValueKey, [](std::int64_t v) { return v > 0; }));
  tokenStartTime_ = static_cast<long>(
      AccountStore::readInteger(kTokenStartTimeSecKey, [](std::int64_t v) { return v != 0; }));
  keepIfGiven(connectorHost_, AccountStore::readText(kHostKey));
  keepIfGiven(connectorPort_, AccountStore::readText(kPortKey));
}

// ---------------------------------------------------------- account routes

void UserDataManager::didConnectedServer() {
  isLogin_ = true;
  observeRoutes(true);
  requestProfile();
}

void UserDataManager::didDisconnectedServer() {
  observeRoutes(false);
  uid_.clear();
  isLogin_ = isFirstPlayer_ = isQuickRegister_ = isGetAllRelief_ = false;
  userInfoTabID_ = -1;
  unreadCount_ = 0;
  setData(nullptr);
  setUserLangList(nullptr);
}

void UserDataManager::observeRoutes(bool observe) {
  switchObservers<UserDataManager>(this,
                                   {
                                       {kProfileRoute, &UserDataManager::handleProfile},
                                       {kPlayerInfoRoute, &UserDataManager::handlePlayerInfo},
                                       {kPasswordRoute, &UserDataManager::handleChangePassword},
                                       {kEditRoute, &UserDataManager::handleEditUserInfo},
                                       {kReliefRoute, &UserDataManager::handleRelief},
                                       {kTitleRoute, &UserDataManager::handleSetAchievementName},
                                   },
                                   observe);
}

std::string UserDataManager::ownOr(const char* uid) const {
  return given(uid) ? uid : uid_;
}

bool UserDataManager::requestProfile(const char* uid) {
  return requestPlayer(kProfileRoute, uid);
}

bool UserDataManager::requestPlayerInfoWithUserID(const char* uid) {
  return requestPlayer(kPlayerInfoRoute, uid);
}

// Asks the route about the player (the own one when none is named); false
// without sending when there is nobody to ask about.
bool UserDataManager::requestPlayer(const char* route, const char* uid) {
  std::string player = ownOr(uid);
  if (player.empty()) return false;
  return PomeloManager::sharedManger()->addRequest(route, bodyWith({{"player", player}}));
}

bool UserDataManager::requestChangePassWord(const char* oldPassword, const char* newPassword) {
  if (!given(oldPassword) || !given(newPassword)) return false;
  return PomeloManager::sharedManger()->addRequest(
      kPasswordRoute, bodyWith({{"old_password", oldPassword}, {"new_password", newPassword}}));
}

bool UserDataManager::requestEditUserInfo(const char* nickName, const char* sex) {
  if (!given(nickName) || !given(sex)) return false;
  return PomeloManager::sharedManger()->addRequest(
      kEditRoute, bodyWith({{"nick_name", nickName}, {"sex", sex}}));
}

bool UserDataManager::requestGetRelief() {
  if (isGetAllRelief_) return false;
  isGetAllRelief_ = true;
  return PomeloManager::sharedManger()->addRequest(kReliefRoute, bodyWith({{"player", uid_}}));
}

bool UserDataManager::requestSetAchievementName(const char* achievementId) {
  if (uid_.empty() || !given(achievementId)) return false;
  achievementID_ = achievementId;
  return PomeloManager::sharedManger()->addRequest(
      kTitleRoute, bodyWith({{"player", uid_}, {"achievement_id", achievementId}}));
}

void UserDataManager::handleProfile(engine::Ref* object) {
  PlayerData* player = playerOfReply(object);
  if (!player) return;
  if (isPlayer(player, uid_)) {
    setData(player);
    setUserLangList(player->getOwnLanguageList());
  }
  post(kDidGetProfile, player);
}

void UserDataManager::handlePlayerInfo(engine::Ref* object) {
  PlayerData* player = playerOfReply(object);
  if (!player) return;
  if (isPlayer(player, uid_)) setData(player);
  post(kDidGetPlayerInfo, player);
}

void UserDataManager::handleChangePassword(engine::Ref* reply) {
  if (bridge()) bridge()->onEvent("info_changepsw");
  post(kDidSetPasswordKey, reply);
}

void UserDataManager::handleEditUserInfo(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply || !reply->hasKey("code")) return;
  PomeloManager::postSystemMessage("您保存信息成功！");
  requestProfile();
}

void UserDataManager::handleRelief(engine::Ref* reply) {
  post(kDidGetRelief, reply);
  requestProfile();
  requestPlayerInfoWithUserID();
}

// The worn title is the name of the kept achievement in the catalogue.
void UserDataManager::handleSetAchievementName(engine::Ref*) {
  AchievementData* record =
      AchievementDataManager::sharedManager()->achievementDataWithID(achievementID_.c_str());
  engine::String* name = record ? record->getName() : nullptr;
  if (name && name->length() > 0) {
    PomeloManager::postSystemMessage(
        engine::String::createWithFormat("您成功将[color=ffff6600]%s[/color]设置为称号！",
                                         name->getCString())
            ->getString());
    if (bridge()) bridge()->onEvent("achievement_settitle", name->getCString());
  } else {
    PomeloManager::postSystemMessage("您设置称号成功！");
  }
  requestProfile();
}

// ------------------------------------------------------------------ others

void UserDataManager::setSensitiveWords(engine::Array* words) {
  engine::assignRetained(sensitiveWords_, words);
  wordFilter_.assign(words);
}

bool UserDataManager::isSensitiveWords(const char* text) const {
  return text && wordFilter_.matches(text);
}

bool UserDataManager::IsSelf(const char* uid) {
  if (!instance || !instance->data_ || !given(uid) || !instance->data_->getUid()) return false;
  return instance->data_->getUid()->getString() == uid;
}

bool UserDataManager::isHasLanguageWithData(const ItemData* item) const {
  if (!item || !userLangList_) return false;
  for (engine::Ref* entry : *userLangList_) {
    auto* id = engine::as<engine::String>(entry);
    if (id && id->intValue() == item->getId()) return true;
  }
  return false;
}
