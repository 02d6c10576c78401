/*
 * Sends the tournament requests to the game server and turns the replies and pushes into a small
 * state that screens read after a notification. Connecting registers one handler per route name,
 * and replies and pushes then reach those handlers through the notification center. A handler
 * updates the fields first and posts afterwards, so an observer that reads the getters sees the
 * new values. The two count requests share a guard scheme with their reply handlers, while the
 * other requests are sent on each call.
 */
#include "data/RaceDataManager.h"

#include "data/UserDataManager.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"

namespace {

RaceDataManager* instance = nullptr;

constexpr const char* kSignUpRoute = "game.competitionHandler.sign_up_score";
constexpr const char* kQuickSignUpRoute = "game.competitionHandler.quick_sign_up_score";
constexpr const char* kWithdrawalRoute = "game.competitionHandler.withdrawal";
constexpr const char* kEnterSeatRoute = "game.competitionHandler.enter_seat";
constexpr const char* kPlayerTotalRoute = "game.competitionHandler.get_competition_total";
constexpr const char* kSeatTotalRoute = "game.competitionHandler.get_competition_seat_total";
constexpr const char* kRankingsRoute = "game.competitionHandler.get_competition_rankings";

constexpr const char* kOnStart = "onStart";
constexpr const char* kOnReport = "onReport";
constexpr const char* kOnSituation = "onSituation";
constexpr const char* kOnFinishRound = "onFinishRound";
constexpr const char* kOnEliminate = "onEliminate";
constexpr const char* kOnFinishRace = "onFinishRace";
// Names the server pushes to switch on and off at the request manager. A push also needs its row
// in the table in observe: without that row it would arrive with no handler, and without its entry
// here it would not be asked for.
constexpr const char* kPushes[] = {kOnStart,       kOnReport,    kOnSituation,
                                   kOnFinishRound, kOnEliminate, kOnFinishRace};

// `HallType` of the tournament halls.
constexpr int kRaceHallType = 2;

void post(const char* name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

engine::String* ownUid() {
  return engine::String::create(UserDataManager::sharedManager()->getUid());
}

engine::Integer* networkType() {
  return engine::Integer::create(DataManager::APN());
}

// A request body that starts as the position's keys.
engine::Dictionary* bodyAt(const TablePosition* position) {
  // A null position gives an empty body, which the quick sign-up, the table count and the ranking
  // request use because they name no table.
  return position ? position->dictionary() : engine::Dictionary::create();
}

// An empty own uid matches nobody, so an entry with an empty id is not taken for the player's own.
bool sameUid(const engine::String* a, const std::string& uid) {
  return a && !uid.empty() && a->getString() == uid;
}

}  // namespace

RaceDataManager* RaceDataManager::sharedManager() {
  return sharedInstance(instance);
}

void RaceDataManager::ExitManager() {
  exitInstance(instance);
}

RaceDataManager::~RaceDataManager() {
  setAward(nullptr);
  setResultPlayer(nullptr);
  setRankings(nullptr);
  setSelfRank(nullptr);
}

bool RaceDataManager::init() {
  return DataManager::init();
}

// Runs after a sign-up reply and on a disconnect. It posts nothing itself, so observers hear of
// the change only if the caller posts. Clearing the entrant guard lets the next tournament ask for
// its count at once.
void RaceDataManager::reset() {
  status_ = kRaceStatusNone;
  setAward(nullptr);
  playerCount_ = -1;
  seatCount_ = -1;
  setRankings(nullptr);
  setSelfRank(nullptr);
  needEnterSeat_ = false;
  setResultPlayer(nullptr);
  playerTotalGuard_ = false;
}

// ---- connection ------------------------------------------------------------

void RaceDataManager::didConnectedServer() {
  // The handlers are in place before the push routes are switched on, so that no push arrives
  // unobserved.
  observe(true);
  PomeloManager* pomelo = PomeloManager::sharedManger();
  for (const char* event : kPushes) pomelo->onRoute(event);
}

void RaceDataManager::didDisconnectedServer() {
  observe(false);
  if (PomeloManager::hasInstance()) {
    for (const char* event : kPushes) PomeloManager::sharedManger()->offRoute(event);
  }
  reset();
  // reset leaves this guard alone. A reply lost with the connection would otherwise keep sendCount
  // refusing table counts after a reconnect.
  seatTotalGuard_ = false;
}

// Adds or removes the observers from one table, so both directions cover the same names. The
// callbacks hold a plain this pointer and must be removed while the manager still exists, which a
// disconnect does.
void RaceDataManager::observe(bool on) {
  static constexpr struct {
    const char* name;
    Handler handler;
  } kObserved[] = {
      {kSignUpRoute, &RaceDataManager::didSignUp},
      {kQuickSignUpRoute, &RaceDataManager::didSignUp},
      {kWithdrawalRoute, &RaceDataManager::didWithdraw},
      {kEnterSeatRoute, &RaceDataManager::didEnterSeat},
      {kPlayerTotalRoute, &RaceDataManager::didGetPlayerTotal},
      {kSeatTotalRoute, &RaceDataManager::didGetSeatTotal},
      {kRankingsRoute, &RaceDataManager::didGetRankings},
      {kOnStart, &RaceDataManager::onStart},
      {kOnReport, &RaceDataManager::onReport},
      {kOnSituation, &RaceDataManager::onSituation},
      {kOnFinishRound, &RaceDataManager::onFinishRound},
      {kOnEliminate, &RaceDataManager::onEliminate},
      {kOnFinishRace, &RaceDataManager::onFinishRace},
  };
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  // The lambda below copies the handler with an init capture, because before C++20 a structured
  // binding cannot be captured by its name.
  for (const auto& [name, handler] : kObserved) {
    if (!on) {
      center->removeObserver(this, name);
      continue;
    }
    // Every handler gets the body as a dictionary or null and decides what a
    // missing body means.
    center->addObserver(
        this,
        [this, handler = handler](engine::Ref* object) {
          (this->*handler)(engine::as<engine::Dictionary>(object));
        },
        name);
  }
}

// ---- requests --------------------------------------------------------------

bool RaceDataManager::send(const char* route, engine::Dictionary* body) {
  return PomeloManager::sharedManger()->addRequest(route, body);
}

// A count request sets its guard while it waits for its reply. One the
// request manager could not take (no connection) leaves the guard clear, so
// the next call asks again.
bool RaceDataManager::sendCount(const char* route, engine::Dictionary* body, bool& guard) {
  // While the first request waits, a second call returns false and sends nothing. The caller's
  // guard is changed through the reference, and the matching reply handler clears it.
  if (guard) return false;
  guard = send(route, body);
  return guard;
}

bool RaceDataManager::requestSignUpRace(TablePosition* position) {
  if (!position) return false;
  engine::Dictionary* body = bodyAt(position);
  body->setObject(ownUid(), "player");
  body->setObject(networkType(), "apn");
  send(kSignUpRoute, body);
  return true;
}

// Both kinds of sign-up end in didSignUp, since observe maps the two routes to the same handler.
bool RaceDataManager::requestQuickSignUpRace() {
  engine::Dictionary* body = bodyAt(nullptr);
  body->setObject(ownUid(), "player");
  body->setObject(networkType(), "apn");
  send(kQuickSignUpRoute, body);
  return true;
}

bool RaceDataManager::requestCancelRace(TablePosition* position) {
  if (!position) return false;
  engine::Dictionary* body = bodyAt(position);
  body->setObject(ownUid(), "player");
  send(kWithdrawalRoute, body);
  return true;
}

bool RaceDataManager::requestEnterRace(TablePosition* position) {
  if (!position) return false;
  SeatDataManager* seats = SeatDataManager::sharedManager();
  seats->setType(kRaceHallType);
  // The former table is dropped before the request goes out, so it cannot pass for the new one.
  // didEnterSeat installs the new table; if the reply brings none, the table manager stays without
  // data.
  seats->setData(nullptr);
  engine::Dictionary* body = bodyAt(position);
  body->setObject(ownUid(), "player");
  send(kEnterSeatRoute, body);
  return true;
}

bool RaceDataManager::requestRacePlayerTotal(TablePosition* position) {
  if (!position) return false;
  return sendCount(kPlayerTotalRoute, bodyAt(position), playerTotalGuard_);
}

bool RaceDataManager::requestRaceSeatTotal(TablePosition*) {
  return sendCount(kSeatTotalRoute, bodyAt(nullptr), seatTotalGuard_);
}

bool RaceDataManager::requestRaceRankingList() {
  engine::Dictionary* body = bodyAt(nullptr);
  body->setObject(ownUid(), "player");
  send(kRankingsRoute, body);
  return true;
}

// ---- replies ---------------------------------------------------------------

void RaceDataManager::didSignUp(engine::Dictionary* reply) {
  if (!reply) return;
  // Must come before the post, since it wipes the results and counts of an earlier tournament that
  // observers could still read.
  reset();
  post(kDidSignUpRace);
}

void RaceDataManager::didWithdraw(engine::Dictionary* reply) {
  if (!reply) return;
  // Only the entrant count becomes unknown; the status, the table count and the last result stay
  // as they are.
  playerCount_ = -1;
  post(kDidWithdrawal);
}

// Announced only when the reply brought a table, as for online seats: the
// tournament table has nothing to show otherwise.
void RaceDataManager::didEnterSeat(engine::Dictionary* reply) {
  SeatData* seat = reply ? SeatData::create(reply->dictionaryForKey("seat")) : nullptr;
  if (!seat) return;
  SeatDataManager* seats = SeatDataManager::sharedManager();
  // The type, the table and its events are set up before the announcement, so a screen opened by
  // it finds a complete table.
  seats->setType(kRaceHallType);
  seats->setData(seat);
  seats->startOnEvent();
  post(kDidEnterRaceSeat);
}

void RaceDataManager::didGetPlayerTotal(engine::Dictionary* reply) {
  // Cleared even for a null reply, so that a failed count request can be repeated.
  playerTotalGuard_ = false;
  if (reply) takeCount(reply, "len", playerCount_);
}

void RaceDataManager::didGetSeatTotal(engine::Dictionary* reply) {
  seatTotalGuard_ = false;
  if (reply) takeCount(reply, "total", seatCount_);
}

// A count that came (as text, like every scalar) is kept and announced with
// its text; any other value of the key is no count.
void RaceDataManager::takeCount(engine::Dictionary* body, const char* key, int& count) {
  // Both counts are announced under the same name, so an observer has to read the getters to tell
  // them apart. For example, "len" with the text "24" sets the entrant count to 24 and posts the
  // string "24".
  auto* text = engine::as<engine::String>(body->objectForKey(key));
  if (!text) return;
  count = text->intValue();
  post(kDidGetRaceSeatTotal, text);
}

void RaceDataManager::didGetRankings(engine::Dictionary* reply) {
  engine::Array* elements = reply ? reply->arrayForKey("rankings") : nullptr;
  // A reply without a list keeps the previous rankings and announces nothing.
  if (!elements) return;
  const std::string own = UserDataManager::sharedManager()->getUid();
  auto* rankings = engine::Array::createWithCapacity(elements->count());
  for (engine::Ref* element : *elements) {
    if (!element) break;
    RankingData* entry = RankingData::create(engine::as<engine::Dictionary>(element));
    if (!entry) continue;
    // The place follows from the entries already kept and replaces the one read from the
    // dictionary. Of three elements with an unreadable second one, the others get places 1 and 2,
    // without a gap.
    entry->setRanking(static_cast<int>(rankings->count()) + 1);
    rankings->addObject(entry);
    if (sameUid(entry->getID(), own)) setSelfRank(entry);
  }
  setRankings(rankings);
  post(kDidGetRaceRankingList);
}

// ---- pushes ----------------------------------------------------------------

void RaceDataManager::onStart(engine::Dictionary* body) {
  // Set before the post and also for a null body, since the start itself means that a table is
  // waiting.
  needEnterSeat_ = true;
  post(kDidStartRace, body);
}

void RaceDataManager::onReport(engine::Dictionary* body) {
  if (body) takeCount(body, "len", playerCount_);
}

void RaceDataManager::onSituation(engine::Dictionary* body) {
  if (body) takeCount(body, "seat_total", seatCount_);
}

void RaceDataManager::onFinishRound(engine::Dictionary* body) {
  TablePosition* position =
      body ? TablePosition::create(body->dictionaryForKey("position")) : nullptr;
  // Without a next position the push changes nothing, neither the status nor the flag.
  if (!position) return;
  status_ = kRaceStatusPromoted;
  needEnterSeat_ = true;
  post(kDidOnFinishRound, position);
}

void RaceDataManager::onEliminate(engine::Dictionary* body) {
  // The result player has to be set before takeAward, because awardText asks it whether the award
  // is doubled. A push without a player clears the earlier one here.
  setResultPlayer(body ? PlayerData::create(body->dictionaryForKey("player")) : nullptr);
  takeAward(body, false);
  status_ = kRaceStatusEliminated;
  playerCount_ = -1;
  playerTotalGuard_ = seatTotalGuard_ = false;
  needEnterSeat_ = false;
  post(kDidOnEliminate);
}

void RaceDataManager::onFinishRace(engine::Dictionary* body) {
  // Unlike an elimination, a push without a player keeps the result player already held, and the
  // award text then follows that one.
  if (PlayerData* player = body ? PlayerData::create(body->dictionaryForKey("player")) : nullptr) {
    setResultPlayer(player);
  }
  takeAward(body, true);
  status_ = kRaceStatusFinished;
  playerCount_ = -1;
  needEnterSeat_ = false;
  playerTotalGuard_ = seatTotalGuard_ = false;
  post(kDidOnFinishRace);
}

void RaceDataManager::takeAward(engine::Dictionary* body, bool atTheEnd) {
  // Clears first, so an earlier award does not survive a push without one. An award dictionary
  // without a positive amount gives an empty string, not null.
  setAward(nullptr);
  engine::Dictionary* award = body ? body->dictionaryForKey("award") : nullptr;
  if (award) setAward(engine::String::create(awardText(award, atTheEnd)));
}

std::string RaceDataManager::awardText(engine::Dictionary* award, bool atTheEnd) const {
  if (!award) return {};
  const std::int64_t gold = award->int64ForKey("gold", 0);
  const int voucher = award->intForKey("voucher", 0);
  const int rmb = award->intForKey("rmb", 0);
  std::string text;
  // Amounts of zero or less are left out. After an elimination, 500 gold and a voucher of 10 give
  // "500金币 10元话费券".
  if (gold > 0) text += std::to_string(gold) + "金币 ";
  if (voucher > 0) text += std::to_string(voucher) + (atTheEnd ? "元话费券 " : "元话费券");
  if (rmb > 0) text += std::to_string(rmb) + "元充值卡";
  // The amounts are not multiplied, only the suffix is added, and an empty text stays empty.
  if (!text.empty() && resultPlayer_ && resultPlayer_->getStartRaceDouble()) text += " x 2";
  return text;
}
