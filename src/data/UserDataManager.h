#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/ItemData.h"
#include "data/NicknameWordFilter.h"
#include "data/PlayerData.h"
#include "engine/base/Array.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// The player's account: credentials and login token, the game-server
// address the back office hands out, the own profile (`Data`), the account
// routes of the game server and the nickname filter.
//
// Login goes over the back office ("login" or "quick_register"); `loginAgain`
// decides whether the saved token may still be used and then connects
// through PomeloManager. The account keys live in the user-default store with
// a mirror on external storage (AccountStore); the password and the token
// only ever sealed. Main thread only.
//
// A login the back office refuses by code posts the request manager's
// refusal of the same code, without an object: PomeloManager::
// kRequestPasswordError (101), kRequestUserInvalid (102), kRequestUserNull
// (103), kRequestPasswordNull (104).
class UserDataManager : public DataManager {
 public:
  // Back-office outcomes, no object.
  static constexpr const char* kDidLoginSuccessful = "kDidLoginSuccessful";
  static constexpr const char* kDidQuickRegister = "kDidQuickRegister";
  static constexpr const char* kLoginFailed = "kLoginFailed";
  static constexpr const char* kConnectedFailed = "kConnectedFailed";
  // The player record (PlayerData) of the reply.
  static constexpr const char* kDidGetProfile = "kDidGetProfile";
  static constexpr const char* kDidGetPlayerInfo = "kDidGetPlayerInfo";
  // The reply dictionary.
  static constexpr const char* kDidSetPasswordKey = "kDidSetPasswordKey";
  static constexpr const char* kDidGetRelief = "kDidGetRelief";

  static UserDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  virtual PlayerData* getData() const { return data_; }
  virtual void setData(PlayerData* data) { engine::assignRetained(data_, data); }
  virtual engine::Array* getUserLangList() const { return userLangList_; }
  virtual void setUserLangList(engine::Array* list) { engine::assignRetained(userLangList_, list); }
  virtual engine::Array* getSensitiveWords() const { return sensitiveWords_; }
  // Also rebuilds the filter that isSensitiveWords checks.
  virtual void setSensitiveWords(engine::Array* words);
  engine::Array* getUserOwnLangList() const { return userLangList_; }

  const std::string& getUid() const { return uid_; }
  void setUid(const std::string& value) { uid_ = value; }
  const std::string& getUserID() const { return userID_; }
  void setUserID(const std::string& value) { userID_ = value; }
  const std::string& getPassword() const { return password_; }
  void setPassword(const std::string& value) { password_ = value; }
  const std::string& getToken() const { return token_; }
  void setToken(const std::string& value) { token_ = value; }
  long getTokenTimeVal() const { return tokenTimeVal_; }
  void setTokenTimeVal(long value) { tokenTimeVal_ = value; }
  long getTokenStartTime() const { return tokenStartTime_; }
  void setTokenStartTime(long value) { tokenStartTime_ = value; }
  const std::string& getConnectorHost() const { return connectorHost_; }
  void setConnectorHost(const std::string& value) { connectorHost_ = value; }
  const std::string& getConnectorPort() const { return connectorPort_; }
  void setConnectorPort(const std::string& value) { connectorPort_ = value; }
  bool getIsLogin() const { return isLogin_; }
  void setIsLogin(bool value) { isLogin_ = value; }
  bool getIsFirstPlayer() const { return isFirstPlayer_; }
  void setIsFirstPlayer(bool value) { isFirstPlayer_ = value; }
  bool getIsQuickRegister() const { return isQuickRegister_; }
  void setIsQuickRegister(bool value) { isQuickRegister_ = value; }
  bool getIsGetAllRelief() const { return isGetAllRelief_; }
  void setIsGetAllRelief(bool value) { isGetAllRelief_ = value; }
  int getUnreadCount() const { return unreadCount_; }
  void setUnreadCount(int value) { unreadCount_ = value; }
  short getUserInfoTabID() const { return userInfoTabID_; }
  void setUserInfoTabID(short value) { userInfoTabID_ = value; }

  // Login and connection.
  bool loginWithUserIDAndPassword(const std::string& userID, const std::string& password);
  bool quickRegister();
  void quickLogin();
  void loginAgain();
  bool connectServer();
  void saveUserInfo();
  void getUserDefault();

  // Account routes; each false when nothing was sent. A null or empty uid
  // means the own one.
  bool requestProfile(const char* uid = nullptr);
  bool requestPlayerInfoWithUserID(const char* uid = nullptr);
  bool requestChangePassWord(const char* oldPassword, const char* newPassword);
  bool requestEditUserInfo(const char* nickName, const char* sex);
  bool requestGetRelief();
  bool requestSetAchievementName(const char* achievementId);

  // True when an entry of the word filter occurs in the text (bytes, case
  // kept).
  bool isSensitiveWords(const char* text) const;
  static bool IsSelf(const char* uid);
  bool isHasLanguageWithData(const ItemData* item) const;

  // The back office's base address: "default_IP", else the deployment's.
  static std::string backOfficeAddress();

  // Seconds since the epoch, for the token's life; null goes back to the
  // system clock (tests step a clock of their own).
  using Clock = long (*)();
  static void setClock(Clock clock);

  ~UserDataManager() override;

 protected:
  friend class DataManager;
  UserDataManager() = default;

 private:
  void resetFields();
  void loadSensitiveWords();
  void resumeSession(bool mayLogInAgain);
  bool tokenExpired() const;
  bool sendForm(const char* route, void (UserDataManager::*handler)(engine::HttpResponse*),
                const std::vector<std::pair<std::string, std::string>>& fields);
  engine::Dictionary* replyObject(engine::HttpResponse* response);
  void handleLogin(engine::HttpResponse* response);
  void handleQuickRegister(engine::HttpResponse* response);
  bool takeSession(engine::Dictionary* reply, bool withAccount);
  void addPushAlias();
  void observeRoutes(bool observe);

  void handleProfile(engine::Ref* reply);
  void handlePlayerInfo(engine::Ref* reply);
  void handleChangePassword(engine::Ref* reply);
  void handleEditUserInfo(engine::Ref* reply);
  void handleRelief(engine::Ref* reply);
  void handleSetAchievementName(engine::Ref* reply);
  std::string ownOr(const char* uid) const;
  bool requestPlayer(const char* route, const char* uid);

  std::string uid_;
  std::string userID_;
  std::string password_;
  std::string token_;
  long tokenTimeVal_ = 0;
  long tokenStartTime_ = 0;
  std::string connectorHost_;
  std::string connectorPort_;
  bool isLogin_ = false;
  bool isFirstPlayer_ = false;
  bool isQuickRegister_ = false;
  bool isGetAllRelief_ = false;
  int unreadCount_ = -1;
  short userInfoTabID_ = -1;
  std::string achievementID_;
  PlayerData* data_ = nullptr;
  engine::Array* userLangList_ = nullptr;
  engine::Array* sensitiveWords_ = nullptr;
  NicknameWordFilter wordFilter_;
};
