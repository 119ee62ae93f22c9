#pragma once
// The battle result screens: what the battle manager opens when a battle or a
// wave ends, and the small HUD parts of the single and PvP battles. Each keeps
// the numbers it is handed; leaving a result goes back to the lobby. The clear
// screens and the boss cut-in draw no operator figure (no art is given for
// one), so the operator art switch ("ISVIEWOPERATOR") has nothing to colour.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/battle/csHero.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace eng
class csWaveManager;

inline constexpr std::string_view kBattleclearTemplate = "Prefabs/UI/Battleclear";
inline constexpr std::string_view kBattlefailTemplate = "Prefabs/UI/Battlefail";
inline constexpr std::string_view kVictoryTemplate = "Prefabs/UI/Victory";
inline constexpr std::string_view kDamagecutTemplate = "Prefabs/UI/Damagecut";
inline constexpr std::string_view kBonuseffectTemplate = "Prefabs/UI/Bonuseffect";
inline constexpr std::string_view kBonuseffect2Template = "Prefabs/UI/Bonuseffect2";
inline constexpr std::string_view kDecoyclearTemplate = "Prefabs/UI/Decoyclear";
inline constexpr std::string_view kInvasionclearTemplate = "Prefabs/UI/Invasionclear";

// Registers the result screens' templates.
void RegisterResultTemplates();

// The numbers every result screen shows.
struct csBattleresult {
    int32_t m_iMissionindex = 0;
    float m_fBattletime = 0;  // seconds
    int32_t m_iKillcount = 0;
    int32_t m_iSpecialkillcount = 0;
    int64_t m_lScore = 0;
    int32_t m_iGold = 0;
};

// What the mission result screen lists; it keeps its own copy.
struct csMissionresult {
    bool firstclear = false;
    int32_t battletype = 0;
    int32_t gold = 0;  // won
    int32_t exp = 0;   // won
    bool cleared = false;
    std::map<int32_t, ZGS_MYOPERATOR> operators;  // gained, by number
    std::vector<ZGS_MYITEM> items;                // pink items, then items
    std::vector<ZGS_MYPART> parts;
    std::vector<ZGS_MYOPERATOREQUIP> operatorequips;
    std::vector<ZGS_MYSPACESHIPEQUIP> spaceshipequips;
    std::string wavefile;
    std::vector<ZGS_MYITEM> firstitems;
    std::vector<ZGS_MYPART> firstparts;
    std::vector<ZGS_MYSPACESHIPEQUIP> firstspaceshipequips;
    std::vector<ZGS_MYOPERATOREQUIP> firstoperatorequips;
    int32_t resultvalue = 0;
    bool story = false;
    int32_t goldway = 0;
    bool resultflag = false;
};

// Ends the battle and returns to the lobby: the scene controller's battle end, the
// battle manager's play settings and the lobby's refresh.
void LeaveBattle();

class csBattleclear : public eng::Component {
public:
    enum class Phase { None, Complete, Clear, Boss, Ended };
    eng::Ref<eng::Text> m_strTitle, m_strTime, m_strKill, m_strGold, m_strScore;
    // What else the battle won: the experience, the level it leaves the commander at, and the
    // goods (the rewards, then the first clear's), each a cell with its picture and count.
    eng::Ref<eng::Text> m_strExp, m_strLevel, m_strRewards, m_strFirstrewards, m_strAdverbonus;
    eng::Ref<eng::GameObject> m_tfRewards, m_tfFirstrewards;
    csBattleresult m_Result;
    Phase m_ePhase = Phase::None;
    int32_t m_iFirstclear = 0, m_iBattletype = 0;
    csMissionresult m_Mission;  // the mission's rewards and outcome

