/*
 * Turns XML property list text into a tree of engine containers. readFile loads the bytes and
 * hands them to readString, which parses them with pugixml, picks the root container and starts
 * convert at depth 0. convert and the two container functions call each other, one level deeper
 * per nested value. A stray or unknown element costs a warning and reading goes on, while a null
 * result climbs through the callers and gives up the whole document.
 */
#include "engine/core/PropertyList.h"

#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/LogBudget.h"
#include "engine/base/String.h"
#include "engine/core/FileUtils.h"

namespace engine {

namespace {

// DOCTYPE declarations are skipped, not read, so no entity is ever defined.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_doctype;

Ref* convert(pugi::xml_node node, int depth, LogBudget& warnings);

// Cuts blanks at both ends but not inside: "\n 42 \n" gives "42". Text made of blanks alone gives
// an empty string.
std::string trimmed(const char* text) {
  std::string_view view(text);
  const char* blanks = " \t\r\n";
  std::size_t first = view.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = view.find_last_not_of(blanks);
  return std::string(view.substr(first, last - first + 1));
}

Ref* convertDictionary(pugi::xml_node node, int depth, LogBudget& warnings) {
  Dictionary* dictionary = Dictionary::create();
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (std::strcmp(child.name(), "key") != 0) {
      warnings.warn("Warning: PropertyList: <%s> in a dict where a key belongs, skipped",
                    child.name());
      continue;
    }
    std::string key = child.text().get();
    pugi::xml_node value = child.next_sibling();
    while (value && value.type() != pugi::node_element) value = value.next_sibling();
    // child stays on the key that lacks a value, so the loop steps on to the next key itself: in
    // key a, key b, string x only a is dropped and b still gets x.
    if (!value || std::strcmp(value.name(), "key") == 0) {
      warnings.warn("Warning: PropertyList: key \"%s\" has no value, skipped", key.c_str());
      continue;
    }
    Ref* object = convert(value, depth + 1, warnings);
    if (!object) return nullptr;
    dictionary->setObject(object, key);
    // Jumps over the value just read; otherwise the next pass would take it for an element
    // standing where a key belongs.
    child = value;
  }
  return dictionary;
}

Ref* convertArray(pugi::xml_node node, int depth, LogBudget& warnings) {
  Array* array = Array::create();
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    Ref* object = convert(child, depth + 1, warnings);
    if (!object) return nullptr;
    array->addObject(object);
  }
  return array;
}

Ref* convert(pugi::xml_node node, int depth, LogBudget& warnings) {
  // The root is at depth 0, so a value at depth 128 is still read and one at 129 ends the read.
  if (depth > PropertyList::kMaxDepth) {
    log("Warning: PropertyList: nested deeper than %d levels", PropertyList::kMaxDepth);
    return nullptr;
  }
  const char* name = node.name();
  if (std::strcmp(name, "dict") == 0) return convertDictionary(node, depth, warnings);
  if (std::strcmp(name, "array") == 0) return convertArray(node, depth, warnings);
  // Kept with its blanks, unlike the scalars below, since they may be part of the text.
  if (std::strcmp(name, "string") == 0) return String::create(node.text().get());
  if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0 ||
      std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0) {
    return String::create(trimmed(node.text().get()));
  }
  if (std::strcmp(name, "true") == 0) return String::create("1");
  if (std::strcmp(name, "false") == 0) return String::create("0");
  // An object rather than null, because null would make the enclosing container give up.
  warnings.warn("Warning: PropertyList: unknown element <%s>, read as an empty string", name);
  return String::create();
}

// A document without a plist wrapper is taken as it is, so a bare dict works. Inside plist the
// first child element is returned whatever its name; readString checks it.
pugi::xml_node rootContainer(const pugi::xml_document& document) {
  pugi::xml_node top = document.document_element();
  if (std::strcmp(top.name(), "plist") != 0) return top;
  for (pugi::xml_node child = top.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) return child;
  }
  return {};
}

}  // namespace

Ref* PropertyList::readString(std::string_view text) {
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), kParseOptions);
  if (!parsed) {
    log("Warning: PropertyList::readString: not XML (%s at offset %td)", parsed.description(),
        static_cast<std::ptrdiff_t>(parsed.offset));
    return nullptr;
  }
  pugi::xml_node root = rootContainer(document);
  if (!root || (std::strcmp(root.name(), "dict") != 0 && std::strcmp(root.name(), "array") != 0)) {
    log("Warning: PropertyList::readString: the root is neither a dict nor an array");
    return nullptr;
  }
  LogBudget warnings("PropertyList");
  return convert(root, 0, warnings);
}

Ref* PropertyList::readFile(const std::string& path) {
  std::vector<unsigned char> data;
  if (!FileUtils::getInstance()->getDataFromFile(path, data)) {
    log("Warning: PropertyList::readFile: cannot read %s", path.c_str());
    return nullptr;
  }
  return readString(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

}  // namespace engine
