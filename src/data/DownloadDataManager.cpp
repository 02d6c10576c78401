/*
 * Fetches archives and images over HTTP and files them in the writable folder. An archive goes
 * from requestArchive() through handleArchive() to a worker thread, which unpacks it and reports
 * back through the notification queue; the main thread then takes the folder off the download
 * list. An image goes from addImageDownLoadReqest() to handleImage(), which stores it under a hash
 * of its address. downloadList_ and imageRequests_ mark work under way and stop a second request
 * for the same thing; they belong to the main thread. Workers share failedFolders_ with it, under
 * failedLock_.
 */
#include "data/DownloadDataManager.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "app/MTNotificationQueue.h"
#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "util/KyUnzipUtils.h"
#include "util/Unpooled.h"

namespace fs = std::filesystem;

namespace {

// A dialect pack's archive may be far larger than the client's default
// reply limit; past this it is a failed download.
constexpr std::size_t kMaxArchiveBytes = 64 * 1024 * 1024;

// Set and cleared by sharedInstance() and exitInstance(), which take it by reference.
DownloadDataManager* instance = nullptr;

// 32 hex characters are the first 16 of the 32 bytes of a SHA-256 digest.
constexpr std::size_t kHashCharacters = 32;
// Counted without the dot: "jpeg" has 4 and fits, "download" has 8 and is dropped.
constexpr std::size_t kLongestExtension = 5;

const std::string& writablePath() {
  return engine::FileUtils::getInstance()->getWritablePath();
}

bool folderExists(const std::string& path) {
  std::error_code ignored;
  // symlink_status looks at the entry itself, so a link to a folder does not count as a folder. A
  // path that is missing or cannot be read gives false as well.
  return fs::is_directory(fs::symlink_status(path, ignored));
}

void removeTree(const std::string& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);  // links are removed, never followed
}

// A pack's folder name from a catalogue becomes part of a path: only one
// plain name may, never "..", a slash or an empty text.
bool isPlainName(const char* name) {
  if (!name || !*name) return false;
  return std::all_of(name, name + std::char_traits<char>::length(name), [](char c) {
    // isalnum is undefined for negative values, and a char of a non-ASCII name may be negative,
    // hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

std::string hexDigest(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // A failed digest gives an empty text, which imageFilePathWithImageURL() turns into a null path.
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length && hex.size() < kHashCharacters; ++i) {
    // Each byte gives two characters, high half first: 0xAF becomes "af". The limit is even, so
    // the loop stops between bytes.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xF];
  }
  return hex;
}

// ".png" of ".../a.PNG?x=1": the extension of the address's last segment
// when it is a short run of letters and digits, lower-cased; else nothing.
std::string plainExtension(std::string_view address) {
  // The query and fragment go first, since they may hold slashes and dots of their own. With
  // neither present, find_first_of gives npos and substr keeps the whole address.
  address = address.substr(0, address.find_first_of("?#"));
  std::size_t slash = address.rfind('/');
  std::string_view last = slash == std::string_view::npos ? address : address.substr(slash + 1);
  // The last dot decides: "a.tar.gz" gives ".gz". A name ending in a dot has an empty extension
  // and gives nothing.
  std::size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string_view extension = last.substr(dot + 1);
  if (extension.empty() || extension.size() > kLongestExtension) return {};
  std::string lowered = ".";
  for (char c : extension) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return {};
    lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lowered;
}

// The body is written beside the target and renamed over it, so that a
// failed write never leaves a cut image that counts as cached.
bool writeWhole(const std::string& path, const std::vector<char>& bytes) {
  std::string partial = path + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk shows in the stream's state before the
    // test below.
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(partial, ignored);
      return false;
    }
  }
  std::error_code error;
  fs::rename(partial, path, error);
  if (error) fs::remove(partial, error);
  return !error;
}

// Used from the main thread and from the unpackers alike; the queue is how a worker's result
// reaches the main thread.
void queue(const char* name, engine::Ref* object) {
  MTNotificationQueue::sharedNotificationQueue()->postNotification(name, object);
}

}  // namespace

