#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/MenuItem.h"

namespace engine {

// A menu item showing a label node (any node; its text is reachable when it
// is a LabelProtocol). The item takes the label's size. While selected the
// label grows to 1.2 times its scale; disabled it shows the disabled colour
// (grey by default).
class MenuItemLabel : public MenuItem {
 public:
  static MenuItemLabel* create(Node* label);
  static MenuItemLabel* create(Node* label, Ref* target, MenuSelector selector);
  static MenuItemLabel* create(Node* label, std::function<void(Ref*)> callback);
  virtual bool initWithLabel(Node* label, Ref* target, MenuSelector selector);

  Node* getLabel() const { return label_; }
  virtual void setLabel(Node* label);
  // Sets the text when the label shows text, and takes its new size.
  void setString(const std::string& text);
  std::string getString() const;

  void setDisabledColor(const Color3B& color) { disabledColor_ = color; }
  const Color3B& getDisabledColor() const { return disabledColor_; }

  void selected() override;
  void unselected() override;
  void activate() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemLabel() = default;

 private:
  static constexpr int kZoomActionTag = 0x2007;
  void zoomTo(float scale);

  Node* label_ = nullptr;  // a child, owned by the child list
  Color3B disabledColor_{126, 126, 126};
  Color3B enabledColor_;
  float originalScale_ = 1;
};

}  // namespace engine
