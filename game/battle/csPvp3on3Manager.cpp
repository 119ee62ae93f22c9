// Three-on-three arena layer: the player's three arena ships against the opponent's three; the
// battle ends when one side has no ship left and PVP3ON3_END reports both sides' HP.
#include "game/battle/csPvp3on3Manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csIngameSetting.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleendArgs.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

namespace {

// Shown when the server refuses the battle's result; an answer that failed otherwise shows the
// request task's own text.
constexpr const char* kSystemError = "시스템 오류입니다.";
// Start x by team slot, used for both sides: the middle, then left and right of it. The player's
// ships start at y 0, the opponent's at y 50.
constexpr float kShipx[3] = {0.f, -15.f, 15.f};

// A null or destroyed ship counts as fallen, so empty slots need no test of their own in the loops
// below.
bool Alive(const csHero* hero) { return hero && !hero->DEAD(); }

// Two overloads because the player's ships sit in a fixed array and the opponent's in a vector. An
// empty vector has nobody alive.
template <size_t N>
bool AnyAlive(const std::array<eng::Ref<csHero>, N>& ships) {
    return std::any_of(ships.begin(), ships.end(), [](const eng::Ref<csHero>& s) { return Alive(s.get()); });
}

bool AnyAlive(const std::vector<eng::Ref<csHero>>& ships) {
    return std::any_of(ships.begin(), ships.end(), [](const eng::Ref<csHero>& s) { return Alive(s.get()); });
}

template <class Ships>
void TellAll(const Ships& ships, csHero* dead) {
    for (const eng::Ref<csHero>& ref : ships)
        if (csHero* ship = ref.get(); Alive(ship)) ship->OnDeadAnotherHero(dead);
}

// A fallen ship leaves the field: it shrinks away from its parent.
void Retire(csHero* ship) {
    ship->transform()->SetLocalScale({0.f, 0.f, 0.f});
    ship->gameObject()->SetParent(nullptr, true);
}

}  // namespace

// The body circle scales with the main weapon's range: at a range of 10 its radius is 6 for range
// type 0 and 3.5 for the others. Without a body or a circle nothing changes.
void csPvp3on3Manager::FitBody(csHero* ship, float dist) {
    if (eng::Transform* body = ship->ROTPARENT())
        if (auto* circle = body->gameObject()->GetComponent<eng::CircleCollider2D>())
            circle->SetRadius(dist * (ship->RANGETYPE() != 0 ? 0.35f : 0.6f));
}

// The lead is the operator in the lobby set's delegate slot. It stays at its defaults when there
// is no set or the user no longer owns that operator.
csPvp3on3Manager::csLobbylead csPvp3on3Manager::LobbyLead(const csUserManager& user) {
    csLobbylead lead;
    const NetLobbyeditset& set = user.m_lpLobbyeditset;
    if (set.m_iUniqindex < 1) return lead;
    // The slot is clamped to the four entries: -1 reads the first and 7 the last.
    const ZGS_LOBBYOPERATOR& entry =
        set.m_arrEditdatas[static_cast<size_t>(std::clamp(set.m_iDelegateslot, 0, 3))];
    if (const auto it = user.m_hashMyoperators.find(entry.m_iMyoperator);
        it != user.m_hashMyoperators.end()) {
        lead.uniqindex = it->second.m_iUniqindex;
        lead.operatorindex = it->second.m_iOperatorindex;
        // The skin is the one chosen for the lobby, while the two indices come from the owned
        // operator.
        lead.skin = entry.m_iSkinselect;
    }
    return lead;
}

