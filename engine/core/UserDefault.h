#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace engine {

// The key-value store of the user's settings and state, kept in
// "UserDefault.xml" in the writable folder.
//
// Every set writes the file through (flush() writes it again only when an
// earlier write failed). A write replaces the file atomically (temporary
// file, sync, rename), so a crash in the middle of a write loses nothing that
// was written before. A file that cannot be read, or holds more than
// kMaxFileBytes, is kept aside as "UserDefault.xml.corrupt" (an earlier kept
// copy stays: the next free of ".corrupt.1" to ".corrupt.9" is taken, and
// past those the file is removed) and the store starts empty, with a
// warning. A store that would be written larger than kMaxFileBytes is not
// written (the values stay in memory, and flush() reports it).
//
// Values are stored as text; a getter of another type than the setter reads
// the text the way the String readings do. Main thread only.
class UserDefault {
 public:
  static UserDefault* getInstance();
  // Flushes and drops the instance; the next getInstance reads the file of
  // the writable folder anew (tests point that folder elsewhere first).
  static void destroyInstance();
  static constexpr const char* kFileName = "UserDefault.xml";
  // Settings and a few sealed secrets take a few KB; the parsed document
  // takes about ten times the file.
  static constexpr std::size_t kMaxFileBytes = 2 * 1024 * 1024;
  static constexpr int kMaxKeptCopies = 10;

  bool getBoolForKey(const std::string& key, bool fallback = false) const;
  int getIntegerForKey(const std::string& key, int fallback = 0) const;
  std::int64_t getInt64ForKey(const std::string& key, std::int64_t fallback = 0) const;
  float getFloatForKey(const std::string& key, float fallback = 0) const;
  double getDoubleForKey(const std::string& key, double fallback = 0) const;
  std::string getStringForKey(const std::string& key, const std::string& fallback = {}) const;

  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setInt64ForKey(const std::string& key, std::int64_t value);
  void setFloatForKey(const std::string& key, float value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);

  bool hasKey(const std::string& key) const { return values_.contains(key); }
  void deleteValueForKey(const std::string& key);
  // True when the file holds every value.
  bool flush();

  const std::string& getFilePath() const { return path_; }

 private:
  explicit UserDefault(std::string path);
  void load();
  void keepAside();
  void setValue(const std::string& key, std::string value);
  const std::string* find(const std::string& key) const;

  std::string path_;
  std::map<std::string, std::string> values_;
  bool dirty_ = false;
};

}  // namespace engine
