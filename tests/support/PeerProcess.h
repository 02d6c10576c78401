#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A fake server written in Python (tests/peers), run as a child process for
// the length of a test. The peer prints the port it listens on as its first
// line; after that the test writes commands to its stdin and reads its
// event lines from stdout, each wait bounded in time. The peer is stopped
// (stdin closed, then killed if it lingers) when the object goes.
class PeerProcess {
 public:
  PeerProcess() = default;
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;
  ~PeerProcess();

  // The script's path under the source tree's tests/peers.
  static std::string script(const std::string& sourceDir, const std::string& name);

  // Starts `python3 script arguments...` and reads the port; false when the
  // peer does not start or tells no port within the time.
  bool start(const std::string& scriptPath, const std::vector<std::string>& arguments,
             std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // The same for any program (found through PATH) that keeps the peer's
  // contract: its port first, then its lines.
  bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                    std::chrono::milliseconds timeout = std::chrono::seconds(10));
  int port() const { return port_; }
  bool running() const { return pid_ > 0; }

  // Writes one command line (a newline is added).
  bool send(const std::string& line);
  // The next line of the peer's stdout, or nothing when none came in time.
  std::optional<std::string> readLine(std::chrono::milliseconds timeout);
  // Reads lines until one contains text; that line, or nothing in time.
  std::optional<std::string> waitFor(const std::string& text, std::chrono::milliseconds timeout);
  // Every line the peer has printed so far (after the port), read or not.
  const std::vector<std::string>& lines() const { return lines_; }

  // Closes the peer's stdin, waits a little for it to end, then kills it.
  void stop();

 private:
  bool fillBuffer(std::chrono::steady_clock::time_point deadline);
  std::optional<std::string> takeLine();

  pid_t pid_ = -1;
  int stdinFd_ = -1;
  int stdoutFd_ = -1;
  int port_ = 0;
  std::string buffer_;
  std::size_t consumed_ = 0;  // lines_ handed out by readLine so far
  std::vector<std::string> lines_;
};
