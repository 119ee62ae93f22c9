#pragma once
// Three-on-three arena layer of the mode chain (battle type 5): the player's three arena ships
// against the opponent's three, one controlled at a time; the server decides from the HP left.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/csPvpManager.h"
#include "game/protocol/zgsPvpShapes.h"

struct ZGS_PVP3ON3_END_SUCC_U;

// The opponent as the arena handed it over.
struct csPvp3on3Enemy {
    int32_t m_iUserindex = 0;
    std::string m_strName;
    int32_t m_iLevel = 0;
    int32_t m_iLeaguepoint = 0;
    int32_t m_iCutindex = 0;  // the damage cut-in of a win, 0 for none
    std::vector<PvpTeamBlock> m_arrTeams;
};

class csPvp3on3Manager : public csPvpManager {
public:
    // ---- fields, in declaration order ----
    csPvp3on3Enemy m_Enemyteaminfo;
    std::array<eng::Ref<csHero>, 3> m_Myheroes;  // by arena team

    // ---- entry ----
    // Teams beyond the third are not flown.
    virtual void Start3on3pvp(int32_t enemyid, const std::string& name, int32_t level, int32_t leaguepoint,
                              int32_t cutindex, const std::vector<PvpTeamBlock>& teams, int32_t battlekey);

    // ---- chain operations ----
    void ShowStriker() override;
    bool DeadHero(csHero* hero, csCharacter* killer, float wavetime) override;
    void StrikerActiveskill() override;
    eng::Vector3 GetCenterpos() override;
    void Timeoutdamage() override;
    void AlluserApup(int32_t amount) override;
    bool ISALLDEAD() override;
    eng::Task CoEndpvpgame(bool win, eng::Vector3 position, csIngameSetting* setting) override;

protected:
    // The lead operator of the lobby arrangement in use, for the battle screen's figure.
    struct csLobbylead {
        int32_t uniqindex = 0, operatorindex = 0, skin = 0;
    };
    static csLobbylead LobbyLead(const csUserManager& user);
    eng::Task CoStart3on3pvp();
    eng::Task CoEnd3on3pvp(eng::Ref<csIngameSetting> setting);
    // Both sides' ships leave the scene once the report is in.
    void DestroyShips();
    // The rotation parent's body radius of an arena ship from its lead weapon's reach.
    static void FitBody(csHero* ship, float dist);
    // The result screen's values from the report, what was sent and the start data.
    // `mine` and `theirs`: hits, damage and healing of each side's three ships, from their bars.
    void ShowResult(const ZGS_PVP3ON3_END_SUCC_U& rec, const std::array<std::array<float, 3>, 3>& mine,
                    const std::array<std::array<float, 3>, 3>& theirs);
};
