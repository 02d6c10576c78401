// The notification names each class posts, held against its header.
//
// Every name a class posts is a public
// `static constexpr const char* kDidSomething = "kDidSomething";` of that
// class, with a comment saying what object it carries, and every poster and
// observer in src/ and shell/ uses the constant: no source there types one of
// these names again as a string, and no listed source posts a string literal.
//
// To add a class: one row in kPosters below with the class, its header and
// the sources that post (paths from the source root), and every name it posts
// written as its constant (`MyDataManager::kDidGetThings`). A name taken out
// of the header then fails to compile, and a name put in the header without
// its row (a constant whose identifier is its own text) fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "data/AchievementDataManager.h"
#include "data/ActivityDataManager.h"
#include "data/AloneDataManager.h"
#include "data/ChatDataManager.h"
#include "data/DownloadDataManager.h"
#include "data/MessageDataManager.h"
#include "data/OnlineDataManager.h"
#include "data/RaceDataManager.h"
#include "data/RankingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/TaskDataManager.h"
#include "data/TreatureDataManager.h"
#include "data/UserDataManager.h"
#include "features/PersonalInfoView.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"

namespace fs = std::filesystem;

namespace {

// One row ties a class to the files the tests read as text and to the names the compiler knows.
// The paths are relative to MAHJONG_SOURCE_DIR.
struct Poster {
  const char* className;
  const char* header;
  // There can be more than one, and they need not carry the class's name: PersonalInfoView's name
  // is also posted from UserInfoScene.cpp.
  std::vector<const char*> sources;
  // These hold the texts of the constants, not their identifiers, and so can be compared with the
  // texts parsed out of the header.
  std::vector<const char*> names;
};

const std::vector<Poster>& posters() {
  using P = PomeloManager;
  using U = UserDataManager;
  using A = AloneDataManager;
  using S = SeatDataManager;
  // Built at the first call and then shared by the tests that walk the table. The rows keep plain
  // pointers, which stay good because the paths are literals and the names are static constants.
  static const std::vector<Poster> kPosters = {
      {"PomeloManager",
       "src/net/PomeloManager.h",
       {"src/net/PomeloManager.cpp"},
       {P::kDidStartServer,
        P::kDidDisconnectServer,
        P::kDidChangedNetworkStatus,
        P::kDidGetSystemMessage,
        P::kDidOnSystemNofity,
        P::kRequestError,
        P::kRequestFailed,
        P::kRequestPasswordError,
        P::kRequestUserInvalid,
        P::kRequestUserNull,
        P::kRequestPasswordNull,
        P::kRequestTokenInvalid,
        P::kRequestTokenTimeout,
        P::kRequestNeedRestore,
        P::kRequestSeatInvalid,
        P::kRequestPlayerInvalid,
        P::kRequestLeaveInvalid,
        P::kRequestActionInvalid,
        P::kRequestPlayerCardInvalid,
        P::kRequestPlayerNotEnough,
        P::kRequestSeatNoAllow,
        P::kRequestRoomInvalid,
        P::kRequestHasOnlinePosition,
        P::kRequestHallInvalid,
        P::kRequestOnlineGameNotOver,
        P::kRequestOnlinePlayernvalid,
        P::kRequestHasRacePosition,
        P::kRequestPlayerGoldNoEnough,
        P::kRequestVoucherChangeFailed,
        P::kRequestAchievementNotExists,
        P::kRequestAchievementHasBeenDone,
        P::kRequestAchievementInvalid,
        P::kRequestAchievementNotEnoughCondition,
        P::kRequestAchievementIDInvalid,
        P::kRequestChargeHasBeen,
        P::kRequestChargeFailed,
        P::kRequestChargeNotExists,
        P::kRequestStoreInvalid,
        P::kRequestGoodsIDInvalid,
        P::kRequestGoodsNotExists,
        P::kRequestPayTypeError,
        P::kRequestStoreTypeInvalid,
        P::kRequestCompetitionNoAllow,
        P::kRequestCompetitionExists,
        P::kRequestCompetitionLeaveInvalid,
        P::kRequestCompetitionGoldNoEnough,
        P::kRequestCompetitionVoucherNoEnough,
        P::kRequestTaskNotExists,
        P::kRequestTaskHasBeenDone,
        P::kRequestTaskInvalid,
        P::kRequestTaskIDInvalid,
        P::kRequestTaskUndone,
        P::kRequestTaskTypeError,
        P::kRequestHasBeenAttendance,
        P::kPomeloDidConnect,
        P::kPomeloDidReply,
        P::kPomeloDidPush}},
      {"UserDataManager",
       "src/data/UserDataManager.h",
       {"src/data/UserDataManager.cpp"},
       {U::kDidLoginSuccessful, U::kDidQuickRegister, U::kLoginFailed, U::kConnectedFailed,
        U::kDidGetProfile, U::kDidGetPlayerInfo, U::kDidSetPasswordKey, U::kDidGetRelief}},
      {"AloneDataManager",
       "src/data/AloneDataManager.h",
       {"src/data/AloneDataManager.cpp"},
       {A::kDidUpdateAloneGold, A::kDidEnterAloneSeat}},
      {"OnlineDataManager",
       "src/data/OnlineDataManager.h",
       {"src/data/OnlineDataManager.cpp"},
       {OnlineDataManager::kDidEnterSeat}},
      {"RankingDataManager",
       "src/data/RankingDataManager.h",
       {"src/data/RankingDataManager.cpp"},
       {RankingDataManager::kDidGetRankingList}},
      {"RaceDataManager",
       "src/data/RaceDataManager.h",
       {"src/data/RaceDataManager.cpp"},
       {RaceDataManager::kDidSignUpRace, RaceDataManager::kDidWithdrawal,
        RaceDataManager::kDidEnterRaceSeat, RaceDataManager::kDidGetRaceSeatTotal,
        RaceDataManager::kDidGetRaceRankingList, RaceDataManager::kDidStartRace,
        RaceDataManager::kDidOnFinishRound, RaceDataManager::kDidOnEliminate,
        RaceDataManager::kDidOnFinishRace}},
      {"DownloadDataManager",
       "src/data/DownloadDataManager.h",
       {"src/data/DownloadDataManager.cpp"},
       {DownloadDataManager::kDidUnzipSuccess, DownloadDataManager::kRefreshView}},
      {"StoreDataManager",
       "src/data/StoreDataManager.h",
       {"src/data/StoreDataManager.cpp"},
       {StoreDataManager::kDidGetGoodsList, StoreDataManager::kDidGetExchangeList,
        StoreDataManager::kOrderStatusSuccess, StoreDataManager::kOrderStatusFail,
        StoreDataManager::kOrderSueccss, StoreDataManager::kRequestOrderFailed,
        StoreDataManager::kDisableGetOrderStatus, StoreDataManager::kDidExchangeVoucher}},
      {"AchievementDataManager",
       "src/data/AchievementDataManager.h",
       {"src/data/AchievementDataManager.cpp"},
       {AchievementDataManager::kDidGetAchievementList,
        AchievementDataManager::kDidReceiveAchievement}},
      {"TaskDataManager",
       "src/data/TaskDataManager.h",
       {"src/data/TaskDataManager.cpp"},
       {TaskDataManager::kDidGetTaskList, TaskDataManager::kDidReceiveTask,
        TaskDataManager::kDidDailyAttendanceInfo, TaskDataManager::kDidGetDailyAttendanceReward}},
      {"TreatureDataManager",
       "src/data/TreatureDataManager.h",
       {"src/data/TreatureDataManager.cpp"},
       {TreatureDataManager::kDidGetTreatureGoods, TreatureDataManager::kDidDrawTreature}},
      {"ChatDataManager",
       "src/data/ChatDataManager.h",
       {"src/data/ChatDataManager.cpp"},
       {ChatDataManager::kDidOnChat}},
      {"MessageDataManager",
       "src/data/MessageDataManager.h",
       {"src/data/MessageDataManager.cpp"},
       {MessageDataManager::kDidGetMessageList, MessageDataManager::kGetMessageListFailed,
        MessageDataManager::kDidReceiveMessage, MessageDataManager::kDidMessageUpdateUnread}},
      {"ActivityDataManager",
       "src/data/ActivityDataManager.h",
       {"src/data/ActivityDataManager.cpp"},
       {ActivityDataManager::kDidGetActivityList, ActivityDataManager::kGetActivityListFailed,
        ActivityDataManager::kDidGetSeatActivityList, ActivityDataManager::kDidReceiveActivity,
        ActivityDataManager::kReceiveActivityFailed,
        ActivityDataManager::kDidChangeDownloadStatus}},
      {"SeatDataManager",
       "src/game/SeatDataManager.h",
       {"src/game/SeatDataManager.cpp"},
       {S::kDidDraw,           S::kDidKongDraw,   S::kDidPong,          S::kDidChow,
        S::kDidPongKong,       S::kDidChowKong,   S::kDidConcealedKong, S::kDidPass,
        S::kDidTing,           S::kDidRedouble,   S::kDidConfirmWin,    S::kDidDiscard,
        S::kDidChowWin,        S::kDidDrawWin,    S::kDidFlow,          S::kDidStartGame,
        S::kDidRestore,        S::kDidReadyBegin, S::kDidExitSeat,      S::kDidForceExitSeat,
        S::kDidHosting,        S::kDidCancelHost, S::kDidAchieveTask,   S::kDidLeavePlayer,
        S::kDidReadyBeginPlay, S::kDidAddPlayer,  S::kDidOnStartGame,   S::kDidSettlementGame}},
      {"PersonalInfoView",
       "src/features/PersonalInfoView.h",
       {"src/features/PersonalInfoView.cpp", "src/features/UserInfoScene.cpp"},
       {PersonalInfoView::kSaveUserInfo}},
      // The renderer's entry and the desktop program's launcher, when the GL
      // context was made again.
      {"GameApplication",
       "src/app/GameApplication.h",
       {"src/app/JniEntryPoints.cpp", "shell/ShellLauncher.cpp"},
       {GameApplication::kEventComeToForeground}},
  };
  return kPosters;
}

// A file that cannot be opened reads as empty text and raises no error here. A mistyped header
// path therefore shows up in the first test, as every name of the row missing from its header.
std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A source's code with its comments left out, and its string literals.
struct Lexed {
  // String literals stay in here with their quotes; the patterns for constants and for posts both
  // need to see them.
  std::string code;
  // The content between the quotes exactly as typed, with escapes left unresolved. Character
  // literals are not included.
  std::vector<std::string> literals;
};

Lexed lex(const std::string& text) {
  Lexed out;
  for (std::size_t i = 0; i < text.size();) {
    // The loop stops at the newline without consuming it; the next turn copies it, so the lines of
    // the code stay apart.
    if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (text.compare(i, 2, "/*") == 0) {
      std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 2;
      out.code += ' ';
    } else if (text.compare(i, 2, "R\"") == 0 && text.find('(', i) != std::string::npos) {
      // The characters between the quote and the parenthesis are the delimiter, and they have to
      // come back in the closing. For R"re(a"b)re" the delimiter is "re", the closing is )re" and
      // the content is a"b. This branch has to stand before the one for plain quotes, which would
      // end the literal at the quote inside it.
      const std::size_t open = text.find('(', i);
      const std::string closing = ")" + text.substr(i + 2, open - i - 2) + "\"";
      std::size_t end = text.find(closing, open);
      if (end == std::string::npos) end = text.size();
      out.literals.push_back(text.substr(open + 1, end - open - 1));
      // When no closing is found, end is already the text's size, and adding the closing's length
      // would go past it.
      const std::size_t after = std::min(text.size(), end + closing.size());
      out.code += text.substr(i, after - i);
      i = after;
    } else if (text[i] == '"' || text[i] == '\'') {
      // Character literals take the same path as strings, so that the quote in '"' does not open a
      // string. Only the same kind of quote closes a literal.
      const char quote = text[i];
      std::string content;
      out.code += text[i++];
      // Stopping at the newline as well limits an unpaired quote, such as the digit separator in
      // 1'000, to its own line.
      while (i < text.size() && text[i] != quote && text[i] != '\n') {
        // The backslash and the character behind it are copied as a pair, so an escaped quote does
        // not end the literal. The length test covers a backslash that is the very last character.
        if (text[i] == '\\' && i + 1 < text.size()) {
          content += text[i];
          out.code += text[i++];
        }
        content += text[i];
        out.code += text[i++];
      }
      // Copies whatever stopped the loop, be it the closing quote or the newline, so that the next
      // turn starts behind it.
      if (i < text.size()) out.code += text[i++];
      if (quote == '"') out.literals.push_back(content);
    } else {
      out.code += text[i++];
    }
  }
  return out;
}

std::string withoutComments(const std::string& text) {
  return lex(text).code;
}

std::vector<std::string> stringLiterals(const std::string& source) {
  return lex(source).literals;
}

struct Constant {
  std::string identifier;
  std::string text;
};

// Finds the constants by their exact spelling, one space between the words and the star next to
// char; a constant declared in another form is not seen. Space around the equals sign is free and
// may include a line break, so a long declaration wrapped after it still counts.
std::vector<Constant> stringConstants(const std::string& header) {
  static const std::regex kConstant(R"re(static constexpr const char\* (\w+)\s*=\s*"([^"]*)";)re");
  std::vector<Constant> found;
  // Comments go first, so a declaration that is commented out does not count as declared.
  const std::string code = withoutComments(header);
  for (std::sregex_iterator it(code.begin(), code.end(), kConstant), end; it != end; ++it) {
    found.push_back({(*it)[1], (*it)[2]});
  }
  return found;
}

// Every C++ source under the folders of the system and the desktop program.
std::vector<fs::path> systemSources() {
  std::vector<fs::path> files;
  for (const char* folder : {"src", "shell"}) {
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(MAHJONG_SOURCE_DIR) / folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) {
        files.push_back(entry.path());
      }
    }
  }
  return files;
}

// Compares header and table in both directions: a constant named after its text must be in the
// row, and each name in the row must be the text of some constant in that header. The second half
// also catches a name listed under the wrong class.
TEST(NotificationNames, EachHeaderDeclaresExactlyTheNamesItsClassPosts) {
  for (const Poster& poster : posters()) {
    SCOPED_TRACE(poster.className);
    const std::vector<Constant> declared =
        stringConstants(readFile(fs::path(MAHJONG_SOURCE_DIR) / poster.header));
    const std::set<std::string> listed(poster.names.begin(), poster.names.end());
    // The set drops repeats, so a row of four names with one entered twice gives a set of three.
    EXPECT_EQ(listed.size(), poster.names.size()) << "a name is listed twice";
    std::set<std::string> texts;
    for (const Constant& constant : declared) {
      // Taken from constants of either kind. One whose identifier differs from its text need not
      // be listed, but if a row does list it, its text is found here.
      texts.insert(constant.text);
      // By the convention a notification constant is named after its text.
      if (constant.identifier == constant.text) {
        EXPECT_TRUE(listed.count(constant.text))
            << constant.identifier << " is declared but not listed as posted";
      }
    }
    for (const std::string& name : listed) {
      EXPECT_TRUE(texts.count(name)) << name << " is not a constant of " << poster.header;
    }
  }
}

TEST(NotificationNames, PostersPostNoStringLiteral) {
  // Matches a call whose first argument starts with a quote, even when it is wrapped to the next
  // line. The word boundary keeps longer function names that merely end in post, such as repost,
  // out of it.
  static const std::regex kLiteralPost(R"(\b(post|postNotification)\(\s*")");
  for (const Poster& poster : posters()) {
    for (const char* source : poster.sources) {
      SCOPED_TRACE(source);
      const std::string code = withoutComments(readFile(fs::path(MAHJONG_SOURCE_DIR) / source));
      std::smatch match;
      // The message behind the check is built only when the check fails, which is when match holds
      // a hit, so position(0) then points at the offending call. The 60 characters from there are
      // enough to find it in the source.
      EXPECT_FALSE(std::regex_search(code, match, kLiteralPost))
          << "posts a name typed as a string: " << code.substr(match.position(0), 60);
    }
  }
}

// The names of the whole table are gathered before any file is read, because a source may type a
// name that belongs to another class.
TEST(NotificationNames, NoSourceTypesADeclaredNameAgain) {
  std::set<std::string> names;
  std::set<fs::path> headers;
  for (const Poster& poster : posters()) {
    names.insert(poster.names.begin(), poster.names.end());
    // These paths are compared with those of the directory walk element by element, without asking
    // the file system. A header therefore has to be written in its row just as the walk spells it,
    // from src down with no detours.
    headers.insert(fs::path(MAHJONG_SOURCE_DIR) / poster.header);
  }
  for (const fs::path& file : systemSources()) {
    // The declaring header is the one place where the text has to be typed. All headers of the
    // table are skipped, not just the one that declares the name in question.
    if (headers.count(file)) continue;
    for (const std::string& literal : stringLiterals(readFile(file))) {
      // The whole literal has to equal a name; a longer text that merely contains one is no hit.
      EXPECT_FALSE(names.count(literal)) << fs::relative(file, MAHJONG_SOURCE_DIR).string()
                                         << " types \"" << literal << "\" instead of its constant";
    }
  }
}

// Tests the scanner itself, since one that found no literals would let the checks above pass. The
// sample has a name in each kind of comment, a quote as a character literal and an escaped quote
// inside a string.
TEST(NotificationNames, TheCheckSeesLiteralsButNotComments) {
  const std::string source =
      "// \"kDidFlow\" in a comment\n"
      "/* \"kDidPass\" */ post(\"kDidDraw\"); char q = '\"'; auto s = \"a\\\"b\";\n";
  // Two literals remain. The second is four characters long, a, backslash, quote and b, because
  // the escape is kept as typed.
  EXPECT_EQ(stringLiterals(source), (std::vector<std::string>{"kDidDraw", "a\\\"b"}));
}

}  // namespace