    // The mission result: the screen's object.
    eng::GameObject* StartCompleteAni(csWaveManager* mode, int32_t firstclear, int32_t battletype,
                                      int32_t missionindex, float duration, int32_t kills,
                                      int32_t specialkills, int64_t score, float extra, int32_t gold);
    // The mission's rewards and outcome; the title says which outcome it is.
    void ShowMission(const csMissionresult& result);
    // Draws the experience, the level and the goods of m_Mission (again after the advert's).
    void ShowWinnings();
    // "Level 3, up from level 1" when the experience won raised it, else "Level 3".
    static std::string LevelText(int32_t before, int32_t now);
    // The debris war's end: its figures stay, the title says whether the server took the run;
    // there is nothing to play again.
    void ShowDebriwar(bool recorded);
    static constexpr const char* kDebriwarOver = "Debris war over";
    static constexpr const char* kDebriwarNotTaken = "Debris war over: the server did not take the run";
    void StartClearAni();
    void StartBossAni();
    void EndCompleteAni();
    void OnClickedOK();
    // The same battle again: a mission restarts, a moi-war battle goes on to the debris war. The
    // screen stays until the new battle's set-up removes it, so a refused start can still leave.
    void OnClickedRetry();
    bool m_bRetrying = false;  // the retry is pressed; further presses wait for the set-up
    // Where the retry leads, as its caption says it.
    static bool RetryStartsDebriwar();
    static constexpr const char* kRetryMission = "Play the mission again";
    static constexpr const char* kRetryDebriwar = "Go on to the debris war";

    static constexpr const char* kRewardFailText =
        "시스템 오류입니다.\n같은 증상이 계속 나타난다면 앱을 재시작 해 주세요.";
    // The advert offer's reward: the server pays the mission's rewards again by the multiple; they
    // join this screen's lists and show in the item-received popup. Once per screen.
    void RewardDoubleSuccess(int32_t multiple);
    eng::Task CoRewardDoubleSuccess(int32_t multiple);
    bool m_bRewarding = false;  // the advert reward is asked for or paid
};

// The fail screen: continue (once, by advert or item) or give up.
class csBattlefail : public eng::Component {
    ENG_MESSAGES(csBattlefail, ENG_MSG(OnAdRewarded))
public:
    static constexpr int32_t kContinueitem = 11;
    static constexpr int32_t kMaxAdverts =
        2;  // advert continues offered while at most this many were watched today
    int32_t m_iMissionindex = 0, m_iWave = 0, m_iValue = 0;
    std::string m_strWavefile;
    bool m_bHasgrid = false;
    csUpgradegrid m_Grid{};
    eng::Ref<eng::GameObject> m_btnContinue, m_btnAdver;
    eng::Ref<eng::Text> m_strItemcount;  // the continue items held
    eng::Ref<eng::Text> m_strReason;     // why the offer came and what can pay for it

    // value: 1 when an advert may pay the continue (its button shows); the continue button shows
    // while a continue item is held.
    void InitBattlefail(int32_t missionindex, const std::string& wavefile, int32_t wave, int32_t value,
                        const csUpgradegrid* grid);
    // Continue paid with one continue item.
    void OnClickedContinue();
    // A rewarded advert, while today's advert continues are within the limit; its reward continues.
    void OnClickedAdver();
    void OnClickedGiveup();
    // The rewarded advert's result: a watched advert counts towards the day's and continues.
    void OnAdRewarded(bool rewarded);
    // The server's continue (advert 1: paid by the advert, 0: by an item), asked again while its
    // answer is lost: on its success the fleet is revived and the screen closes; a refusal shows
    // why and ends the battle as lost two seconds later. A request that is given up leaves the
    // screen open to try again. Meanwhile the give-up and the back key still end the battle.
    eng::Task CoContinueBattle(int32_t adver);
    void Update() override;
    // The refusal texts by result code.
    static std::string_view ContinueFailText(int32_t result);
    // What the offer says: the fleet fell, and what can pay for a continue (held items, an advert).
    static std::string ReasonText(int32_t held, bool advert);
    bool m_bContinuing = false;  // a continue request is under way
};

class csVictory : public eng::Component {
public:
    std::array<eng::Ref<eng::GameObject>, 3> m_objStars;
    int32_t m_iStarcount = 0;
    void InitVictory(int32_t stars);
};

// The boss cut-in: it plays for its length and then hides, as its animation ends (whoever waits
// for it goes on; what removes it is its opener's).
class csDamageCut : public eng::Component {
public:
    static constexpr float kPlaySeconds = 2.f;
    eng::Ref<eng::Text> m_strText;
    int32_t m_iType = 0, m_iStage = 0;
    csDamageCut* StartDamagecut(int32_t type, int32_t stage, const std::string& text);

private:
    eng::Task CoPlay();
};

