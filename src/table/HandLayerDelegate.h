#pragma once

class HandLayer;
class TileMenuItem;

// Taps on a static hand; no screen sets one, so a tap only plays the button
// sound.
class HandLayerDelegate {
 public:
  virtual void handLayerDidSelectedTile(HandLayer*, TileMenuItem*) {}
};
