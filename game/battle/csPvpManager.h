#pragma once
// PvP-solo layer of the mode chain (battle type 4). It also keeps the battle
// statistics every reporting mode sends, declares the PvP operations, and its
// start task and kill step serve every type no other layer keeps.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/csDebriManager.h"

class csIngameSetting;
class csHeroManager;
class csGameManager;
class csUserManager;
namespace eng {
class ObjectTemplate;
}

class csPvpManager : public csDebriManager {
public:
    // ---- fields, in declaration order ----
    bool m_bOneshot = false;         // true until a monster survives a hit
    int32_t m_iBossdamagecount = 0;  // boss hits in the last wave
    float m_fMydamage = 0;           // damage taken by hero ships
    int32_t m_iActivecount = 0;      // active skills fired in missions
    bool m_bDecided = false;         // the PvP outcome is decided
    // The solo battle was started from the arena's opponent panel, not from a planet invasion: it
    // reports its end with the arena's own message and ends on the arena result screen.
    bool m_bArenasolo = false;
    eng::Ref<eng::ObjectTemplate> m_pfFrindstory;

    bool ISONESHOT() const { return m_bOneshot; }
    void ISONESHOT(bool value) { m_bOneshot = value; }
    int32_t BOSSDAMAGECOUNT() const { return m_iBossdamagecount; }
    void BOSSDAMAGECOUNT(int32_t value) { m_iBossdamagecount = value; }
    float MYDAMAGE() const { return m_fMydamage; }
    void MYDAMAGE(float value) { m_fMydamage = value; }
    int32_t ACTIVECOUNT() const { return m_iActivecount; }
    void ACTIVECOUNT(int32_t value) { m_iActivecount = value; }
    // Counted by the units.
    virtual void PlusBossdamagecount();
    virtual void PlusActivecount();
    virtual void HeroDamage(float amount);

    // ---- entries ----
    virtual void Startpvp(const ZGS_WAR_GETUSERINFO_SUCC_U& enemy, int32_t battlekey, const std::string& name,
                          int32_t leadoperator, int32_t upgrade);
    virtual void Startpvp();
    // The arena's solo challenge: the same battle against the opponent's record, ending as an
    // arena battle.
    void StartArenasolo(const ZGS_WAR_GETUSERINFO_SUCC_U& enemy, int32_t battlekey, const std::string& name,
                        int32_t leadoperator);
    // The PvP start that fetches the player's arena teams and sets the battle up from the
    // current team; no opponent is built.
    eng::Task CoStartPvp();
    // Leaving a PvP battle from the settings panel: reported as lost, closed without a result.
    void EndpvpgameIngamesetting(csIngameSetting* setting);

    // ---- chain operations ----
    void ShowStriker() override;
    bool DeadHero(csHero* hero, csCharacter* killer, float wavetime) override;
    eng::Task CoStartWhenLoaded() override;
    void StrikerActiveskill() override;
    bool CheckNextTimelineManager(const csKillrecord& kill) override;

    // ---- operations declared here ----
    virtual eng::Vector3 GetCenterpos();
    virtual void Timeoutdamage();
    virtual void WaveCleared(int32_t star, bool bosskill, csKillrecord kill);
    virtual void AlluserApup(int32_t amount);
    virtual bool ISALLDEAD();
    virtual eng::Task CoEndpvpgame(bool win, eng::Vector3 position, csIngameSetting* setting);
    // How many waves the battle-start banner says the battle has in all.
    virtual int32_t BANNERWAVECOUNT() const { return m_iTotalwavecount; }

protected:
    // The opponent's fleet of a solo battle, once the tables are loaded; then the clock runs.
    eng::Task CoStartPvpsolo(std::string name, int32_t upgrade);
    // Reports the solo outcome and opens its result screen.
    eng::Task CoEndpvpsolo(bool win, eng::Ref<csIngameSetting> setting);
    // A refused report (2: the opponent's planet changed): its popup, then back to the lobby.
    eng::Task CoRefusedInvasionResult(int32_t result, eng::Ref<csIngameSetting> setting);
    // The end of an arena solo battle: reported with PVPSOLO_END, then the arena result screen with
    // the server's standing.
    eng::Task CoEndArenasolo(eng::Ref<csIngameSetting> setting);
    // A ship's hits, damage and healing as its HP bar counted them (zeros without a bar).
    static std::array<float, 3> ShipFigures(const csHero* ship);
    // The battle's way of leaving from the panel removes it and lifts its pause flag.
    static void CloseSetting(const eng::Ref<csIngameSetting>& setting);
    // Battle type 4, the mission info and the player's ship from the current team.
    void SetupSoloBattle(csGameManager& gm, csUserManager& user);
    // Every PvP start counts its own battle: the statistics a report sends start afresh.
    void ResetStatistics();
    // The surviving side's ships hear of a death.
    static void TellDeath(csHero* dead, csHero* survivor);
    // The ship's first striker slot that holds a striker comes out.
    static void CallFirstStriker(csHero* ship, csHeroManager* manager);
    // The range sensor becomes a trigger of that radius riding on the ship, tracking it.
    static void AttachSensor(eng::GameObject* sensor, csHero* ship, float radius);
    eng::Task CoStartWhenLoadedGeneral();
    // The friend's talk before a story mission, when its table has one; waits until it is gone.
    eng::Task CoFriendstory();
    // The battle-start banner of the current wave row; what ShowBattleStart answered.
    bool ShowWaveBanner(float extrahp);
    // The mission's name from the missions table, without "MISSION " and "TUTORIAL ".
    std::string BannerName() const;

private:
    std::vector<jsTimeline> m_arrBannerbossrows;  // kept between waves: no allocation per banner
};
