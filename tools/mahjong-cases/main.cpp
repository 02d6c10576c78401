// The table-model case driver: reads cases as JSON lines on standard input
// and writes one JSON answer line per case on standard output, in order.
// Kinds: "hand" (hand analysis), "score" (scoring a win), "play" (moves and
// claim flags) and "choice" (the computer's tile choice). A case that cannot
// be read gets {"kind", "error"}.
//
// Input is read in large blocks and split into lines here (a last line
// without a line end counts); answers are gathered and written in one go
// after each block, so a driver fed interactively still answers every line
// it was given. A case that brings the driver down still leaves the answers
// of the cases before it on standard output.

#include <jansson.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/IntDictionary.h"
#include "game/CalculateFan.h"
#include "game/Group.h"
#include "game/PointTypeBase.h"
#include "game/SeatData.h"
#include "util/ZJSON.h"

namespace {

// Owns one jansson reference.
class JsonRef {
 public:
  explicit JsonRef(json_t* json) : json_(json) {}
  ~JsonRef() { json_decref(json_); }
  JsonRef(const JsonRef&) = delete;
  JsonRef& operator=(const JsonRef&) = delete;
  json_t* get() const { return json_; }
  json_t* release() { return std::exchange(json_, nullptr); }

 private:
  json_t* json_;
};

// Owns the one reference ZJSON hands back.
class EngineRef {
 public:
  explicit EngineRef(engine::Ref* object) : object_(object) {}
  ~EngineRef() {
    if (object_) object_->release();
  }
  EngineRef(const EngineRef&) = delete;
  EngineRef& operator=(const EngineRef&) = delete;
  engine::Ref* get() const { return object_; }

