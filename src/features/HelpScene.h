#pragma once

#include "engine/scene/Control.h"
#include "features/HelpBackgroundLayer.h"
#include "features/HelpTabLayer.h"
#include "ui/KyControlButton.h"
#include "ui/KyScene.h"

// The help screen (scene id 2): the help sections as tabs, opening on
// `HelpDataManager::selectedHelpIndex` (set by the caller; −1 opens the
// first), which it sets back to −1 when it is left. It reacts to no
// notification: its entry removes every observer the base registered. The
// shell's web view of a web-page section goes with the back button, the
// back key and the screen's exit, whichever comes first. The tile pictures'
// sheet "mahjong_pack.plist" lives as long as the screen.
class HelpScene : public KyScene {
 public:
  static HelpScene* create();
  ~HelpScene() override;
  bool init() override;

  virtual HelpBackgroundLayer* getBackground() const { return background_; }
  virtual void setBackground(HelpBackgroundLayer* value) {
    engine::assignRetained(background_, value);
  }
  virtual HelpTabLayer* getTab() const { return tab_; }
  virtual void setTab(HelpTabLayer* value) { engine::assignRetained(tab_, value); }
  virtual KyControlButton* getBackBTN() const { return backBTN_; }
  virtual void setBackBTN(KyControlButton* value) { engine::assignRetained(backBTN_, value); }

  void onEnter() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void backOnClick() override;

  static constexpr const char* kTileSheet = "mahjong_pack.plist";

 protected:
  HelpScene() = default;

 private:
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  HelpBackgroundLayer* background_ = nullptr;
  HelpTabLayer* tab_ = nullptr;
  KyControlButton* backBTN_ = nullptr;
};
