/*
 * Runs DownloadDataManager against a local fake HTTP server and checks the files it leaves in a
 * temporary folder, the notifications it posts and the requests it made. A test asks for a
 * download, steps the main thread with MainThreadPump until an expected count is reached, and then
 * looks at the outcome. Some steps go on a little longer, so that a surplus notification would
 * still be noticed. The server's log gives running totals, which show whether something was
 * fetched again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/DownloadDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

using namespace std::chrono_literals;

namespace {

class DownloadDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    MainThreadPump::installQueueDrain();
    recorder = NotificationRecorder::create();
    recorder->observe({DownloadDataManager::kDidUnzipSuccess, DownloadDataManager::kRefreshView});
    // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs without
    // a server. The port in the addresses is known only once it has started.
    ASSERT_TRUE(
        server.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_download_server.py"), {}));
    manager = DownloadDataManager::sharedManager();
    ASSERT_NE(manager, nullptr);
  }

  void TearDown() override {
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server.port()) + path;
  }

  std::string pack(const std::string& archive) const { return url("/packs/" + archive + ".zip"); }

  // This waits for the HTTP requests alone. Archives that were received may still be unpacking
  // when it returns true.
  bool idle() {
    return MainThreadPump::stepUntil(
        [] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
  }

  // Requests the server has served whose path holds text.
  int served(const std::string& text) {
    // The log arrives from another process, so lines are read until none comes for 50 ms; counting
    // at once could miss a request just served.
    while (server.readLine(50ms)) {
    }
    int count = 0;
    // The comparison adds 1 or 0 for each line. The log is not reset, so the result covers the
    // whole test so far.
    for (const std::string& line : server.lines()) count += line.find(text) != std::string::npos;
    return count;
  }

  // Lists the object of each unpack notice, a folder path, in the order in which the notices
  // arrived.
  std::vector<std::string> unzipped() const {
    std::vector<std::string> paths;
    for (const auto& seen : recorder->seen()) {
      if (seen.name != DownloadDataManager::kDidUnzipSuccess) continue;
      paths.push_back(engine::as<engine::String>(seen.object.get())->getString());
    }
    return paths;
  }

  TempFolder folder;
  PeerProcess server;
  engine::RefPtr<NotificationRecorder> recorder;
  DownloadDataManager* manager = nullptr;
};

TEST_F(DownloadDataManagerTest, PackIsDownloadedOnceBothArchivesUnpackedAndThenNotFetchedAgain) {
  manager->downloadOneLangSource("abc", pack("good_sound").c_str(), pack("good_voice").c_str());
  // The entry is there before any stepping, so a second request made straight away already finds
  // the pack listed. The name must match whole: "sound/ab" is only part of "sound/abc".
  EXPECT_TRUE(manager->isContainInDownloadList("sound/abc"));
  EXPECT_FALSE(manager->isContainInDownloadList("sound/ab"));
  EXPECT_FALSE(manager->checkLPIsExist("abc"));
  // Asked again while in flight: no second request.
  manager->downloadOneLangSource("abc", pack("good_sound").c_str(), pack("good_voice").c_str());

  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return unzipped().size() == 2; }));
  // Each archive unpacks on a worker of its own: either may be done first.
  std::vector<std::string> archives = unzipped();
  std::sort(archives.begin(), archives.end());
  EXPECT_EQ(archives, (std::vector<std::string>{"sound/abc/sound", "sound/abc/voice"}));
  // A few more frames let a late or doubled notification arrive before the counts below are taken.
  MainThreadPump::stepFor(0.1f);
  EXPECT_TRUE(recorder->allOnThread(std::this_thread::get_id()));
  // One refresh belongs to each archive, not to the pack as a whole.
  EXPECT_EQ(recorder->count(DownloadDataManager::kRefreshView), 2);
  EXPECT_FALSE(manager->isContainInDownloadList("sound/abc"));
  EXPECT_TRUE(manager->checkLPIsExist("abc"));
  // The list is exact, so it also shows that no archive or partly unpacked file was left behind.
  EXPECT_EQ(folder.files(),
            (std::vector<std::string>{"sound/abc/sound/a.mp3", "sound/abc/sound/b.mp3",
                                      "sound/abc/voice/v1.mp3", "sound/abc/voice/v2.mp3"}));
  EXPECT_EQ(folder.read("sound/abc/voice/v2.mp3"), "voice 2");
  // Two requests for two archives, although the pack was asked for twice.
  EXPECT_EQ(served("/packs/"), 2);

  // The pack is now in place, so a third request must neither list it nor contact the server.
  manager->downloadOneLangSource("abc", pack("good_sound").c_str(), pack("good_voice").c_str());
  EXPECT_FALSE(manager->isContainInDownloadList("sound/abc"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(served("/packs/"), 2);
}

TEST_F(DownloadDataManagerTest, AnArchiveLargerThanAnHttpReplyIsUnpacked) {
  manager->downloadOneLangSource("big", pack("large_sound").c_str(), pack("good_voice").c_str());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return unzipped().size() == 2; }));
  EXPECT_TRUE(manager->checkLPIsExist("big"));
  // The unpacked file is 6 * 1024 * 1024 = 6291456 bytes long.
  EXPECT_EQ(folder.read("sound/big/sound/large.mp3").size(), 6u * 1024 * 1024);
}

TEST_F(DownloadDataManagerTest, OnlyTheMissingArchiveOfAPackIsFetched) {
  // One file in the sound folder is enough for that half to count as present, whatever its
  // content. Only the voice archive is then requested, and a single unpack notice follows.
  folder.write("sound/half/sound/a.mp3", "already here");
  manager->downloadOneLangSource("half", pack("good_sound").c_str(), pack("good_voice").c_str());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return unzipped().size() == 1; }));
  EXPECT_EQ(unzipped().front(), "sound/half/voice");
  EXPECT_EQ(served("good_sound"), 0);
  EXPECT_EQ(folder.read("sound/half/sound/a.mp3"), "already here");
  EXPECT_TRUE(manager->checkLPIsExist("half"));
}

// Whatever an archive that does not unpack whole wrote is gone, nothing is
// announced, and the pack leaves the download list so it may be tried again.
TEST_F(DownloadDataManagerTest, BrokenAndHostileArchivesAreFailedDownloadsThatWriteNothing) {
  const char* const cases[] = {"not_zip", "truncated", "damaged",  "climbs",   "absolute",
                               "link",    "empty",     "too_many", "too_deep", "missing"};
  for (const char* name : cases) {
    SCOPED_TRACE(name);
    // The recorder is cleared for each archive, so the counts of 2 and 0 below belong to this case
    // alone.
    recorder->clear();
    std::string packName = std::string("p_") + name;
    manager->downloadOneLangSource(packName.c_str(), pack(name).c_str(), pack(name).c_str());
    EXPECT_TRUE(manager->isContainInDownloadList(("sound/" + packName).c_str()));
    // A failed archive still posts a refresh, and both halves of the pack use the same archive, so
    // a count of 2 marks the end of the attempt.
    ASSERT_TRUE(MainThreadPump::stepUntil(
        [&] { return recorder->count(DownloadDataManager::kRefreshView) == 2; }));
    // Extra frames give a wrongly posted success time to show up before its count is checked.
    MainThreadPump::stepFor(0.1f);
    EXPECT_EQ(recorder->count(DownloadDataManager::kDidUnzipSuccess), 0);
    EXPECT_FALSE(manager->isContainInDownloadList(("sound/" + packName).c_str()));
    EXPECT_FALSE(manager->checkLPIsExist(packName.c_str()));
    // The folder is shared by all the cases, so anything an earlier one left would show here too.
    EXPECT_EQ(folder.files(), std::vector<std::string>{});
  }
  std::error_code ignored;
  // These are places outside the writable folder that an entry with an absolute or climbing path
  // could reach. The error code overload reports a failed lookup without throwing.
  EXPECT_FALSE(std::filesystem::exists("/tmp/evil_download.txt", ignored));
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "../evil.txt", ignored));

  // A failed pack is fetched again when asked.
  int before = served("good_sound");
  manager->downloadOneLangSource("p_missing", pack("good_sound").c_str(),
                                 pack("good_voice").c_str());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return unzipped().size() == 2; }));
  EXPECT_EQ(served("good_sound"), before + 1);
  EXPECT_TRUE(manager->checkLPIsExist("p_missing"));
}

TEST_F(DownloadDataManagerTest, ArchivesAreUnpackedOffTheMainThread) {
  manager->downloadOneLangSource("many", pack("most_entries").c_str(), pack("good_voice").c_str());
  // The frame that takes the replies hands the archives over and goes on:
  // the one of thousands of entries is not in place when it ends.
  ASSERT_TRUE(idle());
  EXPECT_FALSE(manager->checkLPIsExist("many"));
  EXPECT_TRUE(manager->isContainInDownloadList("sound/many/sound"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return unzipped().size() == 2; }));
  EXPECT_TRUE(recorder->allOnThread(std::this_thread::get_id()));
  EXPECT_TRUE(manager->checkLPIsExist("many"));
  EXPECT_EQ(folder.read("sound/many/sound/f4095.mp3"), "x");
}

TEST_F(DownloadDataManagerTest, PackNamesThatAreNotOnePlainNameAreRefused) {
  // The names cover path separators, the dot names, an empty name, a space and characters outside
  // ASCII.
  for (const char* name : {"../up", "a/b", "", ".", "..", "a b", "名字"}) {
    SCOPED_TRACE(name);
    manager->downloadOneLangSource(name, pack("good_sound").c_str(), pack("good_voice").c_str());
    EXPECT_FALSE(manager->checkLPIsExist(name));
  }
  manager->downloadOneLangSource(nullptr, pack("good_sound").c_str(), nullptr);
  // The list is still null, which shows that no entry was ever added, not merely that the entries
  // were removed again.
  EXPECT_EQ(manager->getDownloadList(), nullptr);
  EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(DownloadDataManagerTest, DownloadListMatchesWholeFolderNamesOnly) {
  manager->addLPToDownloadList("sound/abc/sound");
  // The same folder is added twice so that the removal below has more than one equal entry to
  // drop.
  manager->addLPToDownloadList("sound/abc/sound");
  struct Case {
    const char* prefix;
    bool listed;
  };
  // A prefix matches when it is the whole entry or ends at a slash in it. "sound/abc" does for
  // "sound/abc/sound", while "sound/ab" and "sound/abc/soun" stop inside a name. An empty prefix
  // and a null one match nothing.
  const Case cases[] = {{"sound/abc", true},       {"sound/ab", false},
                        {"sound/abcd", false},     {"sound/abc/", true},
                        {"sound/abc/sound", true}, {"sound/abc/voice", false},
                        {"sound/abc/soun", false}, {"", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(manager->isContainInDownloadList(c.prefix), c.listed) << c.prefix;
  }
  EXPECT_FALSE(manager->isContainInDownloadList(nullptr));
  manager->removeLPFromDownloadList("sound/abc/sound");
  EXPECT_FALSE(manager->isContainInDownloadList("sound/abc")) << "every equal entry goes";
}

TEST_F(DownloadDataManagerTest, ShellUnpackNoticeFromAnotherThreadArrivesOnTheMainThread) {
  std::thread shell([] {
    DownloadDataManager::postUnzipSueccss("config_normal/");
    // The null path must be dropped without a notice, which is why one refresh is expected and not
    // two.
    DownloadDataManager::postUnzipSueccss(nullptr);
  });
  // Joining before the first step shows that posting does not wait for the main thread, which is
  // blocked here.
  shell.join();
  ASSERT_TRUE(MainThreadPump::stepUntil(
      [&] { return recorder->count(DownloadDataManager::kRefreshView) == 1; }));
  // The order counts: the unpack notice comes before the refresh.
  EXPECT_EQ(recorder->names(), (std::vector<std::string>{DownloadDataManager::kDidUnzipSuccess,
                                                         DownloadDataManager::kRefreshView}));
  EXPECT_EQ(unzipped(), std::vector<std::string>{"config_normal/"});
  EXPECT_TRUE(recorder->allOnThread(std::this_thread::get_id()));
}

TEST_F(DownloadDataManagerTest, ImagesAreCachedUnderAHashOfTheirAddress) {
  // Both addresses end in the same file name, so a cache keyed on that name alone would mix up the
  // two pictures.
  std::string first = url("/icons/a/same.png");
  std::string second = url("/icons/b/same.png");
  engine::String* firstPath = manager->imageFilePathWithImageURL(first.c_str());
  engine::String* secondPath = manager->imageFilePathWithImageURL(second.c_str());
  ASSERT_NE(firstPath, nullptr);
  ASSERT_NE(secondPath, nullptr);
  EXPECT_NE(firstPath->getString(), secondPath->getString());
  // A result of 0 from rfind with position 0 means that the path starts with the writable folder.
  // The rest of the path drops the original name but keeps its ending.
  EXPECT_EQ(firstPath->getString().rfind(folder.path(), 0), 0u);
  EXPECT_EQ(firstPath->getString().find("same"), std::string::npos);
  EXPECT_EQ(firstPath->getString().substr(firstPath->getString().size() - 4), ".png");
  for (const char* address : {"http://x/../../etc/passwd", "http://x/a/..", "http://x/"}) {
    engine::String* path = manager->imageFilePathWithImageURL(address);
    ASSERT_NE(path, nullptr);
    // The search starts after the folder's own path, so finding no slash means the file lies
    // directly in that folder, even for addresses that end in dots or a slash.
    EXPECT_EQ(path->getString().find('/', folder.path().size()), std::string::npos) << address;
  }
  EXPECT_EQ(manager->imageFilePathWithImageURL(nullptr), nullptr);
  EXPECT_EQ(manager->imageFilePathWithImageURL(""), nullptr);

  std::string firstName = firstPath->getString();
  // The notification for a finished image is named after its full local path, so it has to be
  // observed before the download is requested.
  recorder->observe({firstName});
  manager->addImageDownLoadReqest(first.c_str());
  // The second request comes while the first is still running and must not lead to another fetch,
  // as the count of 1 at the end confirms.
  manager->addImageDownLoadReqest(first.c_str());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count(firstName) == 1; }));
  EXPECT_EQ(recorder->last(firstName), nullptr);
  EXPECT_TRUE(manager->imageIsExistWithImageURL(first.c_str()));
  EXPECT_FALSE(manager->imageIsExistWithImageURL(second.c_str()));
  // Cutting off the folder's path leaves the bare file name, the only file expected there.
  EXPECT_EQ(folder.files(), std::vector<std::string>{firstName.substr(folder.path().size())});
  manager->addImageDownLoadReqest(first.c_str());  // cached: not fetched again
  ASSERT_TRUE(idle());
  EXPECT_EQ(served("/icons/a/same.png"), 1);
}

TEST_F(DownloadDataManagerTest, FailedImageStoresNothingAndMayBeAskedForAgain) {
  std::string address = url("/status/500");
  manager->addImageDownLoadReqest(address.c_str());
  // The test waits for the request to end instead of for a notification, since a failed image
  // stores nothing to announce.
  ASSERT_TRUE(idle());
  EXPECT_FALSE(manager->imageIsExistWithImageURL(address.c_str()));
  manager->addImageDownLoadReqest(address.c_str());
  ASSERT_TRUE(idle());
  // Two requests reach the server, so the failed attempt neither counts as cached nor stays marked
  // as running.
  EXPECT_EQ(served("/status/500"), 2);
  EXPECT_EQ(folder.files(), std::vector<std::string>{});
}

}  // namespace
