#pragma once

#include "engine/base/Array.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/KyAlertViewDelegate.h"

// The modal message box: a dimmed backdrop that swallows every touch, and a
// panel (`Node`) with a bold title, a rich-text message, an optional close
// button at its top right and up to two action buttons along its bottom.
//
// The owner places the view at the centre of the visible area (everything
// is laid out around the view's own origin), may set a delegate and adds it
// above its content. When it has entered, the panel pops in (scale 1.1 in
// 0.1 s, then 1.0 in 0.1 s).
//
// Touch priorities (lower first): the backdrop blocker -141, the action
// buttons -142, the close button -143. The close button reports
// `alertViewDidCancel`, an action button `alertViewDidClickedButton` with
// itself (tell them apart by `indexWithButton` or by title); without a
// delegate either removes the view (through `removeFromParent`).
//
// Sizes: a (0, 0) size gives a panel as wide as the visible height and at
// most 0.9 of it high; the panel's height is the message's height (40 when
// empty) + 80 + 20 + the buttons' picture height + 40, at least 200 and at
// most that maximum, unless a height is given.
class KyAlertView : public engine::Layer {
 public:
  static constexpr int kBlockerPriority = -141;
  static constexpr int kButtonPriority = -142;
  static constexpr int kClosePriority = -143;

  // Every text and frame name may be null: a null button title leaves that
  // button out, a null frame gives it no picture.
  static KyAlertView* create(const char* title, const char* detail, bool closable,
                             const char* firstTitle, const char* firstFrame,
                             const char* secondTitle, const char* secondFrame,
                             const engine::Size& size);
  ~KyAlertView() override;

  virtual engine::Node* getNode() const { return node_; }
  virtual void setNode(engine::Node* node) { engine::assignRetained(node_, node); }
  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) {
    engine::assignRetained(background_, sprite);
  }
  virtual engine::RichLabel* getTitle() const { return title_; }
  virtual void setTitle(engine::RichLabel* label) { engine::assignRetained(title_, label); }
  virtual engine::RichLabel* getDetail() const { return detail_; }
  virtual void setDetail(engine::RichLabel* label) { engine::assignRetained(detail_, label); }
  virtual engine::ControlButton* getCancelBTN() const { return cancelButton_; }
  virtual void setCancelBTN(engine::ControlButton* button) {
    engine::assignRetained(cancelButton_, button);
  }
  virtual engine::Array* getButtons() const { return buttons_; }
  virtual void setButtons(engine::Array* buttons) { engine::assignRetained(buttons_, buttons); }
  virtual KyAlertViewDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KyAlertViewDelegate* delegate) { delegate_ = delegate; }
  virtual float getWidth() const { return width_; }
  virtual void setWidth(float width) { width_ = width; }
  virtual float getHeight() const { return height_; }
  virtual void setHeight(float height) { height_ = height; }

  virtual bool initWithSize(const engine::Size& size);
  virtual bool initWithTexts(const char* title, const char* detail, bool closable,
                             const char* firstTitle, const char* firstFrame,
                             const char* secondTitle, const char* secondFrame,
                             const engine::Size& size);
  virtual void cancelOnClick(engine::Ref* sender, engine::ControlEvent event);
  virtual void buttonOnClick(engine::Ref* sender, engine::ControlEvent event);
  // -1 when the button is not one of the action buttons.
  virtual int indexWithButton(engine::ControlButton* button);

  void onEnter() override;

 protected:
  KyAlertView() = default;

 private:
  void clearProperties();
  // The picture height of the button, or -1 when it could not be made.
  float addButton(engine::Array* buttons, const char* title, const char* frame);
  void layOut(float buttonHeight, const engine::Size& size);

  engine::Node* node_ = nullptr;
  engine::Scale9Sprite* background_ = nullptr;
  engine::RichLabel* title_ = nullptr;
  engine::RichLabel* detail_ = nullptr;
  engine::ControlButton* cancelButton_ = nullptr;
  engine::Array* buttons_ = nullptr;
  KyAlertViewDelegate* delegate_ = nullptr;
  float width_ = 0;
  float height_ = 0;
};
