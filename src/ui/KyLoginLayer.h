#pragma once

#include "engine/base/String.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "ui/KyDialogParts.h"
#include "ui/KyLoginLayerDelegate.h"

// The switch-account dialog: an account name and a password, checked on the
// device before they are handed to the delegate (normally the scene, which
// starts the login). The dialog talks to no server and stores nothing.
//
// Checks on confirmation, lengths in bytes of the UTF-8 text: an empty
// account name is refused first (the password warning is then left as it
// was); then an empty password, one shorter than 6 bytes and one longer than
// 16. Each refusal shows its warning under its row. An accepted pair blanks
// both warnings and goes to `loginLayerDidConfirm`; without a delegate the
// dialog removes itself, as the close button does.
//
// A full-screen barrier at touch priority -137 takes every touch behind the
// dialog; its controls sit at -139.
class KyLoginLayer : public engine::Layer {
 public:
  static constexpr int kBarrierPriority = -137;
  static constexpr int kControlPriority = -139;
  static constexpr std::size_t kMinimumPasswordBytes = KyDialogParts::kMinimumPasswordBytes;
  static constexpr std::size_t kMaximumPasswordBytes = KyDialogParts::kMaximumPasswordBytes;

  static KyLoginLayer* create();
  ~KyLoginLayer() override;

  virtual engine::EditBox* getUserNameEditBox() const { return userNameEditBox_; }
  virtual void setUserNameEditBox(engine::EditBox* box) {
    engine::assignRetained(userNameEditBox_, box);
  }
  virtual engine::EditBox* getPasswordEditBox() const { return passwordEditBox_; }
  virtual void setPasswordEditBox(engine::EditBox* box) {
    engine::assignRetained(passwordEditBox_, box);
  }
  virtual engine::Label* getNameWarning() const { return nameWarning_; }
  virtual void setNameWarning(engine::Label* label) { engine::assignRetained(nameWarning_, label); }
  virtual engine::Label* getPswWarning() const { return passwordWarning_; }
  virtual void setPswWarning(engine::Label* label) {
    engine::assignRetained(passwordWarning_, label);
  }
  virtual KyLoginLayerDelegate* getLoginDelegate() const { return delegate_; }
  virtual void setLoginDelegate(KyLoginLayerDelegate* delegate) { delegate_ = delegate; }

  bool init() override;
  void confirmBtnOnClick(engine::Ref* sender, engine::ControlEvent event);
  void cancelBtnOnClick(engine::Ref* sender, engine::ControlEvent event);

  // The texts of the last confirmation attempt (null before the first).
  engine::String* getLastUserID() const { return lastUserID_; }
  engine::String* getLastPassword() const { return lastPassword_; }

 protected:
  KyLoginLayer() = default;

 private:
  engine::EditBox* addRow(engine::Node* panel, const char* caption, const char* placeholder,
                          float y, float warningY, bool password, engine::Label** warning);
  void clearProperties();

  engine::EditBox* userNameEditBox_ = nullptr;
  engine::EditBox* passwordEditBox_ = nullptr;
  engine::Label* nameWarning_ = nullptr;
  engine::Label* passwordWarning_ = nullptr;
  KyLoginLayerDelegate* delegate_ = nullptr;
  engine::String* lastUserID_ = nullptr;
  engine::String* lastPassword_ = nullptr;
};
