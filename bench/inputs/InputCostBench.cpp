// What one hostile or heavy input costs the running game: the main-thread
// time of taking it in (each benchmark's time) and the extra resident memory
// it needs (the counter extra_MB: the peak above the resident size before,
// the peak reset through /proc/self/clear_refs). Each input is as large as
// its accepted limit lets it be; the target is at most 64 MB and 250 ms.
//
//   build/bench/bench_inputs --benchmark_filter=Reply
#include <benchmark/benchmark.h>
#include <jansson.h>
#include <malloc.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/UserDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "net/pc_client.h"
#include "net/pc_handshake.h"
#include "util/KyUnzipUtils.h"
#include "util/ZJSON.h"

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// Finds the line that starts with the field and its colon, and reads the number after it. atol
// skips the blanks in front and stops at the unit, so "VmRSS:   5120 kB" gives 5120. A field that
// is not found gives 0.
long statusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
  }
  return 0;
}

// The resident high-water mark above the resident size at its making.
class Footprint {
 public:
  // The order matters: trim first, then reset the peak, then read the base. Trimming after the
  // read would leave the base too high and the growth too small.
  Footprint() {
    // Freed pages kept by the allocator would hide the next input's growth.
    malloc_trim(0);
    // Writing 5 sets the kernel's peak (VmHWM) back to the present resident size. The stream is a
    // temporary, so it is flushed and closed at the end of this statement, before the base is
    // read.
    std::ofstream("/proc/self/clear_refs") << "5";
    base_ = statusKilobytes("VmRSS");
  }
  // Both values are in kilobytes: a base of 20480 and a peak of 86016 give 64.0.
  double extraMegabytes() const { return (statusKilobytes("VmHWM") - base_) / 1024.0; }

 private:
  long base_ = 0;
};

