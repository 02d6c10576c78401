#pragma once

// The action a button of a task, activity, achievement, ranking tab or
// message starts. Records store the plain number; the scene base starts the
// action (`KyScene::actionWithType`), and any other number starts nothing.
// The data layer itself uses 19 (claims an activity's reward with the button
// data's "id"), 20 (claims a message's reward with the button data's "id")
// and 31 (downloads the app of the button data's "pid" from its "url").
using TaskActionType = int;

inline constexpr TaskActionType kTaskActionHall = 2;
inline constexpr TaskActionType kTaskActionOnline = 3;
inline constexpr TaskActionType kTaskActionRace = 4;
inline constexpr TaskActionType kTaskActionNone = 5;
inline constexpr TaskActionType kTaskActionStoreGold = 6;
inline constexpr TaskActionType kTaskActionUserInfo = 7;
inline constexpr TaskActionType kTaskActionSetting = 8;
inline constexpr TaskActionType kTaskActionQuickStart = 9;
inline constexpr TaskActionType kTaskActionStoreGoldToo = 10;
inline constexpr TaskActionType kTaskActionStoreExchange = 11;
inline constexpr TaskActionType kTaskActionTask = 12;
inline constexpr TaskActionType kTaskActionQuickVIP = 13;
inline constexpr TaskActionType kTaskActionQuickSignUpRace = 14;
inline constexpr TaskActionType kTaskActionVoucherRace = 15;
inline constexpr TaskActionType kTaskActionDailyAttendance = 16;
inline constexpr TaskActionType kTaskActionGoodsOffer = 17;
inline constexpr TaskActionType kTaskActionWebPage = 18;
inline constexpr TaskActionType kTaskActionReceiveActivity = 19;
inline constexpr TaskActionType kTaskActionReceiveMessage = 20;
inline constexpr TaskActionType kTaskActionStoreTab = 21;
inline constexpr TaskActionType kTaskActionQuickStartRoom = 22;
inline constexpr TaskActionType kTaskActionSignUpRaceRoom = 23;
inline constexpr TaskActionType kTaskActionCheckUpdate = 24;
inline constexpr TaskActionType kTaskActionReceiveAchievement = 25;
inline constexpr TaskActionType kTaskActionReceiveTask = 26;
inline constexpr TaskActionType kTaskActionAchievement = 27;
inline constexpr TaskActionType kTaskActionActivity = 28;
inline constexpr TaskActionType kTaskActionMessages = 29;
inline constexpr TaskActionType kTaskActionQuickStartAlone = 30;
inline constexpr TaskActionType kTaskActionDownloadApp = 31;
