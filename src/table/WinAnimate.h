#pragma once

#include "engine/base/Ref.h"
#include "game/MahjongTile.h"
#include "table/SeatAnimate.h"

// The win animation; its end is where the table opens the result screen.
//
// Without the pack: the word animation, end at 1.1 s. With
// "win_animate.plist" and its texture: the word lower down at 0 s, at 1.0 s
// the frames "hu_000%02d.png" (0-3 twice, then 4-7, 0.1 s each) and, with a
// winning tile, two copies of it rising by a third of a tile over 1.2 s,
// the upper one brightening from 150 to 255 at the end; end at 2.5 s.
class WinAnimate : public SeatAnimate {
 public:
  static constexpr float kPlainLength = 1.1f;
  static constexpr float kPackLength = 2.5f;
  static constexpr float kFramesStart = 1.0f;
  static bool DidLoadWinEffect;

  static WinAnimate* create(bool isSelf);
  // The tile is copied.
  static WinAnimate* create(bool isSelf, MahjongTile* tile);
  bool init(bool isSelf) override;
  virtual bool init(bool isSelf, MahjongTile* tile);
  bool play() override;
  void stop() override;

  virtual MahjongTile* getTile() const { return tile_; }
  virtual void setTile(MahjongTile* tile) { tile_ = tile; }

  void step1();
  void step2();
  void step3();
  void step5();

 protected:
  WinAnimate() = default;

 private:
  engine::RefPtr<MahjongTile> tile_;
};