// Builds the player's side at once and leaves the opponent's to CoStart3on3pvp, which may have to
// wait for the tables. The enemy record is stored first because the coroutine and the result
// screen read it later.
void csPvp3on3Manager::Start3on3pvp(int32_t enemyid, const std::string& name, int32_t level,
                                    int32_t leaguepoint, int32_t cutindex,
                                    const std::vector<PvpTeamBlock>& teams, int32_t battlekey) {
    m_Enemyteaminfo = {enemyid, name, level, leaguepoint, cutindex, teams};
    // Three slots are all there is: kShipx and the enemy ship list are indexed by team number, so
    // further teams are dropped.
    if (m_Enemyteaminfo.m_arrTeams.size() > 3) m_Enemyteaminfo.m_arrTeams.resize(3);
    // Reopens the single end report that DeadHero allows per battle.
    m_bDecided = false;
    m_iBattlekey = battlekey;
    ResetStatistics();
    // Type 5 is what the overrides below test; with another value they hand over to csPvpManager.
    // It is set before ships are built, so calls made meanwhile already land in this layer.
    m_iBattletype = 5;
    ResetWavecache();
    csGameManager* gm = GM();
    csUserManager* user = csUserManager::INSTANCE.get();
    if (!gm || !user) {
        eng::Debug::LogError("three-on-three start without the battle manager or the user state");
        return;
    }
    if (gm->ISWARPMOVE()) gm->ISWARPMOVE(false);
    // Clock and waves stay off until CoStart3on3pvp has built the opponent and waited out the
    // opening.
    gm->ISGAMETIMING(false);
    gm->ISWAVING(false);
    if (eng::Camera* cam = eng::Camera::main()) cam->SetOrthographicSize(9.f);
    gm->SetMissionInfo(1, 0, 1, 5, 0, nullptr, 0, false);

    const csLobbylead lead = LobbyLead(*user);

    for (size_t i = 0; i < m_Myheroes.size(); ++i) {
        // Cleared first, so a slot whose ship cannot be built stays empty instead of keeping a
        // ship of an earlier battle.
        m_Myheroes[i] = nullptr;
        const csTeamloadout& team = user->m_Pvp3on3team[i];
        const ZGS_MYOPERATOR& first = team.m_Operators[0];
        // The first operator's main weapon sets the scale of the ship: the body circle and the
        // sensor radius both derive from this range.
        const float dist = csGameManager::MainWeaponRange(first.m_iOperatorindex, first.m_iAwaken);
        eng::GameObject* sensor = gm->NewShipSensor();
        csHero* ship =
            gm->CreateHero(sensor, kShipx[i], 0.f, 0.f, team.m_Spaceship.m_iSpaceshipindex,
                           team.m_Spaceship.m_iLevel, team.m_Operators, &user->m_hashMyoperators, &team,
                           false, &user->m_hashMyoperatorequips, &user->m_hashMyspaceshipquips, 1,
                           user->m_iAddhp, user->m_iAddpower, false, false, nullptr, false, "", 0, false);
        if (!ship) {
            // The sensor is made before the ship because CreateHero takes it; with no ship to
            // carry it, it has to be removed here.
            eng::Destroy(sensor);
            continue;
        }
        ship->AddPvphpbar(5, static_cast<int32_t>(i));
        m_Myheroes[i] = ship;
        FitBody(ship, dist);
        // A range of 10 gives the sensor a radius of 7.
        AttachSensor(sensor, ship, 0.7f * dist);
    }
    gm->HERO(m_Myheroes[0].get());
    gm->SetPvp3on3info(1, user->m_PvpInfos2.PVP3ON3SCORE, user->m_strNickname, user->GetUserLevel(),
                       cutindex);
    gm->SetOperatorSpine(lead.uniqindex, lead.operatorindex, lead.skin, 0);
    gm->StartPvp3on3game();
    StartCoroutine(CoStart3on3pvp(), "CoStart3on3pvp");
}

