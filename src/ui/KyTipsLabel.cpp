/*
 * Shows tips by flipping between two labels that lie in the same place. top_ is the text being
 * read and bottom_ the spare one. On each timer tick updateTips writes a random tip into the spare
 * label, folds one away while the other unfolds, and then exchanges the two members, so the folded
 * label is the spare of the next flip. The timer runs only between onEnter and onExit.
 */
#include "ui/KyTipsLabel.h"

#include <chrono>
#include <random>

#include "engine/base/String.h"
#include "engine/scene/ScaleTo.h"

namespace {

constexpr engine::Color3B kTextColor{187, 165, 90};

std::mt19937& tipGenerator() {
  // Seeded once, on first use, and shared by all tip labels of the process.
  static std::mt19937 generator(
      unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace

KyTipsLabel* KyTipsLabel::create(engine::Array* tips, float width) {
  auto* label = new KyTipsLabel();
  return engine::finishCreate(label, label->initWithArray(tips, width));
}

KyTipsLabel::~KyTipsLabel() {
  setTop(nullptr);
  setBottom(nullptr);
  setDataSource(nullptr);
}

engine::Label* KyTipsLabel::makeLabel() {
  // The width of 450 is provisional; initWithArray replaces it.
  engine::Label* label = engine::Label::create(
      " ", "Arial", 24, {450, 0}, engine::TextHAlignment::kCenter, engine::TextVAlignment::kCenter);
  label->setColor(kTextColor);
  label->setPosition(0, 0);
  addChild(label, 1);
  return label;
}

bool KyTipsLabel::init() {
  if (!engine::Node::init()) return false;
  setTop(makeLabel());
  setBottom(makeLabel());
  return true;
}

bool KyTipsLabel::initWithArray(engine::Array* tips, float width) {
  if (!tips || tips->count() == 0 || !init()) return false;
  auto* first = engine::as<engine::String>(tips->firstObject());
  // Only the first element is checked here, as it is shown at once; later ones are checked when
  // they are drawn.
  if (!first) return false;
  setDataSource(tips);
  top_->setDimensions({width, 0});
  bottom_->setDimensions({width, 0});
  top_->setString(first->getString());
  return true;
}

void KyTipsLabel::onEnter() {
  engine::Node::onEnter();
  schedule(&KyTipsLabel::updateTips, kInterval);
}

void KyTipsLabel::onExit() {
  unschedule(&KyTipsLabel::updateTips);
  engine::Node::onExit();
}

unsigned KyTipsLabel::nextTipIndex(unsigned count) {
  // The count must not be 0, as the remainder would be undefined; updateTips checks that first.
  return unsigned(tipGenerator()()) % count;
}

void KyTipsLabel::updateTips(float) {
  if (!dataSource_ || dataSource_->count() == 0 || !top_ || !bottom_) return;
  auto* tip = engine::as<engine::String>(
      dataSource_->objectAtIndex(nextTipIndex(unsigned(dataSource_->count()))));
  if (!tip) return;
  bottom_->setString(tip->getString());
  topHeight_ = top_->getContentSize().height;
  // Measured after the new text is set, because the height depends on the lines it takes.
  bottomHeight_ = bottom_->getContentSize().height;

  top_->stopAllActions();
  top_->setAnchorPoint({0.5f, 1});
  // Moving the anchor to the top edge must not move the text: a label 30 high anchored at y 15
  // still covers -15 to 15, but now shrinks towards 15. The new label is likewise anchored at -15
  // and grows upwards from there.
  top_->setPosition(0, topHeight_ / 2);
  bottom_->stopAllActions();
  bottom_->setAnchorPoint({0.5f, 0});
  bottom_->setPosition(0, -bottomHeight_ / 2);
  bottom_->setScaleY(0);
  top_->runAction(engine::ScaleTo::create(kFlipDuration, 1, 0));
  bottom_->runAction(engine::ScaleTo::create(kFlipDuration, 1, 1));

  // Keeps the old label at hand through the exchange, since setTop overwrites the member and drops
  // its reference.
  engine::RefPtr<engine::Label> former(top_);
  setTop(bottom_);
  setBottom(former.get());
}
