/*
 * Builds the password dialog as a centred panel of caption-and-box rows, then checks the typed
 * text on confirmation. The first-time flag, read once in init, chooses between two and three
 * rows, and with that the frame height and every row position. The row centres stored then are
 * read again by warn, which moves one shared label under the row at fault. A change that passes
 * the checks goes out through the delegate, and this code never writes the new password itself.
 */
#include "ui/KyEditPasswordLayer.h"

#include <string>

#include "data/AccountStore.h"
#include "engine/base/String.h"
#include "engine/core/UserDefault.h"
#include "ui/KyControlButton.h"
#include "ui/KyDialogParts.h"

namespace {

constexpr const char* kPasswordKey = "kPasswordKey";
constexpr engine::Color3B kWarningColor{255, 0, 0};
const engine::Size kBoxSize{300, 38};
constexpr float kLabelRight = -120;
const engine::Vec2 kWarningOffset{-150, -30};

}  // namespace

KyEditPasswordLayer* KyEditPasswordLayer::create() {
  auto* layer = new KyEditPasswordLayer();
  return engine::finishCreate(layer, layer->init());
}

KyEditPasswordLayer::~KyEditPasswordLayer() {
  clearProperties();
}

// Runs at the start of init and again in the destructor, where C++ resolves the virtual setters to
// this class's own. It also drops the delegate, so an owner must set the delegate after create.
void KyEditPasswordLayer::clearProperties() {
  setRootNode(nullptr);
  setOldPswNode(nullptr);
  setNewPswNode(nullptr);
  setConfirmPswNode(nullptr);
  setOldPswEditBox(nullptr);
  setNewPswEditBox(nullptr);
  setConfirmPswEditBox(nullptr);
  setWarningLabel(nullptr);
  setDelegate(nullptr);
}

// Needs rootNode_ to be set. Caption and box are placed relative to the row node: the caption ends
// at x = -120 and the 300-wide box runs from -112 to 188. The row goes out through rowNode and the
// box is returned, so the caller can keep both.
engine::EditBox* KyEditPasswordLayer::addRow(const char* caption, const char* placeholder, float y,
                                             engine::Node** rowNode) {
  engine::Node* row = engine::Node::create();
  row->setPosition(0, y);
  rootNode_->addChild(row);
  *rowNode = row;

  engine::Label* label = KyDialogParts::createCaption(caption);
  label->setAnchorPoint({1, 0.5f});
  label->setPosition(kLabelRight, 0);
  row->addChild(label);
  return KyDialogParts::addEditBox(row, kBoxSize, {kLabelRight + 8, 0}, placeholder, true,
                                   kControlPriority);
}

bool KyEditPasswordLayer::init() {
  if (!engine::Layer::init()) return false;
  clearProperties();
  firstTime_ = engine::UserDefault::getInstance()->getBoolForKey(kSetPasswordFirstTimeKey, true);
  setRootNode(KyDialogParts::addCentredPanel(this, kBarrierPriority));
  // All heights follow from this. First time: title 115, rows 55 and -5, button -80. Otherwise:
  // title 140, rows 80, 20 and -40, button -115.
  float height = firstTime_ ? 300 : 350;
  KyDialogParts::addFrame(rootNode_, height);
  KyDialogParts::addTitle(rootNode_, firstTime_ ? "[b]设 置 密 码[/b]" : "[b]修 改 密 码[/b]",
                          height / 2 - 35);
  KyDialogParts::addCloseButton(rootNode_, height / 2 - 15, kControlPriority)
      ->addTargetWithActionForControlEvents(this, &KyEditPasswordLayer::cancelOnClick,
                                            engine::ControlEvent::kTouchUpInside);

  engine::Node* row = nullptr;
  if (!firstTime_) {
    oldRowCentre_ = {0, 80};
    setOldPswEditBox(addRow("原密码:", "请输入原密码", oldRowCentre_.y, &row));
    setOldPswNode(row);
  }
  newRowCentre_ = {0, firstTime_ ? 55.0f : 20.0f};
  setNewPswEditBox(addRow("新密码:", "至少6位", newRowCentre_.y, &row));
  setNewPswNode(row);
  confirmRowCentre_ = {0, newRowCentre_.y - 60};
  setConfirmPswEditBox(addRow("确认密码:", "至少6位", confirmRowCentre_.y, &row));
  setConfirmPswNode(row);

  KyControlButton* confirm =
      KyDialogParts::addConfirmButton(rootNode_, confirmRowCentre_.y - 75, kControlPriority);
  if (!confirm) return false;
  confirm->addTargetWithActionForControlEvents(this, &KyEditPasswordLayer::confirmOnClick,
                                               engine::ControlEvent::kTouchUpInside);

  setWarningLabel(KyDialogParts::createWarning(kWarningColor));
  // Added after the rows, with blank text and no position until warn first places it.
  rootNode_->addChild(warningLabel_);
  return true;
}

void KyEditPasswordLayer::warn(const char* text, const engine::Vec2& rowCentre) {
  if (!warningLabel_) return;
  warningLabel_->setString(text);
  // A refusal for the old-password row at (0, 80) lands at (-150, 50).
  warningLabel_->setPosition(rowCentre + kWarningOffset);
}

void KyEditPasswordLayer::confirmOnClick(engine::Ref*, engine::ControlEvent) {
  if (!newPswEditBox_ || !confirmPswEditBox_) return;
  // Read on each confirmation, so the comparison uses the secret as it is stored at that moment.
  const std::string stored = AccountStore::readSecret(kPasswordKey);
  std::string old = stored;
  if (!firstTime_) {
    if (!oldPswEditBox_) return;
    const std::string& typed = oldPswEditBox_->getText();
    // An empty entry is refused even if the stored password is empty too.
    if (typed.empty() || typed != stored) {
      warn("原密码输入有误", oldRowCentre_);
      return;
    }
    old = typed;
  }
  const std::string& fresh = newPswEditBox_->getText();
  if (fresh.empty()) return warn("新密码不能为空", newRowCentre_);
  if (const char* refusal = KyDialogParts::passwordLengthRefusal(fresh)) {
    return warn(refusal, newRowCentre_);
  }
  const std::string& again = confirmPswEditBox_->getText();
  if (again.empty()) return warn("请再次输入密码", confirmRowCentre_);
  if (again != fresh) return warn("两次密码输入不一致", confirmRowCentre_);

  // The dialog can stay open under a delegate, so the warning of an earlier attempt is blanked.
  if (warningLabel_) warningLabel_->setString(" ");
  engine::UserDefault::getInstance()->setBoolForKey(kSetPasswordFirstTimeKey, false);
  if (delegate_) {
    // Last step on this path, so no member is read after the delegate has had its chance to remove
    // the layer.
    delegate_->editPasswordLayerDidChangePassword(this, engine::String::create(old),
                                                  engine::String::create(fresh));
  } else {
    removeFromParent();
  }
}

void KyEditPasswordLayer::cancelOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) {
    delegate_->editPasswordLayerDidClickClose(this);
  } else {
    removeFromParent();
  }
}
