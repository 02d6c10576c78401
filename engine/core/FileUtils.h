#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Files of the application: the packaged assets (found through the search
// paths) and the writable folder of the user.
//
// The program names its folders before first use (setDefaults); the engine
// knows no application of its own.
//
// Writable folder: the variable writableFolderVariable of the environment
// when set, else $XDG_DATA_HOME (when absolute), else ~/.local/share,
// followed by the application's folder. It always ends with a slash and is
// created on first use.
//
// Search paths: the variable searchPathVariable (colon-separated) when set,
// else the program's search paths. Every search path ends with a slash.
//
// Names: an absolute path is used as it is. A relative name is looked up in
// the search paths for reading; for writing it is taken inside the writable
// folder. A relative name with a ".." component is refused, so that names
// coming from downloaded files cannot reach outside those folders.
//
// The setters belong to the start-up (and tests); any thread may use the rest
// once the paths are set.
class FileUtils {
 public:
  // What a program says of its files, at its start (before another thread
  // uses the files).
  struct Defaults {
    // The writable folder's name under the user's data folder.
    std::string applicationFolder = "application/";
    // The environment variables that replace the writable folder and the
    // search paths; none when empty.
    std::string writableFolderVariable;
    std::string searchPathVariable;
    // The packaged assets' folders, searched in this order.
    std::vector<std::string> searchPaths;
  };

  // Kept for the process: instances made afterwards start from them.
  static void setDefaults(Defaults defaults);
  static const Defaults& defaults();

  static FileUtils* getInstance();
  // Drops the instance; the next getInstance reads the environment again.
  static void destroyInstance();

  const std::string& getWritablePath();
  // Tests point the writable folder elsewhere; a slash is appended if missing.
  void setWritablePath(std::string path);

  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path, bool front = false);

  // An absolute path that exists is returned as it is; a relative name gives
  // the first search path holding it; "" when there is none.
  std::string fullPathForFilename(const std::string& name) const;

  bool isFileExist(const std::string& path) const;
  bool isDirectoryExist(const std::string& path) const;
  // Creates the folder and its parents; true when it exists afterwards.
  bool createDirectory(const std::string& path) const;

  // The whole file; empty on failure (see the overload to tell an empty file).
  std::vector<unsigned char> getDataFromFile(const std::string& path) const;
  bool getDataFromFile(const std::string& path, std::vector<unsigned char>& data) const;
  std::string getStringFromFile(const std::string& path) const;
  // The whole file when it holds at most maxBytes; a larger one is not read
  // (false, data empty, one warning line), so that a huge file cannot take
  // the memory of its parsing.
  bool getDataFromFile(const std::string& path, std::vector<unsigned char>& data,
                       std::size_t maxBytes) const;

  // Replaces the file as a whole: the bytes go to a temporary file beside it,
  // are synced to disk and renamed over the target, so a crash leaves either
  // the old or the new contents. Parent folders are created.
  bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const;
  bool writeStringToFile(const std::string& text, const std::string& path) const;
  bool removeFile(const std::string& path) const;

  // The path a write of `path` goes to: absolute as given, relative inside
  // the writable folder; "" when refused.
  std::string writablePathFor(const std::string& path) const;

  // True when no component of the name is "..", so that the name appended
  // to a folder stays inside it (whether it is absolute is the caller's
  // test). Also for names the system takes from downloads and server data.
  static bool isSafeRelativeName(const std::string& name);

 private:
  FileUtils();
  static std::string withSlash(std::string path);
  std::string readablePathFor(const std::string& path) const;

  std::string writablePath_;
  // Worker threads (downloads, the key store) ask for the folder too.
  std::atomic<bool> writablePathReady_{false};
  std::mutex writablePathMutex_;
  std::vector<std::string> searchPaths_;
};

}  // namespace engine
