/*
 * Shows the message and two buttons of the panel seen between rounds. init lays everything out
 * around the layer's origin, so the owner positions the whole panel by moving the layer.
 * Afterwards updatePlayerCount and setIsMatchSeat replace only texts, and button taps go on to the
 * delegate.
 */
#include "lobby/RaceWaitNextLayer.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "lobby/RaceWaitPanelFrame.h"
#include "ui/ButtonHelper.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};

// Takes text instead of a number, so that init can show a question mark until a count is known.
std::string tablesText(const std::string& count) {
  return "还有 [color=ff00bbff][size=40]" + count +
         "[/size][/color] 桌没完成比赛，请休息一下，等待下局比赛开始！";
}

}  // namespace

RaceWaitNextLayer* RaceWaitNextLayer::create() {
  auto* layer = new RaceWaitNextLayer();
  return engine::finishCreate(layer, layer->init());
}

bool RaceWaitNextLayer::init() {
  if (!engine::Layer::init()) return false;
  if (auto* girl = engine::Sprite::create("yindao_xiao.png")) {
    girl->setPosition(0, 120);
    addChild(girl, 0);
  }
  setBackground(RaceWaitPanelFrame::create());
  if (background_) addChild(background_, 1);

  setTitle(engine::RichLabel::create("[b]等待结果[/b]", "Arial", 30));
  title_->setPosition(0, 100);
  title_->setFillColor(kCaptionColor);
  addChild(title_, 2);

  float panel = RaceWaitPanelFrame::panelWidth();
  // The text box is 70 narrower than the panel: a panel of 550 leaves 480. With the anchor at the
  // top edge, the text starts at y 60 and grows downwards.
  setDetail(engine::RichLabel::create(tablesText("？"), "Arial", 24, {panel - 70, 90},
                                      engine::TextHAlignment::kLeft, engine::TextVAlignment::kTop));
  detail_->setAnchorPoint({0.5f, 1});
  detail_->setPosition(0, 60);
  detail_->setFillColor(kCaptionColor);
  addChild(detail_, 3);

  // Centred at -120 and 120 with a width of 211, the two buttons leave a gap of 29 between them.
  if (KyControlButton* info = RaceWaitPanelFrame::button(
          ButtonHelper::createBlueFrameButton("比赛奖励", nullptr), -120, -60)) {
    info->addTargetWithActionForControlEvents(this, &RaceWaitNextLayer::infoOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    addChild(info, 1);
  }
  if (KyControlButton* rank = RaceWaitPanelFrame::button(
          ButtonHelper::createYellowFrameButton("当前排行", nullptr), 120, -60)) {
    rank->addTargetWithActionForControlEvents(this, &RaceWaitNextLayer::rankOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    addChild(rank, 1);
  }
  return true;
}

// The number shown is one of tables, in spite of the method's name.
void RaceWaitNextLayer::updatePlayerCount(int tables) {
  detail_->setString(tablesText(std::to_string(tables)));
}

void RaceWaitNextLayer::setIsMatchSeat() {
  title_->setString("[b]等待配桌[/b]");
  detail_->setString("正在为您匹配牌友");
}

// The delegate is a raw pointer, so its owner must keep it alive or clear it; while it is null,
// taps do nothing.
void RaceWaitNextLayer::infoOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->raceWaitNextDidClickInfo(this);
}

void RaceWaitNextLayer::rankOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->raceWaitNextDidClickRank(this);
}
