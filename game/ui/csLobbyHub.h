#pragma once
// What the screens beside the lobby ask of the lobby hub: its redraws after a reply changed the
// player's state, and the lobby screens they open. csMainLobby implements it and sets CURRENT
// while it lives, so no screen folder includes another; while none is set nothing happens.
// Each operation does nothing here, so a stand-in overrides only what it records.

#include <array>
#include <cstdint>
#include <string>

namespace eng {
class GameObject;
}

class csBattleshipsetting;
class csPartsViewBase;
struct ZGS_MYPART;
struct ZGS_MYSPACESHIP;

class csLobbyHub {
public:
    virtual ~csLobbyHub() = default;

    // The hub's own object (the opener of screens it opens for others).
    virtual eng::GameObject* HubObject() { return nullptr; }
    // The fleet team-setting screen while it exists, else none.
    virtual csBattleshipsetting* BattleshipSetting() const { return nullptr; }
    // Rebuilds the lobby from the user state (its notice marks among it).
    virtual void SetLobbyData() {}

    // Redraws: the gold and crystal header, the quest badge (from the user state's new-quest
    // counts), the item counters, the whole lobby, the lead operator and its portrait, and
    // (while the lobby content is shown) the level-up badges.
    virtual void RefreshMygold() {}
    virtual void RefreshQuest() {}
    virtual void RefreshItems() {}
    virtual void RefreshMainlobby(int32_t /*mode*/) {}
    virtual void SetSenioroperator() {}
    virtual void RefreshMyoperatoricon() {}
    virtual void CheckLevelupIcons() {}
    // The bottom menu: opens window `tab` of the lobby (7: closes every window, marks no tab).
    virtual void OnClickedBottommenu(int32_t /*tab*/) {}

    // Opens the parts detail screen for the part (tier-up flag 0) and keeps it; none when it
    // cannot be made.
    virtual csPartsViewBase* ShowPartsView(eng::GameObject* /*opener*/, const ZGS_MYPART& /*record*/,
                                           bool /*fromTeamsetting*/, csBattleshipsetting* /*fleetsetting*/,
                                           int32_t /*spaceshipindex*/, const std::string& /*spaceshiprank*/) {
        return nullptr;
    }
    // A new operator detail screen under the lobby scene's "Canvas", sized to it, hiding the
    // opener while shown, activated; the caller fills it. None without its template or canvas.
    virtual eng::GameObject* ShowOperatorSetting(eng::GameObject* /*opener*/) { return nullptr; }
    // The full operator view of a kind in a skin slot, and the lobby arrangement editor, each
    // hiding the opener while shown.
    virtual void ShowOperatorView(eng::GameObject* /*opener*/, int32_t /*operatorindex*/,
                                  int32_t /*skinslot*/) {}
    virtual void ShowLobbyeditView(eng::GameObject* /*opener*/) {}
    // The arrangement editor's operator edit screen (what a library pick returns to), or none.
    virtual eng::GameObject* LobbyOperatoreditView() { return nullptr; }
    // Writes the commander name into the lobby's user-name text.
    virtual void ShowUsername(const std::string& /*nickname*/) {}
    // The battleship detail screen for the record (filled), hiding the opener while shown; none
    // without its template or canvas. The planet market opened on a tab over the opener.
    virtual eng::GameObject* ShowBattleshipinfo(eng::GameObject* /*opener*/,
                                                const ZGS_MYSPACESHIP& /*record*/, bool /*fromTeamsetting*/,
                                                csBattleshipsetting* /*fleetsetting*/) {
        return nullptr;
    }
    virtual void ShowMarketplanet(eng::GameObject* /*opener*/, int32_t /*tab*/) {}

    // ---- the mission start ----
    // Starts a campaign mission with the chosen buffs; refuses (with its popup, false) a team
    // without a battleship, without a first operator or with an operator in the healing room.
    virtual bool Battlestart(int32_t /*mission*/, int32_t /*firstmode*/, int32_t /*secondmode*/,
                             const std::array<int32_t, 4>& /*buffs*/) {
        return false;
    }
    // The game-start effect (an object with a skeletal animation), or none.
    virtual eng::GameObject* Starteffect() { return nullptr; }
    // Redraws the fleet-energy gauges (the open briefing's fleet bar among them).
    virtual void RefreshFleetenergy() {}
    // ---- the mission briefing and what it opens ----
    // Replaces the lobby's briefing by a new one showing the mission (none without its template).
    virtual eng::GameObject* ShowStartMissioninfo(int32_t /*mission*/) { return nullptr; }
    // The lobby's briefing while it exists, else none.
    virtual eng::GameObject* StartMissioninfo() { return nullptr; }
    // The fleet-energy screen and the fleet team setting of a team, each hiding the opener.
    virtual void ShowFleetenergyView(eng::GameObject* /*opener*/) {}
    virtual void ShowBattleshipSetting(int32_t /*team*/, eng::GameObject* /*opener*/) {}
    // True while the lobby's dated notice popup is shown (the tutorial waits for it).
    virtual bool IsAdverpopupShown() { return false; }
    // The paid missions, from the open level on.
    virtual void OnClickedPaidmission() {}

    inline static csLobbyHub* CURRENT = nullptr;
};
