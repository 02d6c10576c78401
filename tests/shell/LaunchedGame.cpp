/*
 * Runs the real program offscreen in this process and plays it frame by frame through synthetic
 * touches. A launch sets the process environment, reloads the settings and only then opens the
 * launcher, since the program reads its folders and deployment at start. From there everything
 * goes through step, which advances the director, adds to the virtual clock and then looks at
 * popups, so every wait built on stepUntil also answers or reports popups. The find functions
 * search the running scene and hand their node, possibly null, to tap, which decides whether a
 * touch is allowed now. A false from tap means no touch was sent, and callers may simply try again
 * on a later frame.
 */
#include "LaunchedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <typeinfo>

#include "app/DeploymentSettings.h"
#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Control.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/NodeFinder.h"
#include "features/EverydayTaskLayer.h"
#include "lobby/RaceRoomInfoLayer.h"
#include "tests/support/TestSingletons.h"
#include "ui/KyADLayer.h"
#include "ui/KyAlertView.h"
#include "ui/KyDailyAttendanceLayer.h"
#include "ui/KyEditPasswordLayer.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyLoginLayer.h"
#include "ui/KyPayLayer.h"
#include "ui/KyPayTypePicker.h"
#include "ui/KyScene.h"
#include "ui/KySystemMessageLayer.h"
#include "ui/KySystemNotifyLayer.h"
#include "ui/SimpleLoadingLayer.h"

using engine::Node;
using engine::NodeFinder;

namespace {

constexpr int kFinger = 0;

// Decides both what blocks taps on the screen below and what lookAtPopups reports. A new popup
// class has to be added here, or it is neither answered nor noticed.
bool isPopup(const Node* node) {
  // The notice strip drops down by itself; only its open list is a popup.
  if (auto* notices = engine::as<KySystemNotifyLayer>(node)) return notices->isShowingAll();
  return engine::as<KyGuideLayer>(node) || engine::as<KyAlertView>(node) ||
         engine::as<KyLoginLayer>(node) || engine::as<KyEditPasswordLayer>(node) ||
         engine::as<KyDailyAttendanceLayer>(node) || engine::as<KyADLayer>(node) ||
         engine::as<KySystemMessageLayer>(node) || engine::as<KyPayLayer>(node) ||
         engine::as<KyPayTypePicker>(node) || engine::as<RaceRoomInfoLayer>(node) ||
         engine::as<EverydayTaskLayer>(node);
}

// Gathers the visible, non-empty texts below root. Labels are recognised by a cross cast to
// LabelProtocol, so label classes with different bases are all found.
std::vector<std::string> textsOf(Node* root) {
  std::vector<std::string> texts;
  for (Node* node : NodeFinder::findAll(root, [](const Node* n) {
         return dynamic_cast<const engine::LabelProtocol*>(n) && n->isVisibleOnScreen();
       })) {
    const std::string& text = dynamic_cast<const engine::LabelProtocol*>(node)->getString();
    if (!text.empty()) texts.push_back(text);
  }
  return texts;
}

}  // namespace

LaunchedGame::~LaunchedGame() {
  close();
}

// The key folder becomes a sibling of the writable one: "/tmp/run/" loses its slash and gives
// "/tmp/run-config", where keeping the slash would give "/tmp/run/-config" inside it.
bool LaunchedGame::launch(const std::string& deploymentPath, const std::string& writableDir,
                          engine::Size surface) {
  // Ends a previous run before the environment changes. With no launcher it returns at once, so
  // expectations added before a first launch survive, while a relaunch drops them.
  close();
  ::setenv("MAHJONG_DEPLOYMENT", deploymentPath.c_str(), 1);
  ::setenv("MAHJONG_WRITABLE_DIR", writableDir.c_str(), 1);
  // The credential store's key file, where no keyring answers, stays with
  // the run instead of the tester's own configuration folder.
  std::string configDir = writableDir;
  while (configDir.size() > 1 && configDir.back() == '/') configDir.pop_back();
  ::setenv("XDG_CONFIG_HOME", (configDir + "-config").c_str(), 1);
  DeploymentSettings::reload();
  engine::FileUtils::getInstance()->setWritablePath(writableDir);
  launcher_ = std::make_unique<ShellLauncher>();
  engine::DesktopHost::Options options;
  options.width = int(surface.width);
  options.height = int(surface.height);
  options.offscreen = true;
  options.mute = true;
  // The launcher stays set on failure, so close still releases what was made.
  if (!launcher_->open(options)) return false;
  launcher_->surfaceCreated(options.width, options.height);
  clock_ = 0;
  // True says only that the application exists; reaching a scene takes steps, for example through
  // waitForScene.
  return launcher_->getApplication() != nullptr;
}

