// PvP-solo layer: one hero ship with two strikers against another player's fleet, the first
// ship down loses; the outcome of an invasion goes to the server with WAR_INVASION_RESULT, an arena
// challenge's with PVPSOLO_END, and it ends on the arena result screen.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/AudioSource.h"
#include "engine/text/Color.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csIngameSetting.h"
#include "game/battle/csPvpManager.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleendArgs.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSoundManager.h"

namespace {

// Runs a one-on-one battle from set-up to result. Startpvp stores the opponent's record and battle
// key, builds the player's side at once and leaves the opponent to CoStartPvpsolo, which waits for
// the tables and starts the clock as its last step. From then on m_Enemyheroes[0] is the opponent,
// null until it is built. The first death to reach DeadHero sets m_bDecided and starts
// CoEndpvpgame; leaving from the settings panel goes there too, as a loss. CoEndpvpsolo then picks
// the report and the result screen by m_bArenasolo. Startpvp without arguments sets up only the
// player's side, after a server reply.
constexpr const char* kSystemError = "시스템 오류입니다.";

// A null ship counts as not alive, so callers can pass a ship that is not built yet or already
// gone.
bool Alive(const csHero* hero) { return hero && !hero->DEAD(); }

// Polled by the wait in CoStartPvpsolo. A missing data object reads as not loaded, so the wait
// goes on instead of failing.
bool TablesLoaded() {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    return data && data->m_bLoadComplete;
}

// Gives an empty text when the data object is missing, so a popup can still be opened.
std::string PopupText(const char* code) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    return data ? data->m_Popupcodes.GetText(code) : std::string();
}

}  // namespace

// Slot 0 wins when both slots are filled; an empty slot 0 selects slot 1. A null ship is skipped,
// which lets ShowStriker pass either side without a check.
void csPvpManager::CallFirstStriker(csHero* ship, csHeroManager* manager) {
    if (!ship) return;
    const int32_t slot = ship->m_objStrikers[0] ? 0 : 1;
    ship->ShowStriker(slot, false, manager, false);
}

// The position is zeroed after the parenting because it is relative to the parent: the sensor then
// sits on the ship and moves with it.
void csPvpManager::AttachSensor(eng::GameObject* sensor, csHero* ship, float radius) {
    if (auto* circle = sensor->GetComponent<eng::CircleCollider2D>()) {
        circle->SetIsTrigger(true);
        circle->SetRadius(radius);
    }
    sensor->SetParent(ship->gameObject(), false);
    sensor->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (auto* range = sensor->GetComponent<csCollisionManager>()) range->m_lpOne = ship;
}

// The one-shot flag starts true because it is only taken away during the battle; a battle in which
// nothing clears it is reported as one-shot.
void csPvpManager::ResetStatistics() {
    m_bOneshot = true;
    m_iBossdamagecount = 0;
    m_fMydamage = 0;
    m_iActivecount = 0;
}

// The arena passes upgrade 0. Setting the flag after the start is early enough, since it is read
// only when the battle ends.
void csPvpManager::StartArenasolo(const ZGS_WAR_GETUSERINFO_SUCC_U& enemy, int32_t battlekey,
                                  const std::string& name, int32_t leadoperator) {
    Startpvp(enemy, battlekey, name, leadoperator, 0);
    m_bArenasolo = true;  // after the start, which takes every solo battle for an invasion
}

