/*
 * Builds either a message popup or an animated waiting form on a dimmed layer that blocks touches.
 * The popup creates all its parts first and places them in one final pass, because the frame's
 * height depends on the measured message, button and service line. The waiting form has a fixed
 * frame and is kept moving by two scheduled callbacks: one swaps a pair of labels, the other
 * slides a texture window and rebuilds the masked picture. Both callbacks work on the retained
 * properties and static positions that initWaitingForm fills. Clicks are passed to the delegate
 * when there is one.
 */
#include "ui/KyGuideLayer.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/AppMiddleLayer.h"
#include "app/DeploymentSettings.h"
#include "app/GameApplicationBridge.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/ScaleTo.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"
#include "ui/MaskSprite.h"
#include "util/KyUtil.h"

namespace {

constexpr engine::Color3B kTextColor{187, 165, 90};
const engine::Rect kFrameInsets{10, 10, 1, 1};
constexpr const char* kFrameName = "frame_01.png";
constexpr float kWaitHeight = 150;
constexpr float kTipSwapTime = 0.5f;

const char* const kTips[] = {
    "逛街购物神马的最开心了!",
    "主人真大方，主人万岁万岁万万岁!",
    "主人刷卡的样子最帅了，超爱主人，么么……",
};

// Drops fractions so that the layout works in whole points. The callers divide as integers too: a
// width of 853.3 becomes 853 and its centre 426.
engine::Size visibleWholePoints() {
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  return {float(int(visible.width)), float(int(visible.height))};
}

// The platform layer's number wins if there is a platform and its answer is not empty; otherwise
// the deployment settings supply it.
std::string serviceNumber() {
  std::string number;
  if (AppMiddleLayer* platform = GameApplicationBridge::appMiddleLayer)
    number = platform->getServiceCall();
  return number.empty() ? DeploymentSettings::shared().serviceNumber : number;
}

}  // namespace

const engine::Vec2 KyGuideLayer::TOP_LABEL_ANCHPOINT{0.5f, 1};
const engine::Vec2 KyGuideLayer::BOTTOM_LABEL_ANCHPOINT{0.5f, 0};
engine::Vec2 KyGuideLayer::TOP_LABEL_POSITION{0, 0};
engine::Vec2 KyGuideLayer::BOTTOM_LABEL_POSITION{0, 0};
float KyGuideLayer::mOriginX = -1;

// The generator is built on the first call, and seedTips comes through here as well, so a test's
// seed always replaces the clock's.
std::mt19937& KyGuideLayer::tipGenerator() {
  static std::mt19937 generator(
      unsigned(std::chrono::system_clock::now().time_since_epoch().count()));
  return generator;
}

void KyGuideLayer::seedTips(unsigned seed) {
  tipGenerator().seed(seed);
}

KyGuideLayer* KyGuideLayer::create(const char* portrait, const char* message, bool needCancel,
                                   const char* button1, const char* button2, bool needService) {
  auto* layer = new KyGuideLayer();
  return engine::finishCreate(
      layer, layer->initWithTexts(portrait, message, needCancel, button1, button2, needService));
}

KyGuideLayer* KyGuideLayer::create() {
  auto* layer = new KyGuideLayer();
  return engine::finishCreate(layer, layer->initWaitingForm());
}

KyGuideLayer::~KyGuideLayer() {
  clearProperties();
}

// Called first by both init paths and by the destructor. A delegate set before init is lost. The
// plain pointers such as frame_ and button1_ are not touched, since the child lists own those
// nodes.
void KyGuideLayer::clearProperties() {
  setDelegate(nullptr);
  setBarrierSprite(nullptr);
  setMaskSprite(nullptr);
  setProgressSprite(nullptr);
  setWaitBg(nullptr);
  setTipsList(nullptr);
  setTopLabel(nullptr);
  setBottomLabel(nullptr);
}