// Held popups are let go before the launcher ends, and the singletons go last. The unexpected_
// list is kept, so a test can still read it after closing.
void LaunchedGame::close() {
  if (!launcher_) return;
  expected_.clear();
  reported_.clear();
  launcher_.reset();
  // The next launch starts as a new process would, and reads its own
  // writable folder's keys.
  TestSingletons::releaseAll();
}

void LaunchedGame::step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    engine::Director::getInstance()->step(dt);
    clock_ += dt;
    // The network's threads and the fakes get a little real time.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    // Runs after the frame, so a popup that the frame opened is seen at once, and the effect of
    // its answer shows from the next frame on.
    lookAtPopups();
  }
}

// The condition is tested before the limits, so one that already holds costs no frame and one met
// by the last frame still counts. One virtual second at kFrame is about 20 steps.
bool LaunchedGame::stepUntil(const std::function<bool()>& done, float virtualSeconds,
                             std::chrono::milliseconds realLimit) {
  const auto deadline = std::chrono::steady_clock::now() + realLimit;
  const float limit = clock_ + virtualSeconds;
  while (!done()) {
    if (clock_ >= limit || std::chrono::steady_clock::now() >= deadline) return false;
    step();
  }
  return true;
}

bool LaunchedGame::loading() const {
  SimpleLoadingLayer* layer = scene() ? scene()->getLoadingLayer() : nullptr;
  // A layer that the scene still keeps may be hidden or detached, so its mere existence does not
  // count as loading.
  return layer && layer->isVisibleOnScreen() && layer->getParent();
}

Node* LaunchedGame::runningScene() const {
  return engine::as<Node>(engine::Director::getInstance()->getRunningScene());
}

KyScene* LaunchedGame::scene() const {
  return engine::as<KyScene>(runningScene());
}

std::string LaunchedGame::sceneName() const {
  KyScene* running = scene();
  // The name may be null, and building a std::string from a null pointer is undefined.
  return running && running->getSceneName() ? running->getSceneName() : "";
}

bool LaunchedGame::waitForScene(const std::string& name, float virtualSeconds) {
  return stepUntil([&] { return sceneName() == name; }, virtualSeconds);
}

// Climbs from the node to its root. A running action on the node or an ancestor would move the
// touch point, while actions of its children are ignored. A detached node ends at a root other
// than the running scene and gives false, as does null.
bool LaunchedGame::atRest(const Node* node) const {
  const Node* top = node;
  for (; node; node = node->getParent()) {
    if (!node->isVisible() || node->getScale() == 0 || node->getNumberOfRunningActions() > 0) {
      return false;
    }
    top = node;
  }
  return top && top == runningScene();
}

bool LaunchedGame::tap(const Node* node) {
  if (!node || !atRest(node) || loading()) return false;
  // A popup covers the screen below it: only its own controls are touched.
  std::vector<Node*> popups = popupsOnScreen();
  // Climbs from the node towards the root until it meets one of the popups. With several popups
  // up, a control of any of them passes.
  if (!popups.empty() && std::none_of(popups.begin(), popups.end(), [&](Node* popup) {
        for (const Node* n = node; n; n = n->getParent()) {
          if (n == popup) return true;
        }
        return false;
      })) {
    return false;
  }
  const engine::Vec2 at = node->worldBoundingBox().center();
  auto& touches = engine::TouchDispatcher::getInstance();
  touches.touchBegan(kFinger, at);
  touches.touchEnded(kFinger, at);
  // Means the touch was sent, not that a control reacted to it.
  return true;
}

Node* LaunchedGame::findButton(const std::string& title) const {
  return NodeFinder::find(runningScene(), [&](const Node* n) {
    auto* button = engine::as<engine::ControlButton>(n);
    return button && button->getTitleForState(engine::ControlState::kNormal) == title &&
           n->isVisibleOnScreen();
  });
}

bool LaunchedGame::tapButton(const std::string& title) {
  return tap(findButton(title));
}

Node* LaunchedGame::findPicture(const std::string& frame) const {
  // A sprite's description is compared as its frame name in quotes, so a.png is looked for as
  // "a.png" with the quotes included.
  const std::string shown = "\"" + frame + "\"";
  return NodeFinder::find(runningScene(), [&](const Node* n) {
    return engine::as<engine::Sprite>(n) && n->describe() == shown && n->isVisibleOnScreen();
  });
}