// The bonus-card picker of a wave clear.
class csBonusEffect : public eng::Component {
public:
    std::vector<int32_t> m_arrCards, m_arrGrades, m_arrPrices;
    std::vector<bool> m_arrFlags;
    int32_t m_iMissionindex = 0, m_iWave = 0, m_iTotalap = 0;
    void InitBonuseffect(const std::vector<int32_t>& cards, const std::vector<int32_t>& grades,
                         const std::vector<int32_t>& prices, const std::vector<bool>& flags,
                         int32_t missionindex, int32_t wave, int32_t totalap);
    void SelectedOthercard(int32_t totalap);
};

// The bonus-card screen of a mission start (prompt 2) or of the used buff kinds (prompt 3);
// it removes itself when a card is chosen.
class csBonusEffect2 : public eng::Component {
public:
    int32_t m_iKind = 0, m_iSdoperatorindex = 0, m_iValue = 0;
    std::vector<int32_t> m_arrList;
    void InitBonuseffect(int32_t kind, int32_t sdoperatorindex, int32_t value,
                         const std::vector<int32_t>& list);
    void OnSelectCard(int32_t index);
};

// Item index -> (item index, count): the rewards a decoy battle gathered, per kind.
using csRewardtable = std::map<int32_t, std::pair<int32_t, int32_t>>;

class csDecoyclear : public eng::Component {
public:
    struct Rewardgroup {
        const char* name;
        const char* heading;
    };
    // The tallies in the order they are handed over: drops, waves, bosses, survival.
    static constexpr std::array<Rewardgroup, 4> kRewardgroups = {{{"Droprewards", "Drops"},
                                                                  {"Waverewards", "Wave rewards"},
                                                                  {"Bossrewards", "Boss rewards"},
                                                                  {"Survivalrewards", "Survival rewards"}}};
    eng::Ref<eng::GameObject> m_Decoynextpopup;  // the next-decoy card, when shown
    eng::Ref<eng::Text> m_strTitle, m_strTime, m_strKill, m_strGold;
    std::array<eng::Ref<eng::GameObject>, 4> m_tfRewardgroups;  // each tally's cells
    csBattleresult m_Result;
    int32_t m_iA = 0, m_iB = 0, m_iC = 0, m_iD = 0;
    csRewardtable m_hashDroprewards, m_hashWaverewards, m_hashBossrewards, m_hashSurvivalrewards;
    void StartCompleteAni(int32_t missionindex, float duration, int32_t kills, int32_t specialkills,
                          int64_t score, float extra, int32_t b, int32_t a, int32_t c,
                          const csRewardtable& drops, const csRewardtable& waves, const csRewardtable& bosses,
                          const csRewardtable& survivals, int32_t d);
    // Does nothing while the next-decoy card shows.
    void OnClickedOK();

private:
    // One cell per item of the tally (its icon and count); a tally with nothing hides its group.
    static void ShowRewards(eng::GameObject* cells, const csRewardtable& rewards);
};

// The PvP solo result: won or lost, the battle's time and kills, and the gold the war brought.
class csInvasionclear : public eng::Component {
public:
    eng::Ref<eng::Text> m_strTitle, m_strTime, m_strKill, m_strGold;
    csBattleresult m_Result;
    int32_t m_iWin = 0, m_iRewardcount = 0;
    eng::GameObject* StartCompleteAni(csWaveManager* pvp, float duration, int32_t kills, int32_t specialkills,
                                      int32_t b, int32_t a);
    void OnClickedOK();
};

// The PvP solo header on the mode background: both sides' lead operators, names and levels.
class csPvpsoloui : public eng::Component {
public:
    eng::Ref<eng::Image> m_imgMyoperator, m_imgEnemyoperator;
    eng::Ref<eng::Text> m_strMyname, m_strMylevel, m_strEnemyname, m_strEnemylevel;
    // The two sides' HP bars: [0] the player's ship, [1] the opponent's (their status bars drive them).
    std::array<eng::Ref<eng::Slider>, 2> m_sldEnergies;
    void InitPvpsoloui(const std::string& name, int64_t totalexperience, int32_t leadoperatorindex);
    // The header on a PvP solo background.
    static csPvpsoloui* Build(eng::GameObject* back);
};
