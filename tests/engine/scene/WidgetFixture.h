#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/testing/EngineSingletons.h"

namespace engine::widget_testing {

// Keeps what each draw call was given, so tests can look at quads.
class RecordingRenderer : public NullRenderer {
 public:
  struct Call {
    Texture2D* texture;
    BlendFunc blend;
    Shader shader;
    std::vector<Quad> quads;
  };
  void drawQuads(Texture2D* texture, BlendFunc blend, Shader shader, const Quad* quads,
                 std::size_t count) override {
    NullRenderer::drawQuads(texture, blend, shader, quads, count);
    calls.push_back({texture, blend, shader, std::vector<Quad>(quads, quads + count)});
  }
  void pushClip(const Rect& rect) override {
    NullRenderer::pushClip(rect);
    clips.push_back(rect);
  }
  std::vector<Call> calls;
  std::vector<Rect> clips;
};

// A scratch folder with pictures and sheets, and the engine's singletons
// released after each test so that frames of one test never leak into
// another.
class WidgetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("widgets-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    EngineSingletons::releaseAll();
    std::filesystem::remove_all(folder_);
  }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  std::string writePicture(const std::string& name, int width, int height) {
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4, 200);
    Image::savePng(path(name), width, height, rgba, false);
    return path(name);
  }

  void writeText(const std::string& name, const std::string& text) {
    std::ofstream(path(name)) << text;
  }

  // A sheet over `texture` with frames given as "name x y w h" lines.
  std::string writeSheet(const std::string& name, const std::string& texture,
                         const std::vector<std::string>& frames) {
    std::string xml = "<plist version=\"1.0\"><dict><key>texture</key><string>" + texture +
                      "</string><key>frames</key><dict>";
    for (const std::string& line : frames) {
      char frame[128];
      int x, y, w, h;
      std::sscanf(line.c_str(), "%127s %d %d %d %d", frame, &x, &y, &w, &h);
      xml += "<key>" + std::string(frame) + "</key><dict><key>x</key><integer>" +
             std::to_string(x) + "</integer><key>y</key><integer>" + std::to_string(y) +
             "</integer><key>width</key><integer>" + std::to_string(w) +
             "</integer><key>height</key><integer>" + std::to_string(h) + "</integer></dict>";
    }
    writeText(name, xml + "</dict></dict></plist>");
    return path(name);
  }

  std::filesystem::path folder_;
};

}  // namespace engine::widget_testing
