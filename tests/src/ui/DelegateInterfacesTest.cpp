/*
 * Compiles the kit's delegate headers together and checks that their operations have harmless
 * default bodies. PartialOwner overrides one operation in each of three interfaces and notes the
 * call, and the first test calls these alongside operations it leaves alone. The second test does
 * the same for a data source that overrides nothing at all.
 */
#include <gtest/gtest.h>

// Every interface of the kit, so that each header stands on its own.
#include "ui/AchievementTableCellDelegate.h"
#include "ui/ActivityTableCellDelegate.h"
#include "ui/AloneSeatGuideLayerDelegate.h"
#include "ui/ChatLayerDelegate.h"
#include "ui/FlowLayerDelegate.h"
#include "ui/ForcedLeaveLayerDelegate.h"
#include "ui/HallMenuDelegate.h"
#include "ui/KyAlertViewDelegate.h"
#include "ui/KyBuyLayerDelegate.h"
#include "ui/KyCoverFlowTableViewDataSource.h"
#include "ui/KyCoverFlowTableViewDelegate.h"
#include "ui/KyDailyAttendanceLayerDelegate.h"
#include "ui/KyEditPasswordLayerDelegate.h"
#include "ui/KyGuideLayerDelegate.h"
#include "ui/KyLoginLayerDelegate.h"
#include "ui/KyPayLayerDelegate.h"
#include "ui/KyProfileDelegate.h"
#include "ui/KySystemMessageLayerDelegate.h"
#include "ui/LanguageDelegate.h"
#include "ui/MahjongLayerDelegate.h"
#include "ui/NormalGoodsViewDelegate.h"
#include "ui/RaceGoldPackageDelegate.h"
#include "ui/RaceResultDelegate.h"
#include "ui/RaceRoomInfoDelegate.h"
#include "ui/RaceWaitNextDelegate.h"
#include "ui/RaceWaitStartDelegate.h"
#include "ui/RankingTabDelegate.h"
#include "ui/RoomCellDelegate.h"
#include "ui/SeatDiceLayerDelegate.h"
#include "ui/SeatHostDelegate.h"
#include "ui/SeatSettingDelegate.h"
#include "ui/SettingScrollViewDelegate.h"
#include "ui/SettlementDeleagate.h"
#include "ui/SplashLayerDelegate.h"
#include "ui/TaskTableCellDelegate.h"
#include "ui/UserInfoSceneDelegate.h"
#include "ui/VIPViewDelegate.h"
#include "ui/WinAlertLayerDelegate.h"

namespace {

// An owner that cares about one operation of each interface.
class PartialOwner : public KyGuideLayerDelegate,
                     public SettlementDeleagate,
                     public MahjongLayerDelegate {
 public:
  void guideButtonOnClicked(KyGuideLayer*, engine::Ref*) override { ++buttons; }
  // Stores 2 for sharing to friends and 1 otherwise, so the initial 0 still means that no call
  // arrived.
  void settlementDidSelectedShare(SettlementLayer*, bool toFriends) override {
    shared = toFriends ? 2 : 1;
  }
  void mahjongLayerDidPlayedAnimate(MahjongLayer*, SeatAnimateType type, bool) override {
    played = type;
  }
  int buttons = 0;
  int shared = 0;
  SeatAnimateType played = SeatAnimateType(0);
};

TEST(DelegateInterfacesTest, OperationsAnOwnerDoesNotOverrideDoNothing) {
  PartialOwner owner;
  // The calls go through pointers to the interfaces, as a caller in the kit would make them, so
  // they also show that the overrides are reached by virtual dispatch. The null arguments are fine
  // for the overrides, which never read them.
  KyGuideLayerDelegate* guide = &owner;
  guide->guideCancelOnClick(nullptr);
  guide->guideServiceOnClicked(nullptr);
  guide->guideButtonOnClicked(nullptr, nullptr);
  SettlementDeleagate* settlement = &owner;
  settlement->settlementDidSelectedContinue(nullptr);
  settlement->settlementDidSelectedGetBlood(nullptr);
  settlement->settlementDidSelectedShare(nullptr, true);
  MahjongLayerDelegate* table = &owner;
  table->mahjongLayerDidDoneAction(nullptr, nullptr);
  table->mahjongLayerDidPlayedAnimate(nullptr, kSeatAnimateWin, false);
  // A count of exactly 1 shows that the two other guide calls did not end up in the overridden
  // operation.
  EXPECT_EQ(owner.buttons, 1);
  EXPECT_EQ(owner.shared, 2);
  EXPECT_EQ(owner.played, kSeatAnimateWin);
}

TEST(DelegateInterfacesTest, DefaultCoverFlowDataSourceIsEmpty) {
  // The empty body compiles only while no operation of the interface is pure virtual.
  class NoCells : public KyCoverFlowTableViewDataSource {
  } source;
  // Index 3 lies outside a source with no cells, and the answer is still nullptr.
  EXPECT_EQ(source.coverFlowTableCellAtIndex(nullptr, 3), nullptr);
  EXPECT_EQ(source.numberOfCellsInCoverFlowTableView(nullptr), 0u);
  EXPECT_EQ(source.coverFlowTableCellSize(nullptr), engine::Size(0, 0));
}

}  // namespace
