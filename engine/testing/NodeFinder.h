#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class ControlButton;
class Node;

// Finds nodes in a tree, depth first in drawing order (a parent before its
// children, children in z-order); a transition is searched through its
// incoming scene, then its outgoing one. Hidden nodes are found too: ask
// `Node::isVisibleOnScreen` when that matters.
class NodeFinder {
 public:
  using Predicate = std::function<bool(const Node*)>;

  static Node* find(Node* root, const Predicate& predicate);
  static std::vector<Node*> findAll(Node* root, const Predicate& predicate);

  static Node* findByTag(Node* root, int tag);
  static std::vector<Node*> findAllByTag(Node* root, int tag);
  // A text-showing node (label, rich label: anything with LabelProtocol)
  // whose text is exactly `text`, or that contains it.
  static Node* findByText(Node* root, const std::string& text);
  static Node* findContainingText(Node* root, const std::string& part);
  // A control button whose title for the normal state is `title`.
  static ControlButton* findButtonByTitle(Node* root, const std::string& title);

  template <class T>
  static T* findFirst(Node* root) {
    return static_cast<T*>(find(root, [](const Node* n) { return as<T>(n) != nullptr; }));
  }
  template <class T>
  static std::vector<T*> findAllOf(Node* root) {
    std::vector<T*> result;
    for (Node* node : findAll(root, [](const Node* n) { return as<T>(n) != nullptr; })) {
      result.push_back(static_cast<T*>(node));
    }
    return result;
  }

 private:
  static void walk(Node* node, const std::function<bool(Node*)>& visit);
};

}  // namespace engine
