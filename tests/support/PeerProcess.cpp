/*
 * Runs a child program with pipes on its stdin and stdout and turns its output into lines. A start
 * first stops an earlier child, then spawns the new one and takes its first line as the port.
 * Output moves from the pipe into buffer_ through fillBuffer, and takeLine cuts whole lines from
 * there for readLine and waitFor. Those waits work against a steady-clock deadline, so repeated
 * polls share one time budget.
 */
#include "tests/support/PeerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Never negative, since poll takes a negative timeout as no limit; 0.9 ms left is cut to 0.
int millisecondsUntil(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

PeerProcess::~PeerProcess() {
  stop();
}

std::string PeerProcess::script(const std::string& sourceDir, const std::string& name) {
  return sourceDir + "/tests/peers/" + name;
}

bool PeerProcess::start(const std::string& scriptPath, const std::vector<std::string>& arguments,
                        std::chrono::milliseconds timeout) {
  // Without -u, Python would hold back the port line in its buffer for a pipe while this side
  // waits for it.
  std::vector<std::string> words{"-u", scriptPath};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return startProgram("python3", words, timeout);
}

bool PeerProcess::startProgram(const std::string& program,
                               const std::vector<std::string>& arguments,
                               std::chrono::milliseconds timeout) {
  stop();
  int toChild[2], fromChild[2];
  // Close-on-exec keeps the spare pipe ends out of the child. A child holding the write end of its
  // own stdin would never see it close; the copies dup2 makes on 0 and 1 do survive the exec.
  if (::pipe2(toChild, O_CLOEXEC) != 0) return false;
  if (::pipe2(fromChild, O_CLOEXEC) != 0) {
    ::close(toChild[0]);
    ::close(toChild[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);

  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers reach into words, which must stay unchanged until the spawn returns.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int status = ::posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  // With the child's ends closed here, a read gets end of file once the child has gone.
  posix_spawn_file_actions_destroy(&actions);
  ::close(toChild[0]);
  ::close(fromChild[1]);
  stdinFd_ = toChild[1];
  stdoutFd_ = fromChild[0];
  if (status != 0) {
    // A failed spawn leaves no usable pid; -1 makes stop close the pipes without waiting for a
    // process.
    pid_ = -1;
    stop();
    return false;
  }
  buffer_.clear();
  lines_.clear();
  consumed_ = 0;
  std::optional<std::string> first = readLine(timeout);
  port_ = first ? std::atoi(first->c_str()) : 0;
  // Drops the port line from lines() but keeps buffer_, which may already hold event lines.
  lines_.clear();
  consumed_ = 0;
  if (port_ <= 0) {
    stop();
    return false;
  }
  return true;
}

bool PeerProcess::send(const std::string& line) {
  if (stdinFd_ < 0) return false;
  std::string data = line + "\n";
  std::size_t written = 0;
  while (written < data.size()) {
    ssize_t n = ::write(stdinFd_, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> PeerProcess::takeLine() {
  std::size_t end = buffer_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  std::string line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  lines_.push_back(line);
  return line;
}

bool PeerProcess::fillBuffer(Clock::time_point deadline) {
  if (stdoutFd_ < 0) return false;
  pollfd entry{stdoutFd_, POLLIN, 0};
  int ready = ::poll(&entry, 1, millisecondsUntil(deadline));
  if (ready <= 0) return false;
  char chunk[4096];
  ssize_t n = ::read(stdoutFd_, chunk, sizeof chunk);
  if (n <= 0) {
    // After end of file, later calls fail at once instead of polling.
    closeFd(stdoutFd_);
    return false;
  }
  buffer_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

std::optional<std::string> PeerProcess::readLine(std::chrono::milliseconds timeout) {
  if (consumed_ < lines_.size()) return lines_[consumed_++];
  Clock::time_point deadline = Clock::now() + timeout;
  while (true) {
    if (std::optional<std::string> line = takeLine()) {
      ++consumed_;
      return line;
    }
    if (Clock::now() >= deadline || !fillBuffer(deadline)) {
      // A line may have arrived with the last chunk read.
      if (std::optional<std::string> line = takeLine()) {
        ++consumed_;
        return line;
      }
      return std::nullopt;
    }
  }
}

// Lines passed over are used up for readLine but stay in lines().
std::optional<std::string> PeerProcess::waitFor(const std::string& text,
                                                std::chrono::milliseconds timeout) {
  Clock::time_point deadline = Clock::now() + timeout;
  while (true) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    std::optional<std::string> line =
        readLine(left.count() > 0 ? left : std::chrono::milliseconds(0));
    if (!line) return std::nullopt;
    if (line->find(text) != std::string::npos) return line;
  }
}

void PeerProcess::stop() {
  // Closing stdin first is what tells the peer to end; stdout stays open until the peer has been
  // reaped, so its last writes still have a reader.
  closeFd(stdinFd_);
  if (pid_ > 0) {
    // A peer ends when its stdin closes; one that does not is killed.
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (Clock::now() >= deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
  }
  closeFd(stdoutFd_);
  port_ = 0;
}