// A scratch folder of the process, made once and emptied per use.
std::string scratch(const std::string& name) {
  // The process id keeps two runs at the same time apart. The slash at the end lets callers append
  // a file name directly.
  std::string folder = (std::filesystem::temp_directory_path() /
                        ("bench_inputs_" + std::to_string(::getpid())) / name)
                           .string() +
                       "/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// The temporary stream closes at the end of the statement, so the whole text is handed to the
// system before the caller goes on to read the file.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// "[item,item,...]" filling the given bytes.
std::string repeatedArray(const std::string& item, std::size_t bytes) {
  std::string text = "[";
  // The 2 leaves room for a comma and the closing bracket, so the result stays below the given
  // size. With "{}" and 10 bytes, the text grows from 1 to 3 to 6; then 6 + 2 + 2 is not below 10,
  // and the result is "[{},{}]", 7 bytes.
  while (text.size() + item.size() + 2 < bytes) {
    if (text.size() > 1) text += ',';
    text += item;
  }
  return text + "]";
}

// Runs the work under a fresh Footprint on each pass and reports the largest growth of them all.
// The time includes the footprint's own reset and the drain as well as the work. Text or files
// prepared before the call are already part of the base and do not count as growth.
void runMeasured(benchmark::State& state, auto&& work) {
  double extra = 0;
  for (auto _ : state) {
    Footprint footprint;
    work();
    // Freeing the pooled objects counts in the time. It does not lower the figure read next, since
    // that is the peak and not the present size.
    engine::AutoreleasePool::shared().drain();
    extra = std::max(extra, footprint.extraMegabytes());
  }
  state.counters["extra_MB"] = extra;
}

// ------------------------------------------------------------ web replies

void BM_ReplyOfEmptyObjects(benchmark::State& state) {
  // With its comma each object takes three bytes, so 4 MiB hold about 1.4 million of them.
  const std::string text = repeatedArray("{}", 4 * kMiB);
  runMeasured(state,
              [&] { benchmark::DoNotOptimize(ZJSON::objectWithBuffer(text.data(), text.size())); });
}
BENCHMARK(BM_ReplyOfEmptyObjects)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReplyOfHugeReals(benchmark::State& state) {
  // Six bytes each with the comma, so about 699,000 numbers, each of which would take 309 digits
  // if written out in full.
  const std::string text = repeatedArray("1e308", 4 * kMiB);
  runMeasured(state,
              [&] { benchmark::DoNotOptimize(ZJSON::objectWithBuffer(text.data(), text.size())); });
}
BENCHMARK(BM_ReplyOfHugeReals)->Unit(benchmark::kMillisecond)->Iterations(1);

// The most a reply may build: as many values as the budget allows, each a
// text long enough to fill the byte limit.
void BM_ReplyAtTheValueBudget(benchmark::State& state) {
  // 38 letters and two quotes make 40 bytes. 99,999 such items with their commas and the brackets
  // come to 4,099,960 bytes, just under 4 MiB (4,194,304). One letter more in each would pass it.
  std::string item = "\"" + std::string(38, 'x') + "\"";
  std::string text = "[";
  // Together with the array around them, the items make 100,000 values.
  for (int i = 0; i < 99999; ++i) text += (i ? "," : "") + item;
  text += "]";
  runMeasured(state,
              [&] { benchmark::DoNotOptimize(ZJSON::objectWithBuffer(text.data(), text.size())); });
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReplyAtTheValueBudget)->Unit(benchmark::kMillisecond)->Iterations(1);

// As many of the largest reals as the budget allows.
void BM_ReplyOfHugeRealsAtTheValueBudget(benchmark::State& state) {
  // This text is only 599,995 bytes long, so here it is the number of values and not the byte size
  // that is at its limit.
  std::string text = "[";
  for (int i = 0; i < 99999; ++i) text += i ? ",1e308" : "1e308";
  text += "]";
  runMeasured(state,
              [&] { benchmark::DoNotOptimize(ZJSON::objectWithBuffer(text.data(), text.size())); });
}
BENCHMARK(BM_ReplyOfHugeRealsAtTheValueBudget)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReplyOfDeepArrays(benchmark::State& state) {
  // 2000 levels in 4000 bytes, a little below the 2048 levels that jansson's parser takes by
  // default. The cost is in the depth, not in the length.
  std::string text(2000, '[');
  text += std::string(2000, ']');
  runMeasured(state,
              [&] { benchmark::DoNotOptimize(ZJSON::objectWithBuffer(text.data(), text.size())); });
}
BENCHMARK(BM_ReplyOfDeepArrays)->Unit(benchmark::kMillisecond)->Iterations(1);

// ------------------------------------------------------- configuration

// A downloaded configuration file read and converted, as its manager does.
void runConfiguration(benchmark::State& state, const std::string& text) {
  // The file is written before the measuring starts, so only reading, parsing and converting it
  // count.
  const std::string path = scratch("config") + "hall_config.json";
  writeFile(path, text);
  runMeasured(state, [&] {
    json_t* json = ZJSON::JSONWithPath(path.c_str());
    engine::Ref* document = json ? ZJSON::objectWithJSON(json) : nullptr;
    // The parsed tree is let go only after the conversion, so the peak covers the tree and the
    // converted document together.
    json_release(json);
    // The document is released by hand, not left to the drain in runMeasured.
    if (document) document->release();
  });
}

void BM_ConfigurationOfEmptyObjects(benchmark::State& state) {
  // The key and the braces around the array take 10 bytes, so the 16 held back keep the whole file
  // below the limit.
  runConfiguration(state,
                   "{\"halls\":" + repeatedArray("{}", ZJSON::kMaxConfigurationBytes - 16) + "}");
}
BENCHMARK(BM_ConfigurationOfEmptyObjects)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ConfigurationAtTheValueBudget(benchmark::State& state) {
  std::string record = R"({"id":"1","name":"hall","type":"1"})";
  std::string text = "[";
  // A record counts seven: the object, three keys and three texts. 99999 / 7 gives 14,285 records,
  // which is 99,995, or 99,996 with the outer array.
  for (int i = 0; i < 99999 / 7; ++i) text += (i ? "," : "") + record;
  runConfiguration(state, text + "]");
}
BENCHMARK(BM_ConfigurationAtTheValueBudget)->Unit(benchmark::kMillisecond)->Iterations(1);

// ------------------------------------------------------------ handshake

// A handshake response of the package's largest body with a huge
// "sys"."protos".
std::string hugeHandshake() {
  std::string tables = "{";
  // The loop stops 4 KiB short of 16 MiB. That leaves room for the last entry, which may pass the
  // mark by a few bytes, and for the JSON wrapped around the tables.
  for (int i = 0; tables.size() < 16 * kMiB - 4096; ++i) {
    if (i) tables += ',';
    // The number makes each key different. Equal keys in one JSON object would replace each other
    // and leave a small table.
    tables += "\"r" + std::to_string(i) + "\":{}";
  }
  tables += "}";
  return R"({"code":200,"sys":{"protos":{"version":1,"server":)" + tables + R"(,"client":{}}}})";
}

// Puts the client straight into the connected state without a socket, so that the handshake
// functions can be called directly. The caller destroys it.
pc_client_t* handshakingClient(const std::string& folder) {
  pc_client_t* client = pc_client_new();
  client->schema_folder = folder;
  client->state = PC_ST_CONNECTED;
  return client;
}

void BM_HandshakeOfHugeTables(benchmark::State& state) {
  const std::string folder = scratch("handshake");
  const std::string response = hugeHandshake();
  runMeasured(state, [&] {
    // The client is made and destroyed inside the work, so both count, and no pass starts with the
    // tables of the one before.
    pc_client_t* client = handshakingClient(folder);
    pc__handshake_resp(client, response.data(), response.size());
    pc_client_destroy(client);
  });
  // Tells whether the handshake stored the tables in the schema folder, and how large they became;
  // 0 means that no file was written.
  state.counters["schema_file_MB"] =
      std::filesystem::exists(folder + "serverProtos")
          ? static_cast<double>(std::filesystem::file_size(folder + "serverProtos")) / kMiB
          : 0.0;
}
BENCHMARK(BM_HandshakeOfHugeTables)->Unit(benchmark::kMillisecond)->Iterations(1);

// The next connection reads the stored tables before its handshake.
void BM_StoredHugeSchemaFiles(benchmark::State& state) {
  const std::string folder = scratch("schema");
  std::string response = hugeHandshake();
  // Cuts the server table out of the response: 9 is the length of "server": with its quotes and
  // colon. The next line drops the tail that hugeHandshake puts after the table, so the two
  // literals must be changed together.
  std::string server = response.substr(response.find("\"server\":") + 9);
  server.resize(server.size() - std::string(R"(,"client":{}}}})").size());
  writeFile(folder + "protoVersion", R"({"protoVersion":1})");
  writeFile(folder + "serverProtos", server);
  writeFile(folder + "clientProtos", "{}");
  runMeasured(state, [&] {
    pc_client_t* client = handshakingClient(folder);
    pc__handshake_req(client);
    pc_client_destroy(client);
  });
}
BENCHMARK(BM_StoredHugeSchemaFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

// ------------------------------------------------------------ archives

// A zip of stored entries, each one byte, named by the namer.
std::vector<unsigned char> zipOf(int entries, auto&& namer) {
  // Each entry is written twice in one loop: its local header, name and content go into zip, and
  // its directory record into directory, which is appended once all the entries are in place.
  // Numbers are little-endian, as the zip format wants.
  std::vector<unsigned char> zip;
  std::vector<unsigned char> directory;
  auto put16 = [](std::vector<unsigned char>& out, unsigned value) {
    out.push_back(value & 0xff);
    out.push_back((value >> 8) & 0xff);
  };
  // Low half first: 0x04034b50 comes out as the bytes 50 4b 03 04, the "PK" mark of a local
  // header.
  auto put32 = [&](std::vector<unsigned char>& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
  };
  const unsigned char content = 'x';
  // All the entries hold the same single byte, so one checksum serves them all.
  const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, &content, 1));
  for (int i = 0; i < entries; ++i) {
    std::string name = namer(i);
    // Must be read before the header is written: the directory record has to point at the header's
    // first byte.
    auto offset = static_cast<std::uint32_t>(zip.size());
    put32(zip, 0x04034b50);
    // Version needed 2.0, then no flags, method 0 (stored), and an empty time and date.
    for (unsigned value : {20u, 0u, 0u, 0u, 0u}) put16(zip, value);
    put32(zip, crc);
    // The compressed and the plain size are both 1, since stored content is not packed.
    put32(zip, 1);
    put32(zip, 1);
    put16(zip, static_cast<unsigned>(name.size()));
    put16(zip, 0);
    zip.insert(zip.end(), name.begin(), name.end());
    zip.push_back(content);

    put32(directory, 0x02014b50);
    // As in the local header, but with the version that made the archive in front.
    for (unsigned value : {20u, 20u, 0u, 0u, 0u, 0u}) put16(directory, value);
    put32(directory, crc);
    put32(directory, 1);
    put32(directory, 1);
    put16(directory, static_cast<unsigned>(name.size()));
    // No extra field, no comment, disk 0 and no internal attributes. The external attributes
    // follow as a 32-bit zero.
    for (unsigned value : {0u, 0u, 0u, 0u}) put16(directory, value);
    put32(directory, 0);
    put32(directory, offset);
    directory.insert(directory.end(), name.begin(), name.end());
  }
  // Taken before the directory is appended, for the end record below must give the place where it
  // starts.
  auto directoryOffset = static_cast<std::uint32_t>(zip.size());
  zip.insert(zip.end(), directory.begin(), directory.end());
  put32(zip, 0x06054b50);
  put16(zip, 0);
  put16(zip, 0);
  // The entries on this disk and in all, two 16-bit fields, hence the cap at 65535. The 60,000 of
  // the largest archive here fit as they are.
  put16(zip, static_cast<unsigned>(std::min(entries, 0xffff)));
  put16(zip, static_cast<unsigned>(std::min(entries, 0xffff)));
  put32(zip, static_cast<std::uint32_t>(directory.size()));
  put32(zip, directoryOffset);
  put16(zip, 0);
  return zip;
}

