#pragma once

#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with all its
// contents when the object goes. `path()` ends with a slash, like the
// engine's writable path.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

  // Writes a file below the folder, creating the folders on the way.
  void write(const std::string& relative, const std::string& content) const;
  // The file's bytes, or "<missing>" when it cannot be read.
  std::string read(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  // Every regular file and link below the folder, relative, sorted.
  std::vector<std::string> files() const;

 private:
  std::string path_;
};
