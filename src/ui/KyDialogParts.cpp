#include "ui/KyDialogParts.h"

#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"

engine::Node* KyDialogParts::addCentredPanel(engine::Layer* dialog, int barrierPriority) {
  engine::Director* director = engine::Director::getInstance();
  engine::Size visible = director->getVisibleSize();
  engine::Vec2 origin = director->getVisibleOrigin();

  engine::ControlButton* barrier = engine::ControlButton::create();
  barrier->setPreferredSize(visible);
  barrier->setAnchorPoint({0, 0});
  barrier->setPosition(origin);
  barrier->setTouchPriority(barrierPriority);
  dialog->addChild(barrier);
  auto* dim = engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height);
  dim->setPosition(origin);
  dialog->addChild(dim);

  engine::Node* panel = engine::Node::create();
  panel->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  dialog->addChild(panel);
  return panel;
}

void KyDialogParts::addFrame(engine::Node* panel, float height) {
  if (auto* frame = engine::Scale9Sprite::createWithSpriteFrameName("match_tankuang01.png",
                                                                    {100, 90, 49, 18})) {
    frame->setContentSize({500, height});
    panel->addChild(frame);
  }
}

void KyDialogParts::addTitle(engine::Node* panel, const char* markup, float y) {
  auto* title = engine::RichLabel::create(markup, "Arial", 30);
  title->setFillColor(kTextColor);
  title->setPosition(0, y);
  panel->addChild(title);
}

KyControlButton* KyDialogParts::addCloseButton(engine::Node* panel, float y, int touchPriority) {
  KyControlButton* close = KyControlButton::create(
      engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png"));
  close->setAnchorPoint({0.5f, 0.5f});
  close->setPreferredSize({73, 73});
  close->setPosition(234, y);
  close->setTouchPriority(touchPriority);
  panel->addChild(close);
  return close;
}

KyControlButton* KyDialogParts::addConfirmButton(engine::Node* panel, float y, int touchPriority) {
  KyControlButton* confirm = ButtonHelper::createGreenFrameButton("确   定", nullptr);
  if (!confirm) return nullptr;
  confirm->setPreferredSize({211, 70});
  confirm->setPosition(0, y);
  confirm->setTouchPriority(touchPriority);
  panel->addChild(confirm);
  return confirm;
}

engine::Label* KyDialogParts::createCaption(const char* text) {
  auto* label = engine::Label::create(text, "Arial", 24);
  label->setColor(kTextColor);
  return label;
}

engine::EditBox* KyDialogParts::addEditBox(engine::Node* parent, const engine::Size& size,
                                           const engine::Vec2& position, const char* placeholder,
                                           bool password, int touchPriority) {
  auto* backing = engine::LayerColor::create({68, 17, 50, 255}, size.width, size.height);
  backing->setPosition(position.x, position.y - size.height / 2);
  parent->addChild(backing);

  engine::EditBox* box = engine::EditBox::create(size, engine::Scale9Sprite::create());
  box->setAnchorPoint({0, 0.5f});
  box->setPosition(position);
  box->setFont("Arial", 24);
  box->setFontColor(kTextColor);
  box->setPlaceholderFont("Arial", 24);
  box->setPlaceholderFontColor(kTextColor);
  box->setPlaceHolder(placeholder);
  box->setInputMode(engine::EditBoxInputMode::kSingleLine);
  if (password) box->setInputFlag(engine::EditBoxInputFlag::kPassword);
  box->setTouchPriority(touchPriority);
  parent->addChild(box);
  return box;
}

engine::Label* KyDialogParts::createWarning(const engine::Color3B& color) {
  auto* warning = engine::Label::create(" ", "Arial", 20);
  warning->setColor(color);
  warning->setAnchorPoint({0, 0.5f});
  return warning;
}

const char* KyDialogParts::passwordLengthRefusal(const std::string& password) {
  if (password.size() < kMinimumPasswordBytes) return "密码长度需要大于6个字符";
  if (password.size() > kMaximumPasswordBytes) return "密码长度需要小于16个字符";
  return nullptr;
}
