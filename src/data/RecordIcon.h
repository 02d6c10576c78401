#pragma once

#include "engine/base/String.h"

// The icon address of a record: its own address when set, else the icon base
// address of the settings followed directly by the icon name (which the
// record then stores as its address), else the empty or null address.
class RecordIcon {
 public:
  // The address the record should hold from now on.
  static engine::String* resolve(engine::String* iconURL, engine::String* iconName);
};
