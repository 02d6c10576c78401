/*
 * Builds one scene per widget state and offers them by name through a menu of builder functions.
 * Each builder starts with backdrop(), which loads the sprite sheets, then creates its widget and
 * adds it with at(). Some widgets depend on global state, such as the notice list, the shown
 * count, the tip seed or the phone layer, so the builders set that before creating the widget.
 * Nothing is built until the menu runs a builder.
 */
#include "WidgetScenes.h"

#include "app/AppMiddleLayer.h"
#include "app/GameApplication.h"
#include "data/GoodsData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/PomeloManager.h"
#include "ui/ButtonHelper.h"
#include "ui/KyADLayer.h"
#include "ui/KyAlertView.h"
#include "ui/KyBuyLayer.h"
#include "ui/KyControlButton.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyImageLayer.h"
#include "ui/KyLoginLayer.h"
#include "ui/KyPayLayer.h"
#include "ui/KyPayTypePicker.h"
#include "ui/KySystemNotifyLayer.h"
#include "ui/MaskSprite.h"

using namespace engine;

namespace {

// Read anew on each call, since the design resolution is set just before a scene is built. A
// 960x640 surface, for example, gives a design of 960 * 480 / 640 = 720 by 480.
Size visible() {
  return Director::getInstance()->getVisibleSize();
}

// A felt-green table top, so that the widgets' dimming shows.
Scene* backdrop() {
  // The frames must be in the cache before any widget looks up a sprite by frame name, which is
  // why builders call backdrop() first.
  for (const char* sheet : {"public_pack.plist", "store_pack.plist"}) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  }
  Scene* scene = Scene::create();
  Size size = visible();
  // Negative z orders keep both colour layers beneath the widgets, which at() adds at 0 or above.
  scene->addChild(LayerColor::create({22, 92, 70, 255}, size.width, size.height), -10);
  scene->addChild(LayerColor::create({58, 22, 16, 255}, size.width, 60), -9);
  return scene;
}

// Skips a null node, so a widget that could not be created is left out and the rest of the scene
// still shows.
void at(Scene* scene, Node* node, float x, float y, int z = 0) {
  if (!node) return;
  node->setPosition(x, y);
  scene->addChild(node, z);
}

Scene* buttons() {
  Scene* scene = backdrop();
  // At 480 points high the first row is at y = 420 and the second, 90 lower, at 330.
  const float top = visible().height - 60;
  at(scene, ButtonHelper::createBackButton(), 44, top);
  at(scene, ButtonHelper::createGreenFrameButton("确   定", nullptr), 200, top);
  at(scene, ButtonHelper::createBlueFrameButton("取   消", nullptr), 350, top);
  at(scene, ButtonHelper::createYellowFrameButton("充   值", nullptr), 500, top);
  KyControlButton* disabled = ButtonHelper::createGreenFrameButton("领取奖励", "已领取");
  // at() tolerates null, but this direct call needs its own check.
  if (disabled) disabled->setEnabled(false);
  at(scene, disabled, 660, top);
  at(scene, ButtonHelper::createGreenButton("领取奖励", nullptr), 120, top - 90);
  at(scene, ButtonHelper::createYellowButton("挑战任务", nullptr), 260, top - 90);
  at(scene, ButtonHelper::createBiggerGreenButton("购   买", nullptr), 400, top - 90);
  at(scene, ButtonHelper::createBiggerYellowButton("兑   换", nullptr), 540, top - 90);
  at(scene, ButtonHelper::createDiscountButton("6元", "10元", nullptr), 700, top - 90);

  const char* avatar = "touxiang_nv_big.png";
  float x = 60;
  // The boxes land at x = 60, 230 and 400, and x ends at 570 for the grey one. Each has a
  // translucent panel of its own size behind it, so any area the mode leaves uncovered can be
  // seen.
  for (int mode : {kImageLayerModeStretch, kImageLayerModeAspectFit, kImageLayerModeCenter}) {
    KyImageLayer* box = KyImageLayer::create(Sprite::createWithSpriteFrameName(avatar), {140, 90});
    box->setMode(KyImageLayerMode(mode));
    at(scene, LayerColor::create({0, 0, 0, 90}, 140, 90), x, 150);
    at(scene, box, x, 150, 1);
    x += 170;
  }
  // Takes the other route through the widget: created empty, then given its mode and finally its
  // image.
  KyImageLayer* grey = KyImageLayer::create({90, 90}, true);
  grey->setMode(kImageLayerModeAspectFit);
  grey->setImage(Sprite::createWithSpriteFrameName(avatar));
  at(scene, grey, x, 150, 1);

  Sprite* strip = Sprite::createWithSpriteFrameName("hei.png");
  Sprite* mask = Sprite::createWithSpriteFrameName("jindutiao_zhezhao.png");
  if (strip && mask) {
    // The frame's rectangle lies within its sheet, so the new one is offset from that origin
    // instead of from zero. It starts 10 further right and takes the mask's size, so strip and
    // mask cover the same area.
    Rect window = strip->getTextureRect();
    strip->setTextureRect({window.origin.x + 10, window.origin.y, mask->getContentSize().width,
                           mask->getContentSize().height});
    at(scene, Sprite::createWithSpriteFrameName("jindutiao.png"), visible().width / 2, 90);
    at(scene, MaskSprite::maskedSpriteWithSprite(strip, mask), visible().width / 2, 90, 1);
  }
  return scene;
}

