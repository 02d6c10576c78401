/*
 * Forwards each image request to the shared DownloadDataManager and keeps no state of its own.
 */
#include "ui/DownloadImageDownloader.h"

#include "data/DownloadDataManager.h"
#include "engine/base/String.h"

std::string DownloadImageDownloader::imageFilePathWithImageURL(const std::string& url) {
  engine::String* path =
      DownloadDataManager::sharedManager()->imageFilePathWithImageURL(url.c_str());
  // A null path from the manager becomes an empty string, since a std::string can't be built from
  // a null pointer.
  return path ? path->getCString() : "";
}

bool DownloadImageDownloader::imageIsExistWithImageURL(const std::string& url) {
  return DownloadDataManager::sharedManager()->imageIsExistWithImageURL(url.c_str());
}

void DownloadImageDownloader::addImageDownLoadReqest(const std::string& url) {
  DownloadDataManager::sharedManager()->addImageDownLoadReqest(url.c_str());
}
