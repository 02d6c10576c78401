#pragma once

#include <cstddef>

#include "engine/scene/ControlButton.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "ui/KyDialogParts.h"
#include "ui/KyEditPasswordLayerDelegate.h"

// The dialog that sets or changes the account password. An account made by
// quick registration has a password its player never saw, so the first time
// ("kSetPasswordFirstTimeKey", default true) the dialog asks only for the new
// password twice and hands the stored password on as the old one; afterwards
// it also asks for the old password and compares it with the stored one.
//
// Checks on confirmation, lengths in bytes of the UTF-8 text, each refusal
// shown in red under its row: the old password (not the first time), then an
// empty, too short (< 6) or too long (> 16) new password, then an empty or
// different confirmation. An accepted change clears the first-time flag and
// goes to `editPasswordLayerDidChangePassword`, which sends it; without a
// delegate the dialog removes itself, as the close button does.
//
// A full-screen barrier at touch priority -137 takes every touch behind the
// dialog; its controls sit at -139.
class KyEditPasswordLayer : public engine::Layer {
 public:
  static constexpr const char* kSetPasswordFirstTimeKey = "kSetPasswordFirstTimeKey";
  static constexpr int kBarrierPriority = -137;
  static constexpr int kControlPriority = -139;
  static constexpr std::size_t kMinimumPasswordBytes = KyDialogParts::kMinimumPasswordBytes;
  static constexpr std::size_t kMaximumPasswordBytes = KyDialogParts::kMaximumPasswordBytes;

  static KyEditPasswordLayer* create();
  ~KyEditPasswordLayer() override;

  virtual engine::Node* getRootNode() const { return rootNode_; }
  virtual void setRootNode(engine::Node* node) { engine::assignRetained(rootNode_, node); }
  virtual engine::Node* getOldPswNode() const { return oldPswNode_; }
  virtual void setOldPswNode(engine::Node* node) { engine::assignRetained(oldPswNode_, node); }
  virtual engine::Node* getNewPswNode() const { return newPswNode_; }
  virtual void setNewPswNode(engine::Node* node) { engine::assignRetained(newPswNode_, node); }
  virtual engine::Node* getConfirmPswNode() const { return confirmPswNode_; }
  virtual void setConfirmPswNode(engine::Node* node) {
    engine::assignRetained(confirmPswNode_, node);
  }
  virtual engine::EditBox* getOldPswEditBox() const { return oldPswEditBox_; }
  virtual void setOldPswEditBox(engine::EditBox* box) {
    engine::assignRetained(oldPswEditBox_, box);
  }
  virtual engine::EditBox* getNewPswEditBox() const { return newPswEditBox_; }
  virtual void setNewPswEditBox(engine::EditBox* box) {
    engine::assignRetained(newPswEditBox_, box);
  }
  virtual engine::EditBox* getConfirmPswEditBox() const { return confirmPswEditBox_; }
  virtual void setConfirmPswEditBox(engine::EditBox* box) {
    engine::assignRetained(confirmPswEditBox_, box);
  }
  virtual engine::Label* getWarningLabel() const { return warningLabel_; }
  virtual void setWarningLabel(engine::Label* label) {
    engine::assignRetained(warningLabel_, label);
  }
  virtual KyEditPasswordLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KyEditPasswordLayerDelegate* delegate) { delegate_ = delegate; }

  bool init() override;
  void confirmOnClick(engine::Ref* sender, engine::ControlEvent event);
  void cancelOnClick(engine::Ref* sender, engine::ControlEvent event);

  bool isFirstTime() const { return firstTime_; }

 protected:
  KyEditPasswordLayer() = default;

 private:
  engine::EditBox* addRow(const char* caption, const char* placeholder, float y,
                          engine::Node** rowNode);
  void warn(const char* text, const engine::Vec2& rowCentre);
  void clearProperties();

  engine::Node* rootNode_ = nullptr;
  engine::Node* oldPswNode_ = nullptr;
  engine::Node* newPswNode_ = nullptr;
  engine::Node* confirmPswNode_ = nullptr;
  engine::EditBox* oldPswEditBox_ = nullptr;
  engine::EditBox* newPswEditBox_ = nullptr;
  engine::EditBox* confirmPswEditBox_ = nullptr;
  engine::Label* warningLabel_ = nullptr;
  KyEditPasswordLayerDelegate* delegate_ = nullptr;
  engine::Vec2 oldRowCentre_;
  engine::Vec2 newRowCentre_;
  engine::Vec2 confirmRowCentre_;
  bool firstTime_ = true;
};