 private:
  engine::Ref* object_;
};

json_t* errorAnswer(const char* kind, const char* reason) {
  return json_pack("{s:s, s:s}", "kind", kind, "error", reason);
}

json_t* codesOf(const engine::Array* tiles) {
  json_t* codes = json_array();
  if (!tiles) return codes;
  for (engine::Ref* object : *tiles)
    json_array_append_new(codes, json_integer(MahjongTile::codeOf(object)));
  return codes;
}

// A code array of the case, as tiles; false when an element is no valid code.
bool tilesOf(const json_t* codes, engine::Array* tiles) {
  if (!json_is_array(codes)) return false;
  std::size_t index;
  json_t* value;
  json_array_foreach(codes, index, value) {
    MahjongTile* tile = json_is_integer(value)
                            ? MahjongTile::creat(static_cast<int>(json_integer_value(value)))
                            : nullptr;
    if (!tile) return false;
    tiles->addObject(tile);
  }
  return true;
}

json_t* answerHand(const json_t* input) {
  auto* tiles = engine::Array::create();
  if (!tilesOf(json_object_get(input, "tiles"), tiles))
    return errorAnswer("hand", "tiles must be an array of codes 1 to 16");
  json_t* answer = json_pack("{s:s}", "kind", "hand");
  if (tiles->count() % 3 == 1) {
    json_object_set_new(answer, "waits", codesOf(Group::WinArray(tiles)));
    return answer;
  }
  if (tiles->count() % 3 != 2) {
    json_decref(answer);
    return errorAnswer("hand", "tiles must hold 3n+1 or 3n+2 codes");
  }
  engine::Array* groups = Group::groupArrayWithHandTiles(tiles, false);
  json_object_set_new(answer, "canWin", json_boolean(Group::CanWin(tiles)));
  json_object_set_new(answer, "groups",
                      json_integer(groups ? static_cast<json_int_t>(groups->count()) : 0));
  json_t* ting = json_object();
  if (engine::IntDictionary* map = Group::TingDictionary(tiles)) {
    for (const auto& [code, waits] : map->entries()) {
      json_object_set_new(ting, std::to_string(code).c_str(),
                          codesOf(engine::as<engine::Array>(waits)));
    }
  }
  json_object_set_new(answer, "ting", ting);
  return answer;
}

SeatData* seatOf(const json_t* input) {
  EngineRef seat(ZJSON::objectWithJSON(json_object_get(input, "seat")));
  return SeatData::create(engine::as<engine::Dictionary>(seat.get()));
}

void addSettlement(json_t* answer, SettlementData* settlement, bool withAmounts) {
  if (!settlement) {
    json_object_set_new(answer, "settlement", json_null());
    return;
  }
  json_t* fans = json_array();
  if (engine::Array* matched = settlement->getMatchPointTypeList()) {
    for (engine::Ref* object : *matched) {
      if (auto* type = engine::as<PointTypeBase>(object))
        json_array_append_new(fans, json_integer(type->getTypeID()));
    }
  }
  json_object_set_new(answer, "fans", fans);
  json_object_set_new(answer, "allPoint", json_integer(settlement->getAllPoint()));
  if (!withAmounts) return;
  json_object_set_new(answer, "allScore", json_integer(settlement->allScore()));
  json_object_set_new(answer, "allBlood", json_integer(settlement->allBlood()));
  json_object_set_new(answer, "isClearAllGold", json_boolean(settlement->isClearAllGold()));
}

json_t* answerScore(const json_t* input) {
  SeatData* seat = seatOf(input);
  if (!seat) return errorAnswer("score", "seat must be an object");
  if (PlayerTiles* winner = seat->getLastActionPlayerTiles()) {
    winner->setIsKongDraw(json_is_true(json_object_get(input, "isKongDraw")));
    auto* waits = engine::Array::create();
    if (json_object_get(input, "canWinList") &&
        !tilesOf(json_object_get(input, "canWinList"), waits)) {
      return errorAnswer("score", "canWinList must be an array of codes 1 to 16");
    }
    winner->setCanWinList(waits);
  }
  json_t* answer = json_pack("{s:s}", "kind", "score");
  addSettlement(answer, CalculateFan::calculateWithSeatData(seat), true);
  return answer;
}

std::string flagsOf(SeatData* seat, const char* uid) {
  PlayerTiles* tiles = seat->getPlayerTilesWithPlayerID(engine::String::create(uid));
  if (!tiles) return "00000000";
  const bool flags[] = {tiles->getCanDraw(), tiles->getCanKongDraw(), tiles->getCanDiscard(),
                        tiles->getCanChow(), tiles->getCanPong(),     tiles->getCanKong(),
                        tiles->getCanTing(), tiles->getCanWin()};
  std::string text;
  for (bool flag : flags) text += flag ? '1' : '0';
  return text;
}

int intOf(const engine::Dictionary* move, const char* key) {
  auto* value = engine::as<engine::String>(move->objectForKey(key));
  return value ? value->intValue() : 0;
}

std::vector<int> cardsOf(const engine::Dictionary* move) {
  std::vector<int> codes;
  if (engine::Array* cards = move->arrayForKey("cards")) {
    for (engine::Ref* object : *cards) {
      if (auto* code = engine::as<engine::String>(object)) codes.push_back(code->intValue());
    }
  }
  return codes;
}

Meld* chowOf(const std::vector<int>& codes) {
  if (codes.size() != 3) return nullptr;
  std::vector<int> sorted = codes;
  std::sort(sorted.begin(), sorted.end());
  return Meld::createWithChow(MahjongTile::creat(sorted[1]), MahjongTile::creat(codes[0]));
}

bool applyMove(SeatData* seat, const engine::Dictionary* move) {
  auto* uid = engine::as<engine::String>(move->objectForKey("uid"));
  const std::vector<int> codes = cardsOf(move);
  MahjongTile* tile = codes.empty() ? nullptr : MahjongTile::creat(codes.front());
  switch (intOf(move, "type")) {
    case kActionTypeDraw:
      return seat->draw(uid, tile);
    case kActionTypeKongDraw:
      return seat->kongDraw(uid, tile);
    case kActionTypeDiscard:
      if (tile) tile->setStatus(static_cast<MahjongTileStatus>(intOf(move, "status")));
      return seat->discard(uid, tile);
    case kActionTypeChow:
      return seat->chow(uid, chowOf(codes));
    case kActionTypePong:
      return seat->pong(uid, tile);
    case kActionTypeChowKong:
      return seat->chowKong(uid, tile);
    case kActionTypePongKong:
      return seat->pongKong(uid, tile);
    case kActionTypeConcealedKong:
      return seat->concealedKong(uid, tile);
    case kActionTypeChowWin:
      return seat->chowWin(uid, tile);
    case kActionTypeDrawWin:
      return seat->drawWin(uid, tile);
    case kActionTypeTing:
      return seat->ting(uid);
    case kActionTypePass:
      return seat->pass(uid);
    case kActionTypeConfirmWin:
      return seat->confirmWin(uid, tile);
    case kActionTypeRedouble:
      return seat->redouble(uid, intOf(move, "count"));
    default:
      return false;
  }
}

json_t* answerPlay(const json_t* input) {
  SeatData* seat = seatOf(input);
  const json_t* moves = json_object_get(input, "moves");
  if (!seat || !json_is_array(moves)) return errorAnswer("play", "seat and moves are required");
  json_t* steps = json_array();
  std::size_t index;
  json_t* value;
  json_array_foreach(moves, index, value) {
    EngineRef move(ZJSON::objectWithJSON(value));
    auto* entry = engine::as<engine::Dictionary>(move.get());
    const bool ok = entry && applyMove(seat, entry);
    json_array_append_new(
        steps, json_pack("{s:b, s:[s, s], s:i}", "ok", ok, "flags", flagsOf(seat, "0").c_str(),
                         flagsOf(seat, "1").c_str(), "remain", seat->getRemainCount()));
  }
  json_t* answer = json_pack("{s:s}", "kind", "play");
  json_object_set_new(answer, "steps", steps);
  json_t* open = json_array();
  if (engine::Array* counters = seat->getOpenTiles()) {
    for (engine::Ref* object : *counters) {
      auto* counter = engine::as<engine::Integer>(object);
      json_array_append_new(open, json_integer(counter ? counter->getValue() : 0));
    }
  }
  json_object_set_new(answer, "openTiles", open);
  ActionData* last = seat->getLastAction();
  if (last && (last->getType() == kActionTypeChowWin || last->getType() == kActionTypeDrawWin)) {
    addSettlement(answer, CalculateFan::calculateWithSeatData(seat), false);
  }
  return answer;
}

int codeOrZero(const MahjongTile* tile) {
  return tile ? tile->getTile() : 0;
}

json_t* answerChoice(const json_t* input) {
  auto* hand = engine::Array::create();
  auto* pool = engine::Array::create();
  auto* avoid = engine::Array::create();
  if (!tilesOf(json_object_get(input, "hand"), hand) ||
      !tilesOf(json_object_get(input, "pool"), pool) ||
      !tilesOf(json_object_get(input, "avoid"), avoid))
    return errorAnswer("choice", "hand, pool and avoid must be arrays of codes 1 to 16");
  return json_pack("{s:s, s:i, s:i, s:i}", "kind", "choice", "discard",
                   codeOrZero(Group::AIdiscardTile(hand)), "bestDiscard",
                   codeOrZero(Group::AIBestDiscardTile(hand, pool, avoid)), "bestDraw",
                   codeOrZero(Group::AIBestDrawTile(hand, pool, avoid)));
}

json_t* answerCase(std::string_view line) {
  // A line is read as text: it ends at its first NUL byte, if it has one.
  line = line.substr(0, line.find('\0'));
  json_error_t error;
  JsonRef input(json_loadb(line.data(), line.size(), 0, &error));
  if (!json_is_object(input.get())) return errorAnswer("", "the line is no JSON object");
  const char* kind = json_string_value(json_object_get(input.get(), "kind"));
  if (!kind) return errorAnswer("", "the case has no kind");
  const std::string name = kind;
  if (name == "hand") return answerHand(input.get());
  if (name == "score") return answerScore(input.get());
  if (name == "play") return answerPlay(input.get());
  if (name == "choice") return answerChoice(input.get());
  return errorAnswer(kind, "unknown kind");
}

// Writes all of `size` bytes to a file descriptor (also from a signal
// handler); false when the descriptor refuses them.
bool writeAll(int descriptor, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(descriptor, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The answers not yet written, in a fixed buffer, so that a signal handler
// can write them when a case crashes the driver: the length grows only once
// an answer is wholly copied in.
class PendingAnswers {
 public:
  void add(std::string_view answer) {
    if (answer.size() + 1 > sizeof(buffer_) - length_) flush();
    if (answer.size() + 1 > sizeof(buffer_)) {
      writeAll(STDOUT_FILENO, answer.data(), answer.size());
      writeAll(STDOUT_FILENO, "\n", 1);
      return;
    }
    std::memcpy(buffer_ + length_, answer.data(), answer.size());
    buffer_[length_ + answer.size()] = '\n';
    length_ = length_ + answer.size() + 1;
  }
  void flush() {
    writeAll(STDOUT_FILENO, buffer_, length_);
    length_ = 0;
  }

 private:
  char buffer_[1 << 16];
  volatile std::size_t length_ = 0;
};

PendingAnswers pendingAnswers;

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousActions[std::size(kCrashSignals)];

// Writes the answers so far, then gives the signal back to the handler that
// was there before (the default one, or a sanitizer's): a fault happens again
// once the handler returns, a signal sent (abort, kill) is sent again.
extern "C" void writeAnswersOnCrash(int signal, siginfo_t* info, void*) {
  pendingAnswers.flush();
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  }
  if (info->si_code <= 0) raise(signal);
}

void writeAnswersOnCrashes() {
  struct sigaction action {};
  action.sa_sigaction = writeAnswersOnCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_RESETHAND;
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    sigaction(kCrashSignals[i], &action, &previousActions[i]);
  }
}

void answerLine(std::string_view line) {
  if (line.find_first_not_of(" \t\r") == std::string_view::npos) return;
  JsonRef answer(answerCase(line));
  char* text = json_dumps(answer.get(), JSON_COMPACT | JSON_PRESERVE_ORDER);
  pendingAnswers.add(text ? text : "{}");
  free(text);
  engine::AutoreleasePool::shared().drain();
}

// Reads standard input in blocks of 64 KiB and answers every whole line of
// each block before writing the block's answers; a line split across blocks
// is kept until its end arrives.
void answerStandardInput() {
  std::string pending;
  std::vector<char> block(1 << 16);
  for (;;) {
    ssize_t got = ::read(STDIN_FILENO, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    pending.append(block.data(), static_cast<std::size_t>(got));
    std::string_view text = pending;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
      answerLine(text.substr(start, end - start));
    }
    pending.erase(0, start);
    pendingAnswers.flush();
  }
  if (!pending.empty()) answerLine(pending);
  pendingAnswers.flush();
}

}  // namespace

int main() {
  writeAnswersOnCrashes();
  answerStandardInput();
  return 0;
}
