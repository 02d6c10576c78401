#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/HallMenuDelegate.h"
#include "ui/KyControlButton.h"

// Vertical step between the entries of the fold-out column.
inline constexpr float kHallDeltaY = 70.0f;
// Length of a fold or an unfold.
inline constexpr float kHallAnimateTime = 0.5f;
// Unfolded height of the column's background.
inline constexpr float kHallMoreBackgroundHeight = kHallDeltaY * 4 + 60;
// Centre of the more button, where every column entry starts and ends:
// (0, 0) until a menu is built, then (W − 55, H − 42) of the visible area.
// Every menu built sets it again.
extern engine::Vec2 kHallMorePosition;

// The lobby's buttons: the bottom bar (achievements, tasks, quick start,
// store, exchange), the more button at the top right with the column that
// folds out beneath it (messages, settings, rankings, help, and the node the
// lobby hangs its gift button on), the animated activity banner, the unread
// badges and the store's "新" mark. Every button only reports to the
// delegate; the column is the layer's only behaviour of its own.
//
// The column: the more button unfolds it (entries slide down one after
// another and arrive together after `kHallAnimateTime`) or folds it, at any
// moment, reversing from wherever the entries are. Each frame the column's
// background follows the gift node; once it has reached its full height the
// column folds by itself 5 s later. Folded, the background stays 140 high
// behind the more button and the gift node (it hides only at 70 or less,
// which the gift node's way never reaches).
class HallMenuLayer : public engine::Layer {
 public:
  static constexpr float kAutoFoldDelay = 5.0f;
  static constexpr float kBackgroundWidth = 65;
  static constexpr float kBackgroundStartHeight = 70;

  static HallMenuLayer* create();
  ~HallMenuLayer() override;
  bool init() override;
  void onEnter() override;

