#pragma once
// What the screens beside the lobby ask of the lobby hub: its redraws after a reply changed the
// player's state, and the lobby screens they open. csMainLobby implements it and sets CURRENT
// while it lives, so no screen folder includes another; while none is set nothing happens.
// Each operation does nothing here, so a stand-in overrides only what it records.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

class csBattleshipsetting;
class csReplyAnswer;
class csPartsViewBase;
struct ZGS_MYHEALSLOT;
struct ZGS_MYMARKETPLANETITEM;
struct ZGS_MYOPERATOR;
struct ZGS_MYPART;
struct ZGS_MYSPACESHIP;
struct csUserinfoData;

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
    // The full operator view of a kind in a skin slot (or view mode), and the lobby arrangement
    // editor, each hiding the opener while shown. The three flags go to the view as its caller
    // gives them (the market's skin preview: true, true and whether a skin item was named).
    virtual void ShowOperatorView(eng::GameObject* /*opener*/, int32_t /*operatorindex*/,
                                  int32_t /*skinslot*/, bool /*flag*/, bool /*badge*/, bool /*flag2*/) {}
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
    // The market and gacha screens: the mailbox, whether the lobby's advert or notice popup is up,
    // and the normal gacha gate the home world keeps (none before it opened).
    virtual void OnClickedMails() {}
    virtual bool IsAdverpopupShown() const { return false; }
    virtual eng::GameObject* Gachyagate() const { return nullptr; }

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
    // ---- operator recruitment, healing selection and the lead picker ----
    // Operators recruited since the lobby was shown (recruitment appends, the operator list takes
    // them back out); none without a lobby.
    virtual std::vector<ZGS_MYOPERATOR>* Addoperators() { return nullptr; }
    // The invasion screen is shown (it reads the lead request's reply itself).
    virtual bool InvasionViewActive() const { return false; }
    // The mental-recovery screen for the operator, hiding the opener while shown.
    virtual void ShowMentalplusView(eng::GameObject* /*opener*/, const ZGS_MYOPERATOR& /*record*/) {}
    // The planet market's buy popup for the row `state.m_iUniqindex` of market `markettype`, asked
    // with the player's purchase state of it; it hands its first reply back to the opener
    // (ProcessBuyMymarketplanetItem). Hide closes it.
    virtual void ShowMarketplanetBuypopup(eng::GameObject* /*opener*/,
                                          const ZGS_MYMARKETPLANETITEM& /*state*/, int32_t /*markettype*/,
                                          int32_t /*userdata*/) {}
    virtual void HideMarketplanetBuypopup() {}
    // The fleet hub: redraws the team panels and reloads an open parts list.
    virtual void ReloadPartslist() {}
    // An operator left its bed: every active operator list of the fleet hub is told.
    virtual void FinishHealOperator(int32_t /*bed*/, int32_t /*myoperatorindex*/) {}
    // The inventory re-lists its current category the next time it is shown (its REFRESH).
    virtual void SetInventoryRefresh() {}
    // Activates lobby window n again (a list opened over it closed).
    virtual void ReshowWindow(int32_t /*n*/) {}
    // Hides lobby window n (a list opens over it).
    virtual void CloseWindow(int32_t /*n*/) {}
    // ---- the community screens' calls ----
    // Another player's profile screen, from a decoded GET_USERINFO batch.
    virtual void ShowUserinfo(const csUserinfoData& /*info*/) {}
    // The full-screen in-game web view on an http(s) page.
    virtual void ShowWebview(const std::string& /*url*/) {}
    virtual void OnClickedEventquest() {}
    // The home world's arena store and pickup gate (their own opening checks apply).
    virtual void OnClickedPvpstore() {}
    virtual void OnClickedPickupgate() {}
    // True while the planet-invasion screen is open (it then carries the notice replies).
    virtual bool IsInvasionShown() const { return false; }
    // ---- the planet invasion ----
    // The invasion button: enters the invasion when its screen is closed, leaves it when open (the
    // screen's own exit comes here).
    virtual void OnClickedInvasion() {}
    // The enter request's batch (the screen's re-entry hands its own here): refusals told, alerts
    // kept, and the screen shown and built from the first success.
    virtual void ProcessEnterinvasion(const csReplyAnswer& /*answer*/) {}
    // The lead picker and the notice popup while open, whose replies the invasion screen reads.
    virtual eng::GameObject* Leadpicker() const { return nullptr; }
    virtual eng::GameObject* Adverpopup() const { return nullptr; }
    // ---- what a mission's start and end refresh ----
    // The fleet-energy screen, after a start refused for want of energy.
    virtual void OnClickedFleetenergy() {}
    // Moves the world map to the chapter of the next mission.
    virtual void SetCurrentChapter(int32_t /*chapter*/, int32_t /*mode*/, int32_t /*value*/, bool /*flag*/) {}
    // ---- the mission briefing and what it opens ----
    // Replaces the lobby's briefing by a new one showing the mission (none without its template).
    virtual eng::GameObject* ShowStartMissioninfo(int32_t /*mission*/) { return nullptr; }
    // The lobby's briefing while it exists, else none.
    virtual eng::GameObject* StartMissioninfo() { return nullptr; }
    // The lobby's briefing, made hidden from its template when there is none (none without it).
    virtual eng::GameObject* MakeStartMissioninfo() { return nullptr; }
    // The fleet-energy screen and the fleet team setting of a team, each hiding the opener.
    virtual eng::GameObject* ShowFleetenergyView(eng::GameObject* /*opener*/) { return nullptr; }
    virtual void ShowBattleshipSetting(int32_t /*team*/, eng::GameObject* /*opener*/) {}
    // The paid missions, from the open level on.
    virtual void OnClickedPaidmission() {}

    // ---- the healing room and the mental-recovery screen ----
    // The lobby's one mental-recovery screen and healing room (none until the scene made them);
    // they open each other through these objects.
    virtual eng::GameObject* MentalplusView() const { return nullptr; }
    virtual eng::GameObject* Healingroom() const { return nullptr; }
    // The fleet hub's operator grid in its heal-select mode, over the healing room.
    virtual void ShowHealOperatorlist() {}
    // An operator left its bed (the bed record, now empty).
    virtual void HealStop(const ZGS_MYHEALSLOT& /*bed*/) {}
    // ---- the home world ----
    // Lobby window n (0..6; window 3 carries the mothership hub), or none.
    virtual eng::GameObject* LobbyView(int32_t /*n*/) const { return nullptr; }
    // The gacha gate the mothership opened last (what Gachyagate answers from then on).
    virtual void SetGachyagate(eng::GameObject* /*gate*/) {}
    // The lobby's extra-store button: a new extra store over the lobby.
    virtual void OnClickedExtrastore() {}
    // ---- the decoy mode and the home-world map ----
    // The current home-world map screen's object, or none.
    virtual eng::GameObject* MosungView() const { return nullptr; }
    // A new map screen over the lobby.
    virtual void ShowMosungView() {}
    // Starts a placed decoy's defence battle; refuses (with its popup, false) a team without a
    // battleship, without a first operator or with an operator in the healing room.
    virtual bool Decoystart(int32_t /*uniqindex*/, int32_t /*area*/, int32_t /*decoyindex*/,
                            int32_t /*mapstamp*/) {
        return false;
    }
    // Hides the lobby's home-world notice box.
    virtual void RefreshMosungbox() {}
    // The lobby's chat window's object, or none.
    virtual eng::GameObject* ChatView() const { return nullptr; }

    inline static csLobbyHub* CURRENT = nullptr;
};
