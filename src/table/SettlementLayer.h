#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "game/SettlementData.h"
#include "ui/KyControlButton.h"
#include "ui/SettlementDeleagate.h"

// The result screen of a won hand, laid over the table by the table scene
// with the hand's scored record. It shows the winner's hand, the matched
// fans (SettlementTableView), the fan arithmetic, the gold (single-player
// currency at single-player tables) that changes hands and at most one badge
// (special fan, best ever, best of the week); after an online win of the
// local player it offers "要 钱" (gold) or "要 命" (blood) and counts down to
// the blood choice. Every decision goes to the delegate; the screen sends no
// request and never removes itself.
//
// Countdowns (from entry, every 1 s): 10 s to continue (after an online win:
// to the blood choice, and then 10 s to continue once the owner has started
// the reward animation, 1.2 s later); 3 s at tournament tables, which show
// no buttons. Amounts are 64-bit throughout: the gold shown is `allScore`.
//
// The screen's process-wide state (one screen exists at a time) lives in the
// statics below; `mIsWin` gates the best-result records, which only count
// online wins of the local player.
class SettlementLayer : public engine::Layer {
 public:
  static constexpr int leftPadding = 30;
  static constexpr int leftInPadding = 75;
  static constexpr float topPadding = 20;
  static constexpr float bottomPadding = 60;
  static constexpr float topInPadding = 40;
  static constexpr float tilesToTable = 20;
  static constexpr float bottomInPadding = 20;
  static constexpr float btnHeight = 80;
  static constexpr float tableWidth = 170;
  static constexpr float tableToSettlement = 20;
  // 14 tile items of 55 (and a point between) and the drawn tile's gap.
  static constexpr float kHandWidth = 14 * (55 + 1) + 10;

  static bool mIsWin;
  static bool mIsOnlineSeat;
  static engine::Vec2 singleContinuePos;
  static int ANIMATION_END_WIDTH;
  static int WIDTH_UPDATE_SPEED;
  static int CURRENT_WIDTH;

  // Null for a null record.
  static SettlementLayer* create(SettlementData* data);
  ~SettlementLayer() override;