// The record is kept in m_Enemyinfo because CoStartPvpsolo reads it after a wait and the end
// report reads it again. The battle type must be 4 before any chain operation arrives, or
// ShowStriker and DeadHero would hand the call to the layer below.
void csPvpManager::Startpvp(const ZGS_WAR_GETUSERINFO_SUCC_U& enemy, int32_t battlekey,
                            const std::string& name, int32_t leadoperator, int32_t upgrade) {
    m_bDecided = false;
    m_bArenasolo = false;
    m_Enemyinfo = enemy;
    m_iBattlekey = battlekey;
    // The report carries this battle's figures: what an earlier mission left would be another's.
    ResetStatistics();
    m_iBattletype = 4;
    ResetWavecache();
    csGameManager* gm = GM();
    csUserManager* user = csUserManager::INSTANCE.get();
    if (!gm || !user) {
        eng::Debug::LogError("PvP solo start without the battle manager or the user state");
        return;
    }
    if (gm->ISWARPMOVE()) gm->ISWARPMOVE(false);
    // Both flags stay off during set-up. Waving comes back once the player's side stands, timing
    // only when the opponent is there too.
    gm->ISGAMETIMING(false);
    gm->ISWAVING(false);
    SetupSoloBattle(*gm, *user);
    gm->SetPvpsoloinfo(enemy.m_lExp, name, leadoperator);
    // The current team supplies the ship itself; teams 1 and 2 supply its two strikers. The
    // opponent's strikers are taken from the same positions of its record.
    gm->InitStriker(gm->HERO(), {&user->m_Myteams[1], &user->m_Myteams[2]}, 0, &user->m_hashMyoperatorequips,
                    &user->m_hashMyspaceshipquips, user->m_iAddpower);
    if (csHero* hero = gm->HERO()) hero->AddPvphpbar(4, 0);
    gm->ISWAVING(true);
    StartCoroutine(CoStartPvpsolo(name, upgrade), "CoStartPvpsolo");
}

// Shared by both ways in, so it sets the battle type itself: the start without arguments does not
// set it beforehand. It builds only the player's ship and leaves strikers, HP bars and the
// opponent to the caller.
void csPvpManager::SetupSoloBattle(csGameManager& gm, csUserManager& user) {
    m_iBattletype = 4;
    gm.SetMissionInfo(1, 0, 1, 4, 0, nullptr, 0, false);
    const csTeamloadout& team = user.MYTEAM();
    gm.InitGameManager(false, 1, 0, 1, team.m_Spaceship.m_iSpaceshipindex, team.m_Spaceship.m_iLevel,
                       team.m_Operators, &team, false, 0, 0, 4, false, nullptr, 0);
}

// Only the flags change here. The battle type keeps its former value until the server's reply has
// come and SetupSoloBattle runs.
void csPvpManager::Startpvp() {
    m_bDecided = false;
    m_bArenasolo = false;
    if (csGameManager* gm = GM(); gm && gm->ISWARPMOVE()) gm->ISWARPMOVE(false);
    StartCoroutine(CoStartPvp(), "CoStartPvp");
}

