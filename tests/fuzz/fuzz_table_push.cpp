// Table pushes and table replies applied to an online table, as the game
// server sends them: records cut at each 0x1e, the first byte of each
// choosing the event, the rest its JSON body. A push the table refuses asks
// for a restore (which, unconnected, goes nowhere); nothing may crash or
// corrupt the table's memory.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TableBuilder.h"
#include "util/ZJSON.h"

namespace {

constexpr const char* kEvents[] = {"onJoin",
                                   "onLeave",
                                   "onReady",
                                   "onStartGame",
                                   "onDraw",
                                   "onKongDraw",
                                   "onPop",
                                   "onPong",
                                   "onChow",
                                   "onPongKong",
                                   "onChowKong",
                                   "onConcealedKong",
                                   "onTing",
                                   "onChowHu",
                                   "onDrawHu",
                                   "onRedouble",
                                   "onDiscard",
                                   "onConfirmWin",
                                   "onFlow",
                                   "onHost",
                                   "onCancelHost",
                                   "game.seatHandler.leaveSeat",
                                   "game.seatHandler.forcedLeaveSeat",
                                   "game.mahJongHandler.startGame",
                                   "game.mahJongHandler.restore_seat",
                                   "game.seatHandler.winner_settlement"};
constexpr std::size_t kEventCount = sizeof kEvents / sizeof kEvents[0];
constexpr std::size_t kMostRecords = 16;

// B may chow or pong A's discarded 3; the wall holds a few tiles.
TableBuilder startingTable() {
  TableBuilder table;
  table.a.hand = {1, 1, 1, 5, 6, 7, 9, 9, 9, 13, 13, 14, 14};
  table.a.discards = {3};
  table.b.hand = {2, 4, 6, 7, 8, 10, 10, 10, 11, 11, 11, 12, 12};
  table.b.robot = false;
  table.wall = {15, 16, 15, 16, 17, 18};
  table.lastUid = "0";
  table.lastType = 2;
  table.lastCards = {3};
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet();
  const std::string& folder = fuzz_support::scratch();
  engine::FileUtils::getInstance()->setWritablePath(folder);
  engine::FileUtils::getInstance()->createDirectory(folder + "config_normal");
  std::ofstream(folder + "config_normal/room_config.json")
      << R"([{"hallId": "3", "id": "1", "name": "room", "base": "100"}])";
  std::ofstream(folder + "config_normal/config.json") << "{}";
  SeatData::setLocalUidProvider([] { return std::string("0"); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SeatDataManager* manager = SeatDataManager::sharedManager();
  manager->setData(startingTable().build());
  manager->setType(1);
  for (std::string_view record : fuzz_support::pieces(data, size, kMostRecords)) {
    if (record.empty()) continue;
    const char* event = kEvents[static_cast<unsigned char>(record[0]) % kEventCount];
    record.remove_prefix(1);
    engine::Ref* body = ZJSON::objectWithBuffer(record.data(), record.size());
    engine::NotificationCenter::getInstance()->postNotification(event, body);
    engine::AutoreleasePool::shared().drain();
  }
  manager->setData(nullptr);
  engine::AutoreleasePool::shared().drain();
  return 0;
}