  virtual SettlementData* getData() const { return data_; }
  virtual void setData(SettlementData* data) { data_ = data; }
  virtual SettlementDeleagate* getDelegate() const { return delegate_; }
  virtual void setDelegate(SettlementDeleagate* delegate) { delegate_ = delegate; }
  virtual KyControlButton* getGetMoneyButton() const { return getMoneyButton_; }
  virtual void setGetMoneyButton(KyControlButton* button) { getMoneyButton_ = button; }
  virtual KyControlButton* getGetBloodButton() const { return getBloodButton_; }
  virtual void setGetBloodButton(KyControlButton* button) { getBloodButton_ = button; }
  virtual KyControlButton* getBackButton() const { return backButton_; }
  virtual void setBackButton(KyControlButton* button) { backButton_ = button; }
  virtual KyControlButton* getShareButton() const { return shareButton_; }
  virtual void setShareButton(KyControlButton* button) { shareButton_ = button; }
  virtual KyControlButton* getContinueButton() const { return continueButton_; }
  virtual void setContinueButton(KyControlButton* button) { continueButton_ = button; }
  virtual engine::Label* getRaceCounting() const { return raceCounting_; }
  virtual void setRaceCounting(engine::Label* label) { raceCounting_ = label; }
  virtual engine::Layer* getMoneyResultLayer() const { return moneyResultLayer_; }
  virtual void setMoneyResultLayer(engine::Layer* layer) { moneyResultLayer_ = layer; }
  virtual engine::Scale9Sprite* getMoneyBg() const { return moneyBg_; }
  virtual void setMoneyBg(engine::Scale9Sprite* sprite) { moneyBg_ = sprite; }
  virtual engine::Node* getMoneyNode1() const { return moneyNode1_; }
  virtual void setMoneyNode1(engine::Node* node) { moneyNode1_ = node; }
  virtual engine::Node* getMoneyNode2() const { return moneyNode2_; }
  virtual void setMoneyNode2(engine::Node* node) { moneyNode2_ = node; }
  virtual engine::Layer* getBloodResultLayer() const { return bloodResultLayer_; }
  virtual void setBloodResultLayer(engine::Layer* layer) { bloodResultLayer_ = layer; }
  virtual engine::Scale9Sprite* getBloodBg() const { return bloodBg_; }
  virtual void setBloodBg(engine::Scale9Sprite* sprite) { bloodBg_ = sprite; }
  virtual engine::Node* getBloodNode1() const { return bloodNode1_; }
  virtual void setBloodNode1(engine::Node* node) { bloodNode1_ = node; }
  virtual engine::Node* getBloodNode2() const { return bloodNode2_; }
  virtual void setBloodNode2(engine::Node* node) { bloodNode2_ = node; }
  virtual engine::Label* getGoldAdditionLabel() const { return goldAdditionLabel_; }
  virtual void setGoldAdditionLabel(engine::Label* label) { goldAdditionLabel_ = label; }
  virtual engine::Label* getBloodAdditionLabel() const { return bloodAdditionLabel_; }
  virtual void setBloodAdditionLabel(engine::Label* label) { bloodAdditionLabel_ = label; }
  virtual engine::Sprite* getMoneyIcon() const { return moneyIcon_; }
  virtual void setMoneyIcon(engine::Sprite* sprite) { moneyIcon_ = sprite; }
  virtual engine::Sprite* getBloodIcon() const { return bloodIcon_; }
  virtual void setBloodIcon(engine::Sprite* sprite) { bloodIcon_ = sprite; }
  virtual engine::Sprite* getWeekBest() const { return weekBest_; }
  virtual void setWeekBest(engine::Sprite* sprite) { weekBest_ = sprite; }
  virtual engine::Sprite* getHistoryBest() const { return historyBest_; }
  virtual void setHistoryBest(engine::Sprite* sprite) { historyBest_ = sprite; }
  virtual engine::Sprite* getSpecialType() const { return specialType_; }
  virtual void setSpecialType(engine::Sprite* sprite) { specialType_ = sprite; }
  virtual engine::Node* getShareTip() const { return shareTip_; }
  virtual void setShareTip(engine::Node* node) { shareTip_ = node; }
  using engine::Layer::init;
  virtual bool init(SettlementData* data);

  void onEnter() override;
  // Off also switches off the touch guard and every button and stops the
  // countdown (the table scene slides a closed screen out).
  void setTouchEnabled(bool enabled) override;

  // Started by the online table once it has sent the winner's choice;
  // `target` is in world coordinates (the own gold or blood display).
  void runGetMoneyAnimation(const engine::Vec2& target);
  void runGetBloodAnimation(const engine::Vec2& target);

  void getMoneyBtnSelector(engine::Ref* sender, engine::ControlEvent event);
  // A null sender is the countdown's passive choice.
  void getBloodBtnSelector(engine::Ref* sender, engine::ControlEvent event);
  void shareBtnSelector(engine::Ref* sender, engine::ControlEvent event);
  void backBtnSelector(engine::Ref* sender, engine::ControlEvent event);
  void continueBtnSelector(engine::Ref* sender, engine::ControlEvent event);

  // The best-result records of the device (user defaults "kHistoryBest",
  // "kWeekBest" and "kWeekBestTime"): false, storing nothing, unless the
  // hand is an online win of the local player (`mIsOnlineSeat` and
  // `mIsWin`). A record answers true and is stored.
  static bool isHistoryBest(int total);
  static bool isWeekBest(int total);
  // The week record on the day of `now` (seconds since the epoch); the
  // weekday is that of the local date.
  static bool isWeekBestAt(int total, std::time_t now);
  // The 17 fan types that earn the special badge, after an online win of
  // the local player only, as the records.
  static bool isSpecialType(int typeId);

  int getCountdown() const { return countdown_; }
  void countTime(float dt);

 protected:
  SettlementLayer() = default;

