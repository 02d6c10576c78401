#pragma once

#include "SceneMenu.h"

// Scenes of the small widgets and dialogs in their main states, drawn like
// the WidgetScenes:
//   "message-centre"          the mailbox: a claimable message, a read one in
//                             grey, a summary and an expanded message
//   "message-centre-loading"  the empty mailbox with its spinner
//   "sign-in"                 the sign-in dialog on the third day
//   "sign-in-claimed"         after the claim: the next day says "明天"
//   "sign-in-offer"           the gift-package offer with cancel and buy
//   "sign-in-offer-close"     the offer with a close button and confirm
//   "profile"                 the own card (VIP, unread badge) and another
//   "cover-flow"              the carousel of three cells at rest
//   "tips"                    a tips label (step past 5 s to see it flip)
//   "network-good", "network-slow", "network-bad"   the indicator per level
//   "password"                the first-time password dialog after a refusal
//   "password-change"         the change dialog after a wrong old password
class DialogScenes {
 public:
  static const SceneMenu& menu();
};
