#pragma once
// Small helpers the spaceship screens share (scene objects by path, texts, cells).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/text/Color.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csPurchaseDoubt.h"

namespace eng {
class ObjectTemplate;
class Text;
class Image;
}  // namespace eng

namespace spaceship {

using eng::kRed;
using eng::kWhite;

eng::GameObject* Child(eng::GameObject* obj, std::string_view path);
void SetChildActive(eng::GameObject* obj, std::string_view path, bool on);
eng::Text* ChildText(eng::GameObject* obj, std::string_view path);
eng::Image* ChildImage(eng::GameObject* obj, std::string_view path);
// Destroys the children at once (they leave their parent before the end of the frame), except
// those named in `keep`.
void ClearChildren(eng::GameObject* obj, std::initializer_list<std::string_view> keep = {});
// A copy of the template under the parent at local position zero and scale one; none without one.
eng::GameObject* AddCell(eng::GameObject* parent, const eng::ObjectTemplate* tmpl);
// A screen made from the template under the parent, sized to the scene canvas, hiding `opener`
// while shown (unless it is the parent), activated; none without the template.
eng::GameObject* OpenScreen(const eng::ObjectTemplate* tmpl, eng::GameObject* parent,
                            eng::GameObject* opener);
// Scales the screen's first child to a short screen (height below 3556).
void FitHeight(eng::GameObject* screen);
// Hides the screen, then destroys it.
void CloseScreen(eng::GameObject* screen);
// A refused spaceship purchase: short of crystal (2) or gold (1) asks whether to go to the market
// (`market` on yes); any other code shows the generic failure text.
void ShowBuyRefusal(int32_t result, std::function<void()> market);
// A spaceship purchase whose answer was lost (and its kind): learnt before a spaceship is bought
// again.
struct csSpaceshipDoubt {
    csPurchaseDoubt doubt;
    int32_t spaceshipindex = 0;
    // In doubt until learnt: it went through when a price was taken or the kind came to be owned.
    void Lost(int32_t kind, const csPurse& paidwith);
    // Before a purchase: true to buy. A purchase whose answer was lost is learnt first, since bought
    // again blind it could be paid twice: false while it cannot be learnt, and false when it went
    // through, the ship bought then handed to `bought`.
    eng::TaskOf<bool> ClearToBuy(std::function<void(const ZGS_MYSPACESHIP&)> bought);
};
// The owned spaceship of the kind; none while none is owned.
std::optional<ZGS_MYSPACESHIP> OwnedOfKind(int32_t spaceshipindex);
// The item's picture ("Images/UI/" + its ICON) on an image; cleared when the name is refused.
void SetItemSprite(eng::Image* img, int32_t item);
// Binds the item shortcut of a cost cell's "itemicon" (when it has one) to the item, no opener: a
// tap then opens the item's information.
void BindItemshortcut(eng::GameObject* cell, int32_t item);
// The image at its native size times the factor.
void NativeScaled(eng::Image* img, float factor);
// The user number followed by the suffix.
std::string UserKey(std::string_view suffix);

}  // namespace spaceship
