/*
 * Builds the profile form once from the shared PlayerData and turns its controls into edits,
 * requests and popups. Name and sex edits are written to data_ and go through markEdited, which
 * raises the edited flag and posts kSaveUserInfo; handleSaveInfo receives the post and switches
 * the save button. Saving sends the request and then lowers the flag by the same route. The
 * helpers that add lines and buttons rely on data_ being set, which initView checks before it
 * calls them.
 */
#include "features/PersonalInfoView.h"

#include <cstdio>

#include "app/GameApplicationBridge.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Bool.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"
#include "ui/KyAlertView.h"
#include "ui/KyScene.h"
#include "util/KyUtil.h"

namespace {

constexpr engine::Color3B kTextColour{187, 165, 90};
constexpr engine::Color3B kTitleColour{255, 102, 0};
constexpr float kFontSize = 20;
constexpr float kButtonWidth = 211;
constexpr float kButtonHeight = 70;
constexpr const char* kDefaultPortrait = "touxiang_nv_big.png";
constexpr const char* kTextBox = "user_txt_bg.png";

void postSaveInfo(bool enabled) {
  engine::NotificationCenter::getInstance()->postNotification(PersonalInfoView::kSaveUserInfo,
                                                              engine::Bool::create(enabled));
}

// UTF-8 marks the second and later bytes of a character as 10xxxxxx. Of E6 98 B5 (昵), 98 and B5
// match and E6, the lead byte, does not.
bool isContinuationByte(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

PersonalInfoView* PersonalInfoView::create(int width, int height, PlayerData* data) {
  auto* view = new PersonalInfoView();
  return engine::finishCreate(view, view->initWithSize(width, height, data));
}

PersonalInfoView::~PersonalInfoView() {
  // The box may be retained elsewhere and must not call a destroyed view.
  if (nickNameBox_) nickNameBox_->setDelegate(nullptr);
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  setData(nullptr);
  setPicture(nullptr);
  setSexSwitch(nullptr);
  setSaveButton(nullptr);
  setChargeButton(nullptr);
  engine::assignRetained(nickNameBox_, static_cast<engine::EditBox*>(nullptr));
}

std::string PersonalInfoView::getSubEditTextString(const std::string& text) {
  // Four characters of 3 bytes make 12, so the cut starts at 10, the second byte of the fourth
  // character, and moves back to 9, its lead byte: three characters and "..." remain. Exactly 10
  // bytes pass unchanged.
  if (text.size() <= kNickNameBytes) return text;
  std::size_t cut = kNickNameBytes;
  // Back to the first byte of the character that the cut would split.
  while (cut > 0 && isContinuationByte(static_cast<unsigned char>(text[cut]))) --cut;
  return text.substr(0, cut) + "...";
}

std::string PersonalInfoView::winRateText(int wins, int losses, int draws) {
  // Draws count as games though the text does not show them: 3 wins, 1 loss and 1 draw give 60.0%.
  // Testing for games also keeps the division from a zero divisor.
  const int games = wins + losses + draws;
  char text[96];
  if (games > 0) {
    const float rate = float(wins) * 100 / float(games);
    std::snprintf(text, sizeof text, "胜率:%.1f%%(%d胜%d负)", rate, wins, losses);
  } else {
    std::snprintf(text, sizeof text, "胜率:--(%d胜%d负)", wins, losses);
  }
  return text;
}

bool PersonalInfoView::initWithSize(int width, int height, PlayerData* data) {
  if (!engine::Layer::init()) return false;
  width_ = width;
  height_ = height;
  // Has to precede initView, which reads data_. Null is accepted here: the view is created and
  // stays empty.
  setData(data);
  initView();
  return true;
}

engine::Label* PersonalInfoView::addLine(const std::string& text, float x, float y) {
  engine::Label* label = engine::Label::create(text, ButtonHelper::kFontName, kFontSize);
  // Anchored at its top left, so y is the top of the line and kLineStep separates the tops of
  // successive lines.
  label->setAnchorPoint({0, 1});
  label->setColor(kTextColour);
  label->setPosition(x, y);
  addChild(label, 1);
  return label;
}

void PersonalInfoView::initView() {
  if (!data_) return;
  const float h = float(height_);
  float x0 = 20;
  float y0 = 20 - h;
  float pictureWidth = 0;
  float pictureHeight = 0;
  const char* portrait = data_->bigIconName();
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(
      portrait && *portrait ? portrait : kDefaultPortrait);
  if (sprite) {
    const engine::Size size = sprite->getContentSize();
    setPicture(KyImageLayer::create(sprite, size));
  }
  if (picture_) {
    pictureWidth = picture_->getContentSize().width;
    pictureHeight = picture_->getContentSize().height;
    picture_->setPosition(20, 20 - h);
    addChild(picture_, 1);
    x0 = pictureWidth + 30;
    // The first line's top, from which the others step down: h = 400 and a portrait 240 high give
    // -80, then -120, -160, -200 and -240.
    y0 = (pictureHeight - h) / 2;
  }

  addLine("账号: " + UserDataManager::sharedManager()->getUserID(), x0, y0);
  y0 -= kLineStep;
  addNickNameLine(x0, y0);
  y0 -= kLineStep;
  engine::Label* titleLabel = addLine("称号:", x0, y0);
  engine::String* achievement = data_->getAchievementName();
  engine::Label* title = engine::Label::create(
      achievement && !achievement->getString().empty() ? achievement->getString() : "雀坛新星",
      ButtonHelper::kFontName, kFontSize);
  title->setAnchorPoint({0, 1});
  title->setColor(kTitleColour);
  title->setPosition(x0 + titleLabel->getContentSize().width + 10, y0);
  addChild(title, 1);
  y0 -= kLineStep;
  addGoldLine(x0, y0);
  y0 -= kLineStep;
  addLine(winRateText(data_->getWinGamesCount(), data_->getLoseGamesCount(),
                      data_->getDrawGamesCount()),
          x0, y0);
  addButtons(x0, pictureWidth, pictureHeight);
}

void PersonalInfoView::addNickNameLine(float x, float y) {
  engine::Label* label = addLine("昵称:", x, y);
  engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName(kTextBox);
  engine::EditBox* box = engine::EditBox::create({140, 37}, background);
  if (box) {
    engine::String* name = data_->getName();
    box->setFont(ButtonHelper::kFontName, kFontSize);
    box->setFontColor(kTextColour);
    box->setPlaceholderFont(ButtonHelper::kFontName, kFontSize);
    box->setPlaceholderFontColor(kTextColour);
    box->setPlaceHolder(getSubEditTextString(name ? name->getString() : std::string()));
    box->setMaxLength(int(kNickNameBytes));
    box->setReturnType(engine::KeyboardReturnType::kDone);
    box->setDelegate(this);
    // Lifts the 37-high box by 0.15 × 37, about 5.5, above y, so that its middle lies about 13
    // below y, near the middle of the 20-point text beside it.
    box->setAnchorPoint({0, 0.85f});
    box->setPosition(x + label->getContentSize().width, y);
    addChild(box, 1);
    engine::assignRetained(nickNameBox_, box);
  }
  addSexSwitch(y);
}

void PersonalInfoView::addSexSwitch(float y) {
  engine::Sprite* mask = engine::Sprite::create("setting_switch_mask.png");
  engine::Sprite* on = engine::Sprite::create("userinfo_switch_off_left.png");
  engine::Sprite* off = engine::Sprite::create("setting_switch_off.png");
  engine::Sprite* thumb = engine::Sprite::createWithSpriteFrameName("setting_button01.png");
  // Without one of the four images there is no switch and sexSwitch_ stays null, which sexOnSwitch
  // checks for.
  if (!mask || !on || !off || !thumb) return;
  thumb->setAnchorPoint({0.65f, 0.5f});
  engine::Label* male = engine::Label::create("男", ButtonHelper::kFontName, 18);
  male->setColor(kTextColour);
  engine::Label* female = engine::Label::create("女", ButtonHelper::kFontName, 18);
  female->setColor(kTextColour);
  female->setAnchorPoint({1.5f, 0.5f});
  setSexSwitch(engine::ControlSwitch::create(mask, on, off, thumb, male, female));
  if (!sexSwitch_) return;
  const int sex = data_->getSex();
  // 1 is male and 0 female; another value falls back on the device's stored choice, and on female
  // if there is none. A sex of 0 never consults the store.
  const bool isMale = sex == 1 || (sex != 0 && engine::UserDefault::getInstance()->getBoolForKey(
                                                   kUserSexKey, false));
  // Set before the target is registered, so that building the form does not reach switchChanged
  // and mark the profile as edited.
  sexSwitch_->setOn(isMale);
  sexSwitch_->setAnchorPoint({1, 1});
  sexSwitch_->setPosition(float(width_) - 20, y);
  sexSwitch_->addTargetWithActionForControlEvents(this, &PersonalInfoView::switchChanged,
                                                  engine::ControlEvent::kValueChanged);
  addChild(sexSwitch_, 1);
}

void PersonalInfoView::addGoldLine(float x, float y) {
  char vouchers[48];
  std::snprintf(vouchers, sizeof vouchers, "话费券: %d", data_->getVoucher());
  engine::Label* voucherLabel = addLine(vouchers, x, y);
  const float lineHeight = voucherLabel->getContentSize().height;
  // The middle of the box's right edge; the gold nodes below are placed from it. With width_ = 600
  // the box spans x 470 to 590, the amount starts at 475 and its prefix ends at 460.
  const engine::Vec2 boxAt{float(width_) - 10, y - lineHeight / 2};
  const engine::Size boxSize{120, 37};
  if (auto* box = engine::Scale9Sprite::createWithSpriteFrameName(kTextBox)) {
    box->setContentSize(boxSize);
    box->setAnchorPoint({1, 0.5f});
    box->setPosition(boxAt);
    addChild(box, 1);
  }
  engine::String* amount = KyUtil::shortcutWithNumber(data_->getGold(), 100);
  engine::Label* gold =
      engine::Label::create(amount ? amount->getString() : "0", ButtonHelper::kFontName, kFontSize);
  gold->setAnchorPoint({0, 0.5f});
  gold->setColor(kTextColour);
  gold->setPosition(boxAt.x - boxSize.width + 5, boxAt.y);
  addChild(gold, 2);
  engine::Label* goldLabel = engine::Label::create("金币:", ButtonHelper::kFontName, kFontSize);
  goldLabel->setAnchorPoint({0, 1});
  goldLabel->setColor(kTextColour);
  goldLabel->setPosition(boxAt.x - boxSize.width - goldLabel->getContentSize().width - 10, y);
  addChild(goldLabel, 1);
  if (auto* frame = engine::Scale9Sprite::createWithSpriteFrameName("user_chongzhi.png")) {
    setChargeButton(KyControlButton::create(frame));
  }
  if (chargeButton_) {
    chargeButton_->setPreferredSize({45, 45});
    chargeButton_->setAnchorPoint({1, 0.5f});
    chargeButton_->setPosition(boxAt.x, boxAt.y - 5);
    chargeButton_->addTargetWithActionForControlEvents(this, &PersonalInfoView::chargeButtonOnClick,
                                                       engine::ControlEvent::kTouchUpInside);
    addChild(chargeButton_, 3);
  }
}

// Both buttons share the width right of the portrait, 40 points apart.
void PersonalInfoView::addButtons(float x0, float pictureWidth, float pictureHeight) {
  // The 80 is 30 left of the first button, 40 between the two and 10 at the right edge. With
  // width_ = 702 and a portrait 200 wide, each gets 211 and the scale is 1: the first spans 230 to
  // 441, the second 481 to 692.
  const float scale = ((float(width_) - pictureWidth - 80) * 0.5f) / kButtonWidth;
  auto place = [&](KyControlButton* button, float x) {
    if (!button) return;
    button->setPreferredSize({kButtonWidth, kButtonHeight});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(0, 0);
    // The holder takes the scale and the place, leaving the button's own scale untouched.
    engine::Node* holder = engine::Node::create();
    holder->setScale(scale);
    holder->setPosition(x, -pictureHeight);
    holder->addChild(button);
    addChild(holder, 1);
  };
  setSaveButton(ButtonHelper::createGreenFrameButton(kSaveTitle, nullptr));
  if (saveButton_) {
    // The flag lives in the shared data, so a view built while edits are unsaved starts with the
    // button enabled; no notification would tell it, as it observes only from onEnter on.
    saveButton_->setEnabled(data_->getIsUserInfoEdited());
    saveButton_->addTargetWithActionForControlEvents(this, &PersonalInfoView::saveButtonOnClick,
                                                     engine::ControlEvent::kTouchUpInside);
  }
  place(saveButton_, x0 + kButtonWidth * scale / 2);
  KyControlButton* password = ButtonHelper::createYellowFrameButton(kPasswordTitle, nullptr);
  if (password) {
    password->addTargetWithActionForControlEvents(this, &PersonalInfoView::passwordButtonOnClick,
                                                  engine::ControlEvent::kTouchUpInside);
  }
  place(password, float(width_) - kButtonWidth * scale / 2 - 10);
}

// ------------------------------------------------------------ life cycle

void PersonalInfoView::onEnter() {
  engine::Layer::onEnter();
  engine::NotificationCenter::getInstance()->addObserver(this, &PersonalInfoView::handleSaveInfo,
                                                         kSaveUserInfo);
}

void PersonalInfoView::onExit() {
  // Pairs with onEnter, so that entering again does not register a second time and a view off the
  // screen is not called.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  engine::Layer::onExit();
}

void PersonalInfoView::handleSaveInfo(engine::Ref* object) {
  auto* flag = engine::as<engine::Bool>(object);
  if (flag && saveButton_) saveButton_->setEnabled(flag->getValue());
}

// ------------------------------------------------------------ edits

// The box shows the nickname as its placeholder; editing starts from the
// whole nickname, with the cursor after it, so that a key changes the name
// where the player types rather than replacing it.
void PersonalInfoView::editBoxEditingDidBegin(engine::EditBox* box) {
  if (!box || !data_ || !box->getText().empty()) return;
  engine::String* name = data_->getName();
  if (name) box->setText(name->getString());
}

void PersonalInfoView::editBoxEditingDidEnd(engine::EditBox* box) {
  if (!box || !data_) return;
  const std::string text = box->getText();
  engine::String* name = data_->getName();
  // The checks run before the write, so a refused name leaves data_ as it was. For the name "Ann":
  // an empty box raises the alert, "Ann" only clears the box, and "Bob", if it passes the word
  // check, is stored and marked as edited.
  if (!text.empty() && name && text == name->getString()) {
    // Left as it was: no edit, and the placeholder shows again.
    box->setText("");
    return;
  }
  if (text.empty()) {
    showAlert(kEmptyNickName);
    return;
  }
  if (UserDataManager::sharedManager()->isSensitiveWords(text.c_str())) {
    showAlert(kBadNickName);
    // The box shows the nickname before the edit again.
    box->setText("");
    return;
  }
  data_->setName(engine::String::create(text));
  markEdited();
}

void PersonalInfoView::markEdited() {
  data_->setIsUserInfoEdited(true);
  // Posted after the flag is set, since the message carries the flag's current value.
  postSaveInfo(data_->getIsUserInfoEdited());
}

void PersonalInfoView::switchChanged(engine::Ref*, engine::ControlEvent) {
  sexOnSwitch();
}

void PersonalInfoView::sexOnSwitch() {
  if (!sexSwitch_ || !data_) return;
  engine::AudioEngine::getInstance()->playEffect("button.mp3");
  const bool isMale = sexSwitch_->isOn();
  engine::UserDefault::getInstance()->setBoolForKey(kUserSexKey, isMale);
  data_->setSex(isMale ? 1 : 0);
  if (picture_) {
    // Looked up after setSex, so that a portrait name that depends on the sex is the new one; if
    // no sprite comes of it, the old picture stays.
    if (engine::Sprite* portrait =
            engine::Sprite::createWithSpriteFrameName(data_->bigIconName())) {
      picture_->setImage(portrait);
    }
  }
  markEdited();
}

void PersonalInfoView::saveButtonOnClick(engine::Ref*, engine::ControlEvent) {
  saveBtnOnClick();
}

void PersonalInfoView::saveBtnOnClick() {
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer)
    bridge->onEvent("info_changeinfo");
  UserDataManager* users = UserDataManager::sharedManager();
  // Name and sex come from the manager's own data, not from data_, so the edits made here are sent
  // only if both are the same object.
  if (PlayerData* own = users->getData()) {
    engine::String* name = own->getName();
    const std::string sex = std::to_string(own->getSex());
    users->requestEditUserInfo(name ? name->getCString() : "", sex.c_str());
  }
  if (!data_) return;
  // Cleared once the request has been handed over, without waiting for an answer; the post then
  // disables the save button until the next edit.
  data_->setIsUserInfoEdited(false);
  postSaveInfo(data_->getIsUserInfoEdited());
}

void PersonalInfoView::chargeButtonOnClick(engine::Ref*, engine::ControlEvent) {
  chargeGoldOnClick();
}

void PersonalInfoView::chargeGoldOnClick() {
  if (delegate_) delegate_->userInfoSceneDidClickedCharge();
}

void PersonalInfoView::passwordButtonOnClick(engine::Ref*, engine::ControlEvent) {
  editPswBtnOnClick();
}

void PersonalInfoView::editPswBtnOnClick() {
  KyEditPasswordLayer* dialog = KyEditPasswordLayer::create();
  engine::Node* centre = userCentre();
  if (!dialog || !centre) return;
  // The dialog hangs on the scene and not under this view, so the two callbacks below have to take
  // it down again.
  dialog->setDelegate(this);
  centre->addChild(dialog, KyScene::kPopupZOrder);
}

void PersonalInfoView::editPasswordLayerDidChangePassword(KyEditPasswordLayer* layer,
                                                          engine::String* oldPassword,
                                                          engine::String* newPassword) {
  UserDataManager::sharedManager()->requestChangePassWord(
      oldPassword ? oldPassword->getCString() : "", newPassword ? newPassword->getCString() : "");
  // Closes at once, whatever becomes of the request.
  if (layer) layer->removeFromParent();
}

void PersonalInfoView::editPasswordLayerDidClickClose(KyEditPasswordLayer* layer) {
  if (layer) layer->removeFromParent();
}

// ------------------------------------------------------------ popups

// The user centre holds the view in its tab view; popups go on the scene.
engine::Node* PersonalInfoView::userCentre() const {
  // Parents are looked up on each use because the view has none while it is being built. The tab
  // view stands in when it has no parent itself, and null comes back before the view is attached.
  engine::Node* tabView = getParent();
  engine::Node* scene = tabView ? tabView->getParent() : nullptr;
  return scene ? scene : tabView;
}

void PersonalInfoView::showAlert(const char* message) {
  engine::Node* centre = userCentre();
  // Detached, the view shows no alert, but the caller still refuses the name.
  if (!centre) return;
  KyAlertView* alert = KyAlertView::create(kAlertTitle, message, false, "确  定", "match_bt_04.png",
                                           nullptr, nullptr, {0, 0});
  if (!alert) return;
  alert->setPosition(KyScene::visibleCentre());
  centre->addChild(alert, KyScene::kAlertZOrder);
}
