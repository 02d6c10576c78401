/*
 * Searches a node tree by predicate. Every finder ends in walk, a pre-order recursion that hands
 * each node to a callback: find stops it at the first match, findAll lets it run to the end. The
 * tag, text and title searches only supply predicates.
 */
#include "engine/testing/NodeFinder.h"

#include "engine/scene/ControlButton.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

namespace {

// Null for a node that shows no text; callers test it before reading the string.
const LabelProtocol* textOf(const Node* node) {
  return dynamic_cast<const LabelProtocol*>(node);
}

}  // namespace

// `visit` returns false to stop the walk.
void NodeFinder::walk(Node* root, const std::function<bool(Node*)>& visit) {
  bool stopped = false;
  // Held in a std::function so that the lambda can call itself. All levels share `stopped`, so
  // after a match the calls still pending return at their first line.
  std::function<void(Node*)> step = [&](Node* node) {
    if (!node || stopped) return;
    if (!visit(node)) {
      stopped = true;
      return;
    }
    // The scenes come before the transition's own children: when both scenes hold tag 7, find
    // returns the incoming scene's node.
    if (auto* transition = as<TransitionScene>(node)) {
      step(transition->getInScene());
      step(transition->getOutScene());
    }
    // A copy: the caller may change the tree between finds, not during one.
    std::vector<Node*> children = node->getChildren();
    for (Node* child : children) step(child);
  };
  step(root);
}

Node* NodeFinder::find(Node* root, const Predicate& predicate) {
  Node* found = nullptr;
  walk(root, [&](Node* node) {
    if (!predicate(node)) return true;
    found = node;
    return false;
  });
  return found;
}

std::vector<Node*> NodeFinder::findAll(Node* root, const Predicate& predicate) {
  std::vector<Node*> found;
  walk(root, [&](Node* node) {
    if (predicate(node)) found.push_back(node);
    return true;
  });
  return found;
}

Node* NodeFinder::findByTag(Node* root, int tag) {
  return find(root, [tag](const Node* n) { return n->getTag() == tag; });
}

std::vector<Node*> NodeFinder::findAllByTag(Node* root, int tag) {
  return findAll(root, [tag](const Node* n) { return n->getTag() == tag; });
}

Node* NodeFinder::findByText(Node* root, const std::string& text) {
  return find(root, [&](const Node* n) {
    const LabelProtocol* label = textOf(n);
    return label && label->getString() == text;
  });
}

Node* NodeFinder::findContainingText(Node* root, const std::string& part) {
  return find(root, [&](const Node* n) {
    const LabelProtocol* label = textOf(n);
    return label && label->getString().find(part) != std::string::npos;
  });
}

ControlButton* NodeFinder::findButtonByTitle(Node* root, const std::string& title) {
  // The downcast holds because the predicate accepts only nodes that pass as<ControlButton>; a
  // null from find stays null.
  return static_cast<ControlButton*>(find(root, [&](const Node* n) {
    auto* button = as<ControlButton>(n);
    return button && button->getTitleForState(ControlState::kNormal) == title;
  }));
}

}  // namespace engine