Vec2 centre() {
  return {visible().width / 2, visible().height / 2};
}

Scene* alert() {
  Scene* scene = backdrop();
  KyAlertView* view = KyAlertView::create(
      "联系客服",
      "          您的账号：vamro\n          当前版本：1.0\n\n是否拨打客服电话:400-000-0000", true,
      "取   消", "match_bt_07.png", "拨打电话", "match_bt_07.png", {0, 0});
  at(scene, view, centre().x, centre().y, 20);
  return scene;
}

Scene* offer() {
  Scene* scene = backdrop();
  KyADLayer* view =
      KyADLayer::create("首充礼包", "[color=ffff6600]6元[/color]即得60000金币，再送VIP3天！", false,
                        " 取   消 ", "match_bt_07.png", "购   买", "match_bt_05.png", {0, 0});
  // Switched off before the first step, so even an early shot finds the popup at its final size.
  if (view) view->animated = false;
  at(scene, view, centre().x, centre().y, 20);
  return scene;
}

Scene* guide() {
  Scene* scene = backdrop();
  KyGuideLayer* layer = KyGuideLayer::create(
      nullptr, "主人，您的金币不足，[color=ffff6600]6元[/color]就能买到60000金币哦！", false,
      " 取   消 ", "充   值", true);
  at(scene, layer, 0, 0, 15);
  return scene;
}

Scene* guideWide() {
  Scene* scene = backdrop();
  KyGuideLayer* layer = KyGuideLayer::create(
      "yindao_xiao.png",
      "主人，网络好像断开了，请检查网络设置后再试一次吧。连接恢复以后，我们就能继续愉快地打牌啦！",
      true, "确   定", nullptr, false);
  at(scene, layer, 0, 0, 15);
  return scene;
}

Scene* waiting() {
  Scene* scene = backdrop();
  // A constant seed, set before the layer is created, keeps a tip picked during creation the same
  // from run to run.
  KyGuideLayer::seedTips(3);
  at(scene, KyGuideLayer::create(), 0, 0, 15);
  return scene;
}

void fillNotices() {
  Array* list = Array::create();
  for (const char* text :
       {"[color=ffff6600]恭喜[/color]玩家 雀友1024 "
        "在联机场胡了大四喜，赢得[color=ffff6600]88万[/color]金币！",
        "比赛场今晚八点开赛，冠军奖励话费券50元。", "欢迎来到麻将，祝主人牌运亨通！"}) {
    Dictionary* notice = Dictionary::create();
    notice->setObject(String::create(text), "msg");
    list->addObject(notice);
  }
  // The list is static state shared with the banner. It is replaced whole, so filling it again
  // does not pile up duplicates.
  assignRetained(PomeloManager::SystemNotifys, list);
}

