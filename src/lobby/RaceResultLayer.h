#pragma once

#include <string>

#include "data/RoomData.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/KyControlButton.h"
#include "ui/RaceResultDelegate.h"

// The waiting room's panel at the end of a tournament: the placing, the
// award, a hostess who smiles (an award) or cries (none), and the back and
// play-again buttons, reported to the delegate (not retained). The champion
// of a two-player tournament sets the challenge flag; the play-again button
// then reads "挑战更高" when the next room exists and the own gold reaches
// its condition.
class RaceResultLayer : public engine::Layer {
 public:
  static RaceResultLayer* create();

  virtual engine::Sprite* getMM() const { return mm_; }
  virtual void setMM(engine::Sprite* sprite) { mm_ = sprite; }
  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) { background_ = sprite; }
  virtual KyControlButton* getBackBTN() const { return backBTN_; }
  virtual void setBackBTN(KyControlButton* button) { backBTN_ = button; }
  virtual KyControlButton* getSignUpBTN() const { return signUpBTN_; }
  virtual void setSignUpBTN(KyControlButton* button) { signUpBTN_ = button; }
  virtual engine::RichLabel* getTitle() const { return title_; }
  virtual void setTitle(engine::RichLabel* label) { title_ = label; }
  virtual engine::RichLabel* getDetail() const { return detail_; }
  virtual void setDetail(engine::RichLabel* label) { detail_ = label; }
  virtual RoomData* getRoom() const { return room_; }
  virtual void setRoom(RoomData* room) { room_ = room; }
  virtual RaceResultDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(RaceResultDelegate* delegate) { delegate_ = delegate; }
  bool init() override;

  // Fills the panel; a null award means the player won nothing (an empty
  // text is an award all the same). `setRoom` comes first.
  void setRankAndAward(int placing, const char* award);

  int getChallenge() const { return challenge_; }
  // The picture shown last ("yindao_xiao.png" or "yindao_ku.png").
  const std::string& getPictureName() const { return pictureName_; }

 protected:
  RaceResultLayer() = default;

 private:
  void fillWithAward(int placing, bool duel, const char* award);
  void fillWithoutAward(int placing, bool duel);
  void offerHigherRoom();
  void showPicture(const char* name);
  void backOnClick(engine::Ref* sender, engine::ControlEvent event);
  void signUpOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::RefPtr<engine::Sprite> mm_;
  engine::RefPtr<engine::Scale9Sprite> background_;
  engine::RefPtr<KyControlButton> backBTN_;
  engine::RefPtr<KyControlButton> signUpBTN_;
  engine::RefPtr<engine::RichLabel> title_;
  engine::RefPtr<engine::RichLabel> detail_;
  engine::RefPtr<RoomData> room_;
  RaceResultDelegate* delegate_ = nullptr;
  int challenge_ = 0;
  std::string pictureName_;
};