// The barrier is a button without an action, there only to swallow touches. The popup passes 1,
// the same order as its frame, so the barrier has to be added before the frame; the dim stays at 0
// either way.
void KyGuideLayer::addBarrier(int zOrder) {
  engine::Size visible = visibleWholePoints();
  engine::ControlButton* barrier = engine::ControlButton::create();
  barrier->setPreferredSize(visible);
  barrier->setAnchorPoint({0, 0});
  barrier->setPosition(0, 0);
  barrier->setTouchPriority(kBarrierPriority);
  addChild(barrier, zOrder);
  addChild(engine::LayerColor::create({0, 0, 0, 100}, visible.width, visible.height), 0);
}

// Tries the named picture, then the default one, both when the name has no path and when its
// sprite cannot be made. A null result is not a failure for the callers: the layer simply has no
// portrait.
engine::Sprite* KyGuideLayer::makePortrait(const char* name, float centreX, float centreY) {
  engine::Sprite* sprite = nullptr;
  if (engine::String* path = KyUtil::getGirlsPathWithName(name)) {
    sprite = engine::Sprite::create(path->getString());
  }
  if (!sprite) sprite = engine::Sprite::create(kDefaultPortrait);
  if (!sprite) {
    engine::log("Warning: KyGuideLayer::makePortrait: no portrait");
    return nullptr;
  }
  sprite->setPosition(centreX, centreY);
  addChild(sprite);
  return sprite;
}

