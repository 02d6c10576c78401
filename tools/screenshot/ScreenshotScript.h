#pragma once

#include <string>
#include <vector>

// The steps of a screenshot run, one a line (or separated by ';'):
//   step N          run N frames of 1/60 s
//   tap X Y         a finger down and up at design point (X, Y)
//   drag X1 Y1 X2 Y2  a finger down at the first point, moved to the second, up
//   key back|menu   the back or menu key
//   shot NAME.png   save the last frame drawn
// Blank lines and lines starting with '#' are skipped.
class ScreenshotScript {
 public:
  struct Command {
    enum class Kind { kStep, kTap, kDrag, kKey, kShot } kind = Kind::kStep;
    long frames = 0;
    float x = 0, y = 0, x2 = 0, y2 = 0;
    std::string text;  // the key or the file name
  };

  // False with a message naming the line on the first malformed command.
  bool parse(const std::string& text, std::string& error);
  const std::vector<Command>& getCommands() const { return commands_; }

 private:
  bool parseLine(const std::string& line, std::string& error);
  std::vector<Command> commands_;
};
