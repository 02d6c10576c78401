#pragma once

#include <string>

#include "data/AchievementData.h"
#include "engine/scene/Control.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableViewCell.h"
#include "ui/AchievementTableCellDelegate.h"
#include "ui/KyControlButton.h"
#include "ui/KyImageLayer.h"

// One achievement card, w wide and h high: the icon with the name under it,
// the description, three stars for the level reached, a progress bar with
// its figures, the gold of the next level and the claim button. A card that
// can be claimed shows the button in the place of its stars. Taps on the
// button and on the icon go to the delegate (not retained); the button is
// disabled at the tap, so one card sends one claim.
class AchievementTableCell : public engine::TableViewCell {
 public:
  static constexpr float kBarMargin = 250;
  static constexpr float kBarMinimum = 28;
  static constexpr float kBarHeight = 22;

  static AchievementTableCell* create(float width, float height);

  virtual KyImageLayer* getIconLayer() const { return iconLayer_; }
  virtual void setIconLayer(KyImageLayer* layer) { iconLayer_ = layer; }
  virtual engine::Label* getName() const { return name_; }
  virtual void setName(engine::Label* label) { name_ = label; }
  virtual engine::Label* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::Label* label) { describe_ = label; }
  virtual engine::Label* getProgress() const { return progress_; }
  virtual void setProgress(engine::Label* label) { progress_ = label; }
  virtual engine::Scale9Sprite* getProgressTimer() const { return progressTimer_; }
  virtual void setProgressTimer(engine::Scale9Sprite* sprite) { progressTimer_ = sprite; }
  virtual engine::Label* getGoldAward() const { return goldAward_; }
  virtual void setGoldAward(engine::Label* label) { goldAward_ = label; }
  virtual KyImageLayer* getStar1() const { return star1_; }
  virtual void setStar1(KyImageLayer* layer) { star1_ = layer; }
  virtual KyImageLayer* getStar2() const { return star2_; }
  virtual void setStar2(KyImageLayer* layer) { star2_ = layer; }
  virtual KyImageLayer* getStar3() const { return star3_; }
  virtual void setStar3(KyImageLayer* layer) { star3_ = layer; }
  virtual KyControlButton* getGetAwardBTN() const { return getAwardBTN_; }
  virtual void setGetAwardBTN(KyControlButton* button) { getAwardBTN_ = button; }
  virtual AchievementData* getData() const { return data_; }
  virtual void setData(AchievementData* data) { data_ = data; }
  virtual AchievementTableCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(AchievementTableCellDelegate* delegate) { delegate_ = delegate; }
  virtual bool initWithSize(float width, float height);

  // Nothing when the record is the one shown.
  void resetData(AchievementData* data);
  void getAwardOnClick(engine::Ref* sender, engine::ControlEvent event);
  void iconOnClick(engine::Ref* sender, engine::ControlEvent event);

  // The texts and the bar of a record, for a card w wide.
  static std::string progressText(const AchievementData* data);
  static std::string goldText(const AchievementData* data);
  static float barLength(const AchievementData* data, float width);
  // The frame of star k (1 to 3) at a level.
  static const char* starFrame(int level, int star);

 protected:
  AchievementTableCell() = default;

 private:
  engine::Label* addLabel(const char* text, float size, const engine::Color3B& colour,
                          const engine::Vec2& anchor, const engine::Vec2& at, int z);
  void addBar();
  void addButtons();
  void fillStars(AchievementData* data, bool claimable);

  engine::RefPtr<KyImageLayer> iconLayer_;
  engine::RefPtr<engine::Label> name_;
  engine::RefPtr<engine::Label> describe_;
  engine::RefPtr<engine::Label> progress_;
  engine::RefPtr<engine::Scale9Sprite> progressTimer_;
  engine::RefPtr<engine::Label> goldAward_;
  engine::RefPtr<KyImageLayer> star1_;
  engine::RefPtr<KyImageLayer> star2_;
  engine::RefPtr<KyImageLayer> star3_;
  engine::RefPtr<KyControlButton> getAwardBTN_;
  engine::RefPtr<AchievementData> data_;
  AchievementTableCellDelegate* delegate_ = nullptr;
  float width_ = 0;
  float height_ = 0;
};
