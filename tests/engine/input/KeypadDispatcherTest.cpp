/*
 * Checks who hears a key when the keypad dispatcher's list of delegates changes in the middle of a
 * delivery. The delegates append to one shared journal, so its order is the order of delivery
 * across all of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeypadDelegate.h"
#include "engine/input/KeypadDispatcher.h"

namespace engine {
namespace {

struct RecordingDelegate : KeypadDelegate {
  RecordingDelegate(std::vector<std::string>* j, std::string n) : journal(j), name(std::move(n)) {}
  void keyBackClicked() override {
    journal->push_back(name + ".back");
    if (onBack) onBack();
  }
  void keyMenuClicked() override { journal->push_back(name + ".menu"); }
  std::vector<std::string>* journal;
  std::string name;
  std::function<void()> onBack;
};

TEST(KeypadDispatcherTest, KeysReachEveryDelegateInOrderAndRemovalsDuringADispatchHold) {
  KeypadDispatcher& keys = KeypadDispatcher::getInstance();
  std::vector<std::string> journal;
  RecordingDelegate a(&journal, "a"), b(&journal, "b"), c(&journal, "c");
  keys.addDelegate(&a);
  keys.addDelegate(&b);
  // The second add of b must not outlive the single removal below, or b would still turn up in the
  // menu dispatch.
  keys.addDelegate(&b);
  a.onBack = [&] {
    // b is still waiting for this back key when a removes it, and the journal has no b.back. c,
    // added in the same callback, first hears the menu key after it.
    keys.removeDelegate(&b);
    keys.addDelegate(&c);
  };
  keys.dispatchBack();
  keys.dispatchMenu();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.back", "a.menu", "c.menu"}));
  keys.removeAllDelegates();
  keys.dispatchMenu();
  EXPECT_EQ(journal.size(), 3u);
}

}  // namespace
}  // namespace engine
