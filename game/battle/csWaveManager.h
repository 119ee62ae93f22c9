#pragma once
// The mode chain's most derived layer and the one component on the battle
// manager's object: campaign missions (battle type 1) and the debris-war entry.
// Every mode's entry reaches the chain through it; calls of other battle types
// fall through to the layers below.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/battle/csDecoywaveManager.h"
#include "game/protocol/zgsOwned.h"

class csBuffIcon;
struct jsBuffData;
namespace eng {
class GameObject;
}

class csWaveManager : public csDecoywaveManager {
public:
    // ---- fields, in declaration order ----
    bool m_bResurrected = false;  // the fleet was revived once in this battle
    bool m_bUserlevelup = false;  // the player's level rose during this mission
    // Bonus cards chosen between waves (at most 3): UNIQINDEX, grade, price, flag.
    std::vector<std::array<int32_t, 4>> m_arrSelectcards;
    eng::Ref<eng::GameObject> m_objReconnectpopup;
    int32_t m_iReconnectdelay = 3;  // seconds before an automatic reconnect
    bool m_bGoblinpending = false;  // a goblin wave is owed (start reply)
    bool m_bGoblinwave = false;     // the goblin wave is due at the next wave start
    int32_t m_iGoldway = 0;         // gold paid out in the current goblin wave
    // Per team slot (row 0 the lead): main-weapon, passive and active upgrades picked up.
    std::array<std::array<int32_t, 3>, 4> m_arrOperatorbuffs{};
    bool m_bElitemission = false;

    // ---- entries ----
    using csDecoywaveManager::StartMission;
    // Stores the mission index, then the start below.
    virtual void StartMission(int32_t missionindex, bool islobby, bool isdebris, int32_t usebuffcount,
                              const std::array<int32_t, 4>& usebuffitem, bool iseconomy);
    virtual void StartMission(bool islobby, bool isdebris, int32_t usebuffcount,
                              const std::array<int32_t, 4>& usebuffitem, bool iseconomy);
    // Resumes the mission of the battle resume snapshot.
    virtual void RestartMission() {}

    // ---- what the battle manager reads ----
    virtual int32_t WAVETIME() const;
    float WAVEMONSTERHP() const;
    float WAVEMONSTERGROW() const;
    virtual bool ISUSERLEVELUP() const { return m_bUserlevelup; }
    bool ISGOBLINWAVE() const { return m_bGoblinwave; }
    virtual int32_t ACTIVEBUFFSTAR(int32_t /*slot*/) const { return 0; }

    // ---- chain operations ----
    eng::Task CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) override;
    void WarpComplete() override;
    bool CheckNextTimelineManager(const csKillrecord& kill) override;
    void Start() override;
    void WaveCleared(int32_t star, bool bosskill, csKillrecord kill) override;
    void ApplySavedBuffs(int32_t value) override;
    eng::Task CoStartWave() override;

    // ---- the mission's waves ----
    // A looping wave's clock ran out.
    virtual void TimeroverclearWave(int32_t /*ignored*/) {}
    // After a lost battle, every mode.
    virtual void EndBattleFail() {}
    int32_t StartGoblinEvent(int32_t event, const jsWave& wave);
    eng::Task CoSpawnGoblinRow(jsTimeline row, int32_t level);
    eng::Task CoWarpComplete();

    // ---- failure, continue, cards and gold ----
    // The fleet fell: the continue screen or the battle's end.
    virtual void MissionFail() {}
    virtual void Resurrection() {}
    virtual void SelectCard(const jsBuffData& /*card*/, int32_t /*index*/, int32_t /*grade*/,
                            int32_t /*price*/) {}
    // Opens the card choice of a collected buff box.
    virtual void EatBuffIcon(int32_t /*operatorindex*/, int32_t /*cardtype*/, int32_t /*kind*/,
                             csHero* /*hero*/, csBuffIcon* /*box*/,
                             std::span<const ZGS_MYOPERATOR> /*operators*/) {}
    // Counts gold collected from a gold balloon.
    virtual void Goldwayup(int32_t /*gold*/) {}
    // Pays out a goblin's gold for the share of HP it has lost.
    virtual void CreateGoblingold(float /*step*/, int32_t /*maximum*/, float /*percentlost*/,
                                  eng::Vector3 /*position*/, bool /*killed*/) {}
};
