#pragma once
// The mode manager: the wave-manager component of the battle's mode layer.
// A skeleton holding what the battle manager reads; the mode layers fill it in.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/data/csTablereader.h"
#include "game/data/jsBattlerecords.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csTeamloadout.h"

class csBuffIcon;
class csCharacter;
class csHero;
class csJsondatas;
class csNetworkManager;
class csWexnet;
struct csMissionresult;
struct csUserCollection;
struct csUserProgress;
struct jsBuffData;
namespace eng {
class RandomSource;
class Transform;
}  // namespace eng

// A kill as it travels from the unit to the mode: the timeline row's unique index, the monster
// index, where it died; all zeros for no kill.
struct csKillrecord {
    int32_t m_iUniqindex = 0;
    int32_t m_iMonsterindex = 0;
    eng::Vector3 m_vecPosition{};
    eng::Quaternion m_qRotation{};
};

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
    // ---- mission start and clear flow ----
    // (csWaveManager_start.cpp, csWaveManager_clear.cpp)
    // A mission's wave rows: the queue in play order and the boss wave kept apart.
    struct csMissionwaves {
        std::vector<jsWavefile> queued;
        std::optional<jsWavefile> boss;
        int32_t bossindex = 0;  // the last BOSSINDEX read
    };
    // One row of the mission table as a wave; a row naming several files gets one of them at random.
    static jsWavefile ReadWaveRow(const csTablerow& row, eng::RandomSource& random);
    // The rows of the mission; a mission with remainder 3 by 5 plays the last rows of the three
    // missions before it (those the table lacks are skipped) and keeps its own last row as the boss.
    static csMissionwaves BuildMissionWaves(const csJsondatas& data, int32_t missionindex,
                                            eng::RandomSource& random);
    // The team an introductory mission flies: a copy of `team`, never the stored team.
    static csTeamloadout ForcedTeam(const csTeamloadout& team, const csUserCollection& owned,
                                    const csJsondatas& data, int32_t missionindex);
    // Seconds of the reconnect countdown after `failures` sends without a connection (0: resend now).
    static int32_t ReconnectSeconds(int32_t failures);
    // The bonus-card kinds of the buff items used: 12 + slot for each slot with a count.
    static std::vector<int32_t> UsedBuffCards(int32_t usebuffcount,
                                              const std::array<int32_t, 4>& usebuffitem);
    // The story of a mission's start ("3") or clear ("4"): the first event row of that type and
    // mission; it plays when replayable or on a first clear.
    struct csMissionevent {
        int32_t index = 0;  // 0: no row
        bool play = false;
    };
    static csMissionevent FindMissionEvent(const csJsondatas& data, std::string_view eventtype,
                                           int32_t missionindex, bool firstclear);
    // A first clear moves the mode's last mission and chapter on; true when a chapter holds the
    // next mission (the world map moves to it).
    static bool ApplyFirstclear(csUserProgress& progress, const csJsondatas& data, int32_t mode,
                                int32_t missionindex);

    // The chain's and the mission layer's state and calls the flows use (those layers fill them in).
    int32_t m_iMission = 0;
    int32_t m_iEventindex = 0, m_iLapcount = 0, m_iPendingspawns = 0;
    std::map<int32_t, int32_t> m_hashAlivemonsters;
    std::optional<jsWavefile> m_lpCurwavefile, m_lpNextwavefile, m_lpBosswavefile;
    const jsTimeline* m_lpHeldtimeline = nullptr;
    std::deque<jsWavefile> m_arrWavefiles;
    int32_t m_iTotalwavecount = 0, m_iWaveindex = 0, m_iBattlekey = 0;
    int32_t ACTIVECOUNT = 0, BOSSDAMAGECOUNT = 0;
    float MYDAMAGE = 0;
    bool ISONESHOT = true;
    bool m_bQuickstart = false, m_bResurrected = false, m_bUserlevelup = false, m_bGoblinpending = false,
         m_bGoblinwave = false, m_bSubwave = false, m_bElitemission = false, m_bMissioncomplete = false,
         m_bWavecompletedisplay = false;
    int32_t m_iGoldway = 0;
    std::array<std::array<int32_t, 3>, 4> m_arrOperatorbuffs{};
    std::optional<jsSubWave> m_lpSubwave;
    virtual std::optional<jsSubWave> ReadSubwave(const std::string& /*file*/) { return std::nullopt; }
    virtual void PreloadWaveMonsters(const std::string& /*file*/) {}
    virtual void MakeEscort(int32_t /*variant*/, const csTeamloadout& /*team*/) {}
    virtual void ApplySavedBuffs(int32_t /*operatorindex*/) {}
    virtual void StartWhenLoaded() {}
    virtual void StartGoldRush(bool /*gold*/) {}
    virtual void StartCoinShower() {}
    virtual void StartWave() {}
    virtual void ShowReconnectPopup() {}
    virtual void OnFailmission() {}
    virtual eng::Task CoNextWaveBase(int32_t /*star*/, int32_t /*monsterindex*/, bool /*isbosskill*/,
                                     csKillrecord /*kill*/) {
        co_return;
    }

    // The start task of a campaign mission (StartMission starts it) and the end of one.
    eng::Task CoStartMission(int32_t missionindex, int32_t myteamindex, bool islobby, bool iseconomy,
                             int32_t usebuffcount, std::array<int32_t, 4> usebuffitem);
    virtual eng::Task CoNextWave(int32_t star, int32_t monsterindex, bool isbosskill, csKillrecord kill);
    // Sends until a batch with replies came back: the first failure to connect resends at once,
    // later ones after the countdown popup; an empty batch goes again `emptyframes` frames later.
    using csBattlesender = std::function<eng::Ref<csWexnet>(csNetworkManager&)>;
    eng::TaskOf<bool> CoSendBattleRequest(csBattlesender send, int32_t emptyframes);
    eng::TaskOf<bool> CoReconnectCountdown(int32_t seconds);
    static std::string ReconnectText(int32_t seconds);
    static std::string CountdownText(int32_t seconds);  // the popup code's text, seconds left

private:
    eng::TaskOf<bool> CoBuildMission(ZGS_MISSION_START_SUCC_U rec, int32_t missionindex, int32_t missionmode,
                                     bool isfirstclearmission, bool iseconomy, int32_t usebuffcount,
                                     std::array<int32_t, 4> usebuffitem);
    eng::TaskOf<bool> CoApplyMissionClear(ZGS_COMPLETE_WAVE_SUCC_U rec, int32_t star,
                                          csMissionresult& result);
    void ResetMissionState(int32_t missionindex, const ZGS_MISSION_START_SUCC_U& rec);
};
