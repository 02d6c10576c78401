#pragma once

#include "data/TaskActionType.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// One message of the mailbox: its rich text, an optional button and, for a
// claimable message (action 20), the reward in its button data, to which
// the message id is added under "id" for the claim. Also the row layout of
// the message centre for one width at a time: a short row (the summary) and
// a full row (the whole text), measured with RichTextMeasure.
class MessageData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static MessageData* create(engine::Dictionary* dictionary);
  ~MessageData() override;

  virtual engine::String* getID() const { return ID_; }
  virtual void setID(engine::String* value) { engine::assignRetained(ID_, value); }
  virtual engine::String* getMessage() const { return message_; }
  virtual void setMessage(engine::String* value) { engine::assignRetained(message_, value); }
  virtual engine::String* getSummary() const { return summary_; }
  virtual void setSummary(engine::String* value) { engine::assignRetained(summary_, value); }
  virtual engine::String* getBTNName() const { return BTNName_; }
  virtual void setBTNName(engine::String* value) { engine::assignRetained(BTNName_, value); }
  virtual engine::Dictionary* getBTNData() const { return BTNData_; }
  virtual void setBTNData(engine::Dictionary* value) { engine::assignRetained(BTNData_, value); }
  virtual int getBTNType() const { return BTNType_; }
  virtual void setBTNType(int value) { BTNType_ = value; }
  virtual TaskActionType getActionType() const { return actionType_; }
  virtual void setActionType(TaskActionType value) { actionType_ = value; }
  virtual bool getDidRead() const { return didRead_; }
  virtual void setDidRead(bool value) { didRead_ = value; }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);
  // 1 when this message goes first, 0 when equal, -1 otherwise (null: 1):
  // claimable first, then the higher numeric id.
  virtual int compare(MessageData* other);

  bool hasBTN() const;
  bool enableGetAward() const { return actionType_ == kTaskActionReceiveMessage; }

  // The width left to the text of a row of the given width.
  float describeWidth(float width);
  // The full row: the text's height plus 46, at least 100.
  float maxHeight(float width);
  // The short row: the same for the summary.
  float minHeight(float width);
  // The text up to the last punctuation mark after which it still fits
  // under 54 points, followed by "...[color=fffff100]更多[/color]"; the whole
  // text when no such cut exists. Built once.
  engine::String* summary(float width);

 private:
  MessageData() = default;
  void useWidth(float width);
  float rowHeight(const std::string& text, float width);

  engine::String* ID_ = nullptr;
  engine::String* message_ = nullptr;
  engine::String* summary_ = nullptr;
  engine::String* BTNName_ = nullptr;
  engine::Dictionary* BTNData_ = nullptr;
  int BTNType_ = 0;
  TaskActionType actionType_ = 0;
  bool didRead_ = false;
  float layoutWidth_ = 0;
  float minHeight_ = 0;
  float maxHeight_ = 0;
  float describeWidth_ = 0;
};
