/*
 * Decides whether an address or a package id may be used, by parsing the text strictly and
 * comparing the host with the deployment's settings. split() takes the address apart, and the
 * download and page checks add their own scheme and host rules to its result. isPackageName()
 * stands apart and judges the shape of the text alone.
 */
#include "app/ShellAddressPolicy.h"

#include <algorithm>
#include <cctype>

#include "app/DeploymentSettings.h"

namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool isTrusted(const std::string& host, bool withDocumentHost) {
  const DeploymentSettings& settings = DeploymentSettings::shared();
  if (withDocumentHost && host == lowerCase(settings.documentHost)) return true;
  return std::any_of(settings.trustedHosts.begin(), settings.trustedHosts.end(),
                     [&](const std::string& trusted) { return host == lowerCase(trusted); });
}

bool isAllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

bool ShellAddressPolicy::split(std::string_view url, std::string& scheme, std::string& host) {
  for (unsigned char c : url) {
    // Some URL parsers read a backslash as a slash and would find a different host in the same
    // text.
    if (c <= ' ' || c == 0x7f || c == '\\') return false;
  }
  std::size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return false;
  scheme = lowerCase(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 3);
  // Cut before looking for '@' or ':', so that those characters in a path or query do not matter.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  std::string_view name = authority;
  // Handled before the plain port search, because the address itself contains colons. "[::1]:80"
  // gives the host "[::1]", brackets kept.
  if (authority.front() == '[') {  // [v6 address]:port
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    name = authority.substr(0, close + 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty() && (after.front() != ':' || !isAllDigits(after.substr(1)))) return false;
  } else if (std::size_t port = authority.find(':'); port != std::string_view::npos) {
    name = authority.substr(0, port);
    // An empty port, as in "host:", is refused too, since isAllDigits() is false for empty text.
    if (!isAllDigits(authority.substr(port + 1))) return false;
  }
  if (name.empty()) return false;
  host = lowerCase(name);
  return true;
}

bool ShellAddressPolicy::mayDownloadFrom(std::string_view url) {
  std::string scheme, host;
  return split(url, scheme, host) && scheme == "https" && isTrusted(host, false);
}

bool ShellAddressPolicy::mayOpenPage(std::string_view url) {
  std::string scheme, host;
  return split(url, scheme, host) && (scheme == "https" || scheme == "http") &&
         isTrusted(host, true);
}

bool ShellAddressPolicy::isPackageName(std::string_view id) {
  int parts = 0;
  std::size_t start = 0;
  // The bound includes size() so that a trailing dot is caught: in "a.b." the last part starts at
  // 4, is empty and fails. An empty id fails the same way.
  while (start <= id.size()) {
    std::size_t dot = id.find('.', start);
    std::string_view part = id.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part.front()))) return false;
    for (unsigned char c : part) {
      if (!std::isalnum(c) && c != '_') return false;
    }
    ++parts;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts >= 2;
}