  virtual engine::Scale9Sprite* getMoreBackground() const { return moreBackground_; }
  virtual void setMoreBackground(engine::Scale9Sprite* v) {
    engine::assignRetained(moreBackground_, v);
  }
  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* v) { engine::assignRetained(background_, v); }
  virtual KyControlButton* getStoreBTN() const { return storeBTN_; }
  virtual void setStoreBTN(KyControlButton* v) { engine::assignRetained(storeBTN_, v); }
  virtual KyControlButton* getAchievementBTN() const { return achievementBTN_; }
  virtual void setAchievementBTN(KyControlButton* v) { engine::assignRetained(achievementBTN_, v); }
  virtual KyControlButton* getTaskBTN() const { return taskBTN_; }
  virtual void setTaskBTN(KyControlButton* v) { engine::assignRetained(taskBTN_, v); }
  virtual KyControlButton* getExchangeBTN() const { return exchangeBTN_; }
  virtual void setExchangeBTN(KyControlButton* v) { engine::assignRetained(exchangeBTN_, v); }
  virtual KyControlButton* getRankingBTN() const { return rankingBTN_; }
  virtual void setRankingBTN(KyControlButton* v) { engine::assignRetained(rankingBTN_, v); }
  virtual KyControlButton* getSettingBTN() const { return settingBTN_; }
  virtual void setSettingBTN(KyControlButton* v) { engine::assignRetained(settingBTN_, v); }
  virtual KyControlButton* getHelpBTN() const { return helpBTN_; }
  virtual void setHelpBTN(KyControlButton* v) { engine::assignRetained(helpBTN_, v); }
  virtual KyControlButton* getStartBTN() const { return startBTN_; }
  virtual void setStartBTN(KyControlButton* v) { engine::assignRetained(startBTN_, v); }
  virtual KyControlButton* getMoreBTN() const { return moreBTN_; }
  virtual void setMoreBTN(KyControlButton* v) { engine::assignRetained(moreBTN_, v); }
  virtual KyControlButton* getMessageBTN() const { return messageBTN_; }
  virtual void setMessageBTN(KyControlButton* v) { engine::assignRetained(messageBTN_, v); }
  virtual KyControlButton* getActivityBTN() const { return activityBTN_; }
  virtual void setActivityBTN(KyControlButton* v) { engine::assignRetained(activityBTN_, v); }
  virtual engine::Node* getGiftPackageNode() const { return giftPackageNode_; }
  virtual void setGiftPackageNode(engine::Node* v) { engine::assignRetained(giftPackageNode_, v); }
  virtual engine::Label* getUnreadActivity() const { return unreadActivity_; }
  virtual void setUnreadActivity(engine::Label* v) { engine::assignRetained(unreadActivity_, v); }
  virtual engine::Scale9Sprite* getUnreadActivityBG() const { return unreadActivityBG_; }
  virtual void setUnreadActivityBG(engine::Scale9Sprite* v) {
    engine::assignRetained(unreadActivityBG_, v);
  }
  virtual engine::Label* getUnreadMessage() const { return unreadMessage_; }
  virtual void setUnreadMessage(engine::Label* v) { engine::assignRetained(unreadMessage_, v); }
  virtual engine::Scale9Sprite* getUnreadMessageBG() const { return unreadMessageBG_; }
  virtual void setUnreadMessageBG(engine::Scale9Sprite* v) {
    engine::assignRetained(unreadMessageBG_, v);
  }
  virtual engine::Label* getUnreadAchievement() const { return unreadAchievement_; }
  virtual void setUnreadAchievement(engine::Label* v) {
    engine::assignRetained(unreadAchievement_, v);
  }
  virtual engine::Scale9Sprite* getUnreadAchievementBG() const { return unreadAchievementBG_; }
  virtual void setUnreadAchievementBG(engine::Scale9Sprite* v) {
    engine::assignRetained(unreadAchievementBG_, v);
  }
  virtual engine::Label* getUnreadTask() const { return unreadTask_; }
  virtual void setUnreadTask(engine::Label* v) { engine::assignRetained(unreadTask_, v); }
  virtual engine::Scale9Sprite* getUnreadTaskBG() const { return unreadTaskBG_; }
  virtual void setUnreadTaskBG(engine::Scale9Sprite* v) {
    engine::assignRetained(unreadTaskBG_, v);
  }
  virtual HallMenuDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(HallMenuDelegate* delegate) { delegate_ = delegate; }

  // The column background's follow-up, every frame while the layer runs.
  virtual void updateAnimate(float dt);
  // A count of 0 or less hides the badge. The activity badge shows "!"
  // while the activity list has not arrived, whatever the count.
  virtual void setUnreadActivityCount(int count);
  virtual void setUnreadMessageCount(int count);
  virtual void setUnreadAchievementCount(int count);
  virtual void setUnreadTaskCount(int count);

  // The flag of the last three is not used.
  void showMore(bool animated);
  void hideMore(bool animated);
  void moreOnClick(engine::Ref* sender, engine::ControlEvent event);

  void storeOnClick(engine::Ref* sender, engine::ControlEvent event);
  void achievementOnClick(engine::Ref* sender, engine::ControlEvent event);
  void taskOnClick(engine::Ref* sender, engine::ControlEvent event);
  void exchangeOnClick(engine::Ref* sender, engine::ControlEvent event);
  void rankingOnClick(engine::Ref* sender, engine::ControlEvent event);
  void settingOnClick(engine::Ref* sender, engine::ControlEvent event);
  void helpOnClick(engine::Ref* sender, engine::ControlEvent event);
  void startOnClick(engine::Ref* sender, engine::ControlEvent event);
  void messageOnClick(engine::Ref* sender, engine::ControlEvent event);
  void activityOnClick(engine::Ref* sender, engine::ControlEvent event);

  bool getIsShowMore() const { return isShowMore; }
  bool getIsAnimateDone() const { return isAnimateDone; }
  // Entry k (1 to 5) of the unfolded column.
  static engine::Vec2 columnEntry(int k);
  // s = (W − 620) × 0.125: how far the bar's buttons move apart on a
  // screen wider than 620 points.
  static float barSpread(float visibleWidth);

 protected:
  HallMenuLayer() = default;

 private:
  using Handler = void (HallMenuLayer::*)(engine::Ref*, engine::ControlEvent);
  void clearProperties();
  void addBottomBar(const engine::Size& visible);
  void addColumn();
  void addActivityBanner(const engine::Size& visible);
  void addBadges();
  void addStoreMark();
  KyControlButton* addBottomButton(const char* icon, const char* caption, const engine::Vec2& at,
                                   Handler handler);
  KyControlButton* addColumnButton(const char* frame, Handler handler);
  void addBadge(engine::Node* button, const engine::Vec2& offset, int zOrder,
                engine::Scale9Sprite** background, engine::Label** label);
  void foldAutomatically(float dt);
  void moveMessageBadge(const engine::Vec2& to, float duration);

  bool isShowMore = false;
  bool isAnimateDone = true;

  engine::Scale9Sprite* moreBackground_ = nullptr;
  engine::Sprite* background_ = nullptr;
  KyControlButton* storeBTN_ = nullptr;
  KyControlButton* achievementBTN_ = nullptr;
  KyControlButton* taskBTN_ = nullptr;
  KyControlButton* exchangeBTN_ = nullptr;
  KyControlButton* rankingBTN_ = nullptr;
  KyControlButton* settingBTN_ = nullptr;
  KyControlButton* helpBTN_ = nullptr;
  KyControlButton* startBTN_ = nullptr;
  KyControlButton* moreBTN_ = nullptr;
  KyControlButton* messageBTN_ = nullptr;
  KyControlButton* activityBTN_ = nullptr;
  engine::Node* giftPackageNode_ = nullptr;
  engine::Label* unreadActivity_ = nullptr;
  engine::Scale9Sprite* unreadActivityBG_ = nullptr;
  engine::Label* unreadMessage_ = nullptr;
  engine::Scale9Sprite* unreadMessageBG_ = nullptr;
  engine::Label* unreadAchievement_ = nullptr;
  engine::Scale9Sprite* unreadAchievementBG_ = nullptr;
  engine::Label* unreadTask_ = nullptr;
  engine::Scale9Sprite* unreadTaskBG_ = nullptr;
  HallMenuDelegate* delegate_ = nullptr;
};
