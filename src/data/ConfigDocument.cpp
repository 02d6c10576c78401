#include "data/ConfigDocument.h"

#include "engine/base/Log.h"
#include "util/KyUtil.h"
#include "util/ZJSON.h"

bool ConfigDocument::read(const char* fileName, const char* reader, engine::Ref*& document) {
  document = nullptr;
  engine::String* path = KyUtil::getConfigPathWithName(fileName);
  if (!path || path->length() == 0) {
    engine::log("Warning: %s: path == NULL || path->length() == 0", reader);
    return false;
  }
  json_t* json = ZJSON::JSONWithPath(path->getCString());
  if (!json) {
    engine::log("Warning: %s: json == NULL", reader);
    return false;
  }
  document = ZJSON::objectWithJSON(json);
  json_release(json);
  if (document) document->autorelease();
  return true;
}