// Fetches the player's arena teams; the battle is set up from the current team once the
// list has ended. No opponent is built on this way in.
eng::Task csPvpManager::CoStartPvp() {
    eng::TaskOf<csOutcome<ZGS_GET_PVPUSERTEAM_END_U>> call = csRequestTask::Call<ZGS_GET_PVPUSERTEAM_END_U>(
        [](csNetworkManager& net) { return net.SendGetPvpuserteam(1); },
        // Sent again without end, as the battle's other requests are: giving up would leave the
        // in-game scene without a battle.
        {.overlayFrame = true,
         .timeout = std::numeric_limits<float>::max(),
         .showRefusal = false,
         .showUnreadable = false});
    const csOutcome<ZGS_GET_PVPUSERTEAM_END_U> outcome = co_await call;
    // A request that was given up has no reply to act on, so the battle type and the ships stay as
    // they were.
    if (outcome.givenUp()) co_return;
    for (const csReplyAnswer::Record& reply : outcome.answer().Records()) {
        // Only the end record sets the battle up. Team records before it are passed over here, and
        // a batch holding teams but no end record changes nothing.
        if (reply.Is(ZGSProtocol::ZGS_GET_PVPUSERTEAM_END_U)) {
            csGameManager* gm = GM();
            csUserManager* user = csUserManager::INSTANCE.get();
            if (!gm || !user) {
                eng::Debug::LogError("PvP start without the battle manager or the user state");
                continue;
            }
            SetupSoloBattle(*gm, *user);
            gm->ISWAVING(true);
        } else if (reply.Is(ZGSProtocol::ZGS_GET_PVPUSERTEAM_FAIL_U)) {
            csMessagePopup::ShowPopup(kSystemError);
        }
    }
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could dangle by the time the tables are loaded.
eng::Task csPvpManager::CoStartPvpsolo(std::string name, int32_t upgrade) {
    co_await eng::WaitUntil(TablesLoaded);
    csGameManager* gm = GM();
    // Without the player's ship the battle is not built (it is left with its popup): no opponent.
    if (!gm || !gm->HERO()) co_return;
    // One null slot replaces whatever an earlier battle left. Until the opponent is stored, the
    // other methods find null there and treat it as not present.
    m_Enemyheroes.assign(1, nullptr);
    const ZGS_WAR_GETUSERINFO_SUCC_U& enemy = m_Enemyinfo;
    // Turns one team of the record into a loadout. The parts count is held between 0 and the
    // number received: 3 announced with none sent gives 0, and so does a negative count. The span
    // points into the record itself, which is why the teams are read from the m_Enemyinfo member
    // and not from a temporary.
    const auto loadout = [](const WarUserteamRecord& t) {
        // The parts count is the server's: never more than the records that came.
        const size_t parts = std::min(static_cast<size_t>(std::max(t.m_iPartscount, 0)), t.m_arrParts.size());
        return csTeamloadout(t.m_arrSpaceship, u"", 0, {}, t.m_arrOperators, {},
                             std::span<const ZGS_MYPART>(t.m_arrParts.data(), parts), {});
    };
    const WarUserteamRecord& lead = enemy.m_arrTeams[0];
    const csTeamloadout team1 = loadout(lead);
    const csOwnedequiptable noequips;
    const csOwnedshipequiptable noshipequips;
    // Filled by operator index, so a repeated index keeps its last entry. The loop bound is
    // limited as the parts count is: 9 announced with 4 received reads 4.
    csOwnedoperatortable collection;
    const size_t count =
        std::min(static_cast<size_t>(std::max(enemy.m_iOperatorcount, 0)), enemy.m_arrOperators.size());
    // An empty slot (operator index 0) is no operator of the collection.
    for (size_t i = 0; i < count; ++i)
        if (enemy.m_arrOperators[i].m_iOperatorindex != 0)
            collection[enemy.m_arrOperators[i].m_iOperatorindex] = enemy.m_arrOperators[i];
    // Only the first cell carries the upgrade passed to the start; the others are zero.
    csUpgradegrid grid{};
    grid[0][0] = upgrade;
    csOwnedoperators operators{};
    std::copy(lead.m_arrOperators.begin(), lead.m_arrOperators.end(), operators.begin());

    eng::GameObject* sensor = gm->NewShipSensor();
    const ZGS_MYSPACESHIP& ship = lead.m_arrSpaceship[0];
    // DeadHero takes team number 1 for the player's side, so this ship has to carry another number
    // or its fall would count as the player's loss.
    csHero* opponent =
        gm->CreateHero(sensor, 0.f, 40.f, 0.f, ship.m_iSpaceshipindex, ship.m_iLevel, operators, &collection,
                       &team1, false, &noequips, &noshipequips, 2, enemy.m_iAddhp, enemy.m_iAddpower, false,
                       true, &grid, false, "", 0, false);
    // The sensor is not attached to a ship yet, so nothing else would remove it. Slot 0 stays null
    // and the clock is never started.
    if (!opponent) {
        eng::Destroy(sensor);
        gm->BattleNotBuilt("PvP solo: the opponent's ship cannot be built");
        co_return;
    }
    if (csEnergyUI* bar = opponent->ENERGYUI())
        if (eng::Text* label = bar->m_strPvpname.get()) {
            if (eng::GameObject* parent = label->gameObject()->parent()) parent->SetActive(true);
            label->SetText(name);
            // The fit comes after the text because the width is worked out from the text it holds.
            if (auto* fit = label->gameObject()->GetComponent<eng::ContentSizeFitter>())
                fit->SetLayoutHorizontal();
            label->SetColor(eng::Color{1.f, 0.f, 0.f, 1.f});
        }
    opponent->InitPvpautoActive();
    const csTeamloadout team2 = loadout(enemy.m_arrTeams[1]);
    const csTeamloadout team3 = loadout(enemy.m_arrTeams[2]);
    gm->InitStriker(opponent, {&team2, &team3}, 0, nullptr, nullptr, enemy.m_iAddpower);
    opponent->AddPvphpbar(4, 0);
    // Stored only once the strikers and the HP bar are in place. Nothing suspends between the
    // table wait and this line, so others see either no opponent or one that is fully equipped.
    m_Enemyheroes[0] = opponent;
    const ZGS_MYOPERATOR& first = lead.m_arrOperators[0];
    const float dist = csGameManager::MainWeaponRange(first.m_iOperatorindex, first.m_iAwaken);
    gm->MakeHeroArrow(opponent->gameObject());
    // The sensor reaches a little less far than the lead operator's main weapon. A weapon range of
    // 10 gives a radius of 7 for range type 1 and 9 for any other type.
    AttachSensor(sensor, opponent, dist * (opponent->RANGETYPE() == 1 ? 0.7f : 0.9f));
    gm->ShowBattleStart("", 1, 1, 0, 1, false, 0, 1, 0.f, m_iBattletype, nullptr, 0.f, false, 0, "");
    // The clock starts last, so loading and building take nothing from the battle time.
    gm->ISGAMETIMING(true);
}

// For a solo battle one call brings out a striker on both sides. The opponent's side is skipped
// while it has no ship.
void csPvpManager::ShowStriker() {
    if (m_iBattletype != 4) return csDebriManager::ShowStriker();
    Answering("csPvpManager", "ShowStriker");
    csGameManager* gm = GM();
    if (!gm) return;
    CallFirstStriker(gm->HERO(), gm);
    if (!m_Enemyheroes.empty()) CallFirstStriker(m_Enemyheroes[0].get(), gm);
}

// In a solo battle the call ends here: no striker skill is fired and the layer below is not asked.
void csPvpManager::StrikerActiveskill() {
    if (m_iBattletype != 4) return csDebriManager::StrikerActiveskill();
    Answering("csPvpManager", "StrikerActiveskill");
}

// The survivor may be null, for instance when the opponent was never built; then nobody is told.
void csPvpManager::TellDeath(csHero* dead, csHero* survivor) {
    if (survivor) survivor->OnDeadAnotherHero(dead);
}

// Every path for battle type 4 returns true, also when the death is ignored.
bool csPvpManager::DeadHero(csHero* hero, csCharacter* killer, float wavetime) {
    if (m_iBattletype != 4) return csDebriManager::DeadHero(hero, killer, wavetime);
    Answering("csPvpManager", "DeadHero");
    // Once decided, a later death belongs to the ending battle: it must not start a defeat.
    if (m_bDecided || !hero) return true;
    csGameManager* gm = GM();
    csHero* mine = gm ? gm->HERO() : nullptr;
    csHero* theirs = m_Enemyheroes.empty() ? nullptr : m_Enemyheroes[0].get();
    const bool playerside = hero->TEAMNUMBER() == 1;
    TellDeath(hero, playerside ? theirs : mine);
    // Set before the coroutine starts, so a second death reported while it runs cannot start
    // another ending. When both ships fall, the first one reported decides.
    m_bDecided = true;
    // The side that lost its ship loses: a dead ship of team 1 passes win = false, any other
    // passes true. The null panel marks an ending by combat.
    StartCoroutine(CoEndpvpgame(!playerside, hero->transform()->position(), nullptr), "CoEndpvpgame");
    return true;
}

// Enemy ships gain in every battle type, the player's ship only in type 4. A ship in the middle of
// its active skill is passed over.
void csPvpManager::AlluserApup(int32_t amount) {
    Answering("csPvpManager", "AlluserApup");
    for (const eng::Ref<csHero>& ref : m_Enemyheroes)
        if (csHero* ship = ref.get(); ship && !ship->ISACTIVESKILL()) ship->ApUp(amount);
    if (m_iBattletype != 4) return;
    if (csGameManager* gm = GM())
        if (csHero* mine = gm->HERO(); mine && !mine->ISACTIVESKILL()) mine->ApUp(amount);
}

// True as soon as either ship is down, not only when both are. A missing player's ship counts as
// dead, but a missing opponent does not, since it may still be under construction.
bool csPvpManager::ISALLDEAD() {
    Answering("csPvpManager", "ISALLDEAD");
    const csGameManager* gm = GM();
    const csHero* mine = gm ? gm->HERO() : nullptr;
    if (!Alive(mine)) return true;
    const csHero* theirs = m_Enemyheroes.empty() ? nullptr : m_Enemyheroes[0].get();
    return theirs && theirs->DEAD();
}

// x and y are the player's own position, not the midpoint, and z carries the distance between the
// ships. With the player at (3, 4) and the opponent at (3, 10) the result is (3, 4, 6). With the
// player down all three are 0.
eng::Vector3 csPvpManager::GetCenterpos() {
    Answering("csPvpManager", "GetCenterpos");
    const csGameManager* gm = GM();
    const csHero* mine = gm ? gm->HERO() : nullptr;
    const csHero* theirs = m_Enemyheroes.empty() ? nullptr : m_Enemyheroes[0].get();
    eng::Vector3 centre{};
    if (Alive(mine)) {
        const eng::Vector3 p = mine->transform()->position();
        centre.x = p.x;
        centre.y = p.y;
    }
    // The diagonal of the box round the living ships: 0 unless both live.
    if (Alive(mine) && Alive(theirs)) {
        const eng::Vector3 a = mine->transform()->position();
        const eng::Vector3 b = theirs->transform()->position();
        centre.z = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    }
    return centre;
}

// The tenth is of the total hull, not of what is left, so repeated calls do bring a ship down:
// from 35% it goes to 25, 15 and 5 and falls on the fourth. The player's ship is hit first, which
// can matter because DeadHero acts on the first death only.
void csPvpManager::Timeoutdamage() {
    Answering("csPvpManager", "Timeoutdamage");
    if (m_iBattletype == 4)
        if (csGameManager* gm = GM())
            if (csHero* mine = gm->HERO()) mine->Damage(0.1 * mine->TOTALHP(), false, false, false, nullptr);
    for (const eng::Ref<csHero>& ref : m_Enemyheroes)
        if (csHero* ship = ref.get()) ship->Damage(0.1 * ship->TOTALHP(), false, false, false, nullptr);
}

// The position is not used for a solo battle. The panel is null for an ending by combat, and that
// is how the later steps tell the two apart.
eng::Task csPvpManager::CoEndpvpgame(bool win, eng::Vector3 /*position*/, csIngameSetting* setting) {
    Answering("csPvpManager", "CoEndpvpgame");
    co_await CoEndpvpsolo(win, setting);
}

void csPvpManager::EndpvpgameIngamesetting(csIngameSetting* setting) {
    // The panel paused the battle; the report's waits need the clock running.
    eng::Time::timeScale = 1.f;
    StartCoroutine(CoEndpvpgame(false, {}, setting), "CoEndpvpgame");
}

// Does nothing for a null or vanished panel, so the endings can call it without asking how the
// battle ended.
void csPvpManager::CloseSetting(const eng::Ref<csIngameSetting>& setting) {
    csIngameSetting* panel = setting.get();
    if (!panel) return;
    // A panel only hidden would leave the next battle believing its settings are open.
    csIngameSetting::m_bIngameSettingview = false;
    panel->OnClickedExit();
}

// A ship that is null or has no bar gives three zeros, so a report can always be filled.
std::array<float, 3> csPvpManager::ShipFigures(const csHero* ship) {
    const csEnergyUI* bar = ship ? ship->ENERGYUI() : nullptr;
    if (!bar) return {};
    return {bar->HITDATA(), bar->DAMAGEDATA(), bar->HEALDATA()};
}

// Takes no win flag, because the report carries hit points instead of a verdict. Whether the
// battle was left from the panel is noted at the start, since the panel may be gone by the time
// the server answers.
eng::Task csPvpManager::CoEndArenasolo(eng::Ref<csIngameSetting> setting) {
    const bool fromsetting = setting.get() != nullptr;
    if (csSoundManager* sound = csSoundManager::INSTANCE.get())
        if (eng::AudioSource* bgm = sound->m_BgmSource.get()) bgm->Stop();
    co_await eng::NextFrame();
    csGameManager* gm = GM();
    if (gm) gm->ISGAMETIMING(false);
    const csHero* mine = gm ? gm->HERO() : nullptr;
    const csHero* theirs = m_Enemyheroes.empty() ? nullptr : m_Enemyheroes[0].get();
    const std::array<float, 3> figures = ShipFigures(mine);
    // The server decides the outcome from both ships' hit points; a battle left from the panel is
    // lost.
    const int32_t myhp = fromsetting || mine == nullptr ? 0 : PvpHpToWire(std::max(0.0, mine->HP()));
    // A missing opponent is sent as 0. Hit points below zero are raised to 0 before the
    // conversion, so a ship hit past its last point is also reported as 0.
    const int32_t enemyhp = theirs != nullptr ? PvpHpToWire(std::max(0.0, theirs->HP())) : 0;
    // Copied into locals because the report may be sent several times: each repeat must carry this
    // battle's values even if the members have changed meanwhile.
    const int32_t enemy = m_Enemyinfo.m_iGroupindex, key = m_iBattlekey;
    // The outcome must reach the server, and its standing the player: a lost answer is asked again.
    eng::TaskOf<csOutcome<ZGS_PVPSOLO_END_SUCC_U>> call = CoReportEnd<ZGS_PVPSOLO_END_SUCC_U>(
        [=](csNetworkManager& net) { return net.SendPvpsoloEnd(myhp, enemy, enemyhp, figures, key); });
    const csOutcome<ZGS_PVPSOLO_END_SUCC_U> outcome = co_await call;
    if (outcome.refused()) {
        eng::Ref<eng::GameObject> popup = csMessagePopup::ShowPopup(kSystemError);
        while (popup) co_await eng::NextFrame();
    }
    // Also taken after a successful answer when the player left from the panel: the loss is
    // recorded, but no result screen opens.
    if (fromsetting || !outcome.ok()) {
        // Without the server's standing there is no result to show: back to the lobby.
        if (csNavigator* nav = csNavigator::CURRENT) nav->BattleEnd(false);
        CloseSetting(setting);
        co_return;
    }
    co_await eng::WaitSeconds(3.f);
    // Fetched again because the battle may have been torn down during the waits; the earlier
    // pointer must not be used past them.
    gm = GM();
    if (!gm) co_return;
    gm->DestroyBossDamageCut();
    // The state has taken the tickets, the standing and the coins.
    const ZGS_PVPSOLO_END_SUCC_U& rec = outcome.value();
    // The standing comes from the server's answer, the battle figures from the values taken before
    // the report was sent.
    csPvpResultArgs args;
    args.TakeStanding(rec);
    args.battlefigures = figures;
    gm->ShowArenasoloResult(args);  // its exit returns to the lobby
}

// An arena battle branches off before anything is stopped or sent, so exactly one of the two
// reports goes out. The win flag is dropped on that path.
eng::Task csPvpManager::CoEndpvpsolo(bool win, eng::Ref<csIngameSetting> setting) {
    if (m_bArenasolo) {
        co_await CoEndArenasolo(std::move(setting));
        co_return;
    }
    const bool fromsetting = setting.get() != nullptr;
    if (csSoundManager* sound = csSoundManager::INSTANCE.get())
        if (eng::AudioSource* bgm = sound->m_BgmSource.get()) bgm->Stop();
    co_await eng::NextFrame();
    if (csGameManager* gm = GM()) gm->ISGAMETIMING(false);
    csUserManager* user = csUserManager::INSTANCE.get();
    // Stays 1 when the senior operator is not among the player's operators, or when there is no
    // user state.
    int32_t lead = 1;
    if (user)
        if (const auto it = user->m_hashMyoperators.find(user->m_iSenioroperatorindex);
            it != user->m_hashMyoperators.end())
            lead = it->second.m_iOperatorindex;
    const int32_t key = m_iBattlekey;
    const int32_t group = m_Enemyinfo.m_iGroupindex, planet = m_Enemyinfo.m_iPlanetindex;
    // The fraction is dropped: 25.5 damage is reported as 25.
    const int32_t damage = proto::FloatToInt32(m_fMydamage);
    const int32_t oneshot = m_bOneshot ? 1 : 0;
    // The outcome must reach the server, and its result the player: a lost answer is asked again.
    eng::TaskOf<csOutcome<ZGS_WAR_INVASION_RESULT_SUCC_U>> call =
        CoReportEnd<ZGS_WAR_INVASION_RESULT_SUCC_U>([=](csNetworkManager& net) {
            return net.SendWarInvasionResult(key, group, planet, lead, win ? 1 : 0, damage, oneshot, 0);
        });
    const csOutcome<ZGS_WAR_INVASION_RESULT_SUCC_U> outcome = co_await call;
    // The pause belongs to an ending by combat; a player who left from the panel is let out
    // without it.
    if (!fromsetting) co_await eng::WaitSeconds(3.f);
    for (const csReplyAnswer::Record& reply : outcome.answer().Records()) {
        if (const auto* rec = reply.As<ZGS_WAR_INVASION_RESULT_SUCC_U>()) {
            // The state has taken the gold.
            if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
            // Looked up inside the loop, after the waits. Without a battle manager there is
            // nowhere to show a result, so the record is passed over.
            csGameManager* gm = GM();
            if (!gm) continue;
            gm->DestroyBossDamageCut();
            if (fromsetting) {
                if (csNavigator* nav = csNavigator::CURRENT) nav->BattleEnd(false);
                CloseSetting(setting);
                continue;
            }
            eng::GameObject* screen =
                gm->ShowPvpsoloResult(dynamic_cast<csWaveManager*>(this), win ? 1 : 0, rec->m_iGoldgained);
            // A gain of 0 opens no popup and the result screen stands alone; a gain of 40 opens
            // one listing a count of 40.
            if (rec->m_iGoldgained >= 1) {
                const csItemrecvPopup::csItems items{ZGS_MYITEM{7, rec->m_iGoldgained}};
                if (eng::GameObject* popup = csItemrecvPopup::ShowItemrecvPopup(&items)) {
                    if (screen) popup->SetParent(screen, false);
                    // Scale and position are relative to the parent, so they are set only after
                    // the popup has been placed under the result screen.
                    popup->transform()->SetLocalScale({1.f, 1.f, 1.f});
                    popup->transform()->SetLocalPosition({0.f, 0.f, 0.f});
                    if (auto* p = popup->GetComponent<csItemrecvPopup>())
                        if (eng::Text* content = p->m_strContent.get())
                            content->SetText(PopupText("csPvpManager1-1"));
                }
            }
        } else if (const auto* fail = reply.As<ZGS_WAR_INVASION_RESULT_FAIL_U>()) {
            eng::Task refused = CoRefusedInvasionResult(fail->m_iResult, setting);
            co_await refused;
        }
    }
    // Given up (no request client): the battle still ends, as a refused one does.
    if (outcome.givenUp()) {
        // Code 0 selects the general error text, because only code 2 has a text of its own.
        eng::Task refused = CoRefusedInvasionResult(0, setting);
        co_await refused;
    }
}

// The panel and the battle stay as they are until the player has dismissed the popup, which is
// checked once a frame. If no popup could be opened, the loop ends at once and the battle is
// closed directly.
eng::Task csPvpManager::CoRefusedInvasionResult(int32_t result, eng::Ref<csIngameSetting> setting) {
    eng::Ref<eng::GameObject> popup =
        csMessagePopup::ShowPopup(result == 2 ? PopupText("csPvpManager1-2") : kSystemError);
    while (popup) co_await eng::NextFrame();
    CloseSetting(setting);
    if (csNavigator* nav = csNavigator::CURRENT) {
        nav->BattleEnd(true);
        nav->RefreshMainlobby(1);
        nav->RefreshInvasion();
    }
}
