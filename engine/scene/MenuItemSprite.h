#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {

// A menu item showing one of up to three nodes: the normal one, the
// selected one while selected (the normal one when there is none) and the
// disabled one while disabled (likewise). The item takes the normal node's
// size; the nodes sit at its lower-left corner.
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, MenuSelector selector);
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                MenuSelector selector);
  virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                    MenuSelector selector);

  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selected_; }
  Node* getDisabledImage() const { return disabled_; }
  virtual void setNormalImage(Node* image);
  virtual void setSelectedImage(Node* image);
  virtual void setDisabledImage(Node* image);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemSprite() = default;

 private:
  void replaceImage(Node*& slot, Node* image, int zOrder);
  void showImages();

  // Children, owned by the child list.
  Node* normal_ = nullptr;
  Node* selected_ = nullptr;
  Node* disabled_ = nullptr;
};

}  // namespace engine
