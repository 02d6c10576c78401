#pragma once

class Meld;
class MeldMenu;

// The owner of a meld chooser hears which candidate was picked.
class MeldMenuDelegate {
 public:
  virtual void meldMenuDidSelectedMeldData(MeldMenu*, Meld*) {}
};
