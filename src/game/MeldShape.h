#pragma once

// A meld of a decomposition as plain values: its type and key code.
struct MeldShape {
  int type;
  int key;
};
