/*
 * Ties a response to its request: createRetained stores a retained reference, which the destructor
 * gives up.
 */
#include "engine/net/HttpResponse.h"

#include "engine/net/HttpRequest.h"

namespace engine {

HttpResponse* HttpResponse::createRetained(HttpRequest* request) {
  auto* response = new HttpResponse();
  assignRetained(response->request_, request);
  return response;
}

HttpResponse::~HttpResponse() { assignRetained<HttpRequest>(request_, nullptr); }

}  // namespace engine
