#pragma once

#include <string>

namespace engine {

class Node;

// The node tree as text, one node a line, children indented by two spaces
// in drawing order (z-order). A line reads
//
//   Sprite tag=3 pos=(10,20) size=(55x74) anchor=(0.5,0.5) z=1 hidden | <detail>
//
// with the class name (namespace "engine::" left out), the tag when one is
// set, the position, content size, anchor and z-order; scale, rotation and
// opacity only when they differ from 1, 0 and 255; "hidden" for an invisible
// node; and the node's own detail (`Node::describe`: a label's text, a
// button's title, ...) after a bar. Numbers are printed with up to six
// significant digits. A transition lists its outgoing and incoming scenes
// under "out:" and "in:" lines.
class TreeDump {
 public:
  static std::string dump(const Node* root);
  // The line of one node, without indentation.
  static std::string describeNode(const Node* node);
  // The class name of the node as the dump shows it.
  static std::string className(const Node* node);

 private:
  static void dumpInto(std::string& out, const Node* node, int depth);
};

}  // namespace engine
