#pragma once

#include "data/TaskActionType.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// One activity of the activity centre: title, rich texts, an optional
// progress line and a button whose action the scene base carries out. A
// claimable activity (action 19) carries its id in its button data, so its
// claim can be sent; a download activity (action 31) names the promoted
// app's package ("pid") and address ("url") there and becomes claimable once
// the app is installed. Also the row layout of the activity list for one
// width at a time, measured with RichTextMeasure.
class ActivityData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static ActivityData* create(engine::Dictionary* dictionary);
  ~ActivityData() override;

  virtual engine::String* getID() const { return id_; }
  virtual void setID(engine::String* value) { engine::assignRetained(id_, value); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* value) { engine::assignRetained(name_, value); }
  virtual engine::String* getDetail() const { return detail_; }
  virtual void setDetail(engine::String* value) { engine::assignRetained(detail_, value); }
  virtual engine::String* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::String* value) { engine::assignRetained(describe_, value); }
  virtual engine::String* getIconName() const { return iconName_; }
  virtual void setIconName(engine::String* value) { engine::assignRetained(iconName_, value); }
  virtual engine::String* getIconURL() const { return iconURL_; }
  virtual void setIconURL(engine::String* value) { engine::assignRetained(iconURL_, value); }
  virtual engine::String* getProgress() const { return progress_; }
  virtual void setProgress(engine::String* value) { engine::assignRetained(progress_, value); }
  virtual engine::String* getBTNName() const { return btnName_; }
  virtual void setBTNName(engine::String* value) { engine::assignRetained(btnName_, value); }
  virtual engine::Dictionary* getBTNData() const { return btnData_; }
  virtual void setBTNData(engine::Dictionary* value) { engine::assignRetained(btnData_, value); }
  virtual int getBTNType() const { return btnType_; }
  virtual void setBTNType(int value) { btnType_ = value; }
  virtual TaskActionType getActionType() const { return actionType_; }
  virtual void setActionType(TaskActionType value) { actionType_ = value; }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);
  // Fills only the empty name, texts and icons from the configuration.
  virtual void initWithConfig(ActivityData* config);
  // 1 when this activity goes first, 0 when equal, -1 otherwise (null: 1):
  // claimable first, then the higher numeric id.
  virtual int compare(ActivityData* other);
  // Applies a download status of the shell (0 failed, 1 started, 2 running,
  // 3 done, 4 installing, 5 installed; others change nothing). An installed
  // app makes a download activity claimable whatever the status.
  virtual void setDownloadStatus(int status);

  bool enableGetAward() const { return actionType_ == kTaskActionReceiveActivity; }
  bool hasBTN() const { return btnName_ && btnName_->length() > 0; }
  bool isDownload() const { return actionType_ == kTaskActionDownloadApp; }
  // The package id of a download activity's app, or null.
  engine::String* packageID() const;
  engine::String* iconUrl();

  float describeWidth(float width);
  float maxHeight(float width);
  float minHeight(float width);

 private:
  ActivityData() = default;
  void becomeClaimable();
  void useWidth(float width);
  float rowHeight(engine::String* text, float width);

  float layoutWidth_ = 0;
  float minHeight_ = 0;
  float maxHeight_ = 0;
  float describeWidth_ = 0;
  engine::String* id_ = nullptr;
  engine::String* name_ = nullptr;
  engine::String* detail_ = nullptr;
  engine::String* describe_ = nullptr;
  engine::String* iconName_ = nullptr;
  engine::String* iconURL_ = nullptr;
  engine::String* progress_ = nullptr;
  engine::String* btnName_ = nullptr;
  engine::Dictionary* btnData_ = nullptr;
  int btnType_ = 0;
  TaskActionType actionType_ = 0;
};
