/*
 * Turns the text of a screenshot run into a list of checked commands without carrying any of them
 * out. Each line is trimmed and read word by word, and the first one that fails ends the parse
 * with a message quoting it.
 */
#include "ScreenshotScript.h"

#include <cmath>
#include <sstream>

namespace {

// A frame count beyond a day at 60 frames a second is a typing error.
constexpr long kMostFrames = 60L * 60 * 60 * 24;

std::string trimmed(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool readNumbers(std::istringstream& in, float* values, int count) {
  for (int i = 0; i < count; ++i) {
    if (!(in >> values[i]) || !std::isfinite(values[i])) return false;
  }
  return true;
}

bool nothingLeft(std::istringstream& in) {
  std::string extra;
  return !(in >> extra);
}

}  // namespace

bool ScreenshotScript::parse(const std::string& text, std::string& error) {
  commands_.clear();
  std::string line;
  // The added newline closes the last line, so text without a final line break still gets its last
  // command read.
  for (char c : text + "\n") {
    if (c == '\n' || c == ';') {
      // Commands read before a bad line stay in the list, so the list is complete only when this
      // returns true.
      if (!parseLine(trimmed(line), error)) return false;
      line.clear();
    } else {
      line += c;
    }
  }
  return true;
}

bool ScreenshotScript::parseLine(const std::string& line, std::string& error) {
  // A ';' ends a comment too: "# a; tap 1 2" skips "# a" and still taps.
  if (line.empty() || line[0] == '#') return true;
  std::istringstream in(line);
  std::string word;
  in >> word;
  Command command;
  bool ok = false;
  if (word == "step") {
    command.kind = Command::Kind::kStep;
    ok = (in >> command.frames) && command.frames > 0 && command.frames <= kMostFrames;
  } else if (word == "tap") {
    command.kind = Command::Kind::kTap;
    float values[2];
    ok = readNumbers(in, values, 2);
    command.x = values[0];
    command.y = values[1];
  } else if (word == "drag") {
    command.kind = Command::Kind::kDrag;
    float values[4];
    ok = readNumbers(in, values, 4);
    command.x = values[0];
    command.y = values[1];
    command.x2 = values[2];
    command.y2 = values[3];
  } else if (word == "key") {
    command.kind = Command::Kind::kKey;
    ok = (in >> command.text) && (command.text == "back" || command.text == "menu");
  } else if (word == "shot") {
    command.kind = Command::Kind::kShot;
    ok = (in >> command.text) && command.text.size() > 4 &&
         command.text.compare(command.text.size() - 4, 4, ".png") == 0;
  }
  // An unknown word leaves ok false and fails here as well, as does a surplus one: "tap 1 2 3" is
  // refused.
  if (!ok || !nothingLeft(in)) {
    error = "cannot read \"" + line + "\"";
    return false;
  }
  commands_.push_back(command);
  return true;
}
