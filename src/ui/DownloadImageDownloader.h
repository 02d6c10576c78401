#pragma once

#include <string>

#include "ui/KyImageDownloader.h"

// The image holders' downloader backed by the download manager: pictures
// from addresses are cached under the manager's hashed names and announced
// by it. The start-up registers one for the process
// (`KyImageDownloader::setShared`). Main thread only.
class DownloadImageDownloader : public KyImageDownloader {
 public:
  std::string imageFilePathWithImageURL(const std::string& url) override;
  bool imageIsExistWithImageURL(const std::string& url) override;
  void addImageDownLoadReqest(const std::string& url) override;
};
