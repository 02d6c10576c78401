#pragma once

namespace engine {

class ScrollView;

// Told when a scroll view's content moved. Not retained by the view.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView*) {}
  virtual void scrollViewDidZoom(ScrollView*) {}
};

}  // namespace engine