DownloadDataManager* DownloadDataManager::sharedManager() {
  return sharedInstance(instance);
}

void DownloadDataManager::ExitManager() {
  // A request in flight holds the manager as its callback's target; letting
  // go of the requests first lets the manager go with the last of them.
  if (instance) engine::assignRetained<engine::Dictionary>(instance->imageRequests_, nullptr);
  exitInstance(instance);
}

bool DownloadDataManager::init() {
  if (!DataManager::init()) return false;
  // Registered first, so the list is settled before any screen redraws.
  engine::NotificationCenter::getInstance()->addObserver(
      this, &DownloadDataManager::settleFailedArchives, kRefreshView);
  return true;
}

DownloadDataManager::~DownloadDataManager() {
  // The workers use this object, its mutex and its failed list, so they must end before the
  // members go. Finished threads also stay in unpackers_ until here, and destroying a std::thread
  // that was not joined ends the program.
  for (std::thread& unpacker : unpackers_) unpacker.join();
  engine::assignRetained<engine::Array>(downloadList_, nullptr);
  engine::assignRetained<engine::Dictionary>(imageRequests_, nullptr);
}

void DownloadDataManager::didUnzipSuccess(const char* path) {
  // The base goes first and reloads for a configuration pack. Taking the folder off the list does
  // nothing for a path that was not listed, such as one unpacked by the shell.
  DataManager::didUnzipSuccess(path);
  removeLPFromDownloadList(path);
}

// ------------------------------------------------------------- dialect packs

std::string DownloadDataManager::packFolder(const char* pack, const char* kind) {
  // For pack "abc" and kind "voice" this is "sound/abc/voice", the same text that serves as list
  // entry, request tag and notification object.
  return std::string("sound/") + pack + "/" + kind;
}

void DownloadDataManager::downloadOneLangSource(const char* pack, const char* soundUrl,
                                                const char* voiceUrl) {
  if (!isPlainName(pack)) {
    engine::log("Warning: DownloadDataManager::downloadOneLangSource: pack is not a plain name");
    return;
  }
  // The two halves are checked and fetched independently, so a pack that lacks just its voice
  // folder fetches one archive.
  requestArchive(packFolder(pack, "sound"), soundUrl);
  requestArchive(packFolder(pack, "voice"), voiceUrl);
}

void DownloadDataManager::requestArchive(const std::string& folder, const char* url) {
  if (writablePath().empty() || folderExists(writablePath() + folder)) return;
  if (!url || !*url) {
    engine::log("Warning: DownloadDataManager::downloadOneLangSource: no address for %s",
                folder.c_str());
    return;
  }
  // Two replies for one folder would unpack over each other.
  if (downloadList_ &&
      std::any_of(downloadList_->begin(), downloadList_->end(), [&](engine::Ref* entry) {
        auto* listed = engine::as<engine::String>(entry);
        return listed && listed->getString() == folder;
      })) {
    return;
  }
  // Listed before sending, so a repeated call finds the entry. It stays through download and
  // unpacking, until kDidUnzipSuccess arrives or the failure is settled.
  addLPToDownloadList(folder.c_str());
  engine::HttpRequest* request = engine::HttpRequest::create();
  request->setUrl(url);
  request->setMethod(engine::HttpRequest::Method::kGet);
  // The tag carries the folder to handleArchive(), which has no other way to tell the replies
  // apart.
  request->setTag(folder);
  request->setMaxReplyBytes(kMaxArchiveBytes);
  request->setCallback(this, [this](engine::HttpClient*, engine::HttpResponse* response) {
    handleArchive(response);
  });
  engine::HttpClient::getInstance()->send(request);
}

void DownloadDataManager::handleArchive(engine::HttpResponse* response) {
  if (!response || !response->getHttpRequest()) return;
  std::string folder = response->getHttpRequest()->getTag();
  if (!response->isSucceed()) {
    engine::log("response failed");
    engine::log("error buffer: %s", response->getErrorBuffer().c_str());
    failArchive(folder);
    return;
  }
  // The body is moved out of the response, since copying it could mean up to 64 MB more; the
  // response's data must not be read after this.
  unpackInBackground(std::move(folder), std::move(response->responseData()));
}

