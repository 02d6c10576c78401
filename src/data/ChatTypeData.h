#pragma once

#include "data/ChatData.h"
#include "engine/base/Array.h"

// One emoticon family or phrase list, as one property-list file holds it:
// its tab's caption and icon, the sprite sheet of its frames, the frame
// prefix and its items. Every item takes the family's type, family and
// prefix, whatever its own keys said.
class ChatTypeData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static ChatTypeData* create(engine::Dictionary* dictionary);
  ~ChatTypeData() override;

  virtual ChatType getType() const { return type_; }
  virtual void setType(ChatType value) { type_ = value; }
  virtual engine::String* getFamily() const { return family_; }
  virtual void setFamily(engine::String* value) { engine::assignRetained(family_, value); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* value) { engine::assignRetained(name_, value); }
  virtual engine::String* getIconName() const { return iconName_; }
  virtual void setIconName(engine::String* value) { engine::assignRetained(iconName_, value); }
  virtual engine::String* getPVRName() const { return PVRName_; }
  virtual void setPVRName(engine::String* value) { engine::assignRetained(PVRName_, value); }
  virtual engine::String* getPrefix() const { return prefix_; }
  virtual void setPrefix(engine::String* value) { engine::assignRetained(prefix_, value); }
  virtual engine::Array* getDatas() const { return datas_; }
  virtual void setDatas(engine::Array* value) { engine::assignRetained(datas_, value); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

 protected:
  ChatTypeData() = default;

 private:
  ChatData* itemOf(engine::Dictionary* entry) const;

  ChatType type_ = static_cast<ChatType>(0);
  engine::String* family_ = nullptr;
  engine::String* name_ = nullptr;
  engine::String* iconName_ = nullptr;
  engine::String* PVRName_ = nullptr;
  engine::String* prefix_ = nullptr;
  engine::Array* datas_ = nullptr;
};
