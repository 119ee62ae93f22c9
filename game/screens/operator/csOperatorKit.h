#pragma once
// Small helpers the operator screens share: the material cells of the growth screens, popup-code
// texts, sprites at their native size, the rotation of a list's rows and what a market purchase's
// refusal says.

#include <string>
#include <string_view>

#include "game/ui/csFeeding.h"

class csItem;
class csReplyAnswer;
namespace eng {
class GameObject;
class Image;
template <class T>
class Ref;
}  // namespace eng

namespace operatorkit {

// The material cells are the feeding screens' cells.
using feeding::Empty;
using feeding::Icon;
using feeding::SetCount;
using feeding::SetSelect;
// The popup-code text of the key (empty without tables or key).
const std::string& Popup(std::string_view key);
// The image at its sprite's native size times factor (nothing without a sprite).
void FitSprite(eng::Image* img, float factor);
// Moves the parent's first child to the end.
void RotateChildren(const eng::Ref<eng::GameObject>& parent);
// The applied answer of a market purchase, as the buy popup hands it on: the refusal's text to
// show, or none (a purchase, or nothing of the purchase's own came). undecodedToo: a purchase
// reply that did not decode shows the generic text as well.
const char* BuyFailText(const csReplyAnswer& answer, bool undecodedToo);
// What a banner's purchase says, already applied by the reply table: the refusal's text (or the
// generic one for a reply that did not decode), or the mail badge redrawn and the buy popup turned
// into the notice that the items are in the mailbox. True for a purchase.
bool ShowBought(const csReplyAnswer& answer);

}  // namespace operatorkit
