/*
 * Takes its own reference to route but adopts the caller's to params, so create must not retain
 * params; the destructor drops both.
 */
#include "net/RequestArgs.h"

RequestArgs* RequestArgs::create(const std::string& route, engine::Dictionary* params) {
  auto* args = new RequestArgs();
  args->route = engine::String::create(route);
  args->route->retain();
  args->params = params;
  return engine::finishCreate(args, true);
}

RequestArgs::~RequestArgs() {
  engine::assignRetained<engine::String>(route, nullptr);
  engine::assignRetained<engine::Dictionary>(params, nullptr);
}
