#pragma once

class AloneSeatGuideLayer;

// What the single-player table's guide (`AloneSeatGuideLayer`) reports to its owner. The owner
// derives from this besides its main base and passes itself as the delegate; the widget keeps a
// plain pointer (never retained) and calls it on the main thread. Every operation does nothing
// unless overridden.
class AloneSeatGuideLayerDelegate {
 public:
  virtual void aloneSeatGuideLayerDidClickOnline(AloneSeatGuideLayer* /*layer*/) {}
  virtual void aloneSeatGuideLayerDidClickRace(AloneSeatGuideLayer* /*layer*/) {}

 protected:
  ~AloneSeatGuideLayerDelegate() = default;
};
