#include "ui/KyLoginLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"

namespace {

constexpr engine::Color3B kTextColor{187, 165, 90};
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
  auto* label = engine::Label::create(caption, "Arial", 24);
  label->setColor(kTextColor);
  label->setPosition(-190, y);
  panel->addChild(label);

  float boxX = -190 + label->getContentSize().width + 8;
  auto* backing = engine::LayerColor::create({68, 17, 50, 255}, kBoxSize.width, kBoxSize.height);
  backing->setPosition(boxX, y - kBoxSize.height / 2);
  panel->addChild(backing);

  engine::EditBox* box = engine::EditBox::create(kBoxSize, engine::Scale9Sprite::create());
  box->setAnchorPoint({0, 0.5f});
  box->setPosition(boxX, y);
  box->setFont("Arial", 24);
  box->setFontColor(kTextColor);
  box->setPlaceholderFont("Arial", 24);
  box->setPlaceholderFontColor(kTextColor);
  box->setPlaceHolder(placeholder);
  box->setInputMode(engine::EditBoxInputMode::kSingleLine);
  box->setReturnType(engine::KeyboardReturnType::kDone);
  if (password) box->setInputFlag(engine::EditBoxInputFlag::kPassword);
  box->setTouchPriority(kControlPriority);
  panel->addChild(box);

  *warning = engine::Label::create(" ", "Arial", 20);
  (*warning)->setColor(kWarningColor);
  (*warning)->setAnchorPoint({0, 0.5f});
  (*warning)->setPosition(boxX, warningY);
  panel->addChild(*warning);
  return box;
}

bool KyLoginLayer::init() {
  if (!engine::Layer::init()) return false;
  clearProperties();
  engine::Director* director = engine::Director::getInstance();
  engine::Size visible = director->getVisibleSize();
  engine::Vec2 origin = director->getVisibleOrigin();

  engine::ControlButton* barrier = engine::ControlButton::create();
  barrier->setPreferredSize(visible);
  barrier->setAnchorPoint({0, 0});
  barrier->setPosition(origin);
  barrier->setTouchPriority(kBarrierPriority);
  addChild(barrier);
  auto* dim = engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height);
  dim->setPosition(origin);
  addChild(dim);

  engine::Node* panel = engine::Node::create();
  panel->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  addChild(panel);
  if (auto* frame = engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png",
                                                                    {100, 90, 49, 18})) {
    frame->setContentSize({500, 330});
    panel->addChild(frame);
  }
  auto* title = engine::RichLabel::create("[b]切 换 账 户[/b]", "Arial", 30);
  title->setFillColor(kTextColor);
  title->setPosition(0, 130);
  panel->addChild(title);

  KyControlButton* close = KyControlButton::create(
      engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png"));
  close->setAnchorPoint({0.5f, 0.5f});
  close->setPreferredSize({73, 73});
  close->setPosition(234, 150);
  close->setTouchPriority(kControlPriority);
  close->addTargetWithActionForControlEvents(this, &KyLoginLayer::cancelBtnOnClick,
                                             engine::ControlEvent::kTouchUpInside);
  panel->addChild(close);

  engine::Label* nameWarning = nullptr;
  engine::Label* passwordWarning = nullptr;
  setUserNameEditBox(addRow(panel, "账号:", "请输入用户名", 70, 40, false, &nameWarning));
  setPasswordEditBox(addRow(panel, "密码:", "请输入密码", 5, -30, true, &passwordWarning));
  setNameWarning(nameWarning);
  setPswWarning(passwordWarning);

  KyControlButton* confirm = ButtonHelper::createGreenFrameButton("确   定", nullptr);
  if (!confirm) return false;
  confirm->setPreferredSize({211, 70});
  confirm->setPosition(0, -85);
  confirm->setTouchPriority(kControlPriority);
  confirm->addTargetWithActionForControlEvents(this, &KyLoginLayer::confirmBtnOnClick,
                                               engine::ControlEvent::kTouchUpInside);
  panel->addChild(confirm);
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
  const char* refusal = nullptr;
  if (password.empty()) {
    refusal = "密码不能为空";
  } else if (password.size() < kMinimumPasswordBytes) {
    refusal = "密码长度需要大于6个字符";
  } else if (password.size() > kMaximumPasswordBytes) {
    refusal = "密码长度需要小于16个字符";
  }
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
