/*
 * Loads the emoticon families and the phrase list into two arrays of ChatTypeData and announces
 * chat items through the kDidOnChat notification. Items reach that notification on three paths: a
 * player's item when no human opponent sits at the table, a randomly drawn computer item, and a
 * push that passed the sender and catalogue checks. init fills both arrays and installs the push
 * observer, while the connect and disconnect hooks open and close the server route. The computer
 * and push paths post copies, because the uid is written into the item before it is shown.
 */
#include "data/ChatDataManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "data/UserDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/PropertyList.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"
#include "util/KyUtil.h"

namespace {

ChatDataManager* instance = nullptr;

constexpr const char* kChatRoute = "game.chatHandler.chat";
constexpr const char* kChatPush = "onChat";
constexpr const char* kPhraseFile = "commonlanguage_01_config.plist";
constexpr const char* kEmoticonFolder = "image/emo/";
// The uid of the computer's items: it names no player.
constexpr const char* kComputerUid = " ";
constexpr int kSinglePlayerHall = 3;

void post(const char* name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

// Two missing texts do not count as equal, so an item without a name or family never matches a
// catalogue record.
bool sameText(const engine::String* a, const engine::String* b) {
  return a && b && a->getString() == b->getString();
}

// A fresh non-negative random number of the platform's generator.
unsigned long draw() {
  return static_cast<unsigned long>(lrand48());
}

// Null both when there is no table and when the opponent's seat holds nobody; the callers test for
// it.
PlayerData* tableOpponent() {
  SeatData* table = SeatDataManager::sharedManager()->getData();
  return table ? table->getB() : nullptr;
}

}  // namespace

ChatDataManager* ChatDataManager::sharedManager() {
  return sharedInstance(instance);
}

void ChatDataManager::ExitManager() {
  exitInstance(instance);
}

ChatDataManager::~ChatDataManager() {
  setExpressionTypes(nullptr);
  setCommonTypes(nullptr);
}

bool ChatDataManager::init() {
  if (!DataManager::init()) return false;
  reloadExpressions();
  reloadCommons();
  // This observer outlasts a disconnect: didDisconnectedServer removes only the reply observer and
  // the push route.
  engine::NotificationCenter::getInstance()->addObserver(this, &ChatDataManager::handleOnChat,
                                                         kChatPush);
  return true;
}

void ChatDataManager::reloadConfig() {}

void ChatDataManager::didUnzipSuccess(const char* path) {
  DataManager::didUnzipSuccess(path);
  // The comparison is exact, trailing slash included, and a null path must not reach strcmp.
  if (path && std::strcmp(path, kEmoticonFolder) == 0) reloadExpressions();
}

void ChatDataManager::reloadExpressions() {
  // The loader creates a new array on its first call, before it looks for the file, so with no
  // family at all the list ends up empty rather than null.
  setExpressionTypes(nullptr);
  // Numbers must run without gaps, since the first missing file ends the loop: with 01, 02 and 04
  // present, 04 is not loaded.
  for (int number = 1;; ++number) {
    char name[48];
    std::snprintf(name, sizeof name, "biaoqing_%02d_config.plist", number);
    if (!loadExpressionConfigWithName(name)) break;
  }
}

void ChatDataManager::reloadCommons() {
  setCommonTypes(nullptr);
  loadCommonConfigWithName(kPhraseFile);
}

bool ChatDataManager::loadExpressionConfigWithName(const char* name) {
  if (!expressionTypes_) setExpressionTypes(engine::Array::create());
  engine::String* path = KyUtil::getEMOPathWithName(name);
  if (!path) return false;
  // The result of appendFamily is dropped because false would stop the numbering in
  // reloadExpressions, and one unreadable family would hide those after it.
  appendFamily(expressionTypes_, path->getString());
  return true;
}

bool ChatDataManager::loadCommonConfigWithName(const char* name) {
  if (!commonTypes_) setCommonTypes(engine::Array::create());
  if (!name || !*name) return false;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string path = files->fullPathForFilename(name);
  if (path.empty() || !files->isFileExist(path)) return false;
  appendFamily(commonTypes_, path);
  return true;
}

// Reads one property list (size-checked before parsing) and appends its
// family; false, with a warning, when it cannot be used.
bool ChatDataManager::appendFamily(engine::Array* families, const std::string& path) {
  std::vector<unsigned char> bytes;
  if (!engine::FileUtils::getInstance()->getDataFromFile(path, bytes)) {
    engine::log("Warning: ChatDataManager::appendFamily: cannot read %s", path.c_str());
    return false;
  }
  if (bytes.size() > kMaxListBytes) {
    engine::log("Warning: ChatDataManager::appendFamily: %s is larger than %zu bytes, skipped",
                path.c_str(), kMaxListBytes);
    return false;
  }
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // A root of another kind becomes null here and create hands the null on, so the single test
  // below covers it too.
  auto* root = engine::as<engine::Dictionary>(engine::PropertyList::readString(text));
  ChatTypeData* family = ChatTypeData::create(root);
  if (!family) {
    engine::log("Warning: ChatDataManager::appendFamily: %s holds no family", path.c_str());
    return false;
  }
  families->addObject(family);
  return true;
}

// Against a human opponent nothing is posted here: the item goes out as a request, and the
// notification waits for an onChat push, for which mayChatAs also admits the own uid. In the
// single-player hall, without an opponent or against a robot, the item is posted at once.
bool ChatDataManager::requestChatWithData(ChatData* item) {
  engine::Dictionary* chat = item ? item->dictionary() : nullptr;
  if (!chat) return false;
  SeatDataManager* seats = SeatDataManager::sharedManager();
  PlayerData* opponent = tableOpponent();
  if (seats->getType() == kSinglePlayerHall || !opponent || opponent->getRobot()) {
    post(kDidOnChat, item);
    return true;
  }
  engine::Dictionary* body = engine::Dictionary::create();
  body->setObject(chat, "chat_string");
  engine::String* uid = item->getUid();
  // A uid already set on the item wins over the one of the user data.
  body->setObject(uid ? uid : engine::String::create(UserDataManager::sharedManager()->getUid()),
                  "player");
  PomeloManager::sharedManger()->addRequest(kChatRoute, body);
  return true;
}

void ChatDataManager::postComputerItem(ChatData* item) {
  // The copy comes first, since setting the uid on the item itself would change the catalogue's
  // record for later uses.
  ChatData* shown = item->copy();
  shown->setUid(engine::String::create(kComputerUid));
  post(kDidOnChat, shown);
}

bool ChatDataManager::requestRandomCommon(CommonType commonType) {
  auto* phrases = commonTypes_ ? engine::as<ChatTypeData>(commonTypes_->firstObject()) : nullptr;
  if (!phrases || !phrases->getDatas()) return false;
  // Collecting the matches first gives each phrase of the category the same weight, wherever it
  // stands in the list.
  std::vector<CommonData*> matching;
  for (engine::Ref* object : *phrases->getDatas()) {
    auto* phrase = engine::as<CommonData>(object);
    if (phrase && phrase->getCommonType() == commonType) matching.push_back(phrase);
  }
  // An empty list must return before the modulo below, which would divide by zero.
  if (matching.empty()) return false;
  postComputerItem(matching[draw() % matching.size()]);
  return true;
}

// With 3 families the remainder runs from 0 to 8: 0 gives family 0, 1 to 3 give family 1, and 4 to
// 8 give family 2. The chances are 1/9, 3/9 and 5/9, so later families come up more often.
std::size_t ChatDataManager::familyForDraw(unsigned long r, std::size_t families) {
  if (families == 0) return 0;
  unsigned long square = static_cast<unsigned long>(families * families);
  auto k = static_cast<std::size_t>(std::sqrt(static_cast<double>(r % square)));
  while (k * k > r % square) --k;  // a root rounded up by the floating point
  // Keeps the result a valid index for the caller's objectAtIndex.
  return k < families ? k : families - 1;
}

bool ChatDataManager::requestRandomExpression() {
  if (!expressionTypes_ || expressionTypes_->empty()) return false;
  std::size_t index = familyForDraw(draw(), expressionTypes_->count());
  auto* family = engine::as<ChatTypeData>(expressionTypes_->objectAtIndex(index));
  engine::Array* items = family ? family->getDatas() : nullptr;
  if (!items || items->empty()) return false;
  // This second draw is even across the family; only the choice of the family is weighted.
  auto* item = engine::as<ChatData>(items->objectAtIndex(draw() % items->count()));
  if (!item) return false;
  postComputerItem(item);
  return true;
}

// Chat is shown for the own player and the current opponent only.
bool ChatDataManager::mayChatAs(const std::string& uid) {
  if (uid.empty()) return false;
  if (uid == UserDataManager::sharedManager()->getUid()) return true;
  PlayerData* opponent = tableOpponent();
  return opponent && opponent->getUid() && opponent->getUid()->getString() == uid;
}

// The catalogue item of the same type, family and name, or null.
ChatData* ChatDataManager::catalogueItem(const ChatData* wanted) const {
  // Any type but the emoticon one searches the phrase lists; the type test in the loop still
  // refuses a family of another type.
  engine::Array* families =
      wanted->getType() == kChatTypeExpression ? expressionTypes_ : commonTypes_;
  if (!families) return nullptr;
  for (engine::Ref* object : *families) {
    auto* family = engine::as<ChatTypeData>(object);
    if (!family || family->getType() != wanted->getType() ||
        !sameText(family->getFamily(), wanted->getFamily()) || !family->getDatas()) {
      continue;
    }
    for (engine::Ref* entry : *family->getDatas()) {
      auto* item = engine::as<ChatData>(entry);
      // The first match wins, so a duplicate name later in the family is never reached.
      if (item && sameText(item->getName(), wanted->getName())) return item;
    }
  }
  return nullptr;
}

// Takes a push apart in a fixed order: its shape, then the sender, then the catalogue.
// ChatData::create already drops a chat whose type is neither 1 nor 2. The item built from the
// push serves only as a search key and is not itself posted.
void ChatDataManager::handleOnChat(engine::Ref* object) {
  auto* body = engine::as<engine::Dictionary>(object);
  if (!body) return;
  auto* player = engine::as<engine::String>(body->objectForKey("player"));
  ChatData* sent = ChatData::create(body->dictionaryForKey("chat"));
  if (!player || !sent) return;
  if (!mayChatAs(player->getString())) {
    engine::log("Warning: ChatDataManager::handleOnChat: a chat from a player not at the table");
    return;
  }
  ChatData* local = catalogueItem(sent);
  if (!local) {
    engine::log("Warning: ChatDataManager::handleOnChat: an item not in the catalogue, dropped");
    return;
  }
  // The texts shown come from the local record; the push adds only the sender's uid, already
  // checked above.
  ChatData* shown = local->copy();
  shown->setUid(engine::String::create(player->getString()));
  post(kDidOnChat, shown);
}

// The reply changes nothing, because the item is shown by the push and not by the answer to the
// request.
void ChatDataManager::handleChatReply(engine::Ref*) {}

void ChatDataManager::didConnectedServer() {
  engine::NotificationCenter::getInstance()->addObserver(this, &ChatDataManager::handleChatReply,
                                                         kChatRoute);
  PomeloManager::sharedManger()->onRoute(kChatPush);
}

void ChatDataManager::didDisconnectedServer() {
  engine::NotificationCenter::getInstance()->removeObserver(this, kChatRoute);
  // Asked first so that sharedManger() is not called when that manager does not exist.
  if (PomeloManager::hasInstance()) PomeloManager::sharedManger()->offRoute(kChatPush);
}
