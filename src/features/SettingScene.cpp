/*
 * Builds the settings screen from a backdrop, a title, a back button and the settings list, and
 * acts as the list's delegate. Touches on the two document rows come back here and open a web page
 * whose address is put together from the deployment's host.
 */
#include "features/SettingScene.h"

#include <cmath>

#include "app/DeploymentSettings.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"

SettingScene* SettingScene::create() {
  auto* scene = new SettingScene();
  return engine::finishCreate(scene, scene->init());
}

SettingScene::~SettingScene() {
  setScrollView(nullptr);
  releaseSpriteSheets();
  // The purge comes after the releases, because a texture still in use at this point is not
  // removed.
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

std::string SettingScene::documentAddress(const char* path) {
  // The path must bring its own leading slash, as none is added after the port.
  return "http://" + DeploymentSettings::shared().documentHost + ":" +
         std::to_string(kDocumentPort) + path;
}

bool SettingScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "SettingScene";
  backgroundMusic = "";
  // The switch thumb and the slider thumb are the table settings' frames.
  useSpriteSheet(kControlSheet);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const int width = int(std::floor(visible.width));
  const int height = int(std::floor(visible.height));

  SettingBgLayer* backdrop = SettingBgLayer::create();
  if (backdrop) {
    // These are integer halves, so the backdrop lands on whole points: a width of 1137 gives 568.
    backdrop->setPosition(float(width / 2), float(height / 2));
    addChild(backdrop, 0);
  }
  engine::RichLabel* title = FeatureScreen::createTitle(kTitle, FeatureScreen::TitleLook::kPanel);
  title->setPosition(width / 2.0f, height - 50.0f);
  addChild(title, 0);
  if (KyControlButton* back = ButtonHelper::createBackButton()) {
    back->setPreferredSize({73, 73});
    back->setAnchorPoint({0.5f, 0.5f});
    back->setPosition(44, height - 50.0f);
    back->addTargetWithActionForControlEvents(this, &SettingScene::backButtonOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    addChild(back, 0);
  }

  // The top 90 points stay free for the title and the back button, both placed 50 below the top
  // edge; a 640 high screen leaves 550.
  setScrollView(SettingScrollView::create(width, height - 90));
  // The scene still opens without a list, so the user can go back.
  if (!scrollView_) return true;
  scrollView_->setDelegate(this);
  // The list sits at the visible area's lower-left corner, inside the
  // backdrop's picture (centred on the screen) when there is one.
  engine::Sprite* picture = backdrop ? backdrop->getBackground() : nullptr;
  if (picture) {
    const engine::Size size = picture->getContentSize();
    // Positions inside the picture count from its lower-left corner. For a 1200 x 800 picture on a
    // 1000 x 640 screen the list goes to (600 - 500, 400 - 320) = (100, 80).
    scrollView_->setPosition(size.width / 2 - width / 2.0f, size.height / 2 - height / 2.0f);
    picture->addChild(scrollView_);
  } else {
    addChild(scrollView_, 1);
  }
  return true;
}

void SettingScene::onEnter() {
  KyScene::onEnter();
  // Must follow the base's onEnter, otherwise observers added there would remain.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void SettingScene::backOnClick() {
  showHallScene(true);
}

void SettingScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  backOnClick();
}

void SettingScene::settingScrollViewDidClickedPrivacy(SettingScrollView*) {
  showProtocolScene(kPrivacyTitle, documentAddress(kPrivacyPath).c_str(), false);
}

void SettingScene::settingScrollViewDidClickedProtocol(SettingScrollView*) {
  showProtocolScene(kProtocolTitle, documentAddress(kProtocolPath).c_str(), false);
}
