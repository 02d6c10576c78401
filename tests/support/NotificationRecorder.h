#pragma once

#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"

// Observes notification names on the engine's notification centre and keeps
// every post it sees, its object retained, in order, with the thread that
// posted it.
class NotificationRecorder : public engine::Ref {
 public:
  struct Seen {
    std::string name;
    engine::RefPtr<engine::Ref> object;
    std::thread::id thread;
  };

  static NotificationRecorder* create();
  ~NotificationRecorder() override;

  void observe(const std::vector<std::string>& names);
  void clear() { seen_.clear(); }

  const std::vector<Seen>& seen() const { return seen_; }
  int count(const std::string& name) const;
  // The object of the last post of that name, or null.
  engine::Ref* last(const std::string& name) const;
  // The names seen, in order.
  std::vector<std::string> names() const;
  // Whether every post seen came on this thread.
  bool allOnThread(std::thread::id thread) const;

 private:
  NotificationRecorder() = default;
  std::vector<Seen> seen_;
};
