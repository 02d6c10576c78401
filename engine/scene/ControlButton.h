#pragma once

#include <map>
#include <string>

#include "engine/scene/Control.h"
#include "engine/scene/Scale9Sprite.h"

namespace engine {

// A push button: a nine-slice background and a title label.
//
// - Per state (normal, highlighted, disabled, selected) a title, a title
//   colour and a background; a state without its own uses the normal
//   state's. `getTitleForState` answers with that fallback too.
// - Size: the background of the current state is stretched to the
//   preferred size when one was set (width and height above 0), else to the
//   title's size plus margins; the button is as large as its background, or
//   as its title where the title is larger. Background and title sit at the
//   centre, the title with its own anchor (`setLabelAnchorPoint`, centre by
//   default).
// - Touches (swallowed): touch-down highlights and reports kTouchDown;
//   moving reports drag inside/outside and enter/exit, highlighted only
//   while inside; release reports kTouchUpInside only when lifted inside
//   the button, else kTouchUpOutside. A disabled or hidden button claims
//   nothing.
// - The title label is any node with LabelProtocol (Label or RichLabel).
class ControlButton : public Control {
 public:
  static ControlButton* create();
  static ControlButton* create(Node* label, Scale9Sprite* background);
  static ControlButton* create(const std::string& title, const std::string& fontName,
                               float fontSize);
  static ControlButton* create(Scale9Sprite* background);
  ~ControlButton() override;

  virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background);

  Node* getTitleLabel() const { return titleLabel_; }
  void setTitleLabel(Node* label);
  void setLabelAnchorPoint(const Vec2& anchor);
  const Vec2& getLabelAnchorPoint() const { return labelAnchorPoint_; }

  virtual void setTitleForState(const std::string& title, ControlState state);
  virtual std::string getTitleForState(ControlState state) const;
  virtual void setTitleColorForState(const Color3B& color, ControlState state);
  virtual Color3B getTitleColorForState(ControlState state) const;
  virtual void setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state);
  Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
  Scale9Sprite* getBackgroundSprite() const { return currentBackground_; }

  void setPreferredSize(const Size& size);
  const Size& getPreferredSize() const { return preferredSize_; }
  void setMargins(float horizontal, float vertical);

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;

  std::string describe() const override;

 protected:
  ControlButton() = default;
  void needsLayout() override;

 private:
  std::map<ControlState, std::string> titles_;
  std::map<ControlState, Color3B> titleColors_;
  std::map<ControlState, Scale9Sprite*> backgrounds_;
  Node* titleLabel_ = nullptr;
  Scale9Sprite* currentBackground_ = nullptr;
  Vec2 labelAnchorPoint_{0.5f, 0.5f};
  Size preferredSize_;
  float marginH_ = 12;
  float marginV_ = 6;
  bool touchInside_ = false;
  bool laying_ = false;
};

}  // namespace engine
