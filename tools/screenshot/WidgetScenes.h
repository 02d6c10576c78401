#pragma once

#include "SceneMenu.h"

// Scenes of the interface kit's widgets in their main states, drawn at the
// game's design resolution (480 points high) over a plain backdrop, for
// looking at them in screenshots:
//   "buttons"     the standard buttons (a disabled one among them), the
//                 discount button, image boxes in stretch, fit, centre and
//                 grey, and a masked stripe
//   "alert"       an alert with a close button and two buttons
//   "offer"       an offer popup at full size
//   "guide"       a guide popup with two buttons and the service line
//   "guide-wide"  a guide popup with one button, a close button and a
//                 message that wraps
//   "waiting"     the payment waiting form
//   "notice"      the notice banner with one notice dropped down
//   "notice-list" the banner's open list
//   "login"       the switch-account dialog after a refused password
//   "pay-picker"  the pay-type picker for goods with three of the channels
//   "buy-confirm" the confirmation of a purchase with gold
//   "pay-confirm" the payment dialog's SMS confirmation
// The banner scenes fill the notice list themselves.
class WidgetScenes {
 public:
  static const SceneMenu& menu();
};
