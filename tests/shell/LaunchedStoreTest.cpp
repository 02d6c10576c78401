// The shop of the running program: the real launch with the desktop bridge
// against the fake back office, game server and download server, then the
// shop from the lobby. Its goods icons come from the download server and are
// drawn by the GLES2 renderer in place of their placeholder; a payment
// channel the desktop refuses closes the payment dialog.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "ShellLauncher.h"
#include "app/DeploymentSettings.h"
#include "data/DownloadDataManager.h"
#include "data/GoodsData.h"
#include "data/ItemData.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/Image.h"
#include "features/GoodsCell.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"
#include "ui/KyImageLayer.h"
#include "ui/KyPayLayer.h"
#include "ui/KyPayTypeCell.h"
#include "ui/KyScene.h"

using namespace engine;

namespace {

constexpr const char* kSecret = "secret-of-the-shop";
constexpr int kWidth = 854;
constexpr int kHeight = 480;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first node below `node` (itself included) that passes `test`.
template <class T>
T* findNode(Node* node, const std::function<bool(T*)>& test) {
  if (auto* typed = dynamic_cast<T*>(node); typed && test(typed)) return typed;
  for (Node* child : node->getChildren()) {
    if (T* found = findNode<T>(child, test)) return found;
  }
  return nullptr;
}

std::string sceneName() {
  auto* scene = as<KyScene>(Director::getInstance()->getRunningScene());
  return scene ? scene->getSceneName() : "";
}

class LaunchedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gameServer_.start(
        PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
        {"--config", std::string(R"({"secret": ")") + kSecret + R"(", "lifetime": 60})"}));
    ASSERT_TRUE(backOffice_.start(
        PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_back_office.py"),
        {"--secret", kSecret, "--connector-port", std::to_string(gameServer_.port())}));
    ASSERT_TRUE(
        downloads_.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_download_server.py"), {}));
    DeploymentSettings settings;
    settings.backOfficeAddress = "http://127.0.0.1:" + std::to_string(backOffice_.port());
    DeploymentSettings::setShared(settings);

    DesktopHost::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    options.mute = true;
    ASSERT_TRUE(launcher_.open(options));
    FileUtils::getInstance()->setWritablePath(folder_.path());
    iconBase_ = "http://127.0.0.1:" + std::to_string(downloads_.port()) + "/icons/";
    writeIconBase();
  }

  void TearDown() override {
    launcher_.close();
    TestSingletons::releaseAll();
    DeploymentSettings::setShared(DeploymentSettings());
  }

  // The packaged settings with the icon base at the download server, as the
  // writable folder's configuration copy, which wins over the packaged one.
  void writeIconBase() {
    std::string config = readFile(MAHJONG_SOURCE_DIR "/assets/config/config.json");
    const std::string key = R"("icon_base_url": ")";
    std::size_t at = config.find(key);
    ASSERT_NE(at, std::string::npos);
    std::size_t end = config.find('"', at + key.size());
    config.replace(at + key.size(), end - at - key.size(), iconBase_);
    folder_.write("config_normal/config.json", config);
  }

  static bool stepUntil(const std::function<bool()>& done) {
    return MainThreadPump::stepUntil(done, std::chrono::seconds(30));
  }

  // The drawn frame's pixel at a point of the design area (RGBA).
  std::vector<std::uint8_t> drawnPixel(Vec2 point) {
    DesktopGLView* view = launcher_.getHost().getView();
    view->drawScene();
    std::vector<std::uint8_t> frame = view->getRenderer()->readFramePixels();
    Size design = view->getDesignResolutionSize();
    int x = int(point.x * kWidth / design.width);
    int y = kHeight - 1 - int(point.y * kHeight / design.height);
    std::size_t at = (std::size_t(y) * kWidth + std::size_t(x)) * 4;
    if (frame.size() < at + 4) return {};
    return {frame[at], frame[at + 1], frame[at + 2], frame[at + 3]};
  }

  // The launch, the lobby, then the shop on its gold tab.
  void openTheShop() {
    launcher_.surfaceCreated(kWidth, kHeight);
    ASSERT_TRUE(stepUntil([] { return sceneName() == "HallScene"; })) << sceneName();
    as<KyScene>(Director::getInstance()->getRunningScene())->showStoreScene(kItemTypeGold, false);
    ASSERT_TRUE(stepUntil([] { return sceneName() == "StoreScene"; })) << sceneName();
  }

  static Node* running() { return as<Node>(Director::getInstance()->getRunningScene()); }

  // A finger down and up on the middle of the node, in design points.
  static void tap(Node* node) {
    Size size = node->getContentSize();
    Vec2 point = node->convertToWorldSpace({size.width / 2, size.height / 2});
    TouchDispatcher::getInstance().touchBegan(0, point);
    TouchDispatcher::getInstance().touchEnded(0, point);
    Director::getInstance()->step(1.0f / 60);
  }

  TempFolder folder_;
  PeerProcess gameServer_;
  PeerProcess backOffice_;
  PeerProcess downloads_;
  ShellLauncher launcher_;
  std::string iconBase_;
};

