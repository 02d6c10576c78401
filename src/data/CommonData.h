#pragma once

#include "data/ChatData.h"

// The category of a phrase, used only for the computer's choice.
enum CommonType {
  kCommonTypeUrge = 1,
  kCommonTypeOwnTing = 2,
  kCommonTypeRivalTing = 3,
  kCommonTypeIdle = 4,
};

// A fixed phrase. Its category is read from the same key "type" as the chat
// type (the family gives the chat type afterwards).
class CommonData : public ChatData {
 public:
  // Null for a null dictionary.
  static CommonData* create(engine::Dictionary* dictionary);
  ~CommonData() override;

  bool init() override;
  bool initWithDictionary(engine::Dictionary* dictionary) override;
  virtual engine::String* getContent() const { return content_; }
  virtual void setContent(engine::String* value) { engine::assignRetained(content_, value); }
  virtual CommonType getCommonType() const { return commonType_; }
  virtual void setCommonType(CommonType value) { commonType_ = value; }

  engine::Dictionary* dictionary() const override;
  ChatData* copy() const override;

 protected:
  CommonData() = default;

 private:
  engine::String* content_ = nullptr;
  CommonType commonType_ = static_cast<CommonType>(0);
};
