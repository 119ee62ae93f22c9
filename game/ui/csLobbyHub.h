#pragma once
// What the screens beside the lobby ask of the lobby hub: csMainLobby implements it and sets
// CURRENT while it lives, so no screen folder includes another. Callers do nothing while none
// is set.

#include <cstdint>
#include <string>

namespace eng {
class GameObject;
}

class csBattleshipsetting;
class csPartsViewBase;
struct ZGS_MYPART;

class csLobbyHub {
public:
    virtual ~csLobbyHub() = default;

    // The fleet team-setting screen while it exists, else none.
    virtual csBattleshipsetting* BattleshipSetting() const = 0;
    // Rebuilds the lobby from the user state (its notice marks among it).
    virtual void SetLobbyData() = 0;
    // The quest badge from the user state's new-quest counts.
    virtual void RefreshQuest() = 0;
    // Opens the parts detail screen for the part (tier-up flag 0) and keeps it; none when it
    // cannot be made.
    virtual csPartsViewBase* ShowPartsView(eng::GameObject* opener, const ZGS_MYPART& record,
                                           bool fromTeamsetting, csBattleshipsetting* fleetsetting,
                                           int32_t spaceshipindex, const std::string& spaceshiprank) = 0;

    inline static csLobbyHub* CURRENT = nullptr;
};
