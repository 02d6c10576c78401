#pragma once

class RaceGoldPackageLayer;

// What the tournament gold package (`RaceGoldPackageLayer`) reports to its owner. The owner derives
// from this besides its main base and passes itself as the delegate; the widget keeps a plain
// pointer (never retained) and calls it on the main thread. Every operation does nothing unless
// overridden.
class RaceGoldPackageDelegate {
 public:
  virtual void raceGoldPackageDidPlayStartAnimate(RaceGoldPackageLayer* /*layer*/) {}
  virtual void raceGoldPackageDidPlayEndAnimate(RaceGoldPackageLayer* /*layer*/) {}
  virtual void raceGoldPackageDidClickPackage(RaceGoldPackageLayer* /*layer*/) {}

 protected:
  ~RaceGoldPackageDelegate() = default;
};
