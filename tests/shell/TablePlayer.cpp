/*
 * Plays a hand by looking at the running table scene and tapping at most one thing per look.
 * playToTheEnd repeats look() on the game's clock until a settlement or a drawn-game banner
 * appears; look() first checks that the table waits for this player, then tries each kind of
 * answer in a fixed order and stops at the first tap. The private answer methods rely on those
 * checks and use table() without testing it for null, so they are to be called from look() only.
 */
#include "TablePlayer.h"

#include "engine/scene/Menu.h"
#include "game/ActionData.h"
#include "game/MahjongTile.h"
#include "game/PlayerTiles.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/FlowLayer.h"
#include "table/MahjongLayer.h"
#include "table/MeldMenu.h"
#include "table/PlayerTileLayer.h"
#include "table/SeatActionMenuLayer.h"
#include "table/SeatScene.h"
#include "table/SettlementLayer.h"
#include "table/TileMenuItem.h"
#include "table/WinAlertLayer.h"
#include "ui/KyAlertView.h"
#include "ui/KyControlButton.h"

namespace {

int count(engine::Array* array) {
  return array ? int(array->count()) : 0;
}

// The win of the win prompt's buttons ("吃   胡" on a discard, "自   摸"
// self-drawn).
bool tapWinButton(LaunchedGame& game, KyAlertView* prompt) {
  if (!prompt || !prompt->getButtons()) return false;
  for (engine::Ref* object : *prompt->getButtons()) {
    auto* button = engine::as<engine::ControlButton>(object);
    // An object that is not a button gets an empty title, which matches neither win text.
    const std::string title = button ? button->getTitleForState(engine::ControlState::kNormal) : "";
    if (title == "吃   胡" || title == "自   摸") return game.tap(button);
  }
  return false;
}

}  // namespace

// The prompt is told from other alerts of the same class by its parent, a WinAlertLayer. The
// handler gets the game as an argument and captures nothing, so it does not depend on this
// player's lifetime.
TablePlayer::TablePlayer(LaunchedGame& game) : game_(game) {
  game_.expectPopup(
      "the win prompt",
      [](engine::Node* popup) {
        return engine::as<KyAlertView>(popup) && popup->getParent() &&
               engine::as<WinAlertLayer>(popup->getParent());
      },
      [](LaunchedGame& g, engine::Node* popup) {
        return tapWinButton(g, engine::as<KyAlertView>(popup));
      });
}

// Looked up afresh on each call, and null while another kind of scene is running.
SeatScene* TablePlayer::table() const {
  return engine::as<SeatScene>(game_.runningScene());
}

SettlementLayer* TablePlayer::settlement() const {
  return table() ? table()->getSettlement() : nullptr;
}

bool TablePlayer::flowBannerUp() const {
  if (!table()) return false;
  for (engine::Node* child : table()->getChildren()) {
    if (engine::as<FlowLayer>(child)) return true;
  }
  return false;
}

bool TablePlayer::answerWinPrompt() {
  WinAlertLayer* prompt = table()->getWinAlert();
  return prompt && tapWinButton(game_, prompt->getAlertView());
}

bool TablePlayer::answerChooser() {
  MahjongLayer* area = table()->getMahjong();
  // The chow menu goes first when both exist; the kong menu is used only without it.
  MeldMenu* chooser = area->getSelfChowMenu() ? area->getSelfChowMenu() : area->getSelfKongMenu();
  if (!chooser || !chooser->getMenu() || chooser->getMenu()->getChildren().empty()) return false;
  return game_.tap(chooser->getMenu()->getChildren().front());
}

