#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "tests/support/PeerProcess.h"

// The fakes of tests/peers as one world, started the way the players' script
// starts them (`scripts/with-fakes.sh --hold`): the back office, the game
// server, the web API and the download server on loopback, a deployment file
// that points at them and a run folder that holds each fake's event lines.
// The world stops when the object goes (the script's standard input closes
// and it stops the fakes).
class FakeWorld {
 public:
  FakeWorld() = default;
  FakeWorld(const FakeWorld&) = delete;
  FakeWorld& operator=(const FakeWorld&) = delete;

  // Starts the script from the source tree; false when it did not come up.
  bool start(const std::string& sourceDir,
             std::chrono::milliseconds timeout = std::chrono::seconds(20));
  void stop() { script_.stop(); }

  // A variable the script gives its command ("MAHJONG_DEPLOYMENT",
  // "MAHJONG_FAKES_DIR", "MAHJONG_FAKE_GAME_PORT"...); "" when unknown.
  std::string variable(const std::string& name) const;
  std::string deploymentPath() const { return variable("MAHJONG_DEPLOYMENT"); }
  std::string fakesDir() const { return variable("MAHJONG_FAKES_DIR"); }
  int gameServerPort() const { return script_.port(); }

  // The event lines the fake (NAME: game, back_office, web_api, downloads)
  // printed so far, after its port; the back office logs to the run's
  // fakes.log instead (see `fakesLog`).
  std::vector<std::string> eventsOf(const std::string& name) const;
  std::string fakesLog() const;
  // The requests of that route the game server received so far.
  int requestsOf(const std::string& route) const;
  // Writes one command line to the fake's standard input.
  bool send(const std::string& name, const std::string& line) const;

 private:
  PeerProcess script_;
  std::map<std::string, std::string> variables_;
};
