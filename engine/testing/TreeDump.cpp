/*
 * Renders a node tree as text by recursion: dump starts dumpInto at depth 0, which writes one
 * describeNode line per node and goes down into the children, all appended to one string.
 */
#include "engine/testing/TreeDump.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/Node.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

namespace {

std::string number(float value) {
  char text[32];
  // %g drops trailing zeros, so 10.0 prints as 10; large values turn to exponents, 1234567 to
  // 1.23457e+06.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

std::string pair(float a, float b, const char* separator) {
  return number(a) + separator + number(b);
}

}  // namespace

// The node must not be null, since typeid reads the dynamic class through it; describeNode checks
// before calling.
std::string TreeDump::className(const Node* node) {
  const char* mangled = typeid(*node).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free; the text is copied into `name`
  // before the buffer goes. If demangling fails, the mangled name is shown instead.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  constexpr std::string_view kPrefix = "engine::";
  if (name.starts_with(kPrefix)) name.erase(0, kPrefix.size());
  return name;
}

std::string TreeDump::describeNode(const Node* node) {
  if (!node) return "(null)";
  std::string line = className(node);
  if (node->getTag() != Node::kInvalidTag) line += " tag=" + std::to_string(node->getTag());
  const Vec2& p = node->getPosition();
  const Size& s = node->getContentSize();
  const Vec2& a = node->getAnchorPoint();
  line += " pos=(" + pair(p.x, p.y, ",") + ")";
  line += " size=(" + pair(s.width, s.height, "x") + ")";
  line += " anchor=(" + pair(a.x, a.y, ",") + ")";
  line += " z=" + std::to_string(node->getZOrder());
  if (node->getScaleX() != 1 || node->getScaleY() != 1) {
    line += " scale=(" + pair(node->getScaleX(), node->getScaleY(), ",") + ")";
  }
  if (node->getRotation() != 0) line += " rotation=" + number(node->getRotation());
  if (node->getOpacity() != 255) line += " opacity=" + std::to_string(node->getOpacity());
  if (!node->isVisible()) line += " hidden";
  std::string detail = node->describe();
  if (!detail.empty()) line += " | " + detail;
  return line;
}

std::string TreeDump::dump(const Node* root) {
  std::string out;
  dumpInto(out, root, 0);
  return out;
}

void TreeDump::dumpInto(std::string& out, const Node* node, int depth) {
  std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  out += indent + describeNode(node) + "\n";
  // A null node has its "(null)" line by now, so dumping a null root gives just that line.
  if (!node) return;
  // The labels sit one level below the transition and the scenes two: for a transition at depth 0
  // they are indented by 2 and 4 spaces. Its own children follow at depth 1.
  if (auto* transition = as<TransitionScene>(node)) {
    out += indent + "  out:\n";
    dumpInto(out, transition->getOutScene(), depth + 2);
    out += indent + "  in:\n";
    dumpInto(out, transition->getInScene(), depth + 2);
  }
  for (const Node* child : node->getChildren()) dumpInto(out, child, depth + 1);
}

}  // namespace engine