// Second half of the start: waits for the tables, builds the opponent's ships, shows the opening
// and then lets the clock run. Another battle type may be set during either wait, so the type is
// tested again after each.
eng::Task csPvp3on3Manager::CoStart3on3pvp() {
    co_await eng::WaitUntil([] {
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        return data && data->m_bLoadComplete;
    });
    csGameManager* gm = GM();
    csUserManager* user = csUserManager::INSTANCE.get();
    if (!gm || !user || m_iBattletype != 5) co_return;
    // Three empty slots up front keep ship and team numbers equal even when a team is missing or
    // its ship cannot be built.
    m_Enemyheroes.assign(3, nullptr);
    csOwnedequiptable opequips;
    csOwnedshipequiptable shipequips;
    for (size_t i = 0; i < m_Enemyteaminfo.m_arrTeams.size(); ++i) {
        const PvpTeamBlock& rec = m_Enemyteaminfo.m_arrTeams[i];
        const csTeamloadout loadout(rec.SPACESHIP, rec.SKINRANK, rec.SKININDEX, rec.SPACESHIPEQUIPS,
                                    rec.OPERATORS, rec.OPERATOREQUIPS, rec.PARTS, rec.STRIKERS);
        // Entries with a unique index below 1 are empty slots and stay out of the tables.
        for (const ZGS_MYOPERATOREQUIP& e : rec.OPERATOREQUIPS)
            if (e.m_iUniqindex > 0) opequips[e.m_iUniqindex] = e;
        for (const ZGS_MYSPACESHIPEQUIP& e : rec.SPACESHIPEQUIPS)
            if (e.m_iUniqindex > 0) shipequips[e.m_iUniqindex] = e;
        const ZGS_MYOPERATOR& first = rec.OPERATORS[0];
        const float dist = csGameManager::MainWeaponRange(first.m_iOperatorindex, first.m_iAwaken);
        eng::GameObject* sensor = gm->NewShipSensor();
        // Side 2 starts 50 above the player's line, with 0 where the player's ships get the user's
        // added HP and power.
        csHero* ship = gm->CreateHero(sensor, kShipx[i], 50.f, 0.f, rec.SPACESHIP[0].m_iSpaceshipindex,
                                      rec.SPACESHIP[0].m_iLevel, rec.OPERATORS, &user->m_hashMyoperators,
                                      &loadout, false, &opequips, &shipequips, 2, 0, 0, false, false, nullptr,
                                      false, "", 0, false);
        // Emptied before the ship is tested, so the `continue` cannot carry one team's equipment
        // over to the next ship.
        opequips.clear();
        shipequips.clear();
        if (!ship) {
            eng::Destroy(sensor);
            continue;
        }
        // The opponent's ships fly and fight by their own AI, as the solo arena's does: left to
        // the stick they would wait at their start, out of reach, until the clock ran out.
        ship->ISCOPY(true);
        ship->AddPvphpbar(5, static_cast<int32_t>(i));
        m_Enemyheroes[i] = ship;
        FitBody(ship, dist);
        gm->MakeHeroArrow(ship->gameObject());
        AttachSensor(sensor, ship, 0.7f * dist);
    }
    gm->ShowBattleStart("", 1, 1, 0, 1, false, 0, 1, 0.f, m_iBattletype, nullptr, 0.f, false, 0, "");
    gm->SetPvp3on3info(2, m_Enemyteaminfo.m_iLeaguepoint, m_Enemyteaminfo.m_strName, m_Enemyteaminfo.m_iLevel,
                       m_Enemyteaminfo.m_iCutindex);
    co_await eng::WaitSeconds(1.717f);
    if (m_iBattletype != 5) co_return;
    // Only now does time count, so the opening costs neither side any of it.
    gm->ISGAMETIMING(true);
    gm->ISWAVING(true);
    // Starts the player's ships other than the one the battle manager leads.
    for (const eng::Ref<csHero>& ref : m_Myheroes)
        if (csHero* ship = ref.get(); ship && ship != gm->HERO()) ship->GameStart();
}

void csPvp3on3Manager::ShowStriker() {
    if (m_iBattletype != 5) return csPvpManager::ShowStriker();
    Answering("csPvp3on3Manager", "ShowStriker");
    csGameManager* gm = GM();
    for (const eng::Ref<csHero>& ship : m_Myheroes) CallFirstStriker(ship.get(), gm);
    for (const eng::Ref<csHero>& ship : m_Enemyheroes) CallFirstStriker(ship.get(), gm);
}

