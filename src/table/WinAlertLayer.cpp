/*
 * Turns a possible win into a question with one or two buttons, and the pressed button into a
 * delegate call. init works out the stake and two conditions, below the minimum and redoubles used
 * up, and uses them twice: messageFor picks the text, and a parallel branch picks the buttons. The
 * titles then act as identifiers, because the click handler compares them with the constants that
 * labelled the buttons. The delegate is read only on a click, so it can be set after create
 * returns.
 */
#include "table/WinAlertLayer.h"

#include <cinttypes>

#include "engine/base/String.h"
#include "engine/scene/ControlButton.h"
#include "game/SeatDataManager.h"

namespace {

// Titles are both shown and compared, inner spaces included, so the buttons and the click handler
// have to share these constants.
constexpr const char* kRedouble = "加   倍";
constexpr const char* kPass = "放   弃";
constexpr const char* kRedoubleFrame = "match_bt_05.png";
constexpr const char* kOtherFrame = "match_bt_07.png";
constexpr int kTournamentHall = 2;
constexpr int kAloneHall = 3;

}  // namespace

WinAlertLayer* WinAlertLayer::create(engine::String* uid, MahjongTile* tile, ActionType type,
                                     int fans, int perPoint, int minPoint, int redouble,
                                     int maxRedouble) {
  auto* layer = new WinAlertLayer();
  return engine::finishCreate(
      layer, layer->init(uid, tile, type, fans, perPoint, minPoint, redouble, maxRedouble));
}

std::string WinAlertLayer::messageFor(bool winOnDiscard, std::int64_t gold, int fans, int minPoint,
                                      bool belowMinimum, int redouble, int maxRedouble,
                                      int hallType) {
  const char* word = winOnDiscard ? "吃胡" : "自摸";
  // The same test as in init, so that text and buttons agree. With redouble 2 and maxRedouble 2 it
  // is true, with 1 and 2 false; a maxRedouble of 0 or less means no limit.
  const bool usedUp = redouble >= maxRedouble && maxRedouble > 0;
  // The minimum comes before the used-up test, in the same order as the button choice in init;
  // changing one order alone would put a text above buttons that don't fit it.
  if (belowMinimum) {
    return engine::String::format(
        "%s番数为%d番，不足起胡番数(%d番)，请选择[color=ffff6600]加倍[/color]。", word, fans,
        minPoint);
  }
  if (usedUp) {
    return engine::String::format(
        "已加倍%d次，已达到最大次数(%d次)[color=ffff6600]\n不能再加倍[/color]", redouble,
        maxRedouble);
  }
  if (hallType == kTournamentHall) {
    return engine::String::format(
        "选择[color=ffff6600]%s[/color]将赢得比赛\n选择[color=ffff6600]加倍[/color]获得更高番数。",
        word);
  }
  if (hallType == kAloneHall) {
    return engine::String::format(
        "选择[color=ffff6600]%s[/color]将赢取[color=ffff6600]%" PRId64
        "禾风豆(%d番)[/color]\n选择[color=ffff6600]加倍[/color]将禾风豆翻倍。",
        word, gold, fans);
  }
  return engine::String::format("选择[color=ffff6600]%s[/color]将赢取[color=ffff6600]%" PRId64
                                "金币(%d番)[/color]\n选择[color=ffff6600]加倍[/color]将金币翻倍。",
                                word, gold, fans);
}

bool WinAlertLayer::init(engine::String* uid, MahjongTile* tile, ActionType type, int fans,
                         int perPoint, int minPoint, int redouble, int maxRedouble) {
  if (!engine::Layer::init()) return false;
  setUid(uid);
  setHuTile(tile);
  type_ = type;
  // Both products in 64 bits: a large stake must not wrap into a small or
  // negative amount, on screen or in the minimum test.
  gold_ = std::int64_t(fans) * std::int64_t(perPoint);
  // With fans 3, perPoint 200 and minPoint 5 the stake is 600 against 1000, so the hand is below
  // the minimum. A negative minPoint switches the test off.
  const bool belowMinimum =
      minPoint >= 0 && gold_ < std::int64_t(perPoint) * std::int64_t(minPoint);
  const bool usedUp = redouble >= maxRedouble && maxRedouble > 0;
  const bool winOnDiscard = type == kActionTypeChowWin;
  const char* title = winOnDiscard ? "吃   胡" : "自   摸";
  const std::string message =
      messageFor(winOnDiscard, gold_, fans, minPoint, belowMinimum, redouble, maxRedouble,
                 SeatDataManager::sharedManager()->getType());

  const char *first = nullptr, *firstFrame = nullptr, *second = nullptr, *secondFrame = nullptr;
  // The second title and frame stay null in this case, which leaves a single button.
  if (belowMinimum) {
    first = kRedouble;
    firstFrame = kRedoubleFrame;
  } else if (usedUp) {
    first = kPass;
    firstFrame = kOtherFrame;
    second = title;
    secondFrame = kRedoubleFrame;
  } else {
    first = title;
    firstFrame = kOtherFrame;
    second = kRedouble;
    secondFrame = kRedoubleFrame;
  }
  KyAlertView* alert = KyAlertView::create(title, message.c_str(), false, first, firstFrame, second,
                                           secondFrame, {0, 0});
  if (!alert) return false;
  alert->setPosition(0, 0);
  alert->setDelegate(this);
  addChild(alert);
  alert_ = alert;
  return true;
}

void WinAlertLayer::alertViewDidCancel(KyAlertView*) {}

void WinAlertLayer::alertViewDidClickedButton(KyAlertView*, engine::ControlButton* button) {
  if (!delegate_) return;
  const std::string title = button ? button->getTitleForState(engine::ControlState::kNormal) : "";
  if (title == kRedouble) {
    delegate_->winAlertLayerDidSelectedRedouble(this);
  } else if (title == kPass) {
    delegate_->winAlertLayerDidSelectedPass(this);
  } else {
    // Both win titles, "吃   胡" and "自   摸", match neither constant and so end up here.
    delegate_->winAlertLayerDidSelectedWin(this);
  }
}
