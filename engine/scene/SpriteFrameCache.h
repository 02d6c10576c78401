#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/SpriteFrame.h"

namespace engine {

class Dictionary;

// The named frames of the loaded sprite sheets. Main thread only.
//
// A sheet is a property list in the format of DEVELOPERS.md ("Sprite
// sheets"): a "texture" file beside the .plist and a "frames" dictionary of
// x, y, width and height in texture pixels. Only the texture's header is read
// when a sheet loads, so frame sizes are known headless. A frame whose
// rectangle is incomplete or leaves the texture is skipped with a warning;
// the others load. A texture name that is absolute or climbs out of the
// sheet's folder ("..") is refused, since sheets come from downloaded packs.
//
// A name loaded again (from another sheet or the same) replaces the earlier
// frame. Removing a sheet removes the frames it defined that still map to it.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();
  ~SpriteFrameCache();

  // False (with a warning) when the sheet or its texture cannot be read.
  bool addSpriteFramesWithFile(const std::string& plist);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when there is no such frame (one warning line per missing name).
  SpriteFrame* getSpriteFrameByName(const std::string& name);
  bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) > 0; }

  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFramesFromFile(const std::string& plist);
  // Drops the frames nobody else holds; returns their number.
  std::size_t removeUnusedSpriteFrames();
  void removeSpriteFrames();
  std::size_t getFrameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  bool addFrames(Dictionary* frames, Texture2D* texture, const std::string& sheet);

  struct Entry {
    SpriteFrame* frame = nullptr;
    std::string sheet;
  };
  std::map<std::string, Entry> frames_;
  std::set<std::string> loadedSheets_;
  std::set<std::string> reportedMissing_;
};

}  // namespace engine
