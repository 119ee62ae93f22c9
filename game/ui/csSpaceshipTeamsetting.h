#pragma once
// What the spaceship screens ask of the team-setting screen that opened them, and what the lobby
// and the team screens ask of the spaceship screens, so that no screen folder includes another.
// The team-setting screen derives from csBattleshipsetting and from csSpaceshipTeamsetting; each
// hook does nothing here.

#include <cstdint>
#include <string>

struct ZGS_MYSPACESHIP;
class csBattleshipsetting;
class csSpaceshipskincard;

class csSpaceshipTeamsetting {
public:
    virtual ~csSpaceshipTeamsetting() = default;

    // Places the ship as the current team's battleship, or releases it when it is equipped.
    virtual void SpaceshipTeamSelect(bool /*equipped*/, int32_t /*myspaceshipindex*/) {}
    // Cancels a pending choice and refreshes the team's total status (the detail screen's exit).
    virtual void CancelOperatorTeamselect() {}
    virtual void ReloadTotalinfo() {}
    // A ship was bought, levelled or reset: its icon and the team panel are redrawn.
    virtual void RefreshSpaceship(const ZGS_MYSPACESHIP& /*record*/) {}
    virtual void RefereshMyteam() {}
    // The battleship side panel's release: the picked battleship leaves the team.
    virtual void ReleaseSpaceship(int32_t /*myspaceshipindex*/) {}
};

// The battleship detail screen as its openers fill it.
class csBattleshipinfoHost {
public:
    virtual ~csBattleshipinfoHost() = default;
    virtual void InitBattleshipinfo(const ZGS_MYSPACESHIP& record, bool forTeam,
                                    csBattleshipsetting* teamsetting) = 0;
};

// The battleship skin selection as the team screens open it: the cards of the ship's looks, the
// team's current look marked, the choice handed back to `owner`.
class csBattleshipskinHost {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/BattleshipskinSetting";
    virtual ~csBattleshipskinHost() = default;
    virtual void InitBattleshipskinSetting(csBattleshipsetting* owner, int32_t team,
                                           const ZGS_MYSPACESHIP& ship, const std::u16string& ranking,
                                           int32_t index) = 0;
};

// The skin selection that owns the skin cards: a card that can be chosen hands itself over.
class csSpaceshipskinOwner {
public:
    virtual ~csSpaceshipskinOwner() = default;
    virtual void SelectSkincard(csSpaceshipskincard* card) = 0;
};
