#include "ui/KyImageLayer.h"

#include <string>

#include "data/DownloadDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "ui/GraySprite.h"

namespace {

// Bottom-left corner of an unscaled picture for the side and corner modes.
engine::Vec2 alignedCorner(KyImageLayerMode mode, const engine::Size& box,
                           const engine::Size& image) {
  float left = 0, centreX = (box.width - image.width) / 2, right = box.width - image.width;
  float bottom = 0, centreY = (box.height - image.height) / 2, top = box.height - image.height;
  switch (static_cast<int>(mode)) {
    case kImageLayerModeCenter:
      return {centreX, centreY};
    case kImageLayerModeTop:
      return {centreX, top};
    case kImageLayerModeBottom:
      return {centreX, bottom};
    case kImageLayerModeLeft:
      return {left, centreY};
    case kImageLayerModeRight:
      return {right, centreY};
    case kImageLayerModeTopLeft:
      return {left, top};
    case kImageLayerModeTopRight:
    case 11:  // as top-right
      return {right, top};
    default:
      return {left, bottom};
  }
}

engine::Sprite* spriteFromFrame(const char* frameName) {
  if (!frameName || !*frameName) return nullptr;
  if (!engine::SpriteFrameCache::getInstance()->hasSpriteFrame(frameName)) return nullptr;
  return engine::Sprite::createWithSpriteFrameName(frameName);
}

}  // namespace

KyImageLayer* KyImageLayer::create(const engine::Size& size) {
  auto* layer = new KyImageLayer();
  return engine::finishCreate(layer, layer->initWithSize(size));
}

KyImageLayer* KyImageLayer::create(const engine::Size& size, bool grey) {
  auto* layer = new KyImageLayer();
  return engine::finishCreate(layer, layer->initWithSize(size, grey));
}

KyImageLayer* KyImageLayer::create(engine::Sprite* sprite, const engine::Size& size) {
  auto* layer = new KyImageLayer();
  return engine::finishCreate(layer, layer->initWithSprite(sprite, size));
}

KyImageLayer* KyImageLayer::createWithFrameName(const char* frameName, const engine::Size& size) {
  auto* layer = new KyImageLayer();
  return engine::finishCreate(layer, layer->initWithFrameName(frameName, size));
}

KyImageLayer::~KyImageLayer() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  setURL(nullptr);
}

bool KyImageLayer::init() {
  if (!engine::Layer::init()) return false;
  setURL(nullptr);
  grey_ = false;
  image_ = nullptr;
  mode_ = kImageLayerModeStretch;
  return true;
}

bool KyImageLayer::initWithSize(const engine::Size& size) {
  if (!init()) return false;
  setContentSize(size);
  return true;
}

bool KyImageLayer::initWithSize(const engine::Size& size, bool grey) {
  if (!initWithSize(size)) return false;
  grey_ = grey;
  return true;
}

bool KyImageLayer::initWithSprite(engine::Sprite* sprite, const engine::Size& size) {
  if (!init()) return false;
  if (sprite && !sprite->getParent()) {
    sprite->setAnchorPoint({0, 0});
    engine::Layer::addChild(sprite, sprite->getZOrder());
    image_ = sprite;
  }
  setContentSize(size);
  return true;
}

bool KyImageLayer::initWithFrameName(const char* frameName, const engine::Size& size) {
  return initWithSprite(spriteFromFrame(frameName), size);
}

void KyImageLayer::setContentSize(const engine::Size& size) {
  engine::Layer::setContentSize(size);
  reload();
}

void KyImageLayer::addChild(engine::Node* child) {
  if (auto* sprite = engine::as<engine::Sprite>(child)) {
    setImage(sprite);
    return;
  }
  engine::Layer::addChild(child, child ? child->getZOrder() : 0);
}

void KyImageLayer::setMode(KyImageLayerMode mode) {
  mode_ = mode;
  reload();
}

void KyImageLayer::setImage(engine::Sprite* sprite) {
  if (image_ && image_->getParent() == this) removeChild(image_, true);
  image_ = nullptr;
  if (!sprite) return;
  if (grey_) {
    if (GraySprite* copy =
            GraySprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect())) {
      sprite = copy;
    }
  }
  if (sprite->getParent()) {
    engine::log("Warning: KyImageLayer::setImage: sprite already has a parent");
    return;
  }
  engine::Layer::addChild(sprite, sprite->getZOrder());
  image_ = sprite;
  reload();
}

void KyImageLayer::placeImage(const engine::Vec2& position, float scaleX, float scaleY) {
  image_->setPosition(position);
  image_->setScaleX(scaleX);
  image_->setScaleY(scaleY);
}

void KyImageLayer::reload() {
  if (!image_) return;
  image_->setAnchorPoint({0, 0});
  const engine::Size& box = getContentSize();
  const engine::Size& picture = image_->getContentSize();
  float sx = picture.width > 0 ? box.width / picture.width : 1;
  float sy = picture.height > 0 ? box.height / picture.height : 1;
  switch (mode_) {
    case kImageLayerModeStretch:
      placeImage({0, 0}, sx, sy);
      return;
    case kImageLayerModeAspectFit:
      if (sx > sy) {
        placeImage({(box.width - picture.width * sy) / 2, 0}, sy, sy);
      } else {
        placeImage({0, (box.height - picture.height * sx) / 2}, sx, sx);
      }
      return;
    case kImageLayerModeAspectFill:
      if (sx < sy) {
        placeImage({(box.width - picture.width * sy) / 2, 0}, sy, sy);
      } else {
        placeImage({0, (box.height - picture.height * sx) / 2}, sx, sx);
      }
      return;
    default:
      placeImage(alignedCorner(mode_, box, picture), 1, 1);
      return;
  }
}

void KyImageLayer::showFile(const std::string& path) {
  if (engine::Sprite* sprite = engine::Sprite::create(path)) setImage(sprite);
}

void KyImageLayer::setImageWithURL(const char* url, const char* placeholderFrameName) {
  if (url && *url) {
    DownloadDataManager* downloads = DownloadDataManager::sharedManager();
    engine::String* path = downloads->imageFilePathWithImageURL(url);
    if (downloads->imageIsExistWithImageURL(url)) {
      if (path) showFile(path->getString());
      return;
    }
    setURL(engine::String::create(url));
    auto* centre = engine::NotificationCenter::getInstance();
    centre->removeAllObservers(this);
    if (path) centre->addObserver(this, &KyImageLayer::handleDownloadImage, path->getString());
    downloads->addImageDownLoadReqest(url);
  }
  if (engine::Sprite* placeholder = spriteFromFrame(placeholderFrameName)) setImage(placeholder);
}

void KyImageLayer::handleDownloadImage(engine::Ref*) {
  if (!url_) return;
  DownloadDataManager* downloads = DownloadDataManager::sharedManager();
  const char* url = url_->getCString();
  if (!downloads->imageIsExistWithImageURL(url)) return;
  engine::String* path = downloads->imageFilePathWithImageURL(url);
  if (!path) return;
  // The file may have been written again since it was last shown.
  engine::TextureCache::getInstance()->removeTextureForKey(path->getString());
  showFile(path->getString());
}
