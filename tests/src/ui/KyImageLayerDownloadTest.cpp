// Image holders fed by the real download manager over HTTP from the fake
// download server: the picture of an address arrives and swaps in.

#include <gtest/gtest.h>

#include <string>

#include "data/DownloadDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Sprite.h"
#include "tests/support/InterfaceKitFixture.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempFolder.h"
#include "ui/KyImageLayer.h"

namespace {

class KyImageLayerDownloadTest : public test_support::InterfaceKitFixture {
 protected:
  // Downloaded files land under the writable path, so it is pointed at the temporary folder before
  // anything is requested.
  void SetUp() override {
    InterfaceKitFixture::SetUp();
    engine::FileUtils::getInstance()->setWritablePath(folder_.path());
    ASSERT_TRUE(
        server_.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_download_server.py"), {}));
  }
  // Usable only once the server has started, because the port is read from the running process.
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.port()) + path;
  }

  TempFolder folder_;
  PeerProcess server_;
};

TEST_F(KyImageLayerDownloadTest, APictureFromTheServerReplacesThePlaceholder) {
  KyImageLayer* box = KyImageLayer::create({72, 72});
  scene()->addChild(box);
  const std::string address = url("/icons/avatar.png");
  box->setImageWithURL(address.c_str(), "redpoint.png");
  ASSERT_NE(box->getURL(), nullptr);  // waiting for the file
  engine::Sprite* placeholder = box->getImage();

  // The request finishes outside this call, so the main thread is pumped until the sprite pointer
  // changes.
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return box->getImage() != placeholder; }));
  DownloadDataManager* downloads = DownloadDataManager::sharedManager();
  EXPECT_TRUE(downloads->imageIsExistWithImageURL(address.c_str()));
  // rfind with position 0 can match only at the very start, so a result of 0 means the path begins
  // with the temporary folder.
  EXPECT_EQ(
      downloads->imageFilePathWithImageURL(address.c_str())->getString().rfind(folder_.path(), 0),
      0u);

  // The next holder of the same address shows the cached file at once.
  KyImageLayer* again = KyImageLayer::create({72, 72});
  again->setImageWithURL(address.c_str(), "redpoint.png");
  // No remembered address means that the box is not waiting for a download.
  EXPECT_EQ(again->getURL(), nullptr);
}

TEST_F(KyImageLayerDownloadTest, AnAddressWithoutAFileKeepsThePlaceholder) {
  KyImageLayer* box = KyImageLayer::create({72, 72});
  scene()->addChild(box);
  box->setImageWithURL(url("/status/404").c_str(), "redpoint.png");
  engine::Sprite* placeholder = box->getImage();
  // Waits until the request has ended, failed or not; checking sooner would find the placeholder
  // in place merely because no answer had come yet.
  MainThreadPump::stepUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
  EXPECT_EQ(box->getImage(), placeholder);
  // An empty address has no cache path at all and gives null.
  EXPECT_EQ(DownloadDataManager::sharedManager()->imageFilePathWithImageURL(""), nullptr);
}

}  // namespace
