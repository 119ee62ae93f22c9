#pragma once
// What the screens beside the lobby ask of the lobby hub: its redraws after a reply changed the
// player's state, and the lobby screens they open. csMainLobby implements it and sets CURRENT
// while it lives, so no screen folder includes another; while none is set nothing happens.
// Each operation does nothing here, so a stand-in overrides only what it records.

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace eng {
class GameObject;
}

class csBattleshipsetting;
class csPartsViewBase;
struct ZGS_MYPART;
struct ZGS_MYSPACESHIP;
struct ZGS_GET_USERINFO_START_U;
struct ZGS_GET_USERINFO_MISSIONTEAM_U;
struct ZGS_GET_USERINFO_PVPTEAM_U;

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
    // The mail badge (from the new-mail count), the user level in the header (from the
    // experience) and the attendance badge.
    virtual void RefreshMail() {}
    virtual void RefreshUserlevel() {}
    virtual void RefreshAttendance() {}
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

    // ---- the arena ----
    // True while the lobby's advert popup is up (the arena screens then hold their tutorial).
    virtual bool IsAdverpopupShown() const { return false; }
    // The user info screen of another player (a ranking row's tap) with that player's mission
    // and arena teams, each by team number.
    virtual void ShowUserinfo(const ZGS_GET_USERINFO_START_U& /*user*/,
                              const std::map<int32_t, ZGS_GET_USERINFO_MISSIONTEAM_U>& /*missionteams*/,
                              const std::map<int32_t, ZGS_GET_USERINFO_PVPTEAM_U>& /*pvpteams*/) {}

    inline static csLobbyHub* CURRENT = nullptr;
};
