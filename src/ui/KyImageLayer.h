#pragma once

#include <cstdint>

#include "engine/base/String.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// How KyImageLayer lays its picture out in its box (W × H, the picture's
// own size iw × ih): stretched, fitted or filled keeping its proportions, or
// at its own size against a side or corner. 11 lays out like 9, any other
// value like 10.
enum KyImageLayerMode : std::int32_t {
  kImageLayerModeStretch = 0,
  kImageLayerModeAspectFit = 1,
  kImageLayerModeAspectFill = 2,
  kImageLayerModeCenter = 3,
  kImageLayerModeTop = 4,
  kImageLayerModeBottom = 5,
  kImageLayerModeLeft = 6,
  kImageLayerModeRight = 7,
  kImageLayerModeTopLeft = 8,
  kImageLayerModeTopRight = 9,
  kImageLayerModeBottomLeft = 10,
};

// The fixed-size picture box: avatars, goods and activity icons. It holds
// one picture (a child sprite) laid out by its mode whenever the box, the
// mode or the picture changes; it does not clip, so a picture larger than
// the box shows beyond it. In grey mode every picture given to `setImage`
// is replaced by a GraySprite copy of its texture rectangle.
//
// A picture from a web address (`setImageWithURL`) is shown at once when its
// file is on disk; otherwise the placeholder frame is shown, the download is
// asked for (DownloadDataManager, which caches it in the writable folder)
// and the picture swaps in when the notification named by its local path
// arrives. A layer waits for one
// address at a time: a new request drops the observation of the last one.
// The layer is positioned by its lower-left corner, as layers are.
class KyImageLayer : public engine::Layer {
 public:
  static KyImageLayer* create(const engine::Size& size);
  static KyImageLayer* create(const engine::Size& size, bool grey);
  static KyImageLayer* create(engine::Sprite* sprite, const engine::Size& size);
  // A null, empty or unknown frame name gives an empty box.
  static KyImageLayer* createWithFrameName(const char* frameName, const engine::Size& size);
  ~KyImageLayer() override;

  bool init() override;
  virtual void reload();
  virtual engine::String* getURL() const { return url_; }
  virtual void setURL(engine::String* url) { engine::assignRetained(url_, url); }
  virtual bool initWithSize(const engine::Size& size);
  virtual bool initWithSize(const engine::Size& size, bool grey);
  virtual bool initWithSprite(engine::Sprite* sprite, const engine::Size& size);
  virtual bool initWithFrameName(const char* frameName, const engine::Size& size);

  void setContentSize(const engine::Size& size) override;
  // A sprite becomes the picture (setImage); any other node is an ordinary
  // child. The forms with a z-order or a tag add ordinary children.
  using engine::Layer::addChild;
  void addChild(engine::Node* child) override;

  KyImageLayerMode getMode() const { return mode_; }
  void setMode(KyImageLayerMode mode);
  // Applies to the pictures given from now on.
  bool isGrey() const { return grey_; }
  void setGrey(bool grey) { grey_ = grey; }
  engine::Sprite* getImage() const { return image_; }
  // Null empties the box (the mode stays).
  void setImage(engine::Sprite* sprite);
  // Either argument may be null or empty.
  void setImageWithURL(const char* url, const char* placeholderFrameName);
  void handleDownloadImage(engine::Ref* object);

 protected:
  KyImageLayer() = default;

 private:
  void placeImage(const engine::Vec2& position, float scaleX, float scaleY);
  void showFile(const std::string& path);

  engine::RefPtr<engine::Sprite> image_;  // also a child while shown
  KyImageLayerMode mode_ = kImageLayerModeStretch;
  bool grey_ = false;
  engine::String* url_ = nullptr;
};
