#pragma once
// Root of the battle-mode chain. The chain is one component, csWaveManager,
// whose layers each answer their own battle type and hand every other type to
// the layer below; the root answers the tutorial and supplies the defaults.
// Here live the state every mode shares (battle type, wave rows, timeline
// position, kill bookkeeping) and the timeline machinery the modes share.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/battle/csKillrecord.h"
#include "game/data/jsBattlerecords.h"
#include "game/protocol/zgsUserteam.h"

class csCharacter;
class csGameManager;
class csHero;
class csTutorial;

// A wave row of a battle; rows are built by the modes and shared by the queue
// and the current/next pointers, so a task can tell whether its row is still current.
using csWaverow = std::shared_ptr<jsWavefile>;

class csTutorialManager : public eng::Component {
public:
    // ---- shared state, in declaration order ----
    // 1 mission, 2 moi war, 3 decoy, 4 PvP solo, 5 PvP three-on-three,
    // 6 tutorial, 7 abyss, 8 debris war. Never reset between battles.
    int32_t m_iBattletype = 0;
    eng::Ref<csGameManager> m_GameManager;   // set when the component starts
    ZGS_WAR_GETUSERINFO_SUCC_U m_Enemyinfo;  // the PvP opponent's record
    std::vector<eng::Ref<csHero>> m_Enemyheroes;
    eng::Ref<csTutorial> m_lpTutorial;           // the running tutorial step's overlay
    int32_t m_iMission = 0;                      // mission index (decoy: table key; debris: debris mission)
    int32_t m_iEventindex = 1;                   // timeline event of the running wave
    int32_t m_iLapcount = 0;                     // completed laps of a looping wave
    int32_t m_iPendingspawns = 0;                // spawn tasks not yet at their spawn step
    std::vector<jsTimeline> m_arrCurtimelines;   // rows of the event shown last
    csAlivetable m_hashAlivemonsters;            // monster index -> living spawns
    csWaverow m_lpCurwavefile;                   // the row being played
    csWaverow m_lpNextwavefile;                  // becomes current when the warp completes
    std::optional<jsTimeline> m_lpHeldtimeline;  // kept for later wave starts, never cleared
    std::vector<csWaverow> m_arrWavefiles;       // queue of the battle's rows; head is being played
    csWaverow m_lpBosswavefile;                  // handed out once the queue is empty
    int32_t m_iTotalwavecount = 0;
    int32_t m_iWaveindex = 0;   // 1-based number of the running wave
    bool m_bFeverwave = false;  // the wave loops its timeline and ends on its clock

    csTutorialManager();

    // ---- properties ----
    int32_t BATTLETYPE() const { return m_iBattletype; }
    int32_t TOTALWAVECOUNT() const { return m_iTotalwavecount; }
    // Answers for the next wave row.
    virtual bool ISBOSSWAVE() const;
    // True while the last wave runs (and after it): the units count boss hits
    // of the last wave through it. The counter only passes the wave count once
    // the last wave is cleared, so "above the count" would never see that wave.
    bool ISLASTWAVE() const;
    virtual std::string WAVEFILENAME() const;
    bool ISFEVERWAVE() const { return m_bFeverwave; }
    void ISFEVERWAVE(bool value) { m_bFeverwave = value; }

    // ---- the chain's operations, in slot order ----
    virtual eng::Task CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill);
    virtual eng::Task CoShowTimeline(jsTimeline row, int32_t level, csWaverow wave);
    virtual void ShowStriker();
    // True when the mode handled the death; false lets the battle manager run its defeat.
    virtual bool DeadHero(csHero* hero, csCharacter* killer, float wavetime);
    virtual eng::Task CoStartWhenLoaded();
    virtual void StrikerActiveskill();
    virtual void WarpComplete();
    // True when the kill felled the wave's final boss.
    virtual bool CheckNextTimelineManager(const csKillrecord& kill);

    // ---- the tutorial battle ----
    virtual void StartTutorial(int32_t tutorialindex);
    // The hero ship completed a dash (through the battle manager).
    virtual void DashComplete();
    // Runs the step's own action and shows its overlay; the balloon (none without its template).
    eng::GameObject* SetTutorial(int32_t tutorialindex);
    // Ends the shown step and starts the step its text row names next.
    void AdvanceTutorial(bool removewarpguide);
    // The step numbers the tutorial stores per user; 10000 before the first battle.
    static int32_t StoredTutorialindex();
    static void StoreTutorialindex(int32_t tutorialindex);

    // ---- wave files and the timeline ----
    // The parsed wave file of that asset name, read and deciphered once per
    // battle and kept (every event start asks for it again, and the file does
    // not change within a battle); none when the wave bundle cannot give it (logged).
    const jsWave* ReadWavefile(std::string_view name);
    // The parsed sub-wave file of that name, read afresh; none when the bundle cannot give it
    // (logged).
    std::optional<jsSubWave> ReadSubwavefile(std::string_view name);
    // Forgets the kept wave files; each battle's entry calls it.
    void ResetWavecache() { m_hashWavecache.clear(); }
    // Starts the spawn tasks of event n of the current wave; the number started.
    int32_t ShowTimelineEvent(int32_t event);
    // Warms every monster a wave file names, before the battle.
    void PreloadWaveMonsters(std::string_view filename);
    void PreloadMonster(int32_t monsterindex);

protected:
    eng::Task CoStartTutorial(int32_t tutorialindex);
    eng::Task CoLoadTutorialwave(std::string name);
    eng::Task CoShowBalloon(eng::Ref<eng::GameObject> balloon, float wait);
    eng::Task CoAdvanceAfter(float seconds);
    eng::Task CoCameraSweep();
    eng::Task CoWarpCompleteTutorial();
    // The registration of a new player at the end of the first battle, then its login.
    eng::Task CoRegist(std::string nickname);
    // What the tutorial's kill step does once an event's monsters are down; false lets the
    // next event start as usual.
    bool TutorialKillBranch();
    // The step of the shown overlay, 0 without one.
    int32_t TutorialStep() const;
    // After the first kills: a look at the drops, their pick-up, then the next tutorial wave.
    eng::Task CoDropTour(eng::Vector3 target);
    // After the skill lesson's first kills: a look at the drops, then the active skill's use.
    eng::Task CoSkillTour(eng::Vector3 target);
    // The camera's look towards a point and back along the same line.
    eng::Task CoPanCamera(eng::Vector3 target);
    // The striker lesson: its wave until the second striker is ready and out, then its talk.
    eng::Task CoStrikerLesson();
    void SetWaveSlider(float fraction);
    void HoldHero(bool hold);
    // Told by the layer that takes a call of the chain (tests follow the hand-down through it).
    virtual void Answering(const char* /*layer*/, const char* /*operation*/) {}
    // The deciphered text of a wave asset; false (with the reason) when the bundle lacks it.
    virtual bool ReadWavetext(std::string_view name, std::string& text, std::string& error);
    csGameManager* GM() const;

private:
    void PreloadMonster(int32_t monsterindex, std::vector<int32_t>& visited);
    std::map<std::string, std::shared_ptr<const jsWave>, std::less<>> m_hashWavecache;
    std::vector<std::string> m_arrWavefailures;  // names already reported unreadable
};