bool LaunchedGame::tapPicture(const std::string& frame) {
  return tap(findPicture(frame));
}

// The whole text has to be equal, unlike containing, which accepts a part.
bool LaunchedGame::tapText(const std::string& text) {
  return tap(NodeFinder::find(runningScene(), [&](const Node* n) {
    auto* label = dynamic_cast<const engine::LabelProtocol*>(n);
    return label && label->getString() == text && n->isVisibleOnScreen();
  }));
}

void LaunchedGame::expectPopup(const std::string& description, PopupMatch match,
                               PopupAnswer answer) {
  // Expectations are tried in the order added and stay after answering, so a popup that returns is
  // answered again and an earlier broad match hides later ones.
  expected_.push_back({description, std::move(match), std::move(answer)});
}

void LaunchedGame::expectANewAccountsFirstVisit() {
  expectPopup("the welcome gift", guide(1), button("领取礼物"));
  // The three spaces inside the title belong to it, as titles are compared exactly.
  expectPopup("the gift received", guide(2), button("确   定"));
  expectPopup("the daily sign-in", containing("连续签到奖励"),
              [](LaunchedGame& game, Node*) { return game.tapText("领取奖励"); });
  expectPopup("the lobby's offer", containing("限时特惠"), closeButton());
}

std::vector<Node*> LaunchedGame::popupsOnScreen() const {
  if (!runningScene()) return {};
  return NodeFinder::findAll(runningScene(),
                             [](const Node* n) { return isPopup(n) && n->isVisibleOnScreen(); });
}

std::string LaunchedGame::describe(const Node* popup) {
  std::ostringstream out;
  // The typeid of the dereferenced pointer names the popup's actual class, so popup must not be
  // null.
  out << typeid(*popup).name() << " tag " << popup->getTag();
  for (const std::string& text : textsOf(const_cast<Node*>(popup))) out << " \"" << text << "\"";
  return out.str();
}

LaunchedGame::PopupMatch LaunchedGame::guide(int number) {
  return [number](Node* popup) {
    return engine::as<KyGuideLayer>(popup) && popup->getTag() == number;
  };
}

LaunchedGame::PopupMatch LaunchedGame::containing(const std::string& text) {
  // The text is copied into the closure, because the match is stored and called long after this
  // function returns.
  return [text](Node* popup) {
    for (const std::string& shown : textsOf(popup)) {
      if (shown.find(text) != std::string::npos) return true;
    }
    return false;
  };
}

LaunchedGame::PopupAnswer LaunchedGame::button(const std::string& title) {
  return [title](LaunchedGame& game, Node* popup) {
    // Searches below this popup only, so an equal title elsewhere is not taken. Visibility is left
    // to tap, which refuses a hidden button.
    return game.tap(NodeFinder::find(popup, [&](const Node* n) {
      auto* control = engine::as<engine::ControlButton>(n);
      return control && control->getTitleForState(engine::ControlState::kNormal) == title;
    }));
  };
}

LaunchedGame::PopupAnswer LaunchedGame::closeButton() {
  return [](LaunchedGame& game, Node* popup) {
    if (auto* alert = engine::as<KyAlertView>(popup)) return game.tap(alert->getCancelBTN());
    if (auto* guide = engine::as<KyGuideLayer>(popup)) return game.tap(guide->getCloseButton());
    // Other kinds of popup have no close button known here and remain on screen.
    return false;
  };
}

void LaunchedGame::lookAtPopups() {
  for (Node* popup : popupsOnScreen()) {
    auto expectation = std::find_if(expected_.begin(), expected_.end(),
                                    [&](const Expectation& e) { return e.match(popup); });
    if (expectation != expected_.end()) {
      // The result is dropped on purpose: a popup still sliding in refuses the tap, and the next
      // frame tries again.
      expectation->answer(*this, popup);
      continue;
    }
    // A popup stays up for many frames, so it is compared by address with those already reported
    // and fails the test once.
    if (std::any_of(reported_.begin(), reported_.end(),
                    [&](const engine::RefPtr<Node>& seen) { return seen.get() == popup; })) {
      continue;
    }
    reported_.emplace_back(popup);
    unexpected_.push_back(sceneName() + ": " + describe(popup));
    ADD_FAILURE() << "an unexpected popup on " << sceneName() << ": " << describe(popup);
  }
}
