#pragma once

class SplashLayer;

// What the launch screen's splash (`SplashLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class SplashLayerDelegate {
 public:
  virtual void splashLayerDidFinished(SplashLayer* /*layer*/) {}

 protected:
  ~SplashLayerDelegate() = default;
};
