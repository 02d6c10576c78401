/*
 * Checks the conversion between jansson values and engine objects, in both directions, and the
 * reading of replies and configuration files. Reading turns scalars into strings, drops nulls and
 * returns null for what it cannot take; writing keeps the types of the engine objects. Ownership
 * differs by entry point: objectWithJSON hands the caller a reference to release, objectWithBuffer
 * returns a pooled object, and a json_t from either direction has to be given back. Replies refuse
 * repeated keys while files accept them, and both are held to the same default budget.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/IntDictionary.h"
#include "engine/core/FileUtils.h"
#include "tests/support/TempFolder.h"
#include "util/JsonBudget.h"
#include "util/ZJSON.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using engine::String;

class ZJSONTest : public testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::shared().drain(); }

  // Parses text the way a configuration file is read (duplicates allowed).
  static json_t* parse(const char* text) {
    json_error_t error;
    // Without JSON_DECODE_ANY jansson accepts just an object or array at the top, and the bare
    // scalars used below would fail. The caller owns the result.
    json_t* json = json_loads(text, JSON_DECODE_ANY, &error);
    EXPECT_NE(json, nullptr) << text << ": " << error.text;
    return json;
  }

  static std::string textOf(const Ref* object) {
    auto* string = engine::as<String>(object);
    return string ? string->getString() : "<not a string>";
  }
};

TEST_F(ZJSONTest, ScalarsBecomeStrings) {
  // Integers keep all 64 bits, and reals get six decimals. The long real ends in 8 because
  // 12345678901234567 has no exact double and the nearest is one higher.
  struct Case {
    const char* json;
    const char* text;
  } cases[] = {
      {"200", "200"},
      {"4294967296", "4294967296"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"0.5", "0.500000"},
      {"-2.25", "-2.250000"},
      {"12345678901234567.0", "12345678901234568.000000"},
      // Past 1e17 a real is written in 17 significant digits, not hundreds.
      {"1e308", "1e+308"},
      {"-2.5e17", "-2.5e+17"},
      {"true", "1"},
      {"false", "0"},
      {"\"a\"", "a"},
      {"\"\"", ""},
      {"\"\\u4e2d\"", "\xe4\xb8\xad"},
  };
  for (const Case& c : cases) {
    json_t* json = parse(c.json);
    Ref* object = ZJSON::objectWithJSON(json);
    EXPECT_EQ(textOf(object), c.text) << c.json;
    ASSERT_NE(object, nullptr);
    // The caller owns the one reference: nothing else holds it.
    EXPECT_EQ(object->getReferenceCount(), 1);
    EXPECT_FALSE(engine::AutoreleasePool::shared().contains(object));
    object->release();
    json_decref(json);
  }
}

TEST_F(ZJSONTest, NullAndMissingValuesGiveNull) {
  // jansson's null is a shared constant, so the reference calls on it change nothing; they keep
  // the usual pairing.
  json_t* null = json_null();
  EXPECT_EQ(ZJSON::objectWithJSON(null), nullptr);
  EXPECT_EQ(ZJSON::objectWithJSON(nullptr), nullptr);
  json_decref(null);
}

TEST_F(ZJSONTest, TypedReadersRefuseOtherTypes) {
  // The typed readers do not convert: the integer 3 is refused as a double, and the string "3" as
  // an integer.
  json_t* number = json_integer(3);
  json_t* text = json_string("3");
  EXPECT_EQ(ZJSON::dictionaryWithJSON(number), nullptr);
  EXPECT_EQ(ZJSON::arrayWithJSON(number), nullptr);
  EXPECT_EQ(ZJSON::stringObjectWithJSON(number), nullptr);
  EXPECT_EQ(ZJSON::integerWithJSON(text), nullptr);
  EXPECT_EQ(ZJSON::doubleWithJSON(number), nullptr);
  EXPECT_EQ(ZJSON::boolWithJSON(number), nullptr);
  json_decref(number);
  json_decref(text);
}

TEST_F(ZJSONTest, ObjectSkipsNullMembersAndEmptyKeys) {
  json_t* json = parse(R"({"code":200,"big":4294967296,"half":0.5,"ok":true,"none":null,"":7})");
  Dictionary* dictionary = ZJSON::dictionaryWithJSON(json);
  ASSERT_NE(dictionary, nullptr);
  // Six members go in; the null one and the one with an empty key are dropped, which leaves 4.
  ASSERT_EQ(dictionary->count(), 4u);
  EXPECT_EQ(dictionary->stringForKey("code"), "200");
  EXPECT_EQ(dictionary->stringForKey("big"), "4294967296");
  EXPECT_EQ(dictionary->stringForKey("half"), "0.500000");
  EXPECT_EQ(dictionary->stringForKey("ok"), "1");
  EXPECT_FALSE(dictionary->hasKey("none"));
  EXPECT_FALSE(dictionary->hasKey(""));
  // Members keep the order of the text.
  EXPECT_EQ(dictionary->entries().front().first, "code");
  EXPECT_EQ(dictionary->entries().back().first, "ok");
  dictionary->release();
  json_decref(json);
}

TEST_F(ZJSONTest, ArrayClosesUpOverNullElements) {
  json_t* json = parse(R"([1, null, "a", [], {"x": null}])");
  Array* array = ZJSON::arrayWithJSON(json);
  ASSERT_NE(array, nullptr);
  // Five elements become four and the later ones move down: "a" is at index 2 in the text and at 1
  // here. Indices therefore do not match the JSON once it holds a null. An object left without
  // members is kept as an empty dictionary.
  ASSERT_EQ(array->count(), 4u);
  EXPECT_EQ(textOf(array->objectAtIndex(0)), "1");
  EXPECT_EQ(textOf(array->objectAtIndex(1)), "a");
  EXPECT_EQ(engine::as<Array>(array->objectAtIndex(2))->count(), 0u);
  EXPECT_EQ(engine::as<Dictionary>(array->objectAtIndex(3))->count(), 0u);
  array->release();
  json_decref(json);
}

TEST_F(ZJSONTest, NestedTreeIsReleasedWithItsRoot) {
  json_t* json = parse(R"({"seats":[{"uid":"u1","cards":[1,2,3]}]})");
  Dictionary* root = ZJSON::dictionaryWithJSON(json);
  ASSERT_NE(root, nullptr);
  Array* seats = root->arrayForKey("seats");
  ASSERT_NE(seats, nullptr);
  // Only the parent holds the inner containers.
  EXPECT_EQ(seats->getReferenceCount(), 1);
  auto* seat = engine::as<Dictionary>(seats->objectAtIndex(0));
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat->stringForKey("uid"), "u1");
  EXPECT_EQ(seat->arrayForKey("cards")->count(), 3u);
  // The inner pointers are borrowed from the root and must not be used after this. The JSON tree
  // is separate and is given back by itself.
  root->release();
  json_decref(json);
}

TEST_F(ZJSONTest, EngineObjectsBecomeTypedJSON) {
  // Objects from create() belong to the pool and need no release here, but the JSON made from them
  // is a new reference that the test gives back.
  Dictionary* dictionary = Dictionary::create();
  dictionary->setObject(engine::Integer::create(7), "count");
  dictionary->setObject(engine::Double::create(1.5), "ratio");
  dictionary->setObject(engine::Bool::create(false), "done");
  dictionary->setObject(String::create("text"), "name");
  dictionary->setObject(Array::createWithObjects({String::create("a"), engine::Integer::create(2)}),
                        "list");
  json_t* json = ZJSON::JSONWithObject(dictionary);
  ASSERT_TRUE(json_is_object(json));
  EXPECT_EQ(json_integer_value(json_object_get(json, "count")), 7);
  EXPECT_DOUBLE_EQ(json_real_value(json_object_get(json, "ratio")), 1.5);
  EXPECT_TRUE(json_is_false(json_object_get(json, "done")));
  EXPECT_STREQ(json_string_value(json_object_get(json, "name")), "text");
  EXPECT_EQ(json_array_size(json_object_get(json, "list")), 2u);
  // Comparing the whole text also fixes the member order, which is the order of insertion.
  EXPECT_EQ(ZJSON::stringWithJSON(json)->getString(),
            R"({"count": 7, "ratio": 1.5, "done": false, "name": "text", "list": ["a", 2]})");
  json_decref(json);
}

TEST_F(ZJSONTest, UnknownObjectsAreLeftOut) {
  Dictionary* dictionary = Dictionary::create();
  dictionary->setObject(engine::Integer::create(1), "kept");
  // An IntDictionary has no JSON form.
  dictionary->setObject(engine::IntDictionary::create(), "dropped");
  // Bytes that are no UTF-8 cannot be a JSON string.
  dictionary->setObject(String::create("\xff\xfe"), "binary");
  // A value that cannot be written costs just its own member; the rest of the dictionary is still
  // dumped. At the top level the same value gives null.
  EXPECT_EQ(ZJSON::stringWithObject(dictionary)->getString(), R"({"kept": 1})");
  EXPECT_EQ(ZJSON::JSONWithObject(engine::IntDictionary::create()), nullptr);
  EXPECT_EQ(ZJSON::JSONWithObject(nullptr), nullptr);
}

TEST_F(ZJSONTest, RoundTripTurnsScalarsIntoStrings) {
  json_t* json = parse(R"({"code":200})");
  Ref* object = ZJSON::objectWithJSON(json);
  // Reading turned the integer 200 into a string, so writing it again gives "200" in quotes. Code
  // that must send a number has to put an Integer object there.
  json_t* back = ZJSON::JSONWithObject(object);
  EXPECT_TRUE(json_is_string(json_object_get(back, "code")));
  EXPECT_STREQ(json_string_value(json_object_get(back, "code")), "200");
  json_decref(back);
  object->release();
  json_decref(json);
}

TEST_F(ZJSONTest, ReplyBodyRefusesRepeatedKeysAndGarbage) {
  struct Case {
    std::string body;
    bool parses;
  } cases[] = {
      {R"({"code":200,"msg":"ok"})", true},
      {R"([1,2])", true},
      {R"({"code":200,"code":500})", false},
      {"", false},
      {"{\"code\":", false},
      {"not json", false},
  };
  // A repeated key refuses the body as a whole instead of choosing one of the values.
  for (const Case& c : cases) {
    std::vector<char> body(c.body.begin(), c.body.end());
    Ref* object = ZJSON::objectWithBuffer(body);
    EXPECT_EQ(object != nullptr, c.parses) << c.body;
    if (object) {
      // Unlike the result of objectWithJSON, this object is pooled, so the caller must not release
      // it.
      EXPECT_TRUE(engine::AutoreleasePool::shared().contains(object));
    }
  }
  auto* reply = engine::as<Dictionary>(
      ZJSON::objectWithBuffer(std::vector<unsigned char>{'{', '"', 'a', '"', ':', '1', '}'}));
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->intForKey("a"), 1);
}

// "[item,item,...]" of the given number of items.
std::string arrayOf(const std::string& item, std::size_t count) {
  std::string text = "[";
  for (std::size_t i = 0; i < count; ++i) text += (i ? "," : "") + item;
  return text + "]";
}

TEST_F(ZJSONTest, ReplyBuildingMoreThanItsBudgetIsRefused) {
  const std::size_t values = JsonBudget::kDefault.values;
  // The array itself is a value too.
  std::string within = arrayOf("{}", values - 1);
  Ref* reply = ZJSON::objectWithBuffer(within.data(), within.size());
  ASSERT_NE(engine::as<Array>(reply), nullptr);
  EXPECT_EQ(engine::as<Array>(reply)->count(), values - 1);
  std::string over = arrayOf("{}", values);
  EXPECT_EQ(ZJSON::objectWithBuffer(over.data(), over.size()), nullptr);
  // One level more than the depth budget, with brackets that do close, so the text is valid JSON
  // and nesting is what refuses it.
  std::string deep = std::string(JsonBudget::kDefault.depth + 1, '[') +
                     std::string(JsonBudget::kDefault.depth + 1, ']');
  EXPECT_EQ(ZJSON::objectWithBuffer(deep.data(), deep.size()), nullptr);
}

TEST_F(ZJSONTest, ReplyTextHoldingANulCharacterIsKeptWhole) {
  const std::string body = R"({"s":"a\u0000b"})";
  auto* reply = engine::as<Dictionary>(ZJSON::objectWithBuffer(body.data(), body.size()));
  ASSERT_NE(reply, nullptr);
  auto* text = engine::as<engine::String>(reply->objectForKey("s"));
  ASSERT_NE(text, nullptr);
  // The length is given because a string built from the bare literal would stop at the zero and
  // hold just "a".
  EXPECT_EQ(text->getString(), std::string("a\0b", 3));
}

TEST_F(ZJSONTest, DumpOfNothingIsMarked) {
  // Nothing to dump still gives a string object, so a caller that logs it can use the result
  // without a null check.
  EXPECT_EQ(ZJSON::stringWithJSON(nullptr)->getString(), "<NULL>");
  EXPECT_EQ(ZJSON::stringWithObject(nullptr)->getString(), "<NULL>");
  // Releasing null must be harmless, so clean-up code can call it after a failed read.
  json_release(nullptr);
}

}  // namespace

namespace {

// The search path is set on the FileUtils singleton, so the singleton is destroyed afterwards to
// keep the folder out of later tests.
class ZJSONFileTest : public testing::Test {
 protected:
  TempFolder assets;
  void SetUp() override { engine::FileUtils::getInstance()->setSearchPaths({assets.path()}); }
  void TearDown() override { engine::FileUtils::destroyInstance(); }
};

TEST_F(ZJSONFileTest, ConfigurationFileKeepsTheLastRepeatedKey) {
  assets.write("config.json", R"({"mode": 1, "mode": 2})");
  json_t* json = ZJSON::JSONWithPath("config.json");
  ASSERT_NE(json, nullptr);
  // Both members parse and the later one wins, where a reply with a repeated key would be refused.
  EXPECT_EQ(json_integer_value(json_object_get(json, "mode")), 2);
  json_release(json);
  // Absolute paths are read as they are.
  json = ZJSON::JSONWithPath((assets.path() + "config.json").c_str());
  EXPECT_NE(json, nullptr);
  json_release(json);
}

TEST_F(ZJSONFileTest, MissingEmptyOrBrokenFilesGiveNull) {
  assets.write("broken.json", "{\"mode\": ");
  EXPECT_EQ(ZJSON::JSONWithPath("broken.json"), nullptr);
  EXPECT_EQ(ZJSON::JSONWithPath("absent.json"), nullptr);
  EXPECT_EQ(ZJSON::JSONWithPath(""), nullptr);
  EXPECT_EQ(ZJSON::JSONWithPath(nullptr), nullptr);
}

TEST_F(ZJSONFileTest, ConfigurationFileBuildingMoreThanItsBudgetIsNotRead) {
  // The outer object, its key and the array count as three values. This text is therefore three
  // over the budget, and the one with three fewer items meets it exactly.
  assets.write("many.json", "{\"halls\": " + arrayOf("{}", JsonBudget::kDefault.values) + "}");
  EXPECT_EQ(ZJSON::JSONWithPath("many.json"), nullptr);
  assets.write("fewer.json", "{\"halls\": " + arrayOf("{}", JsonBudget::kDefault.values - 3) + "}");
  json_t* json = ZJSON::JSONWithPath("fewer.json");
  EXPECT_NE(json, nullptr);
  json_release(json);
}

TEST_F(ZJSONFileTest, ConfigurationFileAboveTheLimitIsNotRead) {
  // Trailing spaces are legal in JSON, so the padding changes the size and leaves the content
  // valid. The limit is inclusive: a file of exactly kMaxConfigurationBytes is read, and one more
  // space makes it refused.
  std::string text = "{\"pad\": \"\"}";
  assets.write("at_limit.json",
               text + std::string(ZJSON::kMaxConfigurationBytes - text.size(), ' '));
  json_t* json = ZJSON::JSONWithPath("at_limit.json");
  EXPECT_NE(json, nullptr);
  json_release(json);
  assets.write("above.json",
               text + std::string(ZJSON::kMaxConfigurationBytes - text.size() + 1, ' '));
  EXPECT_EQ(ZJSON::JSONWithPath("above.json"), nullptr);
}

}  // namespace
