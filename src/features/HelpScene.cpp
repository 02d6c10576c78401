/*
 * Puts the backdrop, the back button and the tab layer together and leaves the content to the tab
 * layer. The index of the section to open comes from a static of the data manager, read once in
 * init and cleared in onExit. The button's handler ends in the same backOnClick that the base can
 * call.
 */
#include "features/HelpScene.h"

#include "data/HelpDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"

HelpScene* HelpScene::create() {
  auto* scene = new HelpScene();
  return engine::finishCreate(scene, scene->init());
}

HelpScene::~HelpScene() {
  setBackground(nullptr);
  setTab(nullptr);
  setBackBTN(nullptr);
  releaseSpriteSheets();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool HelpScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "HelpScene";
  backgroundMusic = "";
  useSpriteSheet(kTileSheet);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

  setBackground(HelpBackgroundLayer::create());
  if (background_) {
    background_->setPosition(visible.width / 2, visible.height / 2);
    addChild(background_, 0);
  }

  setBackBTN(ButtonHelper::createBackButton());
  if (backBTN_) {
    backBTN_->setPosition(40, visible.height - 50);
    backBTN_->addTargetWithActionForControlEvents(this, &HelpScene::backButtonOnClick,
                                                  engine::ControlEvent::kTouchUpInside);
    addChild(backBTN_, 2);
  }

  setTab(HelpTabLayer::create());
  if (tab_) {
    // The index goes in before reloadData, which marks the selected tab while it builds the tabs
    // and then shows that section.
    tab_->setSelectedIndex(HelpDataManager::selectedHelpIndex);
    addChild(tab_, 2);
    tab_->reloadData();
  }
  return true;
}

void HelpScene::onEnter() {
  KyScene::onEnter();
  // This has to follow the base's entry, as observers registered after the removal would stay.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// The web view floats above the engine's surface, so it goes as soon as the
// screen starts to leave, however it leaves.
void HelpScene::onExitTransitionDidStart() {
  FeatureScreen::removeWebView();
  KyScene::onExitTransitionDidStart();
}

void HelpScene::onExit() {
  // A value left here would preselect the same section the next time the screen is built.
  HelpDataManager::selectedHelpIndex = -1;
  KyScene::onExit();
}

void HelpScene::backOnClick() {
  FeatureScreen::removeWebView();
  popScene(true);
}

void HelpScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  backOnClick();
}
