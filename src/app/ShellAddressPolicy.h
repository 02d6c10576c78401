#pragma once

#include <string>
#include <string_view>

// Which addresses from server or web-API data may leave the game: a record
// names a package to download, an update to check or a web page to open,
// and the shell would fetch or show whatever it is given.
//
// - Downloads and update checks: an https address on a host of the
//   deployment's "trusted_hosts", and for downloads a package id shaped like
//   a package name (dot-separated identifiers, at least two).
// - Web pages: an http or https address on a trusted host or the document
//   host.
//
// Hosts are compared whole and without regard to case; an address with
// user information ("a@b"), a backslash, blanks or control characters, or
// a port that is not a number has no host and is refused.
class ShellAddressPolicy {
 public:
  static bool mayDownloadFrom(std::string_view url);
  static bool mayOpenPage(std::string_view url);
  static bool isPackageName(std::string_view id);

  // The scheme in lower case and the host of an absolute address; false
  // when the address does not have that shape.
  static bool split(std::string_view url, std::string& scheme, std::string& host);
};
