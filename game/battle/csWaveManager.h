#pragma once
// The mode manager: the wave-manager component of the battle's mode layer.
// A skeleton holding what the battle manager reads; the mode layers fill it in.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "game/protocol/zgsOwned.h"

class csBuffIcon;
class csCharacter;
class csHero;
struct jsBuffData;
namespace eng {
class Transform;
}

class csWaveManager : public eng::Component {
public:
    // 1 mission, 2 moi war, 3 decoy, 4 PvP solo, 5 PvP three-on-three,
    // 6 tutorial, 7 abyss, 8 debris war.
    int32_t m_iBattletype = 0;

    int32_t BATTLETYPE() const { return m_iBattletype; }
    // Counts gold collected on a gold-way bonus stage.
    virtual void Goldwayup(int32_t /*gold*/) {}
    // Counts one active-skill use of a mission battle.
    virtual void PlusActivecount() {}
    // Adds to the mode's total of damage taken by heroes.
    virtual void HeroDamage(float /*amount*/) {}
    // Pays out a goblin's gold for the share of HP it has lost (the mission layer's).
    virtual void CreateGoblingold(float /*step*/, int32_t /*maximum*/, float /*percentlost*/,
                                  eng::Vector3 /*position*/, bool /*killed*/) {}
    // The decoy battle's call-boss request: empties its pending list.
    virtual void MosungCallBoss() {}
    // ---- the battle starts and what is read once a battle ended (the mode layers fill them in) ----
    int32_t m_iStartmissionindex = 0;  // kept for the start without an index
    // Stores the mission index, then the start below.
    virtual void StartMission(int32_t missionindex, bool islobby, bool isdebris, int32_t usebuffcount,
                              const std::array<int32_t, 4>& usebuffitem, bool iseconomy) {
        m_iStartmissionindex = missionindex;
        StartMission(islobby, isdebris, usebuffcount, usebuffitem, iseconomy);
    }
    virtual void StartMission(bool /*islobby*/, bool isdebris, int32_t /*usebuffcount*/,
                              const std::array<int32_t, 4>& /*usebuffitem*/, bool /*iseconomy*/) {
        m_iBattletype = isdebris ? 8 : 1;
    }
    // The decoy battle's start.
    virtual void StartMission(int32_t /*uniqindex*/, int32_t /*tilecenterindex*/, int32_t missionindex,
                              int32_t /*mosungkey*/) {
        m_iStartmissionindex = missionindex;
        m_iBattletype = 3;
    }
    // Resumes the mission of the battle resume snapshot.
    virtual void RestartMission() {}
    virtual void StartAbyss(int32_t /*a*/, int32_t /*b*/) { m_iBattletype = 7; }
    virtual void Startpvp() {}
    virtual void StartTutorial(int32_t /*tutorialindex*/) { m_iBattletype = 6; }
    virtual bool ISUSERLEVELUP() const { return false; }
    virtual bool ISMISSIONCOMPLETE() const { return false; }
    virtual bool ISMOIWAR() const { return m_iBattletype == 2; }
    virtual std::string WAVEFILENAME() const { return {}; }

    // ---- what the battle step, the waves, the failure road and the hand-off ask of the mode ----
    bool m_bFeverwave = false;  // a timed wave: running out of time clears it
    bool ISFEVERWAVE() const { return m_bFeverwave; }
    void ISFEVERWAVE(bool value) { m_bFeverwave = value; }
    virtual bool ISBOSSWAVE() const { return false; }
    // The wave-complete display runs: the camera and the stick hold still.
    virtual bool ISWAVECOMPLETEDISPLAY() const { return false; }
    // Seconds of the loaded wave file's clock, 0 for an untimed wave.
    virtual int32_t WAVETIME() const { return 0; }
    virtual void Timeoutdamage() {}
    virtual void TimeroverclearWave(int32_t /*value*/) {}
    // The fleet fell: the continue screen or the battle's end.
    virtual void MissionFail() {}
    virtual void WarpComplete() {}
    virtual void DashComplete() {}
    // Moves the wave's timeline on after a kill; true when the kill closed a boss entry.
    virtual bool CheckNextTimelineManager(int32_t /*uniqindex*/, int32_t /*monsterindex*/,
                                          eng::Vector3 /*position*/, eng::Quaternion /*rotation*/) {
        return false;
    }
    // A ship died; true when the mode keeps the battle going (a mode that does not decide does).
    virtual bool DeadHero(csHero* /*ship*/, csCharacter* /*attacker*/, float /*wavetime*/) { return true; }
    virtual void Resurrection() {}
    virtual void EndBattleFail() {}
    virtual void SelectCard(const jsBuffData& /*card*/, int32_t /*index*/, int32_t /*grade*/,
                            int32_t /*price*/) {}
    // Opens the card choice of a collected buff box.
    virtual void EatBuffIcon(int32_t /*operatorindex*/, int32_t /*cardtype*/, int32_t /*kind*/,
                             csHero* /*hero*/, csBuffIcon* /*box*/,
                             std::span<const ZGS_MYOPERATOR> /*operators*/) {}
    virtual int32_t ACTIVEBUFFSTAR(int32_t /*slot*/) const { return 0; }
    // The debris layer's part of a monster's death.
    virtual void DeadMonster(eng::Transform* /*unit*/) {}
};
