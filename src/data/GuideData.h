#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// The number of a guide: the "id" of an entry of "guide_config.json".
using KyGuideType = int;

// One guide popup of "guide_config.json": its number, name (analytics
// only), portrait, text template, button titles and close and service
// flags. The text is assembled from the template pieces and the values a
// caller gives, value i following piece i.
class GuideData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static GuideData* create(engine::Dictionary* dictionary);
  ~GuideData() override;

  virtual KyGuideType getID() const { return id_; }
  virtual void setID(KyGuideType value) { id_ = value; }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* value) { engine::assignRetained(name_, value); }
  virtual engine::String* getMM() const { return mm_; }
  virtual void setMM(engine::String* value) { engine::assignRetained(mm_, value); }
  virtual engine::Array* getContents() const { return contents_; }
  virtual void setContents(engine::Array* value) { engine::assignRetained(contents_, value); }
  virtual engine::String* getBTN1() const { return btn1_; }
  virtual void setBTN1(engine::String* value) { engine::assignRetained(btn1_, value); }
  virtual engine::String* getBTN2() const { return btn2_; }
  virtual void setBTN2(engine::String* value) { engine::assignRetained(btn2_, value); }
  virtual bool getNeedCancel() const { return needCancel_; }
  virtual void setNeedCancel(bool value) { needCancel_ = value; }
  virtual bool getNeedService() const { return needService_; }
  virtual void setNeedService(bool value) { needService_ = value; }

  virtual bool init();
  // Keys "id", "name", "mm", "contents" (kept only when not empty), "btn1",
  // "btn2", "need_cancel", "need_service"; a key of the wrong kind is left
  // out.
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

  // The text with the values (strings; may be null): each piece that is a
  // string other than "null", followed by the value of its index when there
  // is one that is a string other than "null". Null without a template.
  engine::String* messageWithDataList(const engine::Array* values) const;

 protected:
  GuideData() = default;

 private:
  KyGuideType id_ = 0;
  engine::String* name_ = nullptr;
  engine::String* mm_ = nullptr;
  engine::Array* contents_ = nullptr;
  engine::String* btn1_ = nullptr;
  engine::String* btn2_ = nullptr;
  bool needCancel_ = false;
  bool needService_ = false;
};
