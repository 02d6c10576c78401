#include "features/ProtocolScene.h"

ProtocolScene* ProtocolScene::create(const char* /*title*/, const char* /*url*/) {
  return make<ProtocolScene>();
}

bool ProtocolScene::init() {
  return initWithName("ProtocolScene");
}
