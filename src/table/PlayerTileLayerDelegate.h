#pragma once

class PlayerTileLayer;
class TileMenuItem;

// What a player tile layer asks its owner (the play area). A false answer
// cancels the tap; the defaults let everything through.
class PlayerTileLayerDelegate {
 public:
  // A tap on the catcher over a ting hand.
  virtual void playerTileLayerDidClick(PlayerTileLayer*) {}
  // May this hand tile be discarded?
  virtual bool playerTileLayerDidSelectedTile(PlayerTileLayer*, TileMenuItem*) { return true; }
  // May this tile be the discard that declares ting?
  virtual bool playerTileLayerDidSelectedTingTile(PlayerTileLayer*, TileMenuItem*) { return true; }
  virtual void playerTileLayerDidFinishedAnimate(PlayerTileLayer*) {}
};
