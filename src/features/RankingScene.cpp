/*
 * Connects the ranking data, the tab layer and the navigation. The scene listens for the list
 * notification from onEnter on and forwards it to the tab layer, which reports button presses back
 * through the delegate interface. Leaving resets the manager's configuration, so fetched lists are
 * not carried over to the next visit.
 */
#include "features/RankingScene.h"

#include "data/RankingDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"

RankingScene* RankingScene::create() {
  auto* scene = new RankingScene();
  return engine::finishCreate(scene, scene->init());
}

RankingScene::~RankingScene() {
  setBackground(nullptr);
  setTab(nullptr);
  setBackBTN(nullptr);
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool RankingScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "RankingScene";
  backgroundMusic = "";
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

  setBackground(RankingBackgroundLayer::create());
  if (background_) addChild(background_, 0);

  engine::RichLabel* title = FeatureScreen::createTitle(kTitle, FeatureScreen::TitleLook::kList);
  title->setPosition(visible.width / 2, visible.height - 50);
  addChild(title, 1);

  setBackBTN(ButtonHelper::createBackButton());
  if (backBTN_) {
    backBTN_->setPosition(40, visible.height - 50);
    // Uses the tab layer's own priority, so neither outranks the other for touches.
    backBTN_->setTouchPriority(RankingTabLayer::kTouchPriority);
    backBTN_->addTargetWithActionForControlEvents(this, &RankingScene::backButtonOnClick,
                                                  engine::ControlEvent::kTouchUpInside);
    addChild(backBTN_, 1);
  }

  setTab(RankingTabLayer::create());
  if (tab_) {
    // Set before the tab joins the scene, so the tab has its delegate by the time it can be
    // entered or touched.
    tab_->setDelegate(this);
    addChild(tab_, 2);
  }
  return true;
}

void RankingScene::onEnter() {
  KyScene::onEnter();
  engine::NotificationCenter::getInstance()->addObserver(this, &RankingScene::handleRankingList,
                                                         RankingDataManager::kDidGetRankingList);
}

void RankingScene::onExit() {
  RankingDataManager::sharedManager()->reloadConfig();
  KyScene::onExit();
}

void RankingScene::handleRankingList(engine::Ref*) {
  // Loading ends even when there is no tab layer to refresh.
  hideLoading();
  if (tab_) tab_->reloadData();
}

void RankingScene::rankingTabDidClickToDo(RankingTabLayer*, TaskActionType action) {
  // Only the action type matters here; which tab sent it is ignored and no extra argument goes
  // along.
  actionWithType(action, nullptr);
}

void RankingScene::backOnClick() {
  // Passes true, unlike the protocol screen, whose false goes back without a transition.
  popScene(true);
}

void RankingScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  backOnClick();
}
