/*
 * Matches the catalogue's props with the player's goods by name and makes one card for each prop
 * that can be shown. All cards are created in initWithSize, so later changes to the goods don't
 * reach them. The delegate takes two steps after creation: setDelegate stores it in the view and
 * setItemsDelegate then passes it to the cards.
 */
#include "features/MyGoodsView.h"

#include "data/ItemDataManager.h"

MyGoodsView* MyGoodsView::create(int width, int height, PlayerData* data) {
  auto* view = new MyGoodsView();
  return engine::finishCreate(view, view->initWithSize(width, height, data));
}

MyGoodsView::~MyGoodsView() {
  setData(nullptr);
  setItemList(nullptr);
}

bool MyGoodsView::initWithSize(int width, int height, PlayerData* data) {
  if (!engine::Layer::init() || !data) return false;
  engine::Array* props = ItemDataManager::sharedManager()->itemsWithType(kItemTypeProp, true);
  if (!props || props->count() == 0) return false;
  width_ = width;
  height_ = height;
  setData(data);
  setItemList(engine::Array::create());
  engine::Array* goods = data->getGoodsList();
  engine::Array* owned = goods ? engine::Array::createWithArray(goods) : nullptr;
  const int cardWidth = width / 4;
  for (std::size_t i = 0; i < props->count(); ++i) {
    auto* prop = engine::as<ItemData>(props->objectAtIndex(i));
    if (!prop) continue;
    MyGoodsItem* card = MyGoodsItem::create(prop, remainDaysOf(prop, owned), cardWidth, height);
    if (!card) continue;
    // Placed by the number of cards made so far, not by i, so a skipped prop leaves no gap. With a
    // width of 1023 a card is 255 wide and the third stands at 510.
    card->setPosition(float(cardWidth * int(itemList_->count())), 0);
    addChild(card, 1);
    itemList_->addObject(card);
  }
  return true;
}

// The days left of the owned copy with the prop's name; an owned copy
// without a name first takes the catalogue name of its id.
int MyGoodsView::remainDaysOf(ItemData* prop, engine::Array* owned) const {
  engine::String* name = prop->getName();
  // A prop without a name can't be matched and counts as not owned.
  if (!owned || !name) return 0;
  for (std::size_t i = 0; i < owned->count(); ++i) {
    auto* copy = engine::as<ItemData>(owned->objectAtIndex(i));
    if (!copy) continue;
    if (!copy->getName() || copy->getName()->getString().empty()) {
      if (ItemData* catalogue = ItemDataManager::sharedManager()->itemDataWithID(copy->getId())) {
        // The name stays on the copy, so the scans for the following props find it filled in.
        copy->setName(catalogue->getName());
      }
    }
    engine::String* copyName = copy->getName();
    // The first copy with the name decides; days of further copies are not added.
    if (copyName && copyName->getString() == name->getString()) return copy->getRemainDay();
  }
  return 0;
}

void MyGoodsView::setItemsDelegate() {
  // Without a delegate the cards keep the one they have, so passing null can't clear it.
  if (!delegate_ || !itemList_) return;
  for (std::size_t i = 0; i < itemList_->count(); ++i) {
    if (auto* card = engine::as<MyGoodsItem>(itemList_->objectAtIndex(i))) {
      card->setDelegate(delegate_);
    }
  }
}
