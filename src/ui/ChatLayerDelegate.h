#pragma once

class ChatLayer;
class CommonData;
class ExpressionData;

// What the table chat (`ChatLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class ChatLayerDelegate {
 public:
  virtual void chatLayerDidSelectedExpression(ChatLayer* /*layer*/,
                                              ExpressionData* /*expression*/) {}
  virtual void chatLayerDidSelectedCommon(ChatLayer* /*layer*/, CommonData* /*common*/) {}

 protected:
  ~ChatLayerDelegate() = default;
};