// Takes two looks: the first taps a tile to choose it, and a later one finds it as the chosen tile
// and taps it again. The drawn tile is tried before the hand, and disabled tiles are passed over.
bool TablePlayer::chooseReadyTile() {
  MahjongLayer* area = table()->getMahjong();
  if (!area->getChoosingTing()) return false;
  if (TileMenuItem* chosen = area->getChooseTingTile()) return game_.tap(chosen);  // confirms
  PlayerTileLayer* own = area->getSelfTileLayer();
  if (own->getDrawItem() && own->getDrawItem()->isEnabled()) return game_.tap(own->getDrawItem());
  for (engine::Ref* object : *own->getHandTiles()) {
    auto* item = engine::as<TileMenuItem>(object);
    if (item && item->isEnabled()) return game_.tap(item);
  }
  return false;
}

bool TablePlayer::answerClaimMenu() {
  MahjongLayer* area = table()->getMahjong();
  SeatActionMenuLayer* menu = area->getActionMenu();
  // The menu can exist while it is away from its shown place, so its position decides whether it
  // is up. The comparison is exact, which also leaves out a menu still on its way there.
  if (!menu || menu->getPosition() != area->menuShownPlace()) return false;
  if (menu->getTingBTN() && menu->getTingBTN()->isVisible()) return game_.tap(menu->getTingBTN());
  if (menu->getPassBTN() && menu->getPassBTN()->isVisible()) return game_.tap(menu->getPassBTN());
  return false;
}

bool TablePlayer::discard() {
  SeatData* seat = SeatDataManager::sharedManager()->getData();
  PlayerTiles* own = seat ? seat->getATiles() : nullptr;
  // Discards only with a drawn tile in hand, and not when the hand is ready or can win.
  if (!own || !own->getCanDiscard() || !own->getDrawTile() || own->getIsTing() ||
      own->getCanWin()) {
    return false;
  }
  PlayerTileLayer* layer = table()->getMahjong()->getSelfTileLayer();
  std::vector<TileMenuItem*> items;
  for (engine::Ref* object : *layer->getHandTiles()) {
    if (auto* item = engine::as<TileMenuItem>(object)) items.push_back(item);
  }
  // The drawn tile goes in last, which makes it the fallback at the end of this method.
  if (layer->getDrawItem()) items.push_back(layer->getDrawItem());
  ActionData* advice = seat->discardConfirmAIAction(own->getID(), true);
  MahjongTile* wanted = advice ? advice->firstTile() : nullptr;
  for (TileMenuItem* item : items) {
    // Compares tile values, not objects: when the hand holds two tiles equal to the advised one,
    // the first in the list is tapped.
    if (wanted && item->getData() && item->getData()->getTile() == wanted->getTile()) {
      return game_.tap(item);
    }
  }
  return !items.empty() && game_.tap(items.back());
}

bool TablePlayer::look() {
  SeatScene* scene = table();
  if (!scene || scene->isPaused() || scene->getSettlement()) return false;
  // The win prompt comes before the checks on play, pending actions and busy state, so none of
  // them can hold back a win.
  if (answerWinPrompt()) return true;
  SeatData* seat = SeatDataManager::sharedManager()->getData();
  MahjongLayer* area = scene->getMahjong();
  // Actions still queued or a busy table mean the screen lags behind the model; nothing is touched
  // until both have cleared.
  if (!seat || !area || !seat->getIsPlaying() || count(seat->getActionList()) > 0 ||
      area->getBusy()) {
    return false;
  }
  return answerChooser() || chooseReadyTile() || answerClaimMenu() || discard();
}

bool TablePlayer::playToTheEnd(float virtualSeconds) {
  // Starts at the present time, so the first check already looks. After a look at 10.0 the next
  // comes at the first check from 10.25 on.
  float nextLook = game_.clock();
  return game_.stepUntil(
      [&] {
        // The end is tested before looking, so nothing more is tapped once the result or the
        // banner is up.
        if (settlement() || flowBannerUp()) return true;
        if (game_.clock() >= nextLook) {
          nextLook = game_.clock() + 0.25f;
          look();
        }
        return false;
      },
      virtualSeconds, std::chrono::seconds(120));
}
