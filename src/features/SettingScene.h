#pragma once

#include "engine/scene/Control.h"
#include "features/SettingBgLayer.h"
#include "features/SettingScrollView.h"
#include "ui/KyScene.h"
#include "ui/SettingScrollViewDelegate.h"

// The settings screen (scene id 12): the title "设   置", the back button
// and the settings list, every choice stored at once. It reacts to no
// notification while shown (its entry removes the base's observers), and
// it leaves for the lobby. The privacy policy and the service agreement
// open in the web page screen from the deployment's document host.
class SettingScene : public KyScene, public SettingScrollViewDelegate {
 public:
  static SettingScene* create();
  ~SettingScene() override;
  bool init() override;

  virtual SettingScrollView* getScrollView() const { return scrollView_; }
  virtual void setScrollView(SettingScrollView* value) {
    engine::assignRetained(scrollView_, value);
  }

  void onEnter() override;
  void backOnClick() override;
  void settingScrollViewDidClickedPrivacy(SettingScrollView* view) override;
  void settingScrollViewDidClickedProtocol(SettingScrollView* view) override;

  // "http://" + the document host + ":10080" + the path.
  static std::string documentAddress(const char* path);

  // Kept loaded: the table loads it too.
  static constexpr const char* kControlSheet = "seat_pack.plist";
  static constexpr const char* kTitle = "[b]设   置[/b]";
  static constexpr const char* kPrivacyTitle = "[b]隐私协议[/b]";
  static constexpr const char* kProtocolTitle = "[b]服务协议[/b]";
  static constexpr const char* kPrivacyPath = "/doc/privacy.html";
  static constexpr const char* kProtocolPath = "/doc/eula.html";
  static constexpr int kDocumentPort = 10080;

 protected:
  SettingScene() = default;

 private:
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  SettingScrollView* scrollView_ = nullptr;
};
