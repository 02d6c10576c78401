/*
 * Shows cells as a ring around a centre cell, with neighbours smaller and dimmer. Cells come from
 * the data source and are placed by their signed ring distance from the centre index. A touch
 * either drags the cells live or counts as a tap; on release the ring turns by one step, selects
 * the centre cell, turns to the tapped cell or snaps back. Both the resting layout and the drag
 * start from that ring distance, so the centre index must be right before cells are placed.
 */
#include "ui/KyCoverFlowTableView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/FadeTo.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Spawn.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kParticleFile = "hall_pao.plist";

// Clamped before the cast, because converting a double outside the range of the byte type is
// undefined.
std::uint8_t clampedOpacity(double value) {
  return std::uint8_t(std::clamp(value, 0.0, 255.0));
}

// Every direct child of the cell that is a sprite.
template <class Apply>
void forEachSprite(engine::Node* cell, Apply apply) {
  for (engine::Node* child : cell->getChildren()) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) apply(sprite);
  }
}

}  // namespace

KyCoverFlowTableView* KyCoverFlowTableView::create(KyCoverFlowTableViewDataSource* dataSource,
                                                   const engine::Size& size) {
  auto* view = new KyCoverFlowTableView();
  return engine::finishCreate(view, view->initWithDataSource(dataSource, size));
}

KyCoverFlowTableView::~KyCoverFlowTableView() {
  setNode(nullptr);
  setCells(nullptr);
  setSelectedCell(nullptr);
  setParticle(nullptr);
}

bool KyCoverFlowTableView::init() {
  if (!engine::ScrollView::init()) return false;
  setNode(nullptr);
  setCells(nullptr);
  setSelectedCell(nullptr);
  setParticle(nullptr);
  setKyDelegate(nullptr);
  setDataSource(nullptr);
  setTouchEnabled(true);
  setTouchPriority(0);
  beginPoint_ = lastPoint_ = engine::Vec2(0, 0);
  count_ = 0;
  centreIndex_ = 1;
  dragging_ = false;
  return true;
}

bool KyCoverFlowTableView::initWithDataSource(KyCoverFlowTableViewDataSource* dataSource,
                                              const engine::Size& size) {
  if (!init()) return false;
  setDataSource(dataSource);
  if (!initWithViewSize(size, nullptr)) return false;
  setTouchPriority(0);
  setDelegate(this);
  setContentSize(size);
  ignoreAnchorPointForPosition(false);
  spacing_ = float(0.35 * double(size.width));

  setNode(engine::Node::create());
  node_->setPosition(size.width / 2, size.height / 2);
  addChild(node_, 1);
  if (auto* particle = engine::ParticleSystem::create(kParticleFile)) {
    particle->setPosition(0, kParticleDrop);
    node_->addChild(particle, 0);
    setParticle(particle);
  }
  // Has to follow the spacing and the node set up above, since the cells are added to that node
  // and placed by that spacing.
  reloadData();
  return true;
}

// Gives null outside the array, which the loops over count_ use as their stop when the data source
// delivered fewer cells than announced.
engine::Node* KyCoverFlowTableView::cellAt(int index) const {
  if (!cells_ || index < 0 || std::size_t(index) >= cells_->count()) return nullptr;
  return engine::as<engine::Node>(cells_->objectAtIndex(std::size_t(index)));
}

void KyCoverFlowTableView::reloadData() {
  setSelectedCell(nullptr);
  if (cells_) {
    for (std::size_t i = 0; i < cells_->count(); ++i) {
      if (auto* cell = engine::as<engine::Node>(cells_->objectAtIndex(i))) cell->removeFromParent();
    }
  }
  setCells(nullptr);
  unsigned n = dataSource_ ? dataSource_->numberOfCellsInCoverFlowTableView(this) : 0;
  if (n == 0) {
    count_ = 0;  // an empty carousel answers no touch
    return;
  }
  count_ = int(n);
  centreIndex_ = kFirstCentreIndex;
  engine::Size cellSize = dataSource_->coverFlowTableCellSize(this);
  if (cellSize.width == 0 && cellSize.height == 0) return;

  setCells(engine::Array::create());
  for (unsigned i = 0; i < n; ++i) {
    engine::Node* cell = dataSource_->coverFlowTableCellAtIndex(this, i);
    if (!cell) break;
    if (int(i) == centreIndex_) setSelectedCell(cell);
    cells_->addObject(cell);
    if (node_) node_->addChild(cell);
  }
  updatePosition(false);
}

