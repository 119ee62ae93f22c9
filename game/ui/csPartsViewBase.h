#pragma once
// The parts detail screen as the screens outside its folder open it (the lobby hub, the team
// screens): the parts folder's csPartsView implements it and registers its template here.

#include <cstdint>
#include <string>

#include "game/ui/csUnitlist.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng

class csBattleshipsetting;
struct ZGS_MYPART;

class csPartsViewBase : public csUnitlist {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/PartsView";

    // Fills the screen for the part. tierup 1: the presentation after a tier-up (reveals the
    // stat slot the new tier opens). The team context (flag, screen, battleship's spaceship
    // table index and rank text) decides the equip button.
    virtual void InitPartsview(const ZGS_MYPART& record, int32_t tierup, bool fromTeamsetting,
                               csBattleshipsetting* fleetsetting, int32_t spaceshipindex,
                               const std::string& spaceshiprank) = 0;

    // A new detail screen from the template under the active scene's "Canvas": local position
    // 0, scale 1, the canvas's size, the opener hidden while it is shown, then shown. None (and
    // logged) without a canvas or a template that carries the screen.
    static csPartsViewBase* Open(const eng::ObjectTemplate* tmpl, eng::GameObject* opener);
};
