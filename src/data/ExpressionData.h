#pragma once

#include "data/ChatData.h"
#include "engine/base/Array.h"

// An animated emoticon: the frame shown while still and the frames of its
// animation, named in its family's sprite sheet.
class ExpressionData : public ChatData {
 public:
  // Null for a null dictionary.
  static ExpressionData* create(engine::Dictionary* dictionary);
  ~ExpressionData() override;

  bool init() override;
  bool initWithDictionary(engine::Dictionary* dictionary) override;
  virtual engine::String* getDefaultFrame() const { return defaultFrame_; }
  virtual void setDefaultFrame(engine::String* value) {
    engine::assignRetained(defaultFrame_, value);
  }
  virtual engine::Array* getFrameList() const { return frameList_; }
  virtual void setFrameList(engine::Array* value) { engine::assignRetained(frameList_, value); }

  engine::Dictionary* dictionary() const override;
  ChatData* copy() const override;

 protected:
  ExpressionData() = default;

 private:
  engine::String* defaultFrame_ = nullptr;
  engine::Array* frameList_ = nullptr;
};