// Signed shortest way round the ring, positive to the right. With 5 cells and centre 1, index 2
// gives 1, while index 4 is 3 steps right or 2 left and gives -2. A tie goes left: with 4 cells,
// index 3 gives -2.
int KyCoverFlowTableView::dIndexWithIndex(int index) {
  if (count_ <= 0) return 0;
  int right = ((index - centreIndex_ + count_) % count_ + count_) % count_;
  int left = ((centreIndex_ - index + count_) % count_ + count_) % count_;
  return right < left ? right : -left;
}

engine::Vec2 KyCoverFlowTableView::cellPositionWithIndex(int index) {
  return {spacing_ * float(dIndexWithIndex(index)), 0};
}

int KyCoverFlowTableView::cellIndexWithPosition(const engine::Vec2& point) {
  if (count_ <= 0 || spacing_ <= 0) return 0;
  // Rounds to the nearest cell on the absolute value, so both sides behave alike. With spacing 350
  // and centre 1, x = 170 stays at index 1 and x = -200 becomes one step left, index 0. The double
  // modulo keeps the result in the ring for larger negative steps.
  int steps = int(std::fabs(point.x) / spacing_ + 0.5f);
  if (point.x < 0) steps = -steps;
  return ((steps + centreIndex_ + count_) % count_ + count_) % count_;
}

void KyCoverFlowTableView::updatePosition(bool animated) {
  for (int i = 0; i < count_; ++i) {
    engine::Node* cell = cellAt(i);
    if (!cell) break;
    int d = dIndexWithIndex(i);
    engine::Vec2 target(spacing_ * float(d), 0);
    cell->setAnchorPoint({0.5f, 0.5f});
    float scale = std::abs(d) > 0 ? kSideScale : 1.0f;
    if (animated) {
      cell->runAction(engine::Spawn::create({engine::ScaleTo::create(kAnimation, scale),
                                             engine::MoveTo::create(kAnimation, target)}));
    } else {
      cell->setPosition(target);
      cell->setScale(scale);
    }
    // The distance is capped at one spacing, so the centre cell gets 255 and all others the same
    // value: with spacing 350, 255 - 350 * 150 / 350 = 105.
    int a = int(std::min(float(std::abs(d)) * spacing_, spacing_));
    auto opacity = clampedOpacity(255.0 - double(a) * 150.0 / double(spacing_));
    forEachSprite(cell, [&](engine::Sprite* sprite) {
      if (animated) {
        sprite->runAction(engine::FadeTo::create(kAnimation, opacity));
      } else {
        sprite->setOpacity(opacity);
      }
    });
    // Nearer cells draw over farther ones: 0 for the centre, -2 for its neighbours, -4 for the
    // next pair.
    cell->setZOrder(-2 * std::abs(d));
    if (i == centreIndex_) {
      setSelectedCell(cell);
      if (particle_) {
        engine::Vec2 drop(0, kParticleDrop);
        particle_->stopAllActions();
        // Starts the particle at the cell's present place, so that in the animated case both
        // travel to the target together.
        particle_->setPosition(cell->getPosition() + drop);
        if (animated) {
          particle_->runAction(engine::MoveTo::create(kAnimation, target + drop));
        } else {
          particle_->setPosition(target + drop);
        }
      }
    }
  }
}

// Expects an index already inside the ring. The centre changes first because the layout measures
// from it, and the delegate hears of it while the animation is still to play.
void KyCoverFlowTableView::turnTo(int index) {
  centreIndex_ = index;
  updatePosition(true);
  if (delegate_) delegate_->coverFlowTableDidChangeCenterCell(this, unsigned(index));
}

void KyCoverFlowTableView::clickWithPosition(const engine::Vec2& point) {
  if (count_ <= 0) return;
  int index = cellIndexWithPosition(point);
  if (index == centreIndex_) {
    // Laying out again also undoes the enlargement that the press gave the cell.
    updatePosition(false);
    if (delegate_) delegate_->coverFlowTableDidSelectedCell(this, unsigned(index));
  } else {
    turnTo(index);
  }
}

