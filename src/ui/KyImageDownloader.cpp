#include "ui/KyImageDownloader.h"

namespace {
KyImageDownloader* sharedDownloader = nullptr;
}

KyImageDownloader* KyImageDownloader::shared() {
  return sharedDownloader;
}

void KyImageDownloader::setShared(KyImageDownloader* downloader) {
  sharedDownloader = downloader;
}