// One launch: starting the program, logging in and reaching the lobby take
// most of the test's time.
TEST_F(LaunchedStoreTest, TheShopDrawsADownloadedIconAndARefusedChannelClosesThePaymentDialog) {
  openTheShop();
  if (HasFatalFailure()) return;

  // The first gold goods, a bag of gold, shows the item's icon by address.
  const std::string address = iconBase_ + "shop_gold_01.png";
  KyImageLayer* icon = nullptr;
  ASSERT_TRUE(stepUntil([&] {
    icon = findNode<KyImageLayer>(running(), [&](KyImageLayer* box) {
      return box->getURL() && box->getURL()->getString() == address;
    });
    return icon != nullptr;
  })) << "no goods cell waits for "
      << address;
  RefPtr<KyImageLayer> keep(icon);

  engine::String* path =
      DownloadDataManager::sharedManager()->imageFilePathWithImageURL(address.c_str());
  ASSERT_NE(path, nullptr);
  ASSERT_TRUE(stepUntil([&] {
    Sprite* image = icon->getImage();
    return image && image->getTexture() && image->getTexture()->getPath() == path->getString();
  })) << "the icon stays "
      << (icon->getImage() ? icon->getImage()->getSourceName() : "empty");
  EXPECT_NE(icon->getImage()->getSourceName(), GoodsCell::kPlaceholderFrame);
  EXPECT_TRUE(downloads_.waitFor(R"("path": "/icons/shop_gold_01.png", "status": 200)",
                                 std::chrono::seconds(1)));

  // The middle of the box shows the middle of the downloaded picture.
  Image picture;
  ASSERT_TRUE(picture.initWithFile(path->getString()));
  const std::uint8_t* middle =
      picture.getPixels().data() + (std::size_t(picture.getHeight() / 2) * picture.getWidth() +
                                    std::size_t(picture.getWidth() / 2)) *
                                       4;
  Size box = icon->getContentSize();
  std::vector<std::uint8_t> drawn =
      drawnPixel(icon->convertToWorldSpace({box.width / 2, box.height / 2}));
  ASSERT_EQ(drawn.size(), 4u);
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_NEAR(drawn[channel], middle[channel], 2) << "channel " << channel;
  }

  // The desktop has no payment channel: the shell refuses every payment, and
  // the dialog goes as it does for a refusal, leaving the shop as it was.
  GoodsCell* cell = nullptr;
  ASSERT_TRUE(stepUntil([&] {
    cell = findNode<GoodsCell>(running(), [](GoodsCell* row) {
      return row->getData() && row->getData()->getItemID() == 8 && row->getBTN();
    });
    return cell != nullptr;
  }));
  tap(cell->getBTN());
  KyPayLayer* dialog = findNode<KyPayLayer>(running(), [](KyPayLayer*) { return true; });
  ASSERT_NE(dialog, nullptr) << "the price button opens the payment dialog";
  RefPtr<KyPayLayer> keepDialog(dialog);
  KyPayTypeCell* alipay = findNode<KyPayTypeCell>(
      dialog, [](KyPayTypeCell* channel) { return channel->getType() == kPayTypeAlipay; });
  ASSERT_NE(alipay, nullptr);
  ASSERT_NE(alipay->getButton(), nullptr);

  tap(alipay->getButton());
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_EQ(findNode<KyPayLayer>(running(), [](KyPayLayer*) { return true; }), nullptr);
  auto* shop = as<KyScene>(Director::getInstance()->getRunningScene());
  ASSERT_NE(shop, nullptr);
  EXPECT_STREQ(shop->getSceneName(), "StoreScene");
  EXPECT_FALSE(shop->isWaitingShown());
}

}  // namespace
