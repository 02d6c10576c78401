#pragma once

#include <cstddef>
#include <string>

#include "data/ChatData.h"
#include "data/ChatTypeData.h"
#include "data/CommonData.h"
#include "data/DataManager.h"
#include "engine/base/Array.h"

// The table's chat content: the emoticon families ("biaoqing_%02d_config.plist",
// a downloaded "image/emo/" copy first) and the phrase list
// ("commonlanguage_01_config.plist", packaged only). Sends a chosen item to
// a human opponent through the game server, shows it locally otherwise,
// turns the "onChat" push into an item and picks the computer's items.
// Main thread only.
//
// Property lists are read with the engine's reader (no DTD, no entities, no
// network, bounded depth) and refused above kMaxListBytes. A pushed chat is
// taken only from the own uid or the current opponent's, and only as a copy
// of an item of the local catalogue of the same type, family and name: what
// the peer sends never becomes a file path or text on screen, and the
// catalogue's own records are never handed out or changed. The computer's
// items carry the uid " ".
class ChatDataManager : public DataManager {
 public:
  // A chat item to show; the object is a ChatData (never a catalogue record).
  static constexpr const char* kDidOnChat = "kDidOnChat";
  // The largest property list read, in bytes.
  static constexpr std::size_t kMaxListBytes = 256 * 1024;

  static ChatDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  // Nothing: the lists are read at launch and after an emoticon pack.
  void reloadConfig() override;
  void didUnzipSuccess(const char* path) override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  virtual engine::Array* getExpressionTypes() const { return expressionTypes_; }
  virtual void setExpressionTypes(engine::Array* value) {
    engine::assignRetained(expressionTypes_, value);
  }
  virtual engine::Array* getCommonTypes() const { return commonTypes_; }
  virtual void setCommonTypes(engine::Array* value) { engine::assignRetained(commonTypes_, value); }

  void reloadExpressions();
  void reloadCommons();
  // False only when there is no such file (a file that cannot be read is
  // skipped and counts as found).
  bool loadExpressionConfigWithName(const char* name);
  bool loadCommonConfigWithName(const char* name);

  // False only when the item gives no dictionary.
  bool requestChatWithData(ChatData* item);
  bool requestRandomCommon(CommonType commonType);
  bool requestRandomExpression();

  // The family a draw r picks among f families: the integer square root of
  // r mod f², so family k has the chance (2k + 1) / f².
  static std::size_t familyForDraw(unsigned long r, std::size_t families);

  ~ChatDataManager() override;

 protected:
  friend class DataManager;
  ChatDataManager() = default;

 private:
  void handleOnChat(engine::Ref* push);
  void handleChatReply(engine::Ref* reply);
  bool appendFamily(engine::Array* families, const std::string& path);
  ChatData* catalogueItem(const ChatData* wanted) const;
  static bool mayChatAs(const std::string& uid);
  static void postComputerItem(ChatData* item);

  engine::Array* expressionTypes_ = nullptr;
  engine::Array* commonTypes_ = nullptr;
};
