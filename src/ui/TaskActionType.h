#pragma once

// The action a task, message, activity or ranking button starts (plain
// integers in server and configuration records). The values and what each
// does belong to the scene base's action dispatch; records only store them.
enum TaskActionType : int {};
