#pragma once

#include "data/HandTilesData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// One entry of a help section (one fan type in the fan sections): its name
// and explanation in rich text and its example hand.
class PointHelpData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static PointHelpData* create(engine::Dictionary* dictionary);
  ~PointHelpData() override;

  virtual engine::String* getNameRTF() const { return nameRTF_; }
  virtual void setNameRTF(engine::String* value) { engine::assignRetained(nameRTF_, value); }
  virtual engine::String* getDetailRTF() const { return detailRTF_; }
  virtual void setDetailRTF(engine::String* value) { engine::assignRetained(detailRTF_, value); }
  virtual HandTilesData* getHandTiles() const { return handTiles_; }
  virtual void setHandTiles(HandTilesData* value) { engine::assignRetained(handTiles_, value); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

 protected:
  PointHelpData() = default;

 private:
  engine::String* nameRTF_ = nullptr;
  engine::String* detailRTF_ = nullptr;
  HandTilesData* handTiles_ = nullptr;
};
