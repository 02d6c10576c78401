#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/DataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// Downloads over the engine's HTTP client: the two zip archives of a dialect
// voice pack, unpacked into "sound/<pack>/sound" and "sound/<pack>/voice" of
// the writable folder, and icon images, cached in the writable folder. It
// also announces unpacked folders, its own and those the shell unpacks.
//
// An archive is unpacked into a temporary folder beside its target and moved
// into place only when every entry was written, so a pack counts as
// downloaded (both folders exist) only once both archives arrived whole. A
// failed archive leaves the download list again, so the pack no longer shows
// as downloading and may be asked for once more.
//
// Archives are unpacked on a worker thread of their own, which announces the
// result through the notification queue (an archive of tens of MB and
// thousands of entries takes seconds); a failed one leaves the download
// list when its kRefreshView arrives, before the screens redraw. The
// singleton is made on first use; apart from the unpacking and
// postUnzipSueccss everything runs on the main thread, and the manager's
// destruction waits for unpacking still under way.
class DownloadDataManager : public DataManager {
 public:
  // A folder was unpacked; object: engine::String, the folder relative to
  // the writable folder (e.g. "sound/abc/sound" or "config_normal/").
  // Posted through the notification queue.
  static constexpr const char* kDidUnzipSuccess = "kDidUnzipSuccess";
  // Screens redraw; no object. Posted through the notification queue after
  // every unpacked folder and after a failed pack download.
  static constexpr const char* kRefreshView = "refresh_view";

  static DownloadDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  // The base's reload of a configuration pack, then the folder leaves the
  // download list.
  void didUnzipSuccess(const char* path) override;

  // Fetches the archives of the pack whose folders are missing. `pack` is the
  // item's fileName and is used only when it is one plain name
  // ([A-Za-z0-9_-]); an archive whose request is still in flight is not
  // asked for twice.
  void downloadOneLangSource(const char* pack, const char* soundUrl, const char* voiceUrl);
  // Both folders of the pack exist.
  bool checkLPIsExist(const char* pack);
  // A listed folder is `prefix` itself or lies below it ("sound/ab" does
  // not match "sound/abc/sound").
  bool isContainInDownloadList(const char* prefix);
  void addLPToDownloadList(const char* path);
  // Removes every entry equal to path.
  void removeLPFromDownloadList(const char* path);
  // Null until the first archive is asked for.
  engine::Array* getDownloadList() const { return downloadList_; }

  // Announces an unpacked folder: kDidUnzipSuccess with the path, then
  // kRefreshView, both through the notification queue. Any thread (the
  // shell's unpack notice calls it on a Java thread); it touches nothing but
  // the queue and needs no instance. Nothing for a null path.
  static void postUnzipSueccss(const char* path);

  // The cache file of an image address: the writable folder + "icon_" + a
  // hash of the whole address (+ the address's extension when it is a plain
  // one), or null for a null or empty address or no writable folder. The
  // same text is the name of the notification posted once the image is
  // stored (no object, main thread).
  engine::String* imageFilePathWithImageURL(const char* address);
  bool imageIsExistWithImageURL(const char* address);
  // Fetches an image not cached and not already being fetched.
  void addImageDownLoadReqest(const char* address);

  ~DownloadDataManager() override;

 protected:
  friend class DataManager;
  DownloadDataManager() = default;

 private:
  void requestArchive(const std::string& folder, const char* url);
  void handleArchive(engine::HttpResponse* response);
  static bool unpackArchive(const std::string& root, const std::string& folder,
                            const std::vector<char>& body);
  void unpackInBackground(std::string folder, std::vector<char> body);
  void failArchive(const std::string& folder);
  void settleFailedArchives(engine::Ref*);
  void handleImage(std::string address, engine::HttpResponse* response);
  static std::string packFolder(const char* pack, const char* kind);

  engine::Array* downloadList_ = nullptr;
  engine::Dictionary* imageRequests_ = nullptr;
  std::vector<std::thread> unpackers_;
  // Folders whose archive failed on an unpacker, for the main thread.
  std::mutex failedLock_;
  std::vector<std::string> failedFolders_;
};
