/*
 * Builds frame lists for sprite animations. Every factory here ends in the vector overload of
 * create, which appends through addSpriteFrame and hands back an autoreleased object, so a caller
 * that wants to keep it must retain it.
 */
#include "engine/scene/Animation.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() {
  return create({}, 0, 1);
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                             unsigned loops) {
  Animation* animation = new Animation();
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  animation->setDelayPerUnit(delayPerUnit);
  animation->setLoops(loops);
  animation->autorelease();
  return animation;
}

Animation* Animation::createWithSpriteFrames(const Array* frames, float delayPerUnit,
                                             unsigned loops) {
  std::vector<SpriteFrame*> list;
  if (frames) {
    for (Ref* object : *frames) {
      if (auto* frame = as<SpriteFrame>(object)) list.push_back(frame);
    }
  }
  return create(list, delayPerUnit, loops);
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  // A null frame is dropped, not kept as a pause, so it also shortens getDuration: four entries
  // with one null at 0.1 s each last 3 * 0.1 = 0.3 s.
  if (frame) frames_.emplace_back(frame);
}

bool Animation::addSpriteFrameWithName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    log("Warning: Animation::addSpriteFrameWithName: no frame %s", frameName.c_str());
    return false;
  }
  addSpriteFrame(frame);
  return true;
}

}  // namespace engine
