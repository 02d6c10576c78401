/*
 * Turns the deployment's JSON file into one process-wide settings object. The first use of that
 * object runs locate, fromFile and fromText in turn; fromText starts from the defaults and lets a
 * FieldReader overwrite the fields whose values pass their checks. A rejected value leaves its
 * field untouched, so one bad entry does not cost the others. The reader also remembers the keys
 * it was asked for, which is how unknown keys are found at the end.
 */
#include "app/DeploymentSettings.h"

#include <jansson.h>

#include <cctype>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/LogBudget.h"
#include "engine/core/FileUtils.h"

namespace {

constexpr const char* kFileName = "deployment.json";

// Built on the first call, so the file is not read before something asks for a setting. The object
// then stays at one address: reload and setShared assign into it, and references handed out
// earlier see the new values, while pointers into its old strings may dangle.
DeploymentSettings& current() {
  static DeploymentSettings settings = DeploymentSettings::fromFile(DeploymentSettings::locate());
  return settings;
}

bool isHttpAddress(std::string_view text) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (text.size() > scheme.size() && text.substr(0, scheme.size()) == scheme) return true;
  }
  return false;
}

bool isHostName(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    if (std::isspace(c) || c == '/' || c == ':' || c == '?' || c == '#' || c == '@') return false;
  }
  return true;
}

