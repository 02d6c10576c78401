// The lobby's arrival, against the fake game server: what it asks the
// server for (the sign-in state, relief gold), which daily popup it opens,
// when it logs in again, and what it does with the request queue.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/LoadingData.h"
#include "net/RequestArgs.h"
#include "tests/src/lobby/LobbyTestSupport.h"

namespace {

enum class Popup { kNone, kSignIn, kDailyTasks, kFirstCharge, kWelcome };

// With no default case, a compiler that warns about unhandled enumerators points here when a popup
// is added. The final "?" covers a value outside the enum.
const char* nameOf(Popup popup) {
  switch (popup) {
    case Popup::kNone:
      return "none";
    case Popup::kSignIn:
      return "sign-in dialog";
    case Popup::kDailyTasks:
      return "daily tasks";
    case Popup::kFirstCharge:
      return "first charge";
    case Popup::kWelcome:
      return "welcome guide";
  }
  return "?";
}

// One arrival: the state found, then the expected outcome. The defaults describe a signed-in first
// entry with 5000 gold, a sign-in still due and no popup expected, so a case names just what
// differs. Designated initializers must follow declaration order, so moving a field here can stop
// the table below from compiling.
struct EntryCase {
  const char* name;
  // The state the lobby finds.
  bool loggedIn = true;
  bool firstEntry = true;
  bool pendingRecord = false;
  bool quickRegister = false;
  int attendanceMode = 0;
  bool infoArrived = true;
  int status = 0;
  bool shownDaily = false;
  // An empty optional means there is no player record at all, which is not the same as zero gold:
  // that case expects no relief, while -5 gold expects one request.
  std::optional<std::int64_t> gold = 5000;
  // What it does.
  int infoRequests = 0;
  int reliefRequests = 0;
  Popup popup = Popup::kNone;
  bool reconnecting = false;
  bool firstEntryAfter = false;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// EntryCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const EntryCase& c, std::ostream* out) {
  *out << c.name;
}

class HallSceneEntryTest : public LobbyTest, public ::testing::WithParamInterface<EntryCase> {
 protected:
  // A queue that does not exist counts as not holding the route. The cast result is used
  // unchecked, so this relies on the queue holding nothing but RequestArgs.
  static bool queued(const std::string& route) {
    if (!PomeloManager::RequestQueue) return false;
    for (engine::Ref* entry : *PomeloManager::RequestQueue) {
      if (engine::as<RequestArgs>(entry)->getRoute() == route) return true;
    }
    return false;
  }