// Takes a fallen ship off the field, tells the other side and starts the end report when a side
// has nobody left. Alive reads DEAD(), so the ship must already report itself dead here, or it
// would count as a survivor of its own side.
bool csPvp3on3Manager::DeadHero(csHero* hero, csCharacter* killer, float wavetime) {
    if (m_iBattletype != 5) return csPvpManager::DeadHero(hero, killer, wavetime);
    Answering("csPvp3on3Manager", "DeadHero");
    if (!hero) return true;
    csGameManager* gm = GM();
    // Read before the ship is moved far away at the end.
    const eng::Vector3 at = hero->transform()->position();
    bool out = false;
    if (hero->TEAMNUMBER() == 1) {
        // A side-1 ship that is not one of the three arena ships is not retired, but the rest of
        // the handling still runs.
        if (std::any_of(m_Myheroes.begin(), m_Myheroes.end(),
                        [&](const eng::Ref<csHero>& s) { return s == hero; }))
            Retire(hero);
        // The lead passes to the first living ship in slot order: with slots 0 and 1 down, slot 2
        // takes over. With none left the lead stays as it was.
        for (const eng::Ref<csHero>& ref : m_Myheroes)
            if (Alive(ref.get())) {
                if (gm) gm->HERO(ref.get());
                break;
            }
        TellAll(m_Enemyheroes, hero);
        out = !AnyAlive(m_Myheroes);
    } else {
        Retire(hero);
        TellAll(m_Myheroes, hero);
        out = !AnyAlive(m_Enemyheroes);
    }
    // Ships of both sides can fall before the battle has closed; the flag keeps a second wipe-out
    // from sending a second report.
    if (out && !m_bDecided) {
        m_bDecided = true;
        // The server decides the outcome from the HP reported.
        StartCoroutine(CoEndpvpgame(false, at, nullptr), "CoEndpvpgame");
    }
    hero->transform()->SetPosition({1000000.f, 1000000.f, 0.f});
    return true;
}

// In this mode the call ends here and casts nothing.
void csPvp3on3Manager::StrikerActiveskill() {
    if (m_iBattletype != 5) return csPvpManager::StrikerActiveskill();
    Answering("csPvp3on3Manager", "StrikerActiveskill");
}

// Centre of the player's living ships. The z of the result is no depth but the diagonal of the box
// around them: ships at x -15, 0 and 15 on one line give the centre x 0 and z 30, a single ship
// gives z 0.
eng::Vector3 csPvp3on3Manager::GetCenterpos() {
    if (m_iBattletype != 5) return csPvpManager::GetCenterpos();
    Answering("csPvp3on3Manager", "GetCenterpos");
    float minx = 99999.9f, miny = 99999.9f, maxx = -99999.9f, maxy = -99999.9f, sumx = 0, sumy = 0;
    int count = 0;
    for (const eng::Ref<csHero>& ref : m_Myheroes) {
        const csHero* ship = ref.get();
        // Fallen ships are parked at 1000000, 1000000 by DeadHero and would drag the centre there.
        if (!Alive(ship)) continue;
        const eng::Vector3 p = ship->transform()->position();
        minx = std::min(minx, p.x);
        miny = std::min(miny, p.y);
        maxx = std::max(maxx, p.x);
        maxy = std::max(maxy, p.y);
        sumx += p.x;
        sumy += p.y;
        ++count;
    }
    // With nobody alive the camera's own position stands in, shifted by CAMERAX; this also avoids
    // dividing by zero. Its z is then the camera's and not a spread.
    if (count == 0) {
        const eng::Camera* cam = eng::Camera::main();
        eng::Vector3 p = cam ? cam->transform()->position() : eng::Vector3{};
        if (const csGameManager* gm = GM()) p.x += gm->CAMERAX();
        return p;
    }
    const float n = static_cast<float>(count);
    return {sumx / n, sumy / n, std::sqrt((maxx - minx) * (maxx - minx) + (maxy - miny) * (maxy - miny))};
}

