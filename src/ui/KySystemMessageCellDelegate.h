#pragma once

class KySystemMessageCell;

// What a row of the message centre reports to the dialog, which keeps the
// row's plain pointer to it (never retained). Does nothing unless overridden.
class KySystemMessageCellDelegate {
 public:
  virtual void systemMessageCellDidClickedButton(KySystemMessageCell* /*cell*/) {}

 protected:
  ~KySystemMessageCellDelegate() = default;
};