  // Looks for all four popups instead of stopping at the first, so two open at once are noticed: a
  // sign-in dialog under a welcome guide gives kWelcome with found at 2, and the expectation
  // fails. It is an EXPECT because ASSERT cannot be used in a function that returns a value.
  Popup popupOn(HallScene* hall) const {
    int found = 0;
    Popup popup = Popup::kNone;
    if (hall->getDailyAttendanceLayer()) popup = Popup::kSignIn, ++found;
    if (hall->getTaskLayer()) popup = Popup::kDailyTasks, ++found;
    if (offerOn(hall, HallScene::kFirstChargeTag)) popup = Popup::kFirstCharge, ++found;
    if (guideOn(hall, HallScene::kWelcomeGuide)) popup = Popup::kWelcome, ++found;
    EXPECT_LE(found, 1) << "at most one daily popup";
    return popup;
  }
};

TEST_P(HallSceneEntryTest, ArrivalAsksAndOpens) {
  const EntryCase& c = GetParam();
  writeConfig("config.json", R"({"attendance_mode": )" + std::to_string(c.attendanceMode) + "}");
  SettingDataManager::sharedManager()->reloadConfig();
  offerGoods();
  // This scripted state matters to the cases where the sign-in information has not arrived: the
  // lobby has to ask, and status "0" in the answer is what lets the dialog open.
  connect(R"({"progress": {"attendance": {"status": "0", "days": "2", "gold": "800"}}})");
  if (c.loggedIn) {
    signIn(c.gold);
  } else {
    UserDataManager::sharedManager()->setIsLogin(false);
  }
  UserDataManager::sharedManager()->setIsQuickRegister(c.quickRegister);
  HallScene::s_isFirstHallEnter = c.firstEntry;
  if (c.infoArrived) {
    attendanceKnown(c.status, c.shownDaily);
  } else {
    // Sets the shown flag alone and leaves the sign-in state unknown. The case's status field
    // plays no part here, since the state then comes from the server's answer.
    TaskDataManager::sharedManager()->setDidShowDailyInfo(c.shownDaily);
  }
  if (c.pendingRecord) {
    LoadingData* record = LoadingData::create();
    record->setTipsTitle(engine::String::create("提   示"));
    record->setTipsMsg(engine::String::create("比赛已经结束！"));
    LoadingDataManager::sharedManager()->setData(record);
  }

  RecordingHall* hall = openLobby();
  // Comparing two booleans checks both directions: the text must be there when a new login is
  // expected and absent in the other cases, such as a logged-out arrival with a pending record.
  EXPECT_EQ(loadingText(hall) == "正在重新链接...", c.reconnecting);
  EXPECT_EQ(HallScene::s_isFirstHallEnter, c.firstEntryAfter);
  // A popup that depends on the server cannot be open before the answer is in, so requests and
  // popups are checked after this and the extra step.
  if (c.loggedIn) settle();
  driver->step();

  EXPECT_EQ(requestsOf(kAttendanceInfoRoute), c.infoRequests);
  // Quick registration with 50 gold expects no relief request, although 99 gold without the
  // registration expects one.
  EXPECT_EQ(requestsOf(kReliefRoute), c.reliefRequests);
  EXPECT_STREQ(nameOf(popupOn(hall)), nameOf(c.popup));
  EXPECT_EQ(hall->getIsShowRegisterGuide(), c.quickRegister && c.loggedIn);
  if (c.quickRegister && c.loggedIn) {
    EXPECT_FALSE(UserDataManager::sharedManager()->getIsQuickRegister()) << "cleared";
  }
  if (c.popup == Popup::kDailyTasks) {
    EXPECT_TRUE(TaskDataManager::sharedManager()->getDidShowDailyInfo());
  }
}

// The last argument turns each case's name into the test's name, so names must be unique and made
// of letters and digits. The gold cases pin the relief limit from both sides: 99 asks for it, 100
// does not.
INSTANTIATE_TEST_SUITE_P(
    Arrivals, HallSceneEntryTest,
    ::testing::Values(
        EntryCase{.name = "SignInKnownAndDue", .popup = Popup::kSignIn},
        EntryCase{.name = "SignInAskedForThenShown",
                  .infoArrived = false,
                  .infoRequests = 1,
                  .popup = Popup::kSignIn},
        EntryCase{.name = "DailyPopupShownAlready", .shownDaily = true},
        EntryCase{.name = "DailyPopupShownButStateUnknown",
                  .infoArrived = false,
                  .shownDaily = true,
                  .infoRequests = 1,
                  .popup = Popup::kSignIn},
        EntryCase{
            .name = "SignedTodayGetsTheFirstCharge", .status = 1, .popup = Popup::kFirstCharge},
        EntryCase{.name = "DailyTaskMode", .attendanceMode = 1, .popup = Popup::kDailyTasks},
        EntryCase{
            .name = "Gold99GetsRelief", .gold = 99, .reliefRequests = 1, .popup = Popup::kSignIn},
        EntryCase{.name = "Gold100GetsNone", .gold = 100, .popup = Popup::kSignIn},
        EntryCase{.name = "NegativeGoldGetsRelief",
                  .gold = -5,
                  .reliefRequests = 1,
                  .popup = Popup::kSignIn},
        EntryCase{
            .name = "NoPlayerRecordGetsNoRelief", .gold = std::nullopt, .popup = Popup::kSignIn},
        EntryCase{.name = "QuickRegistrationWelcomesFirst",
                  .quickRegister = true,
                  .gold = 50,
                  .popup = Popup::kWelcome},
        EntryCase{.name = "QuickRegistrationStillAsksTheState",
                  .quickRegister = true,
                  .infoArrived = false,
                  .infoRequests = 1,
                  .popup = Popup::kWelcome},
        EntryCase{.name = "LaterEntry", .firstEntry = false, .popup = Popup::kSignIn},
        EntryCase{.name = "PendingRecordLeavesTheFirstEntryFlag",
                  .pendingRecord = true,
                  .popup = Popup::kSignIn,
                  .firstEntryAfter = true},
        EntryCase{.name = "LoggedOutLogsInAgain",
                  .loggedIn = false,
                  .reconnecting = true,
                  .firstEntryAfter = true},
        EntryCase{.name = "LoggedOutWithARecordWaits",
                  .loggedIn = false,
                  .pendingRecord = true,
                  .firstEntryAfter = true}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// A plain TEST_F on the parameterised fixture has no parameter, so calling GetParam here would
// abort the run.
TEST_F(HallSceneEntryTest, TheFirstEntryKeepsTheQueueAndLaterEntriesEmptyIt) {
  connect(R"({"routes": {"test.held": {"mode": "hold"}}})");
  signIn();
  // The daily popup counts as shown already, which keeps it out of a test about the queue.
  attendanceKnown(0, true);
  for (bool first : {true, false}) {
    SCOPED_TRACE(first ? "first entry" : "later entry");
    ASSERT_TRUE(PomeloManager::sharedManger()->addRequest("test.held", nullptr));
    ASSERT_EQ(PomeloManager::RequestQueue->count(), 1u);
    HallScene::s_isFirstHallEnter = first;
    openLobby();
    EXPECT_EQ(queued("test.held"), first) << "only what the lobby asks for itself may follow";
    EXPECT_FALSE(HallScene::s_isFirstHallEnter);
    // The first round leaves test.held in the queue. Without this the second round would start
    // with a leftover and fail its count of 1.
    PomeloManager::clearRequests();
  }
}

// The state is known on arrival, so the lobby opens the dialog without asking. Forgetting the
// state and announcing a started server then makes it drop that dialog, ask once, and open a new
// one from the answer.
TEST_F(HallSceneEntryTest, ANewLoginDropsTheSignInDialogAndAsksAgain) {
  offerGoods();
  connect();
  signIn();
  attendanceKnown(0);
  RecordingHall* hall = openLobby();
  ASSERT_NE(hall->getDailyAttendanceLayer(), nullptr);
  // Held here: the lobby lets it go when it drops it.
  engine::RefPtr<KyDailyAttendanceLayer> dialog(hall->getDailyAttendanceLayer());
  // As after a lost connection: the sign-in state is no longer known.
  TaskDataManager::sharedManager()->setDidGetDailyAttendanceInfo(false);
  post(PomeloManager::kDidStartServer);
  EXPECT_EQ(hall->getDailyAttendanceLayer(), nullptr);
  EXPECT_EQ(dialog->getParent(), nullptr);
  settle();
  // The single request belongs to the new login, because the arrival had no need to ask.
  EXPECT_EQ(requestsOf(kAttendanceInfoRoute), 1);
  EXPECT_EQ(requestsOf(kGoodsRoute), 1);
  driver->step();
  EXPECT_NE(hall->getDailyAttendanceLayer(), nullptr) << "the answer opens a new dialog";
}

}  // namespace
