/*
 * Builds the form-encoded body of a request and manages the reference to its callback target.
 * Names and values are escaped separately before "=" and "&" are placed between them, so
 * separators inside a value cannot split a field.
 */
#include "engine/net/HttpRequest.h"

#include <cctype>
#include <cstdio>

namespace engine {

HttpRequest* HttpRequest::create() { return finishCreate(new HttpRequest(), true); }

HttpRequest::~HttpRequest() { assignRetained<Ref>(target_, nullptr); }

namespace {

// application/x-www-form-urlencoded: unreserved characters stay, a space
// becomes "+", everything else "%XX".
std::string encodeComponent(const std::string& text) {
  std::string encoded;
  encoded.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      encoded.push_back('+');
    } else {
      char hex[4];
      // Three characters and the terminator fill the buffer exactly; the loop's unsigned char
      // keeps bytes above 127 at two digits.
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      encoded += hex;
    }
  }
  return encoded;
}

}  // namespace

std::string HttpRequest::formEncode(
    const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Any earlier field left at least "=", so only the first sees an empty body: {a, 1&2}, {b, ""}
    // gives "a=1%262&b=".
    if (!body.empty()) body.push_back('&');
    body += encodeComponent(name);
    body.push_back('=');
    body += encodeComponent(value);
  }
  return body;
}

void HttpRequest::setFormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
  body_ = formEncode(fields);
  headers_.push_back("Content-Type: application/x-www-form-urlencoded");
}

void HttpRequest::setCallback(Ref* target, Callback callback) {
  assignRetained(target_, target);
  callback_ = std::move(callback);
}

}  // namespace engine
