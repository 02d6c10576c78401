/*
 * Stores the converted body without retaining it, so the reference the caller held becomes the
 * record's own, which the destructor gives up by assigning null.
 */
#include "net/PomeloCallbackArgs.h"

PomeloCallbackArgs* PomeloCallbackArgs::createOnWorker(std::uint64_t attempt, int status,
                                                       std::string route,
                                                       engine::Dictionary* body) {
  auto* args = new PomeloCallbackArgs();
  args->attempt = attempt;
  args->status = status;
  args->route = std::move(route);
  args->body = body;
  return args;
}

PomeloCallbackArgs::~PomeloCallbackArgs() {
  engine::assignRetained<engine::Dictionary>(body, nullptr);
}
