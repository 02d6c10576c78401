#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/ScrollViewDelegate.h"
#include "ui/KyCoverFlowTableViewDataSource.h"
#include "ui/KyCoverFlowTableViewDelegate.h"

// The lobby's carousel of play modes: cells on a ring around a container
// node at the view's centre, cell i at x = s × d(i) with s = 0.35 × the
// view's width and d(i) its signed ring distance from the centre cell (the
// left side wins the tie opposite the centre). The centre cell is at full
// size and opacity, the others at 0.7 and 105, and a glow burns under the
// centre cell.
//
// A horizontal swipe of more than 5 points turns the ring by one cell (the
// ring follows the finger for less than one spacing while it moves); a tap
// on a side cell brings it to the centre, a tap on the centre cell selects
// it. The scroll view serves only the touch bookkeeping: the content never
// scrolls. Touches that begin above y = 138 in the node's coordinates are
// left to others, and a carousel without cells takes none.
class KyCoverFlowTableView : public engine::ScrollView, public engine::ScrollViewDelegate {
 public:
  static constexpr float kBandTop = 138;
  static constexpr float kTapSlop = 5;
  static constexpr float kSideScale = 0.7f;
  static constexpr float kAnimation = 0.1f;
  static constexpr float kParticleDrop = -120;
  static constexpr int kFirstCentreIndex = 2;

  static KyCoverFlowTableView* create(KyCoverFlowTableViewDataSource* dataSource,
                                      const engine::Size& size);
  ~KyCoverFlowTableView() override;

  virtual engine::Node* getNode() const { return node_; }
  virtual void setNode(engine::Node* node) { engine::assignRetained(node_, node); }
  virtual engine::Array* getCells() const { return cells_; }
  virtual void setCells(engine::Array* cells) { engine::assignRetained(cells_, cells); }
  virtual engine::Node* getSelectedCell() const { return selectedCell_; }
  virtual void setSelectedCell(engine::Node* cell) { engine::assignRetained(selectedCell_, cell); }
  virtual engine::ParticleSystem* getParticle() const { return particle_; }
  virtual void setParticle(engine::ParticleSystem* particle) {
    engine::assignRetained(particle_, particle);
  }
  virtual KyCoverFlowTableViewDelegate* getKyDelegate() const { return delegate_; }
  virtual void setKyDelegate(KyCoverFlowTableViewDelegate* delegate) { delegate_ = delegate; }
  virtual KyCoverFlowTableViewDataSource* getDataSource() const { return dataSource_; }
  virtual void setDataSource(KyCoverFlowTableViewDataSource* dataSource) {
    dataSource_ = dataSource;
  }
  virtual bool initWithDataSource(KyCoverFlowTableViewDataSource* dataSource,
                                  const engine::Size& size);
  virtual void reloadData();
  virtual void updatePosition(bool animated);
  virtual void clickWithPosition(const engine::Vec2& point);
  virtual engine::Vec2 cellPositionWithIndex(int index);
  virtual int cellIndexWithPosition(const engine::Vec2& point);
  virtual int dIndexWithIndex(int index);

  bool init() override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;

  void scrollViewDidScroll(engine::ScrollView*) override {}
  void scrollViewDidZoom(engine::ScrollView*) override {}

  int getCentreIndex() const { return centreIndex_; }
  int getCount() const { return count_; }
  float getSpacing() const { return spacing_; }
  bool isDraggingRing() const { return dragging_; }

 protected:
  KyCoverFlowTableView() = default;

 private:
  engine::Node* cellAt(int index) const;
  bool hasCells() const { return cells_ && cells_->count() > 0; }
  engine::Vec2 pointInNode(engine::Touch* touch) const;
  void turnTo(int index);

  engine::Vec2 beginPoint_;
  engine::Vec2 lastPoint_;
  int count_ = 0;
  int centreIndex_ = 1;
  bool dragging_ = false;
  float spacing_ = 0;
  engine::Node* node_ = nullptr;
  engine::Array* cells_ = nullptr;
  engine::Node* selectedCell_ = nullptr;
  engine::ParticleSystem* particle_ = nullptr;
  KyCoverFlowTableViewDelegate* delegate_ = nullptr;
  KyCoverFlowTableViewDataSource* dataSource_ = nullptr;
};
