#pragma once

#include "engine/base/Ref.h"
#include "engine/base/String.h"

// The notice a screen leaves for the next one: the failure notification to
// replay (ErrorKey; "kDidDisconnectServer" means a lost connection), or,
// without a key, the title and message of an alert.
class LoadingData : public engine::Ref {
 public:
  // An empty record.
  static LoadingData* create();
  ~LoadingData() override;

  virtual engine::String* getErrorKey() const { return errorKey_; }
  virtual void setErrorKey(engine::String* value) { engine::assignRetained(errorKey_, value); }
  virtual engine::String* getTipsTitle() const { return tipsTitle_; }
  virtual void setTipsTitle(engine::String* value) { engine::assignRetained(tipsTitle_, value); }
  virtual engine::String* getTipsMsg() const { return tipsMsg_; }
  virtual void setTipsMsg(engine::String* value) { engine::assignRetained(tipsMsg_, value); }

  // All three null.
  virtual bool init();

 protected:
  LoadingData() = default;

 private:
  engine::String* errorKey_ = nullptr;
  engine::String* tipsTitle_ = nullptr;
  engine::String* tipsMsg_ = nullptr;
};
