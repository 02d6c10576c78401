/*
 * Builds the end-of-tournament panel with placeholder texts and fills it once the result is known.
 * init creates the widgets; setRankAndAward then picks the title, the message and the picture from
 * the placing, the award and the room's head count. The stored room decides between duel and
 * ranked wording and is also the starting point for finding a higher room. Button taps go straight
 * to the delegate and change nothing in the panel.
 */
#include "lobby/RaceResultLayer.h"

#include "data/PlayerData.h"
#include "data/RoomDataManager.h"
#include "data/UserDataManager.h"
#include "lobby/RaceWaitPanelFrame.h"
#include "ui/ButtonHelper.h"
#include "util/KyUtil.h"

namespace {

constexpr engine::Color3B kCaptionColor{187, 165, 90};

// Placing 4 reads "第 4 名", with the number in the larger size.
std::string numberedTitle(int placing) {
  return "[b]您获得 第 [size=40]" + std::to_string(placing) + "[/size] 名[/b]";
}

// Only first and second place have duel wording; third place and the numbered titles read the same
// with either flag.
std::string titleWithAward(int placing, bool duel) {
  switch (placing) {
    case 1:
      return duel ? "[b]我们赢了！[/b]"
                  : "[b]您获得 [color=ff00bbff][size=40]冠军[/size][/color][/b]";
    case 2:
      return duel ? "[b]我们输了[/b]"
                  : "[b]您获得 [color=ffff6600][size=40]亚军[/size][/color][/b]";
    case 3:
      return "[b]您获得 [color=fffff100][size=40]季军[/size][/color][/b]";
    default:
      return numberedTitle(placing);
  }
}

}  // namespace

RaceResultLayer* RaceResultLayer::create() {
  auto* layer = new RaceResultLayer();
  return engine::finishCreate(layer, layer->init());
}

// Positions count from the layer's own origin, with the buttons 120 to either side of it. The
// texts are placeholders until setRankAndAward runs. A button that could not be made is skipped,
// so later code has to test the button fields for null.
bool RaceResultLayer::init() {
  if (!engine::Layer::init()) return false;
  setBackground(RaceWaitPanelFrame::create());
  if (background_) addChild(background_, 1);

  setTitle(engine::RichLabel::create(
      "[b]您获得 第 [color=ff00bbff][size=40]?[/size][/color] 名[/b]", "Arial", 30));
  title_->setPosition(0, 100);
  title_->setFillColor(kCaptionColor);
  addChild(title_, 2);

  float panel = RaceWaitPanelFrame::panelWidth();
  setDetail(engine::RichLabel::create("加载中...", "Arial", 24, {panel - 70, 90},
                                      engine::TextHAlignment::kLeft, engine::TextVAlignment::kTop));
  // Anchored at its top edge, so the text starts at y 60 and runs down towards the buttons.
  detail_->setAnchorPoint({0.5f, 1});
  detail_->setPosition(0, 60);
  detail_->setFillColor(kCaptionColor);
  addChild(detail_, 3);

  setBackBTN(RaceWaitPanelFrame::button(ButtonHelper::createBlueFrameButton("返回大厅", nullptr),
                                        -120, -60));
  if (backBTN_) {
    backBTN_->addTargetWithActionForControlEvents(this, &RaceResultLayer::backOnClick,
                                                  engine::ControlEvent::kTouchUpInside);
    addChild(backBTN_, 2);
  }
  setSignUpBTN(RaceWaitPanelFrame::button(ButtonHelper::createGreenFrameButton("再战一场", nullptr),
                                          120, -60));
  if (signUpBTN_) {
    signUpBTN_->addTargetWithActionForControlEvents(this, &RaceResultLayer::signUpOnClick,
                                                    engine::ControlEvent::kTouchUpInside);
    addChild(signUpBTN_, 2);
  }
  return true;
}

// May be called again: the old picture leaves the layer before the fill adds a new one, so
// pictures do not pile up. Without a room the result counts as a ranked one, never as a duel.
void RaceResultLayer::setRankAndAward(int placing, const char* award) {
  bool duel = room_ && room_->getHeadCount() == 2;
  if (mm_) {
    mm_->removeFromParent();
    setMM(nullptr);
  }
  if (award) {
    fillWithAward(placing, duel, award);
  } else {
    fillWithoutAward(placing, duel);
  }
}

// The flag is set before the offer is checked, so getChallenge returns 1 even when no higher room
// is affordable and the button keeps its title.
void RaceResultLayer::fillWithAward(int placing, bool duel, const char* award) {
  title_->setString(titleWithAward(placing, duel));
  if (placing == 1 && duel) {
    challenge_ = 1;
    offerHigherRoom();
  }
  std::string text =
      placing <= 3 ? "主人，我们赢了[color=ff00bbff]" + std::string(award) +
                         "[/color]耶！\n主人真棒！我们去挑战更高的场次，赢取更多的金币好不好？！"
                   : "主人～我们获得了[color=ff00bbff]" + std::string(award) +
                         "[/color]！\n我们再战一场，再接再厉好不好？！";
  detail_->setString(text);
  showPicture("yindao_xiao.png");
}

void RaceResultLayer::fillWithoutAward(int placing, bool duel) {
  title_->setString(duel ? std::string("[b]我们输了[/b]") : numberedTitle(placing));
  detail_->setString("主人～我们输了...您要给我们报仇啊。\n我们再战一场赢回来，好不好？！");
  showPicture("yindao_ku.png");
}

// Changes only the button's title; a tap still ends in raceResultDidClickSignUp. Gold equal to the
// condition is enough: 5000 gold opens a room asking 5000. A missing player counts as 0 gold.
void RaceResultLayer::offerHigherRoom() {
  if (!signUpBTN_ || !room_) return;
  engine::String* hall = room_->getHallID();
  engine::String* id = room_->getID();
  RoomData* next = RoomDataManager::sharedManager()->nextRoomDataWithID(
      hall ? hall->getCString() : "", id ? id->getCString() : "");
  PlayerData* own = UserDataManager::sharedManager()->getData();
  std::int64_t gold = own ? own->getGold() : 0;
  if (next && gold >= next->getGoldCondision()) {
    signUpBTN_->setTitleForState("挑战更高", engine::ControlState::kNormal);
  }
}

// When no path is found for the name, the calm picture is used and pictureName_ records that
// fallback. The name has to be stored before the sprite is made, because it then serves as the
// file name. At z 0 the picture stands behind the panel background at z 1.
void RaceResultLayer::showPicture(const char* name) {
  engine::String* path = KyUtil::getGirlsPathWithName(name);
  pictureName_ = path ? name : "yindao_pingjing.png";
  setMM(engine::Sprite::create(path ? path->getString() : pictureName_));
  if (!mm_) return;
  mm_->setPosition(0, 120);
  addChild(mm_, 0);
}

// Without a delegate the tap is ignored. The delegate is a plain pointer, so whoever sets it must
// clear it before the delegate is destroyed.
void RaceResultLayer::backOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->raceResultDidClickBack(this);
}

void RaceResultLayer::signUpOnClick(engine::Ref*, engine::ControlEvent) {
  if (delegate_) delegate_->raceResultDidClickSignUp(this);
}
