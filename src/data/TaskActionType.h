#pragma once

// The action a button of a task, activity or message starts. The values and
// their actions belong to the scene base; the data layer stores them and
// knows only the three below.
using TaskActionType = int;

// Claims an activity's reward with the button data's "id".
inline constexpr TaskActionType kTaskActionReceiveActivity = 19;
// Claims a message's reward with the button data's "id".
inline constexpr TaskActionType kTaskActionReceiveMessage = 20;
// Downloads the app of the button data's "pid" from its "url".
inline constexpr TaskActionType kTaskActionDownloadApp = 31;