Scene* notice(bool open) {
  Scene* scene = backdrop();
  fillNotices();
  // Also static, so it is set for both cases and before the banner exists, leaving nothing from an
  // earlier scene.
  KySystemNotifyLayer::DidShowCount = open ? 2 : 0;
  KySystemNotifyLayer* banner =
      KySystemNotifyLayer::create(std::min(visible().width - 140, 600.0f));
  at(scene, banner, 0, 0, 30);
  if (open) {
    banner->showAll();
  } else {
    banner->showOne();
  }
  return scene;
}

Scene* login() {
  Scene* scene = backdrop();
  KyLoginLayer* dialog = KyLoginLayer::create();
  if (dialog) {
    dialog->getUserNameEditBox()->setText("vamro");
    dialog->getPasswordEditBox()->setText("1234");
    // Calls the button's handler directly, with no sender, once both fields are filled, so the
    // dialog is already in its after-confirm state when the scene is first drawn.
    dialog->confirmBtnOnClick(nullptr, ControlEvent::kTouchUpInside);
  }
  at(scene, dialog, 0, 0, 20);
  return scene;
}

// A phone on operator 1 that can send SMS payments and has Alipay.
class SamplePhone : public AppMiddleLayer {
 public:
  int getOperator() override { return 1; }
  bool hasAlipay() override { return true; }
};

void useSamplePhone() {
  // The application keeps only a pointer, so the object must outlive this call; being static, it
  // lasts until the program exits. The pointer is not reset afterwards.
  static SamplePhone phone;
  GameApplication::appMiddleLayer = &phone;
}

// Goods of the packaged item definitions.
GoodsData* sampleGoods(const char* itemID, const char* type, const char* rmb) {
  // All values go in as strings, numbers included, as in {"itemId": "10", "type": "2", "rmb":
  // "30"}.
  Dictionary* record = Dictionary::create();
  record->setObject(String::create(itemID), "itemId");
  record->setObject(String::create(type), "type");
  record->setObject(String::create(rmb), "rmb");
  return GoodsData::create(record);
}

Scene* payPicker() {
  Scene* scene = backdrop();
  // Installed before the picker is created, so that its operator and Alipay answers are there if
  // creation asks for them.
  useSamplePhone();
  at(scene, KyPayTypePicker::create(sampleGoods("10", "2", "30")), 0, 0, 15);
  return scene;
}

Scene* buyConfirm() {
  Scene* scene = backdrop();
  // Unlike the two payment scenes, this one installs no sample phone.
  at(scene, KyBuyLayer::create(sampleGoods("23", "3", "0")), 0, 0, 15);
  return scene;
}

Scene* payConfirm() {
  Scene* scene = backdrop();
  useSamplePhone();
  at(scene, KyPayLayer::create(sampleGoods("84", "2", "4"), true, true, 0), 0, 0, 15);
  return scene;
}

}  // namespace

// The table is built on the first call and lives as long as the program, so callers may keep the
// reference. Its keys are the names given to --scene. The tool searches this set first, so a name
// repeated in a later set would be hidden by the one here. The two notice entries are lambdas
// because menu builders take no arguments.
const SceneMenu& WidgetScenes::menu() {
  static const SceneMenu scenes({
      {"buttons", buttons},
      {"alert", alert},
      {"offer", offer},
      {"guide", guide},
      {"guide-wide", guideWide},
      {"waiting", waiting},
      {"notice", [] { return notice(false); }},
      {"notice-list", [] { return notice(true); }},
      {"login", login},
      {"pay-picker", payPicker},
      {"buy-confirm", buyConfirm},
      {"pay-confirm", payConfirm},
  });
  return scenes;
}
