#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// The kind of a chat item: an animated emoticon or a fixed phrase; any
// other value makes no item.
enum ChatType { kChatTypeExpression = 1, kChatTypeCommon = 2 };

// One chat item of the table: an emoticon (ExpressionData) or a phrase
// (CommonData) of a family, with the uid of its sender (never read from a
// dictionary; set by whoever makes the item).
class ChatData : public engine::Ref {
 public:
  // An ExpressionData for "type" 1, a CommonData for 2, else null (also for
  // a null dictionary).
  static ChatData* create(engine::Dictionary* dictionary);
  ~ChatData() override;

  virtual ChatType getType() const { return type_; }
  virtual void setType(ChatType value) { type_ = value; }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* value) { engine::assignRetained(name_, value); }
  virtual engine::String* getFamily() const { return family_; }
  virtual void setFamily(engine::String* value) { engine::assignRetained(family_, value); }
  virtual engine::String* getPrefix() const { return prefix_; }
  virtual void setPrefix(engine::String* value) { engine::assignRetained(prefix_, value); }
  virtual engine::String* getUid() const { return uid_; }
  virtual void setUid(engine::String* value) { engine::assignRetained(uid_, value); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

  // {"type": the type as an Integer, "name", "family", "prefix"}, each
  // string only when set; the subclasses add their own keys.
  virtual engine::Dictionary* dictionary() const;
  // A new item of the same class with every field of this one (the uid
  // included), autoreleased.
  virtual ChatData* copy() const = 0;

 protected:
  ChatData() = default;
  void copyInto(ChatData* other) const;

 private:
  ChatType type_ = static_cast<ChatType>(0);
  engine::String* name_ = nullptr;
  engine::String* family_ = nullptr;
  engine::String* prefix_ = nullptr;
  engine::String* uid_ = nullptr;
};
