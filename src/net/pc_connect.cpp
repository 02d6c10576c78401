#include "net/pc_connect.h"

#include <new>

#include "engine/base/Log.h"

pc_connect_t* pc_connect_req_new(const sockaddr_in* address) {
  if (!address) {
    engine::log("Invalid address argument for pc_connect_req_init.");
    return nullptr;
  }
  auto* req = new (std::nothrow) pc_connect_t;
  if (!req) {
    engine::log("Fail to malloc for pc_connect_t.");
    return nullptr;
  }
  req->address = new (std::nothrow) sockaddr_in(*address);
  if (!req->address) {
    engine::log("Fail to malloc sockaddr_in in pc_connect_req_init.");
    delete req;
    return nullptr;
  }
  return req;
}

void pc_connect_req_destroy(pc_connect_t* req) {
  if (!req) return;
  delete req->address;
  delete req;
}