// Each call takes a tenth of the full HP, not of what is left: a ship with a total of 5000 is hit
// for 500 every time. Once a side is out nothing more is dealt.
void csPvp3on3Manager::Timeoutdamage() {
    if (m_iBattletype != 5) return csPvpManager::Timeoutdamage();
    Answering("csPvp3on3Manager", "Timeoutdamage");
    if (ISALLDEAD()) return;
    for (const eng::Ref<csHero>& ref : m_Myheroes)
        if (csHero* ship = ref.get(); Alive(ship))
            ship->Damage(0.1 * ship->TOTALHP(), false, false, false, nullptr);
    csPvpManager::Timeoutdamage();
}

void csPvp3on3Manager::AlluserApup(int32_t amount) {
    if (m_iBattletype != 5) return csPvpManager::AlluserApup(amount);
    Answering("csPvp3on3Manager", "AlluserApup");
    for (const eng::Ref<csHero>& ref : m_Myheroes)
        if (csHero* ship = ref.get(); ship && !ship->ISACTIVESKILL()) ship->ApUp(amount);
    csPvpManager::AlluserApup(amount);
}

// True as soon as either side has no living ship, not only when both are gone. Empty slots count
// as fallen.
bool csPvp3on3Manager::ISALLDEAD() {
    if (m_iBattletype != 5) return csPvpManager::ISALLDEAD();
    Answering("csPvp3on3Manager", "ISALLDEAD");
    return !AnyAlive(m_Myheroes) || !AnyAlive(m_Enemyheroes);
}

// Only the panel matters in this mode: `win` and `position` are passed on for the other battle
// types and ignored here.
eng::Task csPvp3on3Manager::CoEndpvpgame(bool win, eng::Vector3 position, csIngameSetting* setting) {
    if (m_iBattletype != 5) {
        co_await csPvpManager::CoEndpvpgame(win, position, setting);
        co_return;
    }
    Answering("csPvp3on3Manager", "CoEndpvpgame");
    co_await CoEnd3on3pvp(setting);
}

// Reports the battle and then takes one of three ways out: an error popup, straight back to the
// lobby when left from the settings panel, or the result screen. The panel is held by a Ref
// because it can be destroyed during the waits.
eng::Task csPvp3on3Manager::CoEnd3on3pvp(eng::Ref<csIngameSetting> setting) {
    // Remembered now, since the Ref may be empty later and could no longer tell how the battle was
    // left.
    const bool fromsetting = setting.get() != nullptr;
    co_await eng::NextFrame();
    if (csGameManager* gm = GM()) gm->ISGAMETIMING(false);
    if (fromsetting) co_await eng::WaitSeconds(0.75f);
    // HP is summed in double and turned into the int32 of the message only at the end. Slots
    // without a ship add nothing and leave their figures at 0.
    double myhp = 0, enemyhp = 0;
    std::array<std::array<float, 3>, 3> mine{};
    for (size_t i = 0; i < m_Myheroes.size(); ++i)
        if (const csHero* ship = m_Myheroes[i].get()) {
            myhp += ship->HP();
            mine[i] = ShipFigures(ship);
        }
    for (const eng::Ref<csHero>& ref : m_Enemyheroes)
        if (const csHero* ship = ref.get()) enemyhp += ship->HP();
    const int32_t my = PvpHpToWire(myhp), theirs = PvpHpToWire(enemyhp);
    const int32_t enemy = m_Enemyteaminfo.m_iUserindex, key = m_iBattlekey;
    // The HP must reach the server, which decides the outcome, and its verdict the player: no
    // time-out, and a lost answer is asked again.
    eng::TaskOf<csOutcome<ZGS_PVP3ON3_END_SUCC_U>> call =
        CoReportEnd<ZGS_PVP3ON3_END_SUCC_U>([=](csNetworkManager& net) {
            // The lambda holds copies, so a repeated request sends the same figures and battle key
            // whatever happens to the ships meanwhile.
            return net.SendPvp3on3End(my, enemy, theirs, mine[0], mine[1], mine[2], key);
        });
    const csOutcome<ZGS_PVP3ON3_END_SUCC_U> outcome = co_await call;
    if (!outcome.ok()) {
        // No result to show: the popup's OK leaves the battle (and the panel it was left from).
        CloseSetting(setting);
        ShowEndRefused(outcome.refused() ? kSystemError : csRequestTask::kFailText);
        co_return;
    }
    // The state has taken the standing and the rewards.
    const ZGS_PVP3ON3_END_SUCC_U& rec = outcome.value();
    if (fromsetting) {
        // Left from the panel: back to the lobby without a result screen.
        if (csGameManager* gm = GM()) gm->DestroyGame();
        if (csNavigator* nav = csNavigator::CURRENT) {
            nav->BattleEnd(false);
            nav->LobbyMusicStart();
        }
        CloseSetting(setting);
        DestroyShips();
        co_return;
    }
    eng::Time::timeScale = 0.2f;
    co_await eng::WaitSeconds(0.6f);
    // The time scale is global, so it has to be back at 1 before the cut and the result screen
    // run.
    eng::Time::timeScale = 1.f;
    // The reply's figures are the player's own, echoed: the opponent's come from its ships' bars.
    std::array<std::array<float, 3>, 3> enemyfigures{};
    // The figures are taken while the ships still exist; DestroyShips comes last. The list is
    // bounded on both sides because it is a vector and may be shorter than three.
    for (size_t i = 0; i < m_Enemyheroes.size() && i < enemyfigures.size(); ++i)
        enemyfigures[i] = ShipFigures(m_Enemyheroes[i].get());
    csGameManager* gm = GM();
    // The damage cut needs a win and a cut index of at least 1; otherwise the result follows
    // directly.
    if (gm && rec.ISWIN == 1 && m_Enemyteaminfo.m_iCutindex >= 1) {
        csDamageCut* cut = gm->ShowBossDamageCut(m_Enemyteaminfo.m_iCutindex, true, 2, "");
        // Held by a Ref, so the wait ends both when the cut is hidden and when it is destroyed.
        eng::Ref<eng::GameObject> shown = cut ? cut->gameObject() : nullptr;
        while (shown && shown->activeInHierarchy()) co_await eng::NextFrame();
    }
    ShowResult(rec, mine, enemyfigures);
    DestroyShips();
}