// The node sits in the middle of the view, so x = 0 is the centre cell, the same coordinates the
// cell positions use.
engine::Vec2 KyCoverFlowTableView::pointInNode(engine::Touch* touch) const {
  return node_ ? node_->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool KyCoverFlowTableView::onTouchBegan(engine::Touch* touch) {
  dragging_ = false;
  if (!isVisible() || !hasCells()) return false;
  engine::Vec2 p = pointInNode(touch);
  if (p.y > kBandTop) return false;
  if (!engine::ScrollView::onTouchBegan(touch)) return false;
  // A further finger is accepted but leaves the first one's start point untouched.
  if (getTouchCount() > 1) return true;
  beginPoint_ = lastPoint_ = p;
  if (engine::Node* pressed = cellAt(cellIndexWithPosition(p))) {
    pressed->setScale(pressed->getScale() * 1.05f);
  }
  return true;
}

void KyCoverFlowTableView::onTouchMoved(engine::Touch* touch) {
  if (getTouchCount() != 1 || !hasCells() || !selectedCell_) return;
  engine::Vec2 p = pointInNode(touch);
  float deltaX = p.x - lastPoint_.x;
  float total = p.x - beginPoint_.x;
  // Until the drag starts, lastPoint_ stays at the start point, so the first real step includes
  // the whole slop and the cells catch up with the finger.
  if (!dragging_ && total >= -kTapSlop && total <= kTapSlop) return;
  if (total >= spacing_ || total <= -spacing_) return;
  dragging_ = true;
  // Read before the loop, which moves the centre cell itself.
  float centreX = selectedCell_->getPositionX() + deltaX;
  const double s = spacing_;
  for (int i = 0; i < count_; ++i) {
    engine::Node* cell = cellAt(i);
    if (!cell) break;
    float d = float(dIndexWithIndex(i));
    float x = d * spacing_ + centreX;
    double sign = 1;
    if (x < -spacing_ || x > spacing_) {
      // Leaving the band between the neighbours: back across it, behind the
      // centre cell, at twice the speed.
      x = d * spacing_ - 2 * centreX;
      sign = -1;
    }
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setPosition(x, 0);
    // k is the closeness to the middle: 0 at one spacing, s at the centre. A cell at 100 with
    // spacing 350 has k = 250 and opacity 226. The cell crossing behind has its sign reversed, so
    // at 150 it drops to 97 and shrinks as well.
    double k = s - double(int(std::fabs(x)));
    cell->setScale(float(kSideScale + sign * 0.3 * k / s));
    // Rings of more than three cells can leave 0..255 here.
    auto opacity = clampedOpacity(double(int(155 + sign * 100 * k / s)));
    forEachSprite(cell, [&](engine::Sprite* sprite) { sprite->setOpacity(opacity); });
  }
  if (particle_) {
    particle_->stopAllActions();
    particle_->setPosition(selectedCell_->getPosition() + engine::Vec2(0, kParticleDrop));
  }
  lastPoint_ = p;
}

void KyCoverFlowTableView::onTouchEnded(engine::Touch* touch) {
  if (isVisible() && count_ > 0) {
    engine::Vec2 p = pointInNode(touch);
    lastPoint_ = p;
    float total = p.x - beginPoint_.x;
    if (!dragging_ && total > -kTapSlop && total < kTapSlop) {
      // Uses the start point, so the tap goes to the cell that was enlarged on press.
      clickWithPosition(beginPoint_);
    } else if (total > kTapSlop) {
      // A drag to the right brings in the previous cell, and from index 0 it wraps to the last.
      // However far the finger went, the ring turns by one.
      turnTo(centreIndex_ == 0 ? count_ - 1 : centreIndex_ - 1);
    } else if (total < -kTapSlop) {
      turnTo(centreIndex_ == count_ - 1 ? 0 : centreIndex_ + 1);
    } else {
      // Reached, for instance, when a drag returns to near its start: the cells snap back and no
      // delegate call is made.
      updatePosition(false);
    }
  }
  dragging_ = false;
  engine::ScrollView::onTouchEnded(touch);
}

void KyCoverFlowTableView::onTouchCancelled(engine::Touch* touch) {
  dragging_ = false;
  engine::ScrollView::onTouchCancelled(touch);
}
