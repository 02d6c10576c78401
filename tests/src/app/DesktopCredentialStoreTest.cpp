#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/DesktopCredentialStore.h"
#include "app/KeyFileCredentialStore.h"
#include "app/SecretServiceCredentialStore.h"
#include "tests/support/TempFolder.h"
#include "util/SecretBox.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    if (old) previous_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (previous_) {
      ::setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(DesktopCredentialStore, WithoutAKeyringTheKeyFileServesWithOneWarning) {
  ScopedEnvironment noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", nullptr);
  TempFolder writable;
  TempFolder config;
  std::string legacy = writable.path() + "credential.key";
  auto key = KeyFileCredentialStore(legacy).secretKey();
  ASSERT_TRUE(key);
  DesktopCredentialStore store(KeyFileCredentialStore(config.path() + "credential.key", legacy));
  testing::internal::CaptureStderr();
  for (int use = 0; use < 3; ++use) EXPECT_EQ(store.secretKey(), key);
  std::string lines = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(store.inKeyring());
  EXPECT_NE(lines.find("Warning: DesktopCredentialStore: no keyring answers; the key is kept in " +
                       config.path() + "credential.key"),
            std::string::npos)
      << lines;
  EXPECT_EQ(lineCount(lines), 2) << "the warning and the legacy file's move, once each";
  EXPECT_FALSE(writable.exists("credential.key"));
}

#if defined(__SANITIZE_THREAD__)
// GLib, which the keyring's client library runs on, is not built with the
// race checker, which then reports its D-Bus thread and its allocator.
constexpr bool kUnderRaceChecker = true;
#else
constexpr bool kUnderRaceChecker = false;
#endif

// A session bus of the test's own with a keyring daemon on it, both ended by
// their process ids. Skipped, with a line saying why, where they cannot
// start, and in the race checker's build.
class KeyringSession : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = new TempFolder();
    if (kUnderRaceChecker) return;
    if (!startBus() || !startKeyring()) {
      stopAll();
      return;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    // The keyring takes a moment to claim its name on the bus, and another
    // to make its login collection from the password: it is ready once it
    // keeps an item (answering a lookup is not enough on a busy machine).
    bool ready = false;
    for (int attempt = 0; attempt < 200 && !ready; ++attempt) {
      ready = SecretServiceCredentialStore().store(SecretBox::Key{});
      if (!ready) std::this_thread::sleep_for(50ms);
    }
    if (!ready) stopAll();
  }

  static void TearDownTestSuite() { stopAll(); }

  void SetUp() override {
    if (kUnderRaceChecker) GTEST_SKIP() << "GLib's threads are not built with the race checker";
    if (keyringPid_ <= 0) {
      GTEST_SKIP() << "no keyring daemon could be started on a private session bus "
                      "(dbus-daemon and gnome-keyring-daemon are installed by scripts/setup.sh)";
    }
    SecretServiceCredentialStore().clear();
  }

  static std::vector<std::string> daemonEnvironment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
      std::string variable = *entry;
      for (const char* replaced : {"HOME=", "XDG_DATA_HOME=", "XDG_RUNTIME_DIR=",
                                   "DBUS_SESSION_BUS_ADDRESS=", "XDG_CONFIG_HOME="}) {
        if (variable.rfind(replaced, 0) == 0) variable.clear();
      }
      if (!variable.empty()) variables.push_back(variable);
    }
    variables.push_back("HOME=" + home_->path());
    variables.push_back("XDG_DATA_HOME=" + home_->path() + "data");
    variables.push_back("XDG_CONFIG_HOME=" + home_->path() + "config");
    variables.push_back("XDG_RUNTIME_DIR=" + home_->path());
    if (!address_.empty()) variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + address_);
    return variables;
  }

  // Runs a program with stdin and stdout connected to pipes.
  static pid_t spawn(std::vector<std::string> arguments, int& input, int& output) {
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    // Not the test's own error stream: a daemon left behind by a test that
    // aborted would keep the runner's pipe open.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = daemonEnvironment();
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input = toChild[1];
    output = fromChild[0];
    return pid;
  }

  static std::string readLine(int fd) {
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  static bool startBus() {
    int input = -1;
    int output = -1;
    busPid_ = spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, input, output);
    if (busPid_ > 0) address_ = readLine(output);
    ::close(input);
    ::close(output);
    return busPid_ > 0 && !address_.empty();
  }

  // Unlocked with a password on its input, it makes the default collection.
  static bool startKeyring() {
    int input = -1;
    int output = -1;
    keyringPid_ =
        spawn({"gnome-keyring-daemon", "--foreground", "--components=secrets", "--unlock"}, input,
              output);
    if (keyringPid_ > 0) {
      const char password[] = "test\n";
      (void)!::write(input, password, sizeof password - 1);
    }
    ::close(input);
    ::close(output);
    return keyringPid_ > 0;
  }

  static void stopProcess(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }

  static void stopAll() {
    stopProcess(keyringPid_);
    stopProcess(busPid_);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    delete home_;
    home_ = nullptr;
  }

  static TempFolder* home_;
  static std::string address_;
  static pid_t busPid_;
  static pid_t keyringPid_;
};

TempFolder* KeyringSession::home_ = nullptr;
std::string KeyringSession::address_;
pid_t KeyringSession::busPid_ = -1;
pid_t KeyringSession::keyringPid_ = -1;

TEST_F(KeyringSession, KeyIsMadeInTheKeyringAndFoundThereAgain) {
  TempFolder config;
  DesktopCredentialStore first(KeyFileCredentialStore(config.path() + "credential.key"));
  auto key = first.secretKey();
  ASSERT_TRUE(key);
  EXPECT_TRUE(first.inKeyring());
  EXPECT_FALSE(config.exists("credential.key")) << "no key file beside the keyring";
  DesktopCredentialStore again(KeyFileCredentialStore(config.path() + "credential.key"));
  EXPECT_EQ(again.secretKey(), key);
  bool answered = false;
  EXPECT_EQ(SecretServiceCredentialStore().lookup(answered), key);
  EXPECT_TRUE(answered);
}

// What an earlier build sealed under its key file opens under the key the
// keyring now holds.
TEST_F(KeyringSession, AnEarlierKeyFileGoesIntoTheKeyringAndItsSecretsStayReadable) {
  TempFolder writable;
  TempFolder config;
  std::string legacy = writable.path() + "credential.key";
  auto oldKey = KeyFileCredentialStore(legacy).secretKey();
  ASSERT_TRUE(oldKey);
  std::string sealed = SecretBox::seal("the player's password", *oldKey);

  DesktopCredentialStore store(KeyFileCredentialStore(config.path() + "credential.key", legacy));
  auto key = store.secretKey();
  ASSERT_TRUE(key);
  EXPECT_TRUE(store.inKeyring());
  EXPECT_EQ(SecretBox::open(sealed, *key), "the player's password");
  EXPECT_FALSE(writable.exists("credential.key")) << "nothing left in the writable folder";
  bool answered = false;
  EXPECT_EQ(SecretServiceCredentialStore().lookup(answered), oldKey);
}

}  // namespace
