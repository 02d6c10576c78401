#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/KyScene.h"
#include "ui/SplashLayerDelegate.h"

// The launch screen, the first scene of the process: the maker's splash for
// 2 s while the player is logged in, then a tumbling tile over a progress
// bar that follows the login milestones ("kDidStartServer" 0.3 → 0.6,
// "kDidGetProfile" 0.6 → 0.98, "kDidGetGoodsList" 1.0), and the hand-over to
// the lobby.
//
// - The login decision, when the entry is over: logged in already, or no
//   network (the connection is dropped and the network-error guide left for
//   the lobby), ends the launch; otherwise `UserDataManager::loginAgain`.
// - Hand-over: a launch that is over (`loaded`) by the end of the splash
//   shows the lobby with the 1-s fade (the scene stack becomes [1]); a later
//   one slides the lobby in (`KyTransitionOpenSceneT`, 1 s) at the end of the
//   tile's loop, leaving the scene stack as it was.
// - It never shows a failure itself: each failure of the login road writes
//   the launch hand-over record (`setTipsData`) and ends the launch, and the
//   lobby replays the record when it is entered. An unknown account makes a
//   new quick account; a refused or expired token logs in again.
// - It polls no orders and shows no notice banner. Main thread only.
class LoadingScene : public KyScene, public SplashLayerDelegate {
 public:
  static constexpr float kBarWidth = 377;
  static constexpr float kBarHeight = 22;
  static constexpr float kProgressInterval = 0.02f;
  static constexpr float kProgressStep = 0.01f;
  static constexpr float kHandOverSeconds = 1.0f;

  static LoadingScene* create();
  bool init() override;
  ~LoadingScene() override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  bool isLoaded() const { return loaded; }
  bool isSplashDone() const { return splashDone; }
  const std::string& getTipText() const { return tipText; }
  float getProgress() const { return progress; }
  float getTargetProgress() const { return targetProgress; }

  void setTip(const char* text);
  void setProgress(float value);
  // Replaces the pending hand-over record; any text may be null.
  void setTipsData(const char* errorKey, const char* title, const char* message);

  virtual engine::Layer* getBgLayer() const { return bgLayer_.get(); }
  virtual void setBgLayer(engine::Layer* layer) { bgLayer_ = layer; }
  virtual engine::Sprite* getAnimateSprite() const { return animateSprite_.get(); }
  virtual void setAnimateSprite(engine::Sprite* sprite) { animateSprite_ = sprite; }
  virtual engine::Sprite* getBarrierSprite() const { return barrierSprite_.get(); }
  virtual void setBarrierSprite(engine::Sprite* sprite) { barrierSprite_ = sprite; }
  virtual engine::Sprite* getMaskSprite() const { return maskSprite_.get(); }
  virtual void setMaskSprite(engine::Sprite* sprite) { maskSprite_ = sprite; }
  virtual engine::Sprite* getProgressSprite() const { return progressSprite_.get(); }
  virtual void setProgressSprite(engine::Sprite* sprite) { progressSprite_ = sprite; }
  virtual engine::Label* getTipLabel() const { return tipLabel_.get(); }
  virtual void setTipLabel(engine::Label* label) { tipLabel_ = label; }
  virtual engine::Scale9Sprite* getProgressTimer() const { return progressTimer_.get(); }
  virtual void setProgressTimer(engine::Scale9Sprite* sprite) { progressTimer_ = sprite; }
  virtual engine::Node* getLoadingSceneLayer() const { return loadingSceneLayer_.get(); }
  virtual void setLoadingSceneLayer(engine::Node* node) { loadingSceneLayer_ = node; }

  virtual void showSplashLayer();
  virtual void showLoadingAnimate();
  void splashLayerDidFinished(SplashLayer* layer) override;
  virtual void handleProfile(engine::Ref* object);
  virtual void handleGoodsConfig(engine::Ref* object);

  // The login road's milestones and failures.
  void handleLogin(engine::Ref* object) override;
  void handleDisconnect(engine::Ref* object) override;
  void handleRequestFailed(engine::Ref* object) override;
  void handleSeatInvalid(engine::Ref* object) override;
  void handleRoomInvalid(engine::Ref* object) override;
  void handlePositionInvalid(engine::Ref* object) override;
  void handleHasOnlinePosition(engine::Ref* object) override;
  void handleCompetitionInvalid(engine::Ref* object) override;
  void handleCompetitionNoAllow(engine::Ref* object) override;
  void handleCompetitionExists(engine::Ref* object) override;
  void handlePasswordError(engine::Ref* object) override;
  void handleUserInvalid(engine::Ref* object) override;
  void handleUserNull(engine::Ref* object) override;
  void handlePasswordNull(engine::Ref* object) override;
  void handleTokenInvalid(engine::Ref* object) override;
  void handleTokenTimeout(engine::Ref* object) override;
  void handleLoginFailed(engine::Ref* object) override;
  void handleConnectedFailed(engine::Ref* object) override;

  // Called at the end of every loop of the tile: the hand-over, once the
  // launch is over.
  void animateFinish();
  void upadteTipProgress(float dt);

 protected:
  LoadingScene() = default;

 private:
  void decideLogin();
  void addTumblingTile(engine::Node* container, float tileWidth);
  void addProgressBar(engine::Node* container, float barY);
  // Writes the record and ends the launch.
  void failWith(const char* errorKey, const char* title, const char* message);
  static std::string analyticsLabel();

  bool loaded = false;
  bool splashDone = false;
  std::string tipText;
  float progress = 0;
  float targetProgress = 0;

  engine::RefPtr<engine::Layer> bgLayer_;
  engine::RefPtr<engine::Sprite> animateSprite_;
  engine::RefPtr<engine::Sprite> barrierSprite_;
  engine::RefPtr<engine::Sprite> maskSprite_;
  engine::RefPtr<engine::Sprite> progressSprite_;
  engine::RefPtr<engine::Label> tipLabel_;
  engine::RefPtr<engine::Scale9Sprite> progressTimer_;
  engine::RefPtr<engine::Node> loadingSceneLayer_;
};
