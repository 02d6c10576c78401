#pragma once

#include <string>

// Where image holders get pictures that live on a web server: the local
// file of an address, whether it is on disk yet, and a download of it. When a
// file has been written the downloader posts a notification named by the
// local path, with no object.
//
// The download manager serves this through one process-wide instance set
// with `setShared`; without one, pictures from addresses are never fetched
// and their holders keep the placeholder. Main thread only.
class KyImageDownloader {
 public:
  virtual ~KyImageDownloader() = default;

  // "" when the address has no local file.
  virtual std::string imageFilePathWithImageURL(const std::string& url) = 0;
  virtual bool imageIsExistWithImageURL(const std::string& url) = 0;
  virtual void addImageDownLoadReqest(const std::string& url) = 0;

  // Not owned; null (the default) for none.
  static KyImageDownloader* shared();
  static void setShared(KyImageDownloader* downloader);
};
