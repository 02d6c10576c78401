#include "ui/KyEditPasswordLayer.h"

#include <string>

#include "data/AccountStore.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"

namespace {

constexpr const char* kPasswordKey = "kPasswordKey";
constexpr engine::Color3B kTextColor{187, 165, 90};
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

engine::EditBox* KyEditPasswordLayer::addRow(const char* caption, const char* placeholder, float y,
                                             engine::Node** rowNode) {
  engine::Node* row = engine::Node::create();
  row->setPosition(0, y);
  rootNode_->addChild(row);
  *rowNode = row;

  auto* label = engine::Label::create(caption, "Arial", 24);
  label->setAnchorPoint({1, 0.5f});
  label->setColor(kTextColor);
  label->setPosition(kLabelRight, 0);
  row->addChild(label);

  float boxX = kLabelRight + 8;
  auto* backing = engine::LayerColor::create({68, 17, 50, 255}, kBoxSize.width, kBoxSize.height);
  backing->setPosition(boxX, -kBoxSize.height / 2);
  row->addChild(backing);

  engine::EditBox* box = engine::EditBox::create(kBoxSize, engine::Scale9Sprite::create());
  box->setAnchorPoint({0, 0.5f});
  box->setPosition(boxX, 0);
  box->setFont("Arial", 24);
  box->setFontColor(kTextColor);
  box->setPlaceholderFont("Arial", 24);
  box->setPlaceholderFontColor(kTextColor);
  box->setPlaceHolder(placeholder);
  box->setInputMode(engine::EditBoxInputMode::kSingleLine);
  box->setInputFlag(engine::EditBoxInputFlag::kPassword);
  box->setTouchPriority(kControlPriority);
  row->addChild(box);
  return box;
}

bool KyEditPasswordLayer::init() {
  if (!engine::Layer::init()) return false;
  clearProperties();
  firstTime_ = engine::UserDefault::getInstance()->getBoolForKey(kSetPasswordFirstTimeKey, true);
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

  setRootNode(engine::Node::create());
  rootNode_->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  addChild(rootNode_);
  float height = firstTime_ ? 300 : 350;
  if (auto* frame = engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png",
                                                                    {100, 90, 49, 18})) {
    frame->setContentSize({500, height});
    rootNode_->addChild(frame);
  }
  auto* title = engine::RichLabel::create(firstTime_ ? "[b]设 置 密 码[/b]" : "[b]修 改 密 码[/b]",
                                          "Arial", 30);
  title->setFillColor(kTextColor);
  title->setPosition(0, height / 2 - 35);
  rootNode_->addChild(title);

  KyControlButton* close = KyControlButton::create(
      engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png"));
  close->setAnchorPoint({0.5f, 0.5f});
  close->setPreferredSize({73, 73});
  close->setPosition(234, height / 2 - 15);
  close->setTouchPriority(kControlPriority);
  close->addTargetWithActionForControlEvents(this, &KyEditPasswordLayer::cancelOnClick,
                                             engine::ControlEvent::kTouchUpInside);
  rootNode_->addChild(close);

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

  KyControlButton* confirm = ButtonHelper::createGreenFrameButton("确   定", nullptr);
  if (!confirm) return false;
  confirm->setPreferredSize({211, 70});
  confirm->setPosition(0, confirmRowCentre_.y - 75);
  confirm->setTouchPriority(kControlPriority);
  confirm->addTargetWithActionForControlEvents(this, &KyEditPasswordLayer::confirmOnClick,
                                               engine::ControlEvent::kTouchUpInside);
  rootNode_->addChild(confirm);

  setWarningLabel(engine::Label::create(" ", "Arial", 20));
  warningLabel_->setColor(kWarningColor);
  warningLabel_->setAnchorPoint({0, 0.5f});
  rootNode_->addChild(warningLabel_);
  return true;
}

void KyEditPasswordLayer::warn(const char* text, const engine::Vec2& rowCentre) {
  if (!warningLabel_) return;
  warningLabel_->setString(text);
  warningLabel_->setPosition(rowCentre + kWarningOffset);
}

void KyEditPasswordLayer::confirmOnClick(engine::Ref*, engine::ControlEvent) {
  if (!newPswEditBox_ || !confirmPswEditBox_) return;
  const std::string stored = AccountStore::readSecret(kPasswordKey);
  std::string old = stored;
  if (!firstTime_) {
    if (!oldPswEditBox_) return;
    const std::string& typed = oldPswEditBox_->getText();
    if (typed.empty() || typed != stored) {
      warn("原密码输入有误", oldRowCentre_);
      return;
    }
    old = typed;
  }
  const std::string& fresh = newPswEditBox_->getText();
  if (fresh.empty()) return warn("新密码不能为空", newRowCentre_);
  if (fresh.size() < kMinimumPasswordBytes) return warn("密码长度需要大于6个字符", newRowCentre_);
  if (fresh.size() > kMaximumPasswordBytes) return warn("密码长度需要小于16个字符", newRowCentre_);
  const std::string& again = confirmPswEditBox_->getText();
  if (again.empty()) return warn("请再次输入密码", confirmRowCentre_);
  if (again != fresh) return warn("两次密码输入不一致", confirmRowCentre_);

  if (warningLabel_) warningLabel_->setString(" ");
  engine::UserDefault::getInstance()->setBoolForKey(kSetPasswordFirstTimeKey, false);
  if (delegate_) {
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