void runArchive(benchmark::State& state, const std::vector<unsigned char>& zip) {
  const std::string root = scratch("zip");
  int result = 0;
  runMeasured(
      state, [&] { result = KyUnzipUtils::saveAllFile(root.c_str(), "", zip.data(), zip.size()); });
  std::uintmax_t files = 0;
  // Counted after the measuring, so that walking the folder does not count in the time.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    files += entry.is_regular_file() ? 1 : 0;
  }
  state.counters["result"] = result;
  state.counters["files_written"] = static_cast<double>(files);
  std::filesystem::remove_all(root);
}

void BM_ArchiveOfManyEntries(benchmark::State& state) {
  runArchive(state, zipOf(60000, [](int i) { return "f" + std::to_string(i); }));
}
BENCHMARK(BM_ArchiveOfManyEntries)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ArchiveOfDeepPaths(benchmark::State& state) {
  std::string folders;
  // The 2000 files all share one folder 120 levels down, whose path alone is 240 bytes in front of
  // each name.
  for (int depth = 0; depth < 120; ++depth) folders += "d/";
  runArchive(state, zipOf(2000, [&](int i) { return folders + "f" + std::to_string(i); }));
}
BENCHMARK(BM_ArchiveOfDeepPaths)->Unit(benchmark::kMillisecond)->Iterations(1);

