/*
 * Puts native web content over an engine-drawn frame. Initialisation lays out the backdrop, title,
 * back button and panel in the engine's points, then converts the page area to screen pixels
 * through webRect and hands it to FeatureScreen. The web view is not a child node, so destroying
 * the scene's nodes does not take it down; both the back path and the exit callback ask
 * FeatureScreen to remove it.
 */
#include "features/ProtocolScene.h"

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scale9Sprite.h"
#include "features/FeatureScreen.h"
#include "features/SettingBgLayer.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"

ProtocolScene* ProtocolScene::create(const char* title, const char* url) {
  auto* scene = new ProtocolScene();
  return engine::finishCreate(scene, scene->initWithTitleAndURL(title, url));
}

ProtocolScene::~ProtocolScene() {
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

// Scales each axis by its own pixel-to-point ratio, so uneven scaling still lines up. With 1000 x
// 600 points on 2000 x 1200 pixels the margin is 50 and the result is x 100, y 220, width 1800,
// height 930. The visible size must not be zero, as it is the divisor.
engine::Rect ProtocolScene::webRect(const engine::Size& visible, const engine::Size& frame) {
  const double margin = FeatureScreen::sideMargin(visible.width);
  const double sx = double(frame.width) / visible.width;
  const double sy = double(frame.height) / visible.height;
  return {float(margin * sx), float(110 * sy), float((visible.width - 2 * margin) * sx),
          float((visible.height - 135) * sy)};
}

bool ProtocolScene::initWithTitleAndURL(const char* title, const char* url) {
  if (!KyScene::init()) return false;
  sceneName = "ProtocolScene";
  backgroundMusic = "";
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const float margin = float(FeatureScreen::sideMargin(visible.width));
  const float panelWidth = visible.width - 2 * margin;
  // The 135 is 110 points above the page plus 25 below it.
  const float pageHeight = visible.height - 135;

  if (SettingBgLayer* backdrop = SettingBgLayer::create()) {
    backdrop->setPosition(visible.width / 2, visible.height / 2);
    addChild(backdrop, 0);
  }
  // A null or empty title adds no label and the rest of the layout stays the same.
  if (title && *title) {
    engine::RichLabel* label = FeatureScreen::createTitle(title, FeatureScreen::TitleLook::kPanel);
    label->setPosition(visible.width / 2, visible.height - 50);
    addChild(label, 0);
  }
  if (KyControlButton* back = ButtonHelper::createBackButton()) {
    back->setPreferredSize({73, 73});
    back->setAnchorPoint({0.5f, 0.5f});
    back->setPosition(44, visible.height - 50);
    back->addTargetWithActionForControlEvents(this, &ProtocolScene::backButtonOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    addChild(back, 0);
  }
  if (auto* panel =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    panel->setContentSize({panelWidth + 10, pageHeight + 10});
    panel->setAnchorPoint({0.5f, 0});
    // The page's lower edge is at 25, so a panel starting at 20 and 10 points taller shows 5
    // points below and above it.
    panel->setPosition(visible.width / 2, 20);
    addChild(panel, 0);
  }
  engine::GLView* view = director->getOpenGLView();
  // Without a GL view the visible size stands in for the frame, which makes both ratios 1.
  const engine::Size frame = view ? view->getFrameSize() : visible;
  const engine::Rect page = webRect(visible, frame);
  FeatureScreen::showWebView(url, page.origin.x, page.origin.y, page.size.width, page.size.height);
  return true;
}

// The page floats above the engine's surface, so it goes as soon as the
// screen starts to leave, however it leaves.
void ProtocolScene::onExitTransitionDidStart() {
  FeatureScreen::removeWebView();
  KyScene::onExitTransitionDidStart();
}

void ProtocolScene::backOnClick() {
  // Removed before the pop, so the page is not left over the screen that appears next.
  FeatureScreen::removeWebView();
  popScene(false);
}

void ProtocolScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  backOnClick();
}
