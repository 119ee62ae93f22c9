#pragma once
// Three-on-three arena layer of the mode chain (battle type 5).
#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/csPvpManager.h"

class csPvp3on3Manager : public csPvpManager {
public:
    // ---- entry ----
    virtual void Start3on3pvp(int32_t enemyid, const std::string& name, int32_t level, int32_t leaguepoint,
                              int32_t cutindex, const std::vector<WarUserteamRecord>& teams,
                              int32_t battlekey);

    // ---- chain operations ----
    void ShowStriker() override;
    bool DeadHero(csHero* hero, csCharacter* killer, float wavetime) override;
    void StrikerActiveskill() override;
    eng::Vector3 GetCenterpos() override;
    void Timeoutdamage() override;
    void AlluserApup(int32_t amount) override;
    bool ISALLDEAD() override;
    eng::Task CoEndpvpgame(bool win, eng::Vector3 position, csIngameSetting* setting) override;
};
