#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

// Carries one callback of a protocol client from its worker to the main
// thread. Made on the worker without the autorelease pool.
//
// `attempt` names the connection attempt the client was made for: results of
// an older attempt are told apart by it, never by the client's address, which
// a new client may reuse once the old one is freed.
class PomeloCallbackArgs : public engine::Ref {
 public:
  // Returns the creator's reference (not autoreleased); takes over body's.
  static PomeloCallbackArgs* createOnWorker(std::uint64_t attempt, int status, std::string route,
                                            engine::Dictionary* body);
  ~PomeloCallbackArgs() override;

  std::uint64_t getAttempt() const { return attempt; }
  int getStatus() const { return status; }
  const std::string& getRoute() const { return route; }
  engine::Dictionary* getBody() const { return body; }

 private:
  PomeloCallbackArgs() = default;

  std::uint64_t attempt = 0;
  int status = 0;
  std::string route;
  engine::Dictionary* body = nullptr;
};