// The button goes into frame_, which must exist by now. Its position is left to layOutPopup.
KyControlButton* KyGuideLayer::makeButton(const char* title, bool blue) {
  KyControlButton* button = blue ? ButtonHelper::createBlueFrameButton(title, nullptr)
                                 : ButtonHelper::createGreenFrameButton(title, nullptr);
  if (!button) return nullptr;
  button->setPreferredSize({211, 70});
  button->setTouchPriority(kControlPriority);
  button->addTargetWithActionForControlEvents(this, &KyGuideLayer::buttonOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  frame_->addChild(button);
  return button;
}

KyControlButton* KyGuideLayer::makeServiceButton() {
  char text[128];
  // Output is limited to the buffer. In UTF-8 the caption takes 15 bytes, which leaves 112 for the
  // number before the terminator; a longer one is cut.
  std::snprintf(text, sizeof text, "联系客服：%s", serviceNumber().c_str());
  auto* label = engine::Label::create(text, "Arial", 22);
  label->setColor(kTextColor);
  // Made after the text because it copies the label's measured width. As a child of the label it
  // moves with it.
  auto* underline =
      engine::LayerColor::create({187, 165, 90, 255}, label->getContentSize().width, 1);
  underline->setPosition(0, -2);
  label->addChild(underline);
  // The background sprite has no picture, so only the underlined text is seen.
  KyControlButton* button = KyControlButton::create(label, engine::Scale9Sprite::create());
  if (!button) return nullptr;
  button->setTouchPriority(kControlPriority);
  button->addTargetWithActionForControlEvents(this, &KyGuideLayer::serviceOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  frame_->addChild(button);
  return button;
}

bool KyGuideLayer::initWithTexts(const char* portrait, const char* message, bool needCancel,
                                 const char* button1, const char* button2, bool needService) {
  if (!engine::Layer::init()) return false;
  clearProperties();
  engine::Size visible = visibleWholePoints();
  int w = int(visible.width), h = int(visible.height);

  addBarrier(1);
  const char* portraitName = portrait && *portrait ? portrait : kDefaultPortrait;
  // Only a null message gets the default text. An empty one is kept and shown further down as a
  // single space.
  std::string text = message ? message : "请稍后";

  frame_ = engine::Scale9Sprite::createWithSpriteFrameName(kFrameName, kFrameInsets);
  if (!frame_) return false;
  frame_->setPosition(float(w / 2), float(h / 3));
  addChild(frame_, 1);
  // This position is provisional; layOutPopup raises the portrait once the frame's height is
  // known.
  portrait_ = makePortrait(portraitName, float(w / 2), float(h / 3));

  if (needCancel) {
    close_ = KyControlButton::create(
        engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png"));
    close_->setAnchorPoint({0.5f, 0.5f});
    close_->setPreferredSize({73, 73});
    close_->setTouchPriority(kControlPriority);
    close_->addTargetWithActionForControlEvents(this, &KyGuideLayer::cancelOnClick,
                                                engine::ControlEvent::kTouchUpInside);
    frame_->addChild(close_);
  }

  auto* label = engine::RichLabel::create(text.empty() ? " " : text, "Arial", 24);
  label->setAnchorPoint({0.5f, 1});
  label->setFillColor(kTextColor);
  frame_->addChild(label);
  message_ = label;
  // The natural width is measured first: a 300-wide message stays on its own line, while a
  // 620-wide one is wrapped into the 450 column. This must come before layOutPopup, which reads
  // the resulting height.
  if (label->getContentSize().width > kMessageColumn) {
    label->setDimensions({kMessageColumn, 0});
    label->setHorizontalAlignment(engine::TextHAlignment::kLeft);
    label->setVerticalAlignment(engine::TextVAlignment::kCenter);
  }

  // The first button is blue only when a second title is given; a lone button is green, like the
  // second of a pair.
  if (button1) button1_ = makeButton(button1, button2 != nullptr);
  if (button2) button2_ = makeButton(button2, false);
  if (needService) service_ = makeServiceButton();
  layOutPopup(float(w), float(h));
  return true;
}

void KyGuideLayer::layOutPopup(float width, float) {
  // A second button without a first one takes the first one's place.
  KyControlButton* single = button1_ ? button1_ : button2_;
  float bh = single ? single->getPreferredSize().height : 0;
  float messageHeight = message_->getContentSize().height;
  float frameHeight = messageHeight + 70 + bh;
  if (service_) frameHeight += service_->getContentSize().height + 20;
  frame_->setContentSize({kFrameWidth, frameHeight});

  engine::Vec2 messageAt(kFrameWidth / 2, frameHeight - 25);
  message_->setPosition(messageAt);
  if (close_) close_->setPosition(495, frameHeight - 5);
  float buttonY = bh / 2 + 12;
  if (button1_ && button2_) {
    // The quarter points of the 500-wide frame. Buttons 211 wide cover 19.5 to 230.5 and 269.5 to
    // 480.5, so they do not touch.
    button1_->setPosition(125, buttonY);
    button2_->setPosition(375, buttonY);
  } else if (single) {
    single->setPosition(250, buttonY);
  }
  if (service_) service_->setPosition(messageAt - engine::Vec2(0, messageHeight + 30));
  if (portrait_) {
    // The portrait is a child of the layer, not of the frame, so its height is worked out from the
    // frame's own position: half the frame plus 30 above it.
    portrait_->setPosition(float(int(width) / 2), frame_->getPositionY() + frameHeight / 2 + 30);
  }
}

// An entry that is not a string gives a blank, so the labels still receive text.
std::string KyGuideLayer::tipAt(std::size_t index) const {
  auto* tip = engine::as<engine::String>(tipsList_->objectAtIndex(index));
  return tip ? tip->getString() : std::string(" ");
}

void KyGuideLayer::fitTip(engine::Label* label) const {
  float frameWidth = waitBg_->getContentSize().width;
  // The labels are reused, so the wrapping of the previous tip is cleared before the new one is
  // measured. In the 500-wide frame a tip over 480 wraps at 450.
  label->setDimensions({});
  if (label->getContentSize().width > frameWidth - 20) {
    label->setDimensions({frameWidth - 50, 0});
    label->setHorizontalAlignment(engine::TextHAlignment::kLeft);
    label->setVerticalAlignment(engine::TextVAlignment::kCenter);
  }
}

bool KyGuideLayer::initWaitingForm() {
  if (!engine::Layer::init()) return false;
  clearProperties();
  engine::Size visible = visibleWholePoints();
  int w = int(visible.width), h = int(visible.height);
  addBarrier(0);

  auto* frame = engine::Scale9Sprite::createWithSpriteFrameName(kFrameName, kFrameInsets);
  if (!frame) return false;
  frame->setContentSize({kFrameWidth, kWaitHeight});
  frame->setPosition(float(w / 2), float(h / 3));
  addChild(frame, 1);
  // The same node is held twice: retained as waitBg_ for the timers, and as the plain frame_
  // pointer.
  setWaitBg(frame);
  frame_ = frame;
  // 75 is half of the 150-high frame, so this matches the offset that layOutPopup uses.
  portrait_ = makePortrait("yindao_xiao.png", float(w / 2), frame->getPositionY() + 75 + 30);

  engine::Array* tips = engine::Array::create();
  for (const char* tip : kTips) tips->addObject(engine::String::create(tip));
  setTipsList(tips);

  const float frameWidth = kFrameWidth, frameHeight = kWaitHeight;
  std::size_t first = tipGenerator()() % tips->count();
  setTopLabel(engine::Label::create(tipAt(first), "Arial", 24));
  topLabel_->setColor(kTextColor);
  // Has to run before the position is set, which depends on the height after wrapping.
  fitTip(topLabel_);
  topLabel_->setAnchorPoint(TOP_LABEL_ANCHPOINT);
  // With its top anchor at 100 plus its own height, the label's lower edge rests at y = 100, the
  // line from which the bottom label grows. A tip 28 high hangs from 128.
  TOP_LABEL_POSITION = {frameWidth / 2, frameHeight - 50 + topLabel_->getContentSize().height};
  topLabel_->setPosition(TOP_LABEL_POSITION);
  frame->addChild(topLabel_);

  setBottomLabel(engine::Label::create("", "Arial", 24));
  bottomLabel_->setColor(kTextColor);
  bottomLabel_->setAnchorPoint(BOTTOM_LABEL_ANCHPOINT);
  BOTTOM_LABEL_POSITION = {frameWidth / 2, frameHeight - 50};
  bottomLabel_->setPosition(BOTTOM_LABEL_POSITION);
  // Flattened to nothing, so the second label stays unseen until the first swap.
  bottomLabel_->setScaleY(0);
  frame->addChild(bottomLabel_);
  // Scheduled before the progress pictures are loaded, so the tips change even when the early
  // return below leaves out the stripe.
  schedule(&KyGuideLayer::updateMessage, 3.0f);

  engine::Sprite* light = engine::Sprite::createWithSpriteFrameName("yindao_jindu_light.png");
  engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("jindutiao.png");
  engine::Sprite* strip = engine::Sprite::createWithSpriteFrameName("hei.png");
  engine::Sprite* mask = engine::Sprite::createWithSpriteFrameName("jindutiao_zhezhao.png");
  if (!light || !bar || !strip || !mask) {
    engine::log("Warning: KyGuideLayer::initWaitingForm: progress frames missing");
    return true;  // the form still waits, without its stripe
  }
  light->setPosition(topLabel_->getPositionX(), topLabel_->getPositionY() - 20);
  frame->addChild(light);
  bar->setPosition(frameWidth / 2, light->getPositionY() - light->getContentSize().height / 2 - 30);
  frame->addChild(bar);

  engine::Rect window = strip->getTextureRect();
  // Read before the window is moved, because updateProgress measures its cycle from this origin.
  mOriginX = window.origin.x;
  strip->setTextureRect({mOriginX + 20, window.origin.y, mask->getContentSize().width,
                         mask->getContentSize().height});
  engine::Sprite* picture = MaskSprite::maskedSpriteWithSprite(strip, mask);
  // Strip and mask are not added to the frame; these properties keep them for updateProgress,
  // which makes each new picture from them.
  setBarrierSprite(strip);
  setMaskSprite(mask);
  setProgressSprite(picture);
  if (picture) {
    picture->setPosition(bar->getPosition());
    frame->addChild(picture);
  }
  schedule(&KyGuideLayer::updateProgress);
  return true;
}

void KyGuideLayer::updateMessage(float) {
  if (!tipsList_ || tipsList_->count() == 0 || !topLabel_ || !bottomLabel_) {
    // Without tips or labels there is nothing to swap, so the timer stops itself.
    unschedule(&KyGuideLayer::updateMessage);
    return;
  }
  std::size_t count = tipsList_->count();
  std::size_t index = tipGenerator()() % count;
  if (tipAt(index) == topLabel_->getString()) {
    // A step of one or two among the three tips cannot come back to the same one: from index 1 it
    // reaches 2 or 0.
    index = (index + tipGenerator()() % 2 + 1) % count;
  }
  bottomLabel_->setString(tipAt(index));
  fitTip(bottomLabel_);

  // Ends any scaling left from the last swap, so two actions do not pull on one label.
  topLabel_->stopAllActions();
  topLabel_->setAnchorPoint(TOP_LABEL_ANCHPOINT);
  topLabel_->setPosition(TOP_LABEL_POSITION);
  // Anchored at its top, the old tip shrinks upwards, while the new one, anchored at its bottom,
  // grows up from the line below.
  topLabel_->runAction(engine::ScaleTo::create(kTipSwapTime, 1, 0));
  bottomLabel_->stopAllActions();
  bottomLabel_->setAnchorPoint(BOTTOM_LABEL_ANCHPOINT);
  bottomLabel_->setPosition(BOTTOM_LABEL_POSITION);
  bottomLabel_->runAction(engine::ScaleTo::create(kTipSwapTime, 1, 1));

  // The labels swap roles: the tip coming in is the one shown from now on.
  engine::RefPtr<engine::Label> shown(bottomLabel_);
  // This overwrites the bottom slot, so the incoming label is kept in a local reference until it
  // can take the top slot.
  setBottomLabel(topLabel_);
  setTopLabel(shown.get());
}

void KyGuideLayer::updateProgress(float) {
  // Also the resting state after a failed mask: progressSprite_ is then null and each later frame
  // ends here.
  if (!barrierSprite_ || !maskSprite_ || !progressSprite_ || !waitBg_) return;
  // Copied before the old picture is removed, since its replacement must appear at the same spot.
  engine::Vec2 position = progressSprite_->getPosition();
  progressSprite_->removeFromParent();

  engine::Rect window = barrierSprite_->getTextureRect();
  // The window moves back one unit per frame and then jumps: offsets 20, 19, down to 0, then 20
  // again, a cycle of 21 frames.
  float x = window.origin.x <= mOriginX ? mOriginX + 20 : window.origin.x - 1;
  const engine::Size& maskSize = maskSprite_->getContentSize();
  barrierSprite_->setTextureRect({x, window.origin.y, maskSize.width, maskSize.height});

  engine::Sprite* picture = MaskSprite::maskedSpriteWithSprite(barrierSprite_, maskSprite_);
  setProgressSprite(picture);
  if (!picture) return;
  picture->setPosition(position);
  waitBg_->addChild(picture);
}

void KyGuideLayer::cancelOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) {
    delegate_->guideCancelOnClick(this);
  } else {
    removeFromParent();
  }
}

void KyGuideLayer::buttonOnClick(engine::Ref* sender, engine::ControlEvent) {
  if (delegate_) {
    // Both buttons arrive here, so the sender is passed on for the delegate to tell them apart.
    delegate_->guideButtonOnClicked(this, sender);
  } else {
    removeFromParent();
  }
}

void KyGuideLayer::serviceOnClick(engine::Ref*, engine::ControlEvent) {
  // Unlike the other two handlers this one has no fallback, so a tap on the service line never
  // closes the popup by itself.
  if (delegate_) delegate_->guideServiceOnClicked(this);
}