// --------------------------------------------------- user-default store

void BM_LargeUserDefaultStore(benchmark::State& state) {
  const std::string folder = scratch("defaults");
  std::string text = "<userDefault>";
  for (int i = 0; text.size() < 55 * kMiB; ++i) {
    text += "<entry key=\"k" + std::to_string(i) + "\">v</entry>";
  }
  text += "</userDefault>";
  // Has to come before getInstance, so that the store is looked for in the scratch folder.
  engine::FileUtils::getInstance()->setWritablePath(folder);
  runMeasured(state, [&] {
    // Written inside the measured work, so the time includes writing some 55 MiB to disk.
    writeFile(folder + engine::UserDefault::kFileName, text);
    engine::UserDefault::getInstance();
    engine::UserDefault::destroyInstance();
  });
}
BENCHMARK(BM_LargeUserDefaultStore)->Unit(benchmark::kMillisecond)->Iterations(1);

// ------------------------------------------------------- nickname words

// The word list's limit (1 MiB before it was lowered).
constexpr std::size_t kMaxWordListBytes = 256 * 1024;

void runWordList(benchmark::State& state, const std::string& words) {
  const std::string folder = scratch("words");
  std::filesystem::create_directories(folder + "config_normal");
  writeFile(folder + "config_normal/sensitive_words.txt", words);
  engine::FileUtils::getInstance()->setWritablePath(folder);
  runMeasured(state, [&] {
    UserDataManager* manager = UserDataManager::sharedManager();
    // The reported time covers fetching the manager, 100 checks of one nickname and the manager's
    // exit; it is not the time of a single check.
    for (int i = 0; i < 100; ++i) {
      benchmark::DoNotOptimize(manager->isSensitiveWords("a fairly long nickname"));
    }
    UserDataManager::ExitManager();
  });
}

void BM_NicknameCheckOfOneLetterWordList(benchmark::State& state) {
  // One byte for the first word and two for each further one with its comma: 131,072 words in
  // 262,143 bytes. The byte e4 only starts a three-byte UTF-8 character, so no word is a whole
  // one.
  std::string words;
  while (words.size() + 2 <= kMaxWordListBytes) words += words.empty() ? "\xe4" : ",\xe4";
  runWordList(state, words);
}
BENCHMARK(BM_NicknameCheckOfOneLetterWordList)->Unit(benchmark::kMillisecond)->Iterations(1);

// As many distinct words of three bytes as the list's limit holds.
void BM_NicknameCheckOfDistinctWordList(benchmark::State& state) {
  std::string words;
  // The index is written in base 52, lowest digit first: 2757 = 1 + 1 * 52 + 1 * 2704 gives "BBB".
  // The list fills at 65,536 words, fewer than the 140,608 the three digits allow, so none
  // repeats. The bytes run from 'A' to 't', so none is the separating comma.
  for (int i = 0; words.size() + 4 <= kMaxWordListBytes; ++i) {
    if (!words.empty()) words += ',';
    words += static_cast<char>('A' + i % 52);
    words += static_cast<char>('A' + i / 52 % 52);
    words += static_cast<char>('A' + i / 2704 % 52);
  }
  runWordList(state, words);
}
BENCHMARK(BM_NicknameCheckOfDistinctWordList)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
