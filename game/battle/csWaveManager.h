#pragma once
// The mode chain's most derived layer and the one component on the battle
// manager's object: campaign missions (battle type 1) and the debris-war entry.
// Every mode's entry reaches the chain through it; calls of other battle types
// fall through to the layers below.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/battle/csDecoywaveManager.h"
#include "game/data/csTablereader.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/state/csTeamloadout.h"

struct ZGS_LOGIN_SUCC_U;
class csBuffIcon;
class csJsondatas;
class csNetworkManager;
class csWexnet;
struct csMissionresult;
struct csUserCollection;
struct jsBuffData;
namespace eng {
class GameObject;
class RandomSource;
}  // namespace eng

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
    // The goblin wave is due at the next wave start; between two waves it stays set while the
    // goblin wave runs.
    bool m_bGoblinwave = false;
    int32_t m_iGoldway = 0;  // gold paid out in the current goblin wave
    // Per team slot (row 0 the lead): main-weapon, passive and active upgrades picked up.
    std::array<std::array<int32_t, 3>, 4> m_arrOperatorbuffs{};
    bool m_bElitemission = false;
    // The waves the mission flies, its boss wave included: the rows it reads, which for a mission
    // playing the last rows of the three before it are more than its own (m_iTotalwavecount).
    int32_t m_iFlownwavecount = 0;

    // ---- entries ----
    using csDecoywaveManager::StartMission;
    // Stores the mission index, then the start below.
    virtual void StartMission(int32_t missionindex, bool islobby, bool isdebris, int32_t usebuffcount,
                              const std::array<int32_t, 4>& usebuffitem, bool iseconomy);
    virtual void StartMission(bool islobby, bool isdebris, int32_t usebuffcount,
                              const std::array<int32_t, 4>& usebuffitem, bool iseconomy);
    // Resumes the mission of the battle resume snapshot.
    virtual void RestartMission();

    // ---- what the battle manager reads ----
    virtual int32_t WAVETIME() const;
    float WAVEMONSTERHP() const;
    float WAVEMONSTERGROW() const;
    virtual bool ISUSERLEVELUP() const { return m_bUserlevelup; }
    bool ISGOBLINWAVE() const { return m_bGoblinwave; }
    // A goblin wave is never a boss wave, whatever row comes after it.
    bool ISBOSSWAVE() const override;
    virtual int32_t ACTIVEBUFFSTAR(int32_t slot) const;

    // ---- chain operations ----
    eng::Task CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) override;
    void WarpComplete() override;
    bool CheckNextTimelineManager(const csKillrecord& kill) override;
    void Start() override;
    void WaveCleared(int32_t star, bool bosskill, csKillrecord kill) override;
    void ApplySavedBuffs(int32_t value) override;
    // A mission's banner counts the waves it flies.
    int32_t BANNERWAVECOUNT() const override;
    eng::Task CoStartWave() override;

    // ---- the mission's waves ----
    // A looping wave's clock ran out.
    virtual void TimeroverclearWave(int32_t ignored);
    // After a lost battle, every mode.
    virtual void EndBattleFail();
    int32_t StartGoblinEvent(int32_t event, const jsWave& wave);
    eng::Task CoSpawnGoblinRow(jsTimeline row, int32_t level);
    eng::Task CoWarpComplete();

    // ---- failure, continue, cards and gold ----
    // The fleet fell: the continue screen or the battle's end.
    virtual void MissionFail();
    virtual void Resurrection();
    // The monsters a continue cleared off the field come back to be fought, each as its timeline
    // row's (the count of that row cleared): the wave goes on where the fleet fell.
    virtual void ReturnCleared(std::span<const csKillrecord> cleared);
    eng::Task CoReturnRow(jsTimeline row, csWaverow wave);
    // The row of the running wave that spawned the monster, or none.
    const jsTimeline* SpawningRow(const csKillrecord& kill);
    // A bonus card taken: kept (at most 3) for the wave completion.
    virtual void SelectCard(const jsBuffData& card, int32_t grade, int32_t price, bool flag);
    // A picked-up buff box: a card for the hero ship or an upgrade of one operator (cardtype 1:
    // the operator belongs to the hero ship's fleet).
    virtual void EatBuffIcon(int32_t operatorindex, int32_t cardtype, int32_t kind, csHero* hero,
                             csBuffIcon* box, std::span<const ZGS_MYOPERATOR> operators);
    // Counts gold collected from a gold balloon.
    virtual void Goldwayup(int32_t gold);
    // Pays out a goblin's gold for the share of HP it has lost.
    virtual void CreateGoblingold(float step, int32_t maximum, float percentlost, eng::Vector3 position,
                                  bool killed);

    // ---- mission waves, failure, resume, buffs, gold ----
    static constexpr int32_t kFirstReconnectdelay = 3;  // seconds
    // Each automatic reconnect waits twice as long as the one before, up to this many seconds:
    // doubling without end would leave an unattended auto-pilot battle waiting minutes after a
    // short outage, and would overflow the count of seconds in the end.
    static constexpr int32_t kMaxReconnectdelay = 20;
    bool m_bReconnecting = false;  // a re-login is under way
    // (The requests' retry counts, the lost answers and CoCallBattle: the debris layer's.)
    // Whether the mode is trying to reach the game server again.
    bool ISRECONNECTING() const { return m_bSendfailing || m_bReconnecting || m_objReconnectpopup; }

    // Failure, continue and reconnect.
    // Advert continues watched today.
    static int32_t TodaysAdvertcount();
    static int32_t NextReconnectdelay(int32_t delay);
    // OK of a refused start: back to the lobby's fleet-energy screen.
    virtual void OnFailmission();
    // OK of a refused resume: back to the lobby.
    void OnFailrestart();
    virtual void ShowReconnectPopup();
    // A refused wave completion: the reconnect popup (its re-login plays the mission again),
    // until the server has refused kMaxRefusedcompletions in a row; then the generic failure popup
    // over the lobby, the battle left.
    static constexpr int32_t kMaxRefusedcompletions = 3;
    int32_t m_iRefusedcompletions = 0;  // in a row, since the last accepted one or lobby start
    void RefusedCompletion();
    // A completion refused once its answer had been lost may have been taken the first time: the
    // server's state, asked again through a login, says so. Taken when the server no longer holds
    // the mission open and, for a clear, its totals grew since (a server that lost its state paid
    // nothing); then what it paid, read from the totals before (`gold`, `exp`) and now. None when
    // not taken or when the login did not answer.
    eng::TaskOf<std::optional<ZGS_COMPLETE_WAVE_SUCC_U>> CoCompletionTaken(int32_t mission, int32_t star,
                                                                           int64_t gold, int64_t exp);
    void OnClickedReconnect();
    eng::Task CoAutoReconnect();
    eng::Task CoReconnect();
    // The login sent again until a connection takes it, its batch applied as a re-login's (the
    // sign-in record and the login data); none without a request client.
    eng::TaskOf<std::optional<csOutcome<ZGS_LOGIN_SUCC_U>>> CoLoginAgain();

    // Resume of an interrupted mission.
    struct csResumewaves {
        std::vector<jsWavefile> queue;
        std::optional<jsWavefile> boss;
        int32_t bossindex = 0;  // the last boss the rows read name
    };
    eng::Task CoRestartMission();
    // The wave rows of a resumed mission from the mission table, from the saved wave on.
    static csResumewaves BuildResumeWavefiles(const csJsondatas& data, int32_t missionindex,
                                              int32_t waveindex);
    // One mission-table row as a wave row; its wave file drawn from the row's list.
    static jsWavefile MakeWavefile(const csTablerow& row);
    // Queues the rows; the current row is the head of the queue, or the boss row without one.
    void SetWavefiles(csResumewaves waves);
    static void SaveReward(const std::string& prefix, int32_t index, int32_t amount, int32_t group);
    // Reward index -> amount summed over both groups of the prefix.
    static std::map<int32_t, int32_t> LoadSavedRewards(const std::string& prefix);

    // Buff pickups and operator upgrades.
    // One more upgrade of the kind (12 to 14) in the slot of the operator; false when none is.
    bool AddUpgrade(const std::array<ZGS_MYOPERATOR, 4>& team, int32_t operatorindex, int32_t kind);
    // The upgrades of the team's operators that the snapshot holds.
    void AddSavedUpgrades(const std::array<ZGS_MYOPERATOR, 4>& team);

    // Gold rush, coin shower and goblin gold.
    eng::Task CoGoldRush(bool isgoldmission);
    eng::Task CoCoinShower();
    // The gold rush (index divisible by 5) or the coin shower (ending in 7) of the mission.
    void StartPickupEvent(int32_t missionindex);
    // The trail's drift after it reached x.
    static float NextGoldrushWay(float way, float x);
    static int32_t GoldwayAdd(int32_t gold, int32_t amount);
    // A test button: five pieces of the moi-war gold fly to the origin.
    void OnClickedGoldtest();
    std::vector<eng::Ref<eng::GameObject>> m_lpGoldtrail, m_lpGoldbonus;  // the gold rush's pickups
    // ---- end of mission waves, failure, resume, buffs, gold ----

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
    // The mission-table rows those waves come from, in order; `boss` marks the mission's own last
    // row where the mission plays the last rows of the missions before it.
    struct csMissionwaverow {
        const csTablerow* row = nullptr;
        bool boss = false;
    };
    static std::vector<csMissionwaverow> MissionWaverows(const csJsondatas& data, int32_t missionindex);
    // The first wave file the mission's rows may draw that cannot be read; empty when all can.
    std::string UnreadableWavefile(const csJsondatas& data, int32_t missionindex);
    // A start refused for a wave file that cannot be read: the generic failure popup (its OK goes
    // back to the lobby) and the wave bundle asked for again. Nothing is sent to the server.
    void RefuseMissionStart(csJsondatas& data, const std::string& wavefile);
    // The wave file the last start was refused for; emptied as the next start begins.
    std::string m_strUnreadablewave;
    // The team an introductory mission flies: a copy of `team`, never the stored team.
    static csTeamloadout ForcedTeam(const csTeamloadout& team, const csUserCollection& owned,
                                    const csJsondatas& data, int32_t missionindex);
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
    // The mode of a mission (0 normal, 1 ace, 2 legend) by the mission-type table; 0 when unlisted.
    static int32_t MissionMode(const csJsondatas& data, int32_t missionindex);
    // What a completion's presentation reads of the state as it was before the reply: the mode,
    // the player's level, and whether the mission was never cleared in its mode.
    struct csMissionbefore {
        int32_t mode = 0;
        int32_t level = 0;
        bool unplayed = false;
    };

    // The mission's sub-wave record, read from the wave bundle at each start, and the escort ship
    // of missions ending in 2.
    bool m_bSubwave = false;
    std::optional<jsSubWave> m_lpSubwave;
    // The sub-wave file of that name; none (logged) when the bundle cannot give it.
    virtual std::optional<jsSubWave> ReadSubwave(const std::string& file);
    // The decoy layer's ship, on the player's side, for the fleet to protect.
    virtual void MakeEscort(int32_t variant, const csTeamloadout& team);

    // The start task of the campaign mission m_iMission (StartMission starts it); CoNextWave above
    // is its end.
    eng::Task CoStartMission(int32_t myteamindex, bool islobby, bool iseconomy, int32_t usebuffcount,
                             std::array<int32_t, 4> usebuffitem);
    // A start the server refused: its code's popup, or the reconnect popup.
    void RefusedStart(int32_t result);

private:
    eng::TaskOf<bool> CoBuildMission(ZGS_MISSION_START_SUCC_U rec, int32_t missionmode,
                                     bool isfirstclearmission, bool iseconomy, int32_t usebuffcount,
                                     std::array<int32_t, 4> usebuffitem);
    eng::TaskOf<bool> CoApplyMissionClear(ZGS_COMPLETE_WAVE_SUCC_U rec, int32_t star, csMissionbefore before,
                                          csMissionresult& result);
    void ResetMissionState(const ZGS_MISSION_START_SUCC_U& rec);
    // The auto-repeat run of the panel: a mission flown on auto-pilot joins it (the economy mode
    // is the mode it flags), one flown by hand ends it; each completion adds its gold and rewards.
    void FeedAutomodeStart(bool iseconomy);
    void FeedAutomodeResult(const csMissionresult& result);
};
