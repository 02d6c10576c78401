#pragma once

// The action a task, message, activity or ranking button starts (plain
// integers in server and configuration records). The values and what each
// does belong to the scene base's action dispatch; the records' type is the
// data layer's, so that screens and records agree on one type.
#include "data/TaskActionType.h"
