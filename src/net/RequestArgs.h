#pragma once

#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One request of the server client's queue: its route and its body.
class RequestArgs : public engine::Ref {
 public:
  // Takes over one reference to params that the caller has added (params may
  // be null).
  static RequestArgs* create(const std::string& route, engine::Dictionary* params);
  ~RequestArgs() override;

  const std::string& getRoute() const { return route->getString(); }
  engine::Dictionary* getParams() const { return params; }

 private:
  RequestArgs() = default;

  engine::String* route = nullptr;
  engine::Dictionary* params = nullptr;
};
