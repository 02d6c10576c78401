/*
 * Runs the fakes script as a child process and talks to it through its output and the run folder.
 * `start` must succeed first, because the event, log and send methods build their paths from the
 * variables it collects.
 */
#include "tests/support/FakeWorld.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

bool FakeWorld::start(const std::string& sourceDir, std::chrono::milliseconds timeout) {
  variables_.clear();
  if (!script_.startProgram("bash", {sourceDir + "/scripts/with-fakes.sh", "--hold"}, timeout)) {
    return false;
  }
  // The timeout applies to each line, not to the whole start. Lines split at the first `=`, so
  // `A=b=c` stores `b=c` under `A`; a line without one is skipped.
  while (std::optional<std::string> line = script_.readLine(timeout)) {
    if (*line == "ready") return !deploymentPath().empty() && !fakesDir().empty();
    std::size_t equals = line->find('=');
    if (equals != std::string::npos) variables_[line->substr(0, equals)] = line->substr(equals + 1);
  }
  script_.stop();
  return false;
}

std::string FakeWorld::variable(const std::string& name) const {
  auto found = variables_.find(name);
  return found == variables_.end() ? "" : found->second;
}

std::vector<std::string> FakeWorld::eventsOf(const std::string& name) const {
  std::vector<std::string> lines;
  std::ifstream in(fakesDir() + "/" + name + ".out");
  std::string line;
  // The first line is the port, not an event, so it is dropped.
  bool port = true;
  while (std::getline(in, line)) {
    if (!port) lines.push_back(line);
    port = false;
  }
  return lines;
}

std::string FakeWorld::fakesLog() const {
  std::ifstream in(fakesDir() + "/fakes.log");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Matches raw text, so the fake's spacing after the colons matters; the closing quote keeps a
// route from matching a longer one.
int FakeWorld::requestsOf(const std::string& route) const {
  int found = 0;
  for (const std::string& line : eventsOf("game")) {
    if (line.find(R"("event": "request")") != std::string::npos &&
        line.find(R"("route": ")" + route + "\"") != std::string::npos) {
      ++found;
    }
  }
  return found;
}

bool FakeWorld::send(const std::string& name, const std::string& line) const {
  // The script holds the fifo open for writing, so the fake is reading it.
  int fd = ::open((fakesDir() + "/" + name + ".in").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  // With O_NONBLOCK, opening a fifo that has no reader fails at once instead of hanging the test.
  if (fd < 0) return false;
  std::string data = line + "\n";
  bool written = ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
  ::close(fd);
  return written;
}
