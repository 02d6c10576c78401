#pragma once

#include <gtest/gtest.h>
#include <jansson.h>

#include <string>

#include "engine/base/Dictionary.h"
#include "util/ZJSON.h"

// A record built the way the server's replies arrive: the JSON object
// converted with every scalar as a string (autoreleased). Text that does not
// parse fails the test that gave it.
inline engine::Dictionary* recordOf(const std::string& json) {
  json_error_t error;
  json_t* parsed = json_loads(json.c_str(), 0, &error);
  EXPECT_NE(parsed, nullptr) << error.text;
  engine::Ref* converted = ZJSON::objectWithJSON(parsed);
  json_decref(parsed);
  converted->autorelease();
  return engine::as<engine::Dictionary>(converted);
}
