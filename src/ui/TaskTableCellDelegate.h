#pragma once

class TaskTableCell;

// What a row of the task lists (`TaskTableCell`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class TaskTableCellDelegate {
 public:
  virtual void taskTableCellDidToDo(TaskTableCell* /*cell*/) {}
  virtual void taskTableCellDidGetAward(TaskTableCell* /*cell*/) {}

 protected:
  ~TaskTableCellDelegate() = default;
};
