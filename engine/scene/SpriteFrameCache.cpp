/*
 * Maps names to retained frames and remembers which sheet each came from. Loading a sheet reads
 * its property list, finds the texture beside it and hands the frame dictionary to addFrames,
 * which registers the entries through addSpriteFrame. Lookups return the cache's own pointer
 * without retaining it for the caller. The map holds raw pointers, so every removal must release
 * the frame before erasing its entry.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <filesystem>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/LogBudget.h"
#include "engine/base/String.h"
#include "engine/core/FileUtils.h"
#include "engine/core/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Returns the pointer by reference so that getInstance and destroyInstance work on the same
// variable.
SpriteFrameCache*& instanceSlot() {
  static SpriteFrameCache* instance = nullptr;
  return instance;
}

// Judges the path by its parts alone, without looking at the disk, so "art/../a.png" is refused
// although it would end up in the folder again.
bool isInsideFolder(const std::string& name) {
  std::filesystem::path path(name);
  if (name.empty() || path.is_absolute()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

// An integer field of a frame; false when absent or not a whole number.
bool readInteger(Dictionary* frame, const char* key, float& out) {
  auto* text = as<String>(frame->objectForKey(key));
  if (!text) return false;
  const std::string& value = text->getString();
  char* end = nullptr;
  long number = std::strtol(value.c_str(), &end, 10);
  // The end pointer must have reached the terminator: "12" passes, "12.5" stops at the point and
  // fails. Empty text would also end there, hence its own test.
  if (value.empty() || *end != '\0') return false;
  out = float(number);
  return true;
}

// Loading and removing must arrive at the same key for a sheet, so both go through here; a path
// that cannot be resolved stands for itself.
std::string sheetKey(const std::string& plist) {
  std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  return full.empty() ? plist : full;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  SpriteFrameCache*& instance = instanceSlot();
  if (!instance) instance = new SpriteFrameCache();
  return instance;
}

void SpriteFrameCache::destroyInstance() {
  // Pointers from earlier getInstance calls are dangling after this; the next call builds an empty
  // cache.
  delete instanceSlot();
  instanceSlot() = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
  removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  std::string sheet = sheetKey(plist);
  auto* root = as<Dictionary>(PropertyList::readFile(sheet));
  if (!root) {
    log("Warning: SpriteFrameCache::addSpriteFramesWithFile: cannot read %s", plist.c_str());
    return false;
  }
  std::string textureName = root->stringForKey("texture");
  Dictionary* frames = root->dictionaryForKey("frames");
  if (!frames || !isInsideFolder(textureName)) {
    log("Warning: SpriteFrameCache::addSpriteFramesWithFile: %s lacks frames or a usable texture",
        plist.c_str());
    return false;
  }
  // The texture is looked up relative to the sheet: "ui/a.plist" naming "a.png" gives "ui/a.png".
  std::string texturePath =
      (std::filesystem::path(sheet).parent_path() / textureName).lexically_normal().string();
  Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
  if (!texture) {
    log("Warning: SpriteFrameCache::addSpriteFramesWithFile: no texture %s for %s",
        textureName.c_str(), plist.c_str());
    return false;
  }
  loadedSheets_.insert(sheet);
  return addFrames(frames, texture, sheet);
}

bool SpriteFrameCache::addFrames(Dictionary* frames, Texture2D* texture, const std::string& sheet) {
  LogBudget warnings("SpriteFrameCache::addSpriteFramesWithFile");
  for (const auto& [name, value] : frames->entries()) {
    auto* fields = as<Dictionary>(value);
    Rect rect;
    bool complete = fields && readInteger(fields, "x", rect.origin.x) &&
                    readInteger(fields, "y", rect.origin.y) &&
                    readInteger(fields, "width", rect.size.width) &&
                    readInteger(fields, "height", rect.size.height);
    // A rectangle with a missing field is never used, even if some of its fields were filled in.
    SpriteFrame* frame = complete ? SpriteFrame::create(texture, rect) : nullptr;
    if (!frame) {
      warnings.warn("Warning: SpriteFrameCache::addSpriteFramesWithFile: frame %s of %s skipped",
                    name.c_str(), sheet.c_str());
      continue;
    }
    addSpriteFrame(frame, name);
    // Has to follow addSpriteFrame, which clears the sheet. A frame added directly keeps it empty
    // and so is not removed along with a sheet.
    frames_[name].sheet = sheet;
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame || name.empty()) return;
  Entry& entry = frames_[name];
  assignRetained(entry.frame, frame);
  entry.sheet.clear();
  // A frame registered under a second name keeps its first one.
  if (frame->getName().empty()) frame->setName(name);
  // If the name is removed later, the next failed lookup is logged again.
  reportedMissing_.erase(name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
  auto known = frames_.find(name);
  if (known != frames_.end()) return known->second.frame;
  // The insert succeeds only the first time, which limits the log to one line per missing name.
  if (reportedMissing_.insert(name).second) {
    log("Warning: SpriteFrameCache::getSpriteFrameByName: no frame \"%s\"", name.c_str());
  }
  return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  auto known = frames_.find(name);
  if (known == frames_.end()) return;
  // A sprite showing this frame holds its own reference, so it keeps its picture; only the lookup
  // by name ends.
  known->second.frame->release();
  frames_.erase(known);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  std::string sheet = sheetKey(plist);
  for (auto it = frames_.begin(); it != frames_.end();) {
    if (it->second.sheet == sheet) {
      it->second.frame->release();
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
  loadedSheets_.erase(sheet);
}

std::size_t SpriteFrameCache::removeUnusedSpriteFrames() {
  std::size_t removed = 0;
  for (auto it = frames_.begin(); it != frames_.end();) {
    // A count of one is the reference taken in addSpriteFrame; a frame that a sprite still holds
    // has more and stays.
    if (it->second.frame->getReferenceCount() == 1) {
      it->second.frame->release();
      it = frames_.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  return removed;
}

void SpriteFrameCache::removeSpriteFrames() {
  for (auto& entry : frames_) entry.second.frame->release();
  // The missing names already reported are kept, so emptying the cache does not repeat their
  // warnings.
  frames_.clear();
  loadedSheets_.clear();
}

}  // namespace engine
