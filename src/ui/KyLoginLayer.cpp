#include "ui/KyLoginLayer.h"

#include "ui/KyControlButton.h"
#include "ui/KyDialogParts.h"

namespace {

constexpr engine::Color3B kWarningColor{238, 0, 102};
const engine::Size kBoxSize{300, 36};

}  // namespace

KyLoginLayer* KyLoginLayer::create() {
  auto* layer = new KyLoginLayer();
  return engine::finishCreate(layer, layer->init());
}

KyLoginLayer::~KyLoginLayer() {
  clearProperties();
}

void KyLoginLayer::clearProperties() {
  setUserNameEditBox(nullptr);
  setPasswordEditBox(nullptr);
  setNameWarning(nullptr);
  setPswWarning(nullptr);
  setLoginDelegate(nullptr);
  engine::assignRetained(lastUserID_, static_cast<engine::String*>(nullptr));
  engine::assignRetained(lastPassword_, static_cast<engine::String*>(nullptr));
}

engine::EditBox* KyLoginLayer::addRow(engine::Node* panel, const char* caption,
                                      const char* placeholder, float y, float warningY,
                                      bool password, engine::Label** warning) {
  engine::Label* label = KyDialogParts::createCaption(caption);
  label->setPosition(-190, y);
  panel->addChild(label);

  float boxX = -190 + label->getContentSize().width + 8;
  engine::EditBox* box = KyDialogParts::addEditBox(panel, kBoxSize, {boxX, y}, placeholder,
                                                   password, kControlPriority);
  box->setReturnType(engine::KeyboardReturnType::kDone);

  *warning = KyDialogParts::createWarning(kWarningColor);
  (*warning)->setPosition(boxX, warningY);
  panel->addChild(*warning);
  return box;
}

bool KyLoginLayer::init() {
  if (!engine::Layer::init()) return false;
  clearProperties();
  engine::Node* panel = KyDialogParts::addCentredPanel(this, kBarrierPriority);
  KyDialogParts::addFrame(panel, 330);
  KyDialogParts::addTitle(panel, "[b]切 换 账 户[/b]", 130);
  KyDialogParts::addCloseButton(panel, 150, kControlPriority)
      ->addTargetWithActionForControlEvents(this, &KyLoginLayer::cancelBtnOnClick,
                                            engine::ControlEvent::kTouchUpInside);

  engine::Label* nameWarning = nullptr;
  engine::Label* passwordWarning = nullptr;
  setUserNameEditBox(addRow(panel, "账号:", "请输入用户名", 70, 40, false, &nameWarning));
  setPasswordEditBox(addRow(panel, "密码:", "请输入密码", 5, -30, true, &passwordWarning));
  setNameWarning(nameWarning);
  setPswWarning(passwordWarning);

  KyControlButton* confirm = KyDialogParts::addConfirmButton(panel, -85, kControlPriority);
  if (!confirm) return false;
  confirm->addTargetWithActionForControlEvents(this, &KyLoginLayer::confirmBtnOnClick,
                                               engine::ControlEvent::kTouchUpInside);
  return true;
}

void KyLoginLayer::confirmBtnOnClick(engine::Ref*, engine::ControlEvent) {
  if (!userNameEditBox_ || !passwordEditBox_) return;
  engine::assignRetained(lastUserID_, engine::String::create(userNameEditBox_->getText()));
  engine::assignRetained(lastPassword_, engine::String::create(passwordEditBox_->getText()));
  const std::string& name = lastUserID_->getString();
  const std::string& password = lastPassword_->getString();

  if (name.empty()) {
    nameWarning_->setString("用户名不能为空");
    return;
  }
  nameWarning_->setString(" ");
  const char* refusal =
      password.empty() ? "密码不能为空" : KyDialogParts::passwordLengthRefusal(password);
  if (refusal) {
    passwordWarning_->setString(refusal);
    return;
  }
  passwordWarning_->setString(" ");
  if (delegate_) {
    delegate_->loginLayerDidConfirm(this, lastUserID_, lastPassword_);
  } else {
    removeFromParent();
  }
}

void KyLoginLayer::cancelBtnOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) {
    delegate_->loginLayerOnClickClose(this);
  } else {
    removeFromParent();
  }
}
