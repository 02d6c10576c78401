#pragma once

// The screens on the navigation stack of `KyScene`, stored there as integer
// objects. 1 is the lobby.
enum SceneID : int {
  kSceneIDHall = 1,
  kSceneIDHelp = 2,
  kSceneIDStore = 3,
  kSceneIDOnline = 4,
  kSceneIDRace = 5,
  kSceneIDAlone = 6,
  kSceneIDOnlineSeat = 7,
  kSceneIDRaceSeat = 8,
  kSceneIDAloneSeat = 9,
  kSceneIDRaceWait = 10,
  kSceneIDUserInfo = 11,
  kSceneIDSetting = 12,
  kSceneIDAchievement = 13,
  kSceneIDTask = 14,
  kSceneIDActivity = 15,
  kSceneIDRanking = 16,
  kSceneIDProtocol = 17,
};
