#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// One tab of the help screen: its caption, a rich-text text, a web page
// ("url") shown instead of a list, and its entries (PointHelpData).
class PointHelpList : public engine::Ref {
 public:
  // Null for a null dictionary.
  static PointHelpList* create(engine::Dictionary* dictionary);
  ~PointHelpList() override;

  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* value) { engine::assignRetained(name_, value); }
  virtual engine::String* getDetailRTF() const { return detailRTF_; }
  virtual void setDetailRTF(engine::String* value) { engine::assignRetained(detailRTF_, value); }
  virtual engine::String* getURL() const { return URL_; }
  virtual void setURL(engine::String* value) { engine::assignRetained(URL_, value); }
  virtual engine::Array* getList() const { return list_; }
  virtual void setList(engine::Array* value) { engine::assignRetained(list_, value); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

 protected:
  PointHelpList() = default;

 private:
  engine::String* name_ = nullptr;
  engine::String* detailRTF_ = nullptr;
  engine::String* URL_ = nullptr;
  engine::Array* list_ = nullptr;
};