bool isProductIdentifier(std::string_view text) {
  if (text.size() != 9) return false;
  for (char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

// Reads the members of one deployment object into the settings.
class FieldReader {
 public:
  // The object is borrowed and must outlive the reader. The warning prefix is built from origin_,
  // since the parameter has been moved from by then; this relies on origin_ being declared before
  // warnings_.
  FieldReader(json_t* object, std::string origin)
      : object_(object),
        origin_(std::move(origin)),
        warnings_("DeploymentSettings: " + origin_, DeploymentSettings::kMaxWarningLines) {}

  void count(const char* key, json_int_t least, json_int_t most, const char* expected,
             auto& field) {
    json_t* value = member(key);
    if (!value) return;
    // A value of another type becomes least - 1, which the range check below refuses: with least
    // 1, the text "15" counts as 0. The cast to the field's own type comes only after that check.
    json_int_t number = json_is_integer(value) ? json_integer_value(value) : least - 1;
    if (number < least || number > most) return warnField(key, expected);
    field = static_cast<std::remove_reference_t<decltype(field)>>(number);
  }

  void address(const char* key, std::string& field) {
    json_t* value = member(key);
    if (!value) return;
    std::string text = json_is_string(value) ? json_string_value(value) : "";
    while (!text.empty() && text.back() == '/') text.pop_back();
    if (!isHttpAddress(text)) return warnField(key, "an http:// or https:// address");
    field = text;
  }

  void host(const char* key, std::string& field) {
    json_t* value = member(key);
    if (!value) return;
    if (!json_is_string(value) || !isHostName(json_string_value(value))) {
      return warnField(key, "a host name");
    }
    field = json_string_value(value);
  }

  void port(const char* key, int& field) {
    json_t* value = member(key);
    if (!value) return;
    json_int_t number = json_is_integer(value) ? json_integer_value(value) : 0;
    if (number < 1 || number > 65535) return warnField(key, "a port from 1 to 65535");
    field = static_cast<int>(number);
  }

  void productIdentifier(const char* key, std::string& field) {
    json_t* value = member(key);
    if (!value) return;
    if (!json_is_string(value) || !isProductIdentifier(json_string_value(value))) {
      return warnField(key, "9 ASCII letters");
    }
    field = json_string_value(value);
  }

  // The parts are collected in a local array and copied only when all four are good, so a bad last
  // part cannot leave a key mixed from file and default.
  void keyParts(const char* key, std::array<std::uint32_t, 4>& field) {
    json_t* value = member(key);
    if (!value) return;
    std::array<std::uint32_t, 4> parts{};
    bool valid = json_is_array(value) && json_array_size(value) == parts.size();
    for (std::size_t i = 0; valid && i < parts.size(); ++i) {
      json_t* part = json_array_get(value, i);
      // The value -1 marks a part that is no integer; the 64-bit number is compared before it is
      // narrowed.
      json_int_t number = json_is_integer(part) ? json_integer_value(part) : -1;
      valid = number >= 0 && number <= std::numeric_limits<std::uint32_t>::max();
      if (valid) parts[i] = static_cast<std::uint32_t>(number);
    }
    if (!valid) return warnField(key, "four integers from 0 to 4294967295");
    field = parts;
  }

  void text(const char* key, std::string& field, bool mayBeEmpty) {
    json_t* value = member(key);
    if (!value) return;
    if (!json_is_string(value) || (!mayBeEmpty && json_string_length(value) == 0)) {
      return warnField(key, mayBeEmpty ? "a text" : "a non-empty text");
    }
    field = json_string_value(value);
  }

  // An array of host names; a bad entry keeps the whole default.
  void hostList(const char* key, std::vector<std::string>& field) {
    // An empty array is valid and replaces the default list with an empty one.
    json_t* value = member(key);
    if (!value) return;
    std::vector<std::string> hosts;
    bool valid = json_is_array(value);
    for (std::size_t i = 0; valid && i < json_array_size(value); ++i) {
      json_t* entry = json_array_get(value, i);
      valid = json_is_string(entry) && isHostName(json_string_value(entry));
      if (valid) hosts.emplace_back(json_string_value(entry));
    }
    if (!valid) return warnField(key, "an array of host names");
    field = std::move(hosts);
  }

  // A key nobody read is most likely misspelt.
  void warnUnknownKeys() {
    // Must run after the fields have been read, since it compares against the keys recorded so
    // far; called earlier, it would report good keys as unknown.
    const char* key;
    json_t* value;
    json_object_foreach(object_, key, value) {
      bool known = false;
      for (const std::string& read : read_) known = known || read == key;
      if (!known) {
        warnings_.warn("Warning: DeploymentSettings: %s: unknown key \"%s\"", origin_.c_str(), key);
      }
    }
  }

 private:
  // Records the key even when the file lacks it. The value returned is borrowed from the object,
  // and null means the key is absent, which callers treat as "keep the default" without a warning.
  json_t* member(const char* key) {
    read_.emplace_back(key);
    return json_object_get(object_, key);
  }

  void warnField(const char* key, const char* expected) {
    warnings_.warn("Warning: DeploymentSettings: %s: \"%s\" is not %s; the default is used",
                   origin_.c_str(), key, expected);
  }

  json_t* object_;
  std::string origin_;
  std::vector<std::string> read_;
  engine::LogBudget warnings_;
};

}  // namespace

std::string DeploymentSettings::webApiAddress() const {
  return "http://" + webApiHost + ":" + std::to_string(webApiPort);
}

const DeploymentSettings& DeploymentSettings::shared() {
  return current();
}

void DeploymentSettings::reload() {
  // If this is the first use, current() also reads the file once itself before the assignment.
  current() = fromFile(locate());
}

void DeploymentSettings::setShared(const DeploymentSettings& settings) {
  current() = settings;
}

std::string DeploymentSettings::locate() {
  // An empty variable counts as unset. A named path is returned without a look at the disk, so a
  // wrong one ends in the defaults in fromFile, not in a search for the usual file.
  if (const char* named = std::getenv("MAHJONG_DEPLOYMENT"); named && *named) return named;
  return engine::FileUtils::getInstance()->fullPathForFilename(kFileName);
}

DeploymentSettings DeploymentSettings::fromFile(const std::string& path) {
  if (path.empty()) {
    engine::log("Warning: DeploymentSettings: no %s found; the defaults for local play are used",
                kFileName);
    return {};
  }
  std::vector<unsigned char> bytes;
  if (!engine::FileUtils::getInstance()->getDataFromFile(path, bytes, kMaxFileBytes)) {
    engine::log("Warning: DeploymentSettings: cannot read %s; the defaults are used", path.c_str());
    return {};
  }
  return fromText({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, path);
}

DeploymentSettings DeploymentSettings::fromText(std::string_view text, const std::string& origin) {
  DeploymentSettings settings;
  json_error_t error;
  // A repeated key makes the whole parse fail, so such a file gives the defaults throughout. The
  // result is null on failure, which both json_is_object and json_decref accept.
  json_t* root = json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES, &error);
  if (!json_is_object(root)) {
    engine::log(
        "Warning: DeploymentSettings: %s is not a JSON object (line %d); the defaults are used",
        origin.c_str(), error.line);
    json_decref(root);
    return settings;
  }
  FieldReader read(root, origin);
  read.address("back_office_address", settings.backOfficeAddress);
  read.address("payment_site_address", settings.paymentSiteAddress);
  read.host("web_api_host", settings.webApiHost);
  read.port("web_api_port", settings.webApiPort);
  read.productIdentifier("product_identifier", settings.productIdentifier);
  read.keyParts("texture_key", settings.textureKey);
  read.text("service_number", settings.serviceNumber, false);
  read.host("document_host", settings.documentHost);
  read.text("nickname_filter", settings.nicknameFilter, true);
  read.hostList("trusted_hosts", settings.trustedHosts);
  read.count("http_reply_limit", 1024, json_int_t{1} << 30, "a byte count from 1024 to 2^30",
             settings.httpReplyLimit);
  read.count("handshake_timeout", 1, 600, "a count of seconds from 1 to 600",
             settings.handshakeTimeout);
  read.count("game_request_timeout", 1, 600, "a count of seconds from 1 to 600",
             settings.gameRequestTimeout);
  read.count("web_api_timeout", 1, 600, "a count of seconds from 1 to 600", settings.webApiTimeout);
  read.warnUnknownKeys();
  // The settings hold copies of the texts, so the tree can be released here, once the reader has
  // finished with it.
  json_decref(root);
  return settings;
}
