#pragma once
// The mode manager: the wave-manager component of the battle's mode layer.
// A skeleton holding what the battle manager reads; the mode layers fill it in.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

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
};