 private:
  // The result's colours and font, shared by the frame and the reward
  // panels.
  static constexpr engine::Color3B kWinColour{255, 241, 0};
  static constexpr engine::Color3B kLossColour{201, 201, 201};
  static constexpr engine::Color3B kTextColour{187, 165, 90};
  static constexpr const char* kFont = "Arial";
  // A label of the result's font in the colour; null when it cannot be made.
  static engine::Label* label(const std::string& text, float size, const engine::Color3B& colour);

  // The frame's measures, worked out once from the visible size and the
  // picture (see init).
  struct Geometry {
    float frameWidth = 0;
    float frameHeight = 0;
    float margin = 0;
    float handArea = 0;
    float handScale = 1;
    float handHeight = 0;
    float listHeight = 0;
    float resultWidth = 0;
    float pictureHeight = 0;
  };

  // One reward panel's contents (gold or blood).
  struct Panel {
    float width = 0;
    float height = 0;
    int rows = 2;
    std::string bonus;  // empty: no bonus line
    const char* rateIcon = nullptr;
    float iconScale = 1;
    int rate = 0;
    const char* sign = "";
    std::string amount;
    engine::Color3B resultColour;
    bool gold = true;
  };
  void buildGeometry(Geometry& g, float pictureWidth);
  float buildPicture(engine::Node* pictureNode, bool win, float& pictureHeight);
  void buildShareTip(engine::Node* tipNode);
  void buildHand(engine::Node* handNode);
  void buildFanList(engine::Node* fanNode, const Geometry& g);
  float buildFormula(engine::Node* resultNode, const Geometry& g);
  void buildBadges(engine::Node* fanNode, engine::Node* resultNode, float x);
  void buildPanels(engine::Node* resultNode, const Geometry& g);
  engine::Layer* buildPanel(const Panel& panel);
  void fitPanels(float goldWidth, float bloodWidth);
  void buildButtons(engine::Node* resultNode, const Geometry& g);
  KyControlButton* placeButton(KyControlButton* button, engine::Node* resultNode, float x, float y,
                               float scale, float width, const char* icon);
  void reportRound();
  void showClearGoldStamp(float dt);
  void restartCountdown(float dt);
  void restartAfterReward(const char* soundTimer, const char* sound);
  void enableRewardButtons(float dt);
  void swapButtons();
  void widenPanel(engine::Layer* layer, engine::Scale9Sprite* background, engine::Node* bonus,
                  engine::Node* row1, engine::Node* row2, bool toRight);
  void flyIcons(engine::Sprite* icon, const char* frame, const engine::Vec2& target);
  void flyIcon(const engine::Vec2& start, const engine::Vec2& end, const char* frame);
  void playSound(const char* name);

  engine::RefPtr<SettlementData> data_;
  SettlementDeleagate* delegate_ = nullptr;
  engine::RefPtr<KyControlButton> getMoneyButton_;
  engine::RefPtr<KyControlButton> getBloodButton_;
  engine::RefPtr<KyControlButton> backButton_;
  engine::RefPtr<KyControlButton> shareButton_;
  engine::RefPtr<KyControlButton> continueButton_;
  engine::RefPtr<engine::Label> raceCounting_;
  engine::RefPtr<engine::Layer> moneyResultLayer_;
  engine::RefPtr<engine::Scale9Sprite> moneyBg_;
  engine::RefPtr<engine::Node> moneyNode1_;
  engine::RefPtr<engine::Node> moneyNode2_;
  engine::RefPtr<engine::Layer> bloodResultLayer_;
  engine::RefPtr<engine::Scale9Sprite> bloodBg_;
  engine::RefPtr<engine::Node> bloodNode1_;
  engine::RefPtr<engine::Node> bloodNode2_;
  engine::RefPtr<engine::Label> goldAdditionLabel_;
  engine::RefPtr<engine::Label> bloodAdditionLabel_;
  engine::RefPtr<engine::Sprite> moneyIcon_;
  engine::RefPtr<engine::Sprite> bloodIcon_;
  engine::RefPtr<engine::Sprite> weekBest_;
  engine::RefPtr<engine::Sprite> historyBest_;
  engine::RefPtr<engine::Sprite> specialType_;
  engine::RefPtr<engine::Node> shareTip_;
  engine::RefPtr<KyControlButton> touchGuard_;
  int countdown_ = 10;
};
