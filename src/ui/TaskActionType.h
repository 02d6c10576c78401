#pragma once

#include "data/TaskActionType.h"

// The actions the scene base starts for a button of a task, activity,
// achievement, ranking tab or message (`KyScene::actionWithType`). The
// records store the plain number (the data layer's `TaskActionType`); any
// other number starts nothing.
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
// 19 kTaskActionReceiveActivity and 20 kTaskActionReceiveMessage: data layer.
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
// 31 kTaskActionDownloadApp: data layer.