// The unpacker touches the file system and the notification queue only.
void DownloadDataManager::unpackInBackground(std::string folder, std::vector<char> body) {
  // The writable path is read here, on the calling thread, and the folder and body are moved into
  // the closure, so the worker owns its input and needs neither FileUtils nor the response.
  unpackers_.emplace_back(
      [this, root = writablePath(), folder = std::move(folder), body = std::move(body)] {
        if (unpackArchive(root, folder, body)) {
          postUnzipSueccss(folder.c_str());
          return;
        }
        {
          // The worker must not change downloadList_, which the main thread uses without a lock,
          // so it leaves the name here for settleFailedArchives().
          std::lock_guard<std::mutex> lock(failedLock_);
          failedFolders_.push_back(folder);
        }
        // Queued after the name is stored, so the refresh that follows finds it.
        queue(kRefreshView, nullptr);
      });
}

void DownloadDataManager::settleFailedArchives(engine::Ref*) {
  std::vector<std::string> failed;
  {
    std::lock_guard<std::mutex> lock(failedLock_);
    // Swapping empties the shared list in one short step; the removals then run without holding up
    // a worker.
    failed.swap(failedFolders_);
  }
  for (const std::string& folder : failed) removeLPFromDownloadList(folder.c_str());
}

// Unpacks into "<folder's parent>/.<folder's name>.part" and renames that to
// the folder once every entry is written. Whatever a refused or damaged
// archive left is removed with the temporary folder.
bool DownloadDataManager::unpackArchive(const std::string& root, const std::string& folder,
                                        const std::vector<char>& body) {
  // For "sound/abc/sound" the temporary folder is "sound/abc/.sound.part". It has the same parent
  // as the target, so the later rename is a move within one folder.
  std::size_t slash = folder.rfind('/');
  std::string temporary = folder.substr(0, slash + 1) + "." + folder.substr(slash + 1) + ".part";
  // Remains of an unpacking that was cut short would otherwise mix with the new files.
  removeTree(root + temporary);
  int result =
      KyUnzipUtils::saveAllFile(root.c_str(), temporary.c_str(),
                                reinterpret_cast<const unsigned char*>(body.data()), body.size());
  // Reaching the end of the archive is not enough: without a temporary folder there is nothing to
  // move into place.
  bool whole = result == KyUnzipUtils::kEndOfArchive && folderExists(root + temporary);
  if (!whole) {
    engine::log("Warning: DownloadDataManager: the archive of %s did not unpack (%d)",
                folder.c_str(), result);
    removeTree(root + temporary);
    return false;
  }
  if (folderExists(root + folder)) {
    // Unpacked meanwhile by another road: the folder in place stays.
    removeTree(root + temporary);
    return true;
  }
  std::error_code error;
  fs::rename(root + temporary, root + folder, error);
  if (error) {
    engine::log("Warning: DownloadDataManager: cannot move the archive of %s into place",
                folder.c_str());
    removeTree(root + temporary);
    return false;
  }
  return true;
}

void DownloadDataManager::failArchive(const std::string& folder) {
  // This runs on the main thread, so the entry is removed directly, before the refresh is queued.
  removeLPFromDownloadList(folder.c_str());
  queue(kRefreshView, nullptr);
}

bool DownloadDataManager::checkLPIsExist(const char* pack) {
  if (!isPlainName(pack) || writablePath().empty()) return false;
  return folderExists(writablePath() + packFolder(pack, "sound")) &&
         folderExists(writablePath() + packFolder(pack, "voice"));
}

