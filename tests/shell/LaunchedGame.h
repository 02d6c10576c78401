#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShellLauncher.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class KyScene;

// The desktop program as build/shell/mahjong runs it (`ShellLauncher`: the
// real launch, `GameApplication` with the desktop bridge), offscreen in this
// process, for end-to-end tests that play it by touches only.
//
// - Launch: `launch(deployment, writable)` points the program at a
//   deployment file (a FakeWorld's) and a writable folder of its own, then
//   makes the surface, which runs the launch. One at a time per process.
// - Frames: `step` runs frames of kFrame on the director's virtual clock,
//   each followed by a little real time for the network's threads;
//   `stepUntil` steps until a condition holds, bounded in virtual and in
//   real time.
// - Touches: `tap` touches a node at the centre of its world box through
//   the touch dispatcher, as the desktop host feeds a mouse click, only when
//   the node is on screen and nothing on its way to the scene moves, and
//   while a popup is up only when the node is one of a popup's, and never
//   while the screen's loading layer is up;
//   `tapButton` and `tapText` find what to touch by its title or text.
// - Popups: every frame the screen is looked at for popups (guides, alerts,
//   the login and password forms, the daily popups, the message lists, the
//   payment pickers, the tournament details, the task popup). A popup that
//   an expectation (`expectPopup`) matches is answered by it; any other is
//   an unexpected popup: recorded once (`unexpectedPopups`) and reported as
//   a test failure.
class LaunchedGame {
 public:
  static constexpr float kFrame = 1.0f / 20;

  // Whether a popup is the one expected, and the touch that answers it
  // (true when it touched something).
  using PopupMatch = std::function<bool(engine::Node* popup)>;
  using PopupAnswer = std::function<bool(LaunchedGame& game, engine::Node* popup)>;

  LaunchedGame() = default;
  LaunchedGame(const LaunchedGame&) = delete;
  LaunchedGame& operator=(const LaunchedGame&) = delete;
  ~LaunchedGame();

  bool launch(const std::string& deploymentPath, const std::string& writableDir,
              engine::Size surface = {854, 480});
  // Ends the program and releases what the launch made (also on destruction).
  void close();

  // Frames of `dt` (kFrame unless told otherwise: a short one lets real
  // time pass with little virtual time, as a player who waits).
  void step(int frames = 1, float dt = kFrame);
  bool stepUntil(const std::function<bool()>& done, float virtualSeconds,
                 std::chrono::milliseconds realLimit = std::chrono::seconds(30));
  float clock() const { return clock_; }

  engine::Node* runningScene() const;
  KyScene* scene() const;
  // The running screen's scene name, "" for none.
  std::string sceneName() const;
  bool waitForScene(const std::string& name, float virtualSeconds = 60);
  // The screen's loading layer is up (it takes every touch).
  bool loading() const;

  bool tap(const engine::Node* node);
  bool tapButton(const std::string& title);
  bool tapText(const std::string& text);
  // On the screen and standing still: visible up to the running scene and
  // nothing on the way runs an action.
  bool atRest(const engine::Node* node) const;
  engine::Node* findButton(const std::string& title) const;
  // A sprite on screen showing that picture (a sheet's frame name).
  engine::Node* findPicture(const std::string& frame) const;
  bool tapPicture(const std::string& frame);

  void expectPopup(const std::string& description, PopupMatch match, PopupAnswer answer);
  // The popups of a new account's first visit to the lobby, answered as a
  // player does: the welcome gift and its receipt, the daily sign-in, the
  // lobby's offer (closed).
  void expectANewAccountsFirstVisit();
  // Drops the expectations (those of one screen, once it is left).
  void clearExpectedPopups() { expected_.clear(); }
  const std::vector<std::string>& unexpectedPopups() const { return unexpected_; }
  // The popups on screen now.
  std::vector<engine::Node*> popupsOnScreen() const;
  // A popup's class, tag and texts, for messages.
  static std::string describe(const engine::Node* popup);
  // Matches of popups by kind: a guide of that number; one whose texts hold
  // the text.
  static PopupMatch guide(int number);
  static PopupMatch containing(const std::string& text);
  // Taps the popup's button of that title (a guide's or an alert's).
  static PopupAnswer button(const std::string& title);
  // Taps the popup's close button (an alert's or a guide's).
  static PopupAnswer closeButton();

  ShellLauncher& launcher() { return *launcher_; }

 private:
  void lookAtPopups();

  struct Expectation {
    std::string description;
    PopupMatch match;
    PopupAnswer answer;
  };
  std::unique_ptr<ShellLauncher> launcher_;
  std::vector<Expectation> expected_;
  std::vector<std::string> unexpected_;
  std::vector<engine::RefPtr<engine::Node>> reported_;  // held, so no other takes its address
  float clock_ = 0;
};