// Retired ships have no parent any more and would not go along with another object, so each ship
// is destroyed by itself. The slots keep their Refs.
void csPvp3on3Manager::DestroyShips() {
    for (eng::Ref<csHero>& ref : m_Enemyheroes)
        if (csHero* ship = ref.get()) eng::Destroy(ship->gameObject());
    for (eng::Ref<csHero>& ref : m_Myheroes)
        if (csHero* ship = ref.get()) eng::Destroy(ship->gameObject());
}

// Fills the result screen from the server's standing, the stored enemy record and the figures
// gathered before. Without the user state the player's name and ships stay at their defaults.
void csPvp3on3Manager::ShowResult(const ZGS_PVP3ON3_END_SUCC_U& rec,
                                  const std::array<std::array<float, 3>, 3>& mine,
                                  const std::array<std::array<float, 3>, 3>& theirs) {
    csGameManager* gm = GM();
    if (!gm) return;
    csPvpResultArgs args;
    args.TakeStanding(rec);
    // Six rows, the player's first: the opponent's slot 1 lands in row 4.
    for (size_t i = 0; i < 3; ++i) {
        args.shipfigures[i] = mine[i];
        args.shipfigures[i + 3] = theirs[i];
    }
    if (const csUserManager* user = csUserManager::INSTANCE.get()) {
        args.myname = user->m_strNickname;
        for (size_t i = 0; i < 3; ++i) args.mybattleships[i] = user->m_Pvp3on3team[i].m_Spaceship;
    }
    args.enemyname = m_Enemyteaminfo.m_strName;
    for (size_t i = 0; i < m_Enemyteaminfo.m_arrTeams.size() && i < args.enemyteams.size(); ++i)
        args.enemyteams[i] = m_Enemyteaminfo.m_arrTeams[i];
    args.demotion = rec.DEGRADECOUNT;
    gm->ShowPvp3on3Result(args);
}
