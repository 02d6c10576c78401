/*
 * Puts a title and a back button on a scene, and leads the button's touch through backOnClick, so
 * that a tap and the back key take the same popScene.
 */
#include "ui/StandInScene.h"

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"

bool StandInScene::initWithName(const char* name) {
  if (!KyScene::init()) return false;
  sceneName = name;
  auto* director = engine::Director::getInstance();
  const engine::Size size = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  auto* title = engine::Label::create(name, "Arial", 30);
  title->setColor({187, 165, 90});
  title->setPosition(visibleCentre());
  addChild(title, 1);
  if (KyControlButton* back = ButtonHelper::createBackButton()) {
    // The button sits 50 units in from the left and the top of the visible area; y grows upwards,
    // so the top is origin.y plus the height.
    back->setPosition(origin.x + 50, origin.y + size.height - 50);
    back->addTargetWithActionForControlEvents(this, &StandInScene::backButtonOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    addChild(back, 1);
  }
  return true;
}

void StandInScene::backOnClick() {
  popScene(true);
}

void StandInScene::backButtonOnClick(engine::Ref*, engine::ControlEvent) {
  backOnClick();
}