bool DownloadDataManager::isContainInDownloadList(const char* prefix) {
  if (!prefix || !*prefix || !downloadList_) return false;
  std::string_view wanted(prefix);
  return std::any_of(downloadList_->begin(), downloadList_->end(), [&](engine::Ref* entry) {
    auto* listed = engine::as<engine::String>(entry);
    if (!listed) return false;
    std::string_view path(listed->getString());
    // The character after the prefix must be a slash. For "sound/ab" (8 characters) path[8] of
    // "sound/abc/sound" is 'c', no match, while that of "sound/ab/voice" is '/'. A prefix with its
    // own final slash needs no such test. The size comparison comes first and keeps the index
    // within the path.
    return path.starts_with(wanted) &&
           (path.size() == wanted.size() || path[wanted.size()] == '/' || wanted.back() == '/');
  });
}

void DownloadDataManager::addLPToDownloadList(const char* path) {
  if (!path) return;
  if (!downloadList_) engine::assignRetained(downloadList_, engine::Array::create());
  downloadList_->addObject(engine::String::create(path));
}

void DownloadDataManager::removeLPFromDownloadList(const char* path) {
  if (!path || !downloadList_) return;
  // Counting down means a removal shifts only entries already looked at, so duplicates next to
  // each other are both found.
  for (std::size_t i = downloadList_->count(); i-- > 0;) {
    auto* listed = engine::as<engine::String>(downloadList_->objectAtIndex(i));
    if (listed && listed->getString() == path) downloadList_->removeObjectAtIndex(i);
  }
}

void DownloadDataManager::postUnzipSueccss(const char* path) {
  if (!path) return;
  // This may run off the main thread, so the string is made through Unpooled and its reference is
  // released by hand once posted.
  engine::String* folder = Unpooled<engine::String>::make();
  folder->setString(path);
  queue(kDidUnzipSuccess, folder);
  folder->release();
  queue(kRefreshView, nullptr);
}

// --------------------------------------------------------------------- images

engine::String* DownloadDataManager::imageFilePathWithImageURL(const char* address) {
  if (!address || !*address || writablePath().empty()) return nullptr;
  std::string hash = hexDigest(address);
  if (hash.empty()) return nullptr;
  return engine::String::create(writablePath() + "icon_" + hash + plainExtension(address));
}

bool DownloadDataManager::imageIsExistWithImageURL(const char* address) {
  // A null path, from an empty address for example, counts as not cached.
  engine::String* path = imageFilePathWithImageURL(address);
  return path && engine::FileUtils::getInstance()->isFileExist(path->getString());
}

void DownloadDataManager::addImageDownLoadReqest(const char* address) {
  if (!address || !*address || imageIsExistWithImageURL(address)) return;
  if (imageRequests_ && imageRequests_->hasKey(address)) return;
  if (!imageRequests_) engine::assignRetained(imageRequests_, engine::Dictionary::create());
  engine::HttpRequest* request = engine::HttpRequest::create();
  request->setUrl(address);
  request->setMethod(engine::HttpRequest::Method::kGet);
  request->setTag(address);
  request->setCallback(this, [this](engine::HttpClient*, engine::HttpResponse* response) {
    if (response && response->getHttpRequest()) {
      handleImage(response->getHttpRequest()->getTag(), response);
    }
  });
  // Recorded before sending, so the reply finds an entry to remove. The key is the full address,
  // so two addresses that differ in the query are fetched separately.
  imageRequests_->setObject(request, address);
  engine::HttpClient::getInstance()->send(request);
}

// The address is taken by value: removing the entry lets go of the request, whose tag it came
// from.
void DownloadDataManager::handleImage(std::string address, engine::HttpResponse* response) {
  // Removed before the result is looked at, so an image that failed can be asked for again.
  if (imageRequests_) imageRequests_->removeObjectForKey(address);
  engine::String* path = imageFilePathWithImageURL(address.c_str());
  if (!path || path->length() == 0 || !response || !response->isSucceed()) return;
  if (!writeWhole(path->getString(), response->getResponseData())) {
    engine::log("Warning: DownloadDataManager: cannot store an image");
    return;
  }
  // Posted directly to the centre, as replies are handled on the main thread. A failed download
  // returns above and posts nothing.
  engine::NotificationCenter::getInstance()->postNotification(path->getString());
}
