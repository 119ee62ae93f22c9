// Abyss layer: the start, the boss waves on one clock, the fleet of three and
// the wave hand-over the wave-based modes share.
#include "game/battle/csAbyssManager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/battle/csAbyssUi.h"
#include "game/battle/csBattlerows.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/state/csUserManager.h"

namespace {

// Far outside any field, so a parked ship stays an object that others can still refer to but is
// out of the fight.
constexpr float kAway = 1000000.f;  // where fallen ships are parked
constexpr float kShipx[3] = {0.f, -15.f, 15.f};

using battlerows::Cell;

int32_t IntCell(const csTablerow& row, std::string_view column) {
    return battlerows::Int(row, column, "abyss row");
}

// The whole cell has to be a number: "12.5" reads as 12.5, while "12x", a missing cell and an
// empty one read as 0.
double DoubleCell(const csTablerow& row, std::string_view column) {
    const csTablecell* text = Cell(row, column);
    if (!text) return 0;
    char* end = nullptr;
    const double v = std::strtod(text->c_str(), &end);
    return end == text->c_str() + text->size() ? v : 0;
}

std::string TextCell(const csTablerow& row, std::string_view column) {
    const csTablecell* text = Cell(row, column);
    return text ? *text : std::string();
}

// A comma-separated list of numbers; a broken item reads as 0.
std::vector<float> ListCell(const csTablerow& row, std::string_view column) {
    // "3,x,5" gives 3, 0, 5, so a broken item keeps its place and later items keep their index. A
    // trailing comma adds one more 0, and an empty cell gives a single 0; only a missing cell
    // gives an empty list. Unlike DoubleCell, an item with trailing text keeps its leading number.
    std::vector<float> out;
    const csTablecell* text = Cell(row, column);
    if (!text) return out;
    size_t start = 0;
    while (start <= text->size()) {
        const size_t comma = std::min(text->find(',', start), text->size());
        const std::string item = text->substr(start, comma - start);
        char* end = nullptr;
        const float v = std::strtof(item.c_str(), &end);
        out.push_back(end != item.c_str() ? v : 0.f);
        start = comma + 1;
    }
    return out;
}

// Null both for an unknown key and for a key whose row is empty, so callers need one check.
const csTablerow* AbyssRow(const csIntTable<csRow>& rows, int32_t key) {
    const auto it = rows.find(key);
    return it != rows.end() && it->second ? it->second.get() : nullptr;
}

std::string WaveKey(const csTablerow& row) { return "AYBSSWAVE." + std::to_string(IntCell(row, "INDEX")); }

}  // namespace

// Starts a run in a fixed order: clear what the last battle left, build the wave queue, pass the
// mission to the manager, build the ships, then start the clockwork in CoStartAbyss. Without a
// manager or the tables it returns before changing anything.
void csAbyssManager::StartAbyss(int32_t battlekey, int32_t wave) {
    csGameManager* gm = GM();
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!gm || !data) return;
    const csIntTable<csRow>& table = data->m_hashAybssmissionCsvs;
    if (table.empty()) {
        // Nothing to fight: the failure popup leads back rather than leaving an empty field.
        gm->BattleNotBuilt("abyss battle without abyss rows");
        return;
    }
    // 1. The battle's key and counters.
    m_iBattlekey = battlekey;
    m_bDecided = false;
    ResetWavecache();
    m_hashAlivemonsters.clear();
    m_iActivecount = 0;
    m_fMydamage = 0;
    m_iBossdamagecount = 0;
    m_bOneshot = true;
    // Zeroed because CoShowTimeline puts each boss where the previous one died; the first boss of
    // a run therefore appears at the origin.
    m_vecBosspos = {};
    m_vecBossangles = {};
    ResetWavecache();
    // 2.
    gm->ISWARPMOVE(false);
    gm->ISGAMETIMING(false);
    gm->ISWAVING(false);
    m_arrWavefiles.clear();
    // An earlier battle's boss row would otherwise follow the last abyss wave.
    m_lpBosswavefile = nullptr;
    // The server's start wave is an index into the rows.
    const auto rowcount = static_cast<int32_t>(table.size());
    if (wave < 1 || wave > rowcount)
        eng::Debug::LogWarning("abyss start wave {} outside 1..{}: clamped", wave, rowcount);
    // With 10 rows, a start wave of 0 becomes 1 and 15 becomes 10, so the queue below starts
    // inside the table.
    m_iWaveindex = std::clamp(wave, 1, rowcount);
    // 3. Hit counters to 0; the rows from the start wave on become the queue.
    csGameManager::csMissionrows rows;
    int32_t count = 0;
    for (const auto& [key, row] : table) {
        if (!row) continue;
        eng::PlayerPrefs::SetInt(WaveKey(*row), 0);
        auto& out = rows.emplace_back();
        for (const auto& [column, text] : *row) out.emplace(column, text);
        if (++count < m_iWaveindex) continue;
        auto w = std::make_shared<jsWavefile>();
        w->BASICMONSTERLEVEL = IntCell(*row, "BASICMONSTERLEVEL");
        w->FILENAME = "wave" + TextCell(*row, "FILENAME");
        m_arrWavefiles.push_back(std::move(w));
    }
    // 4.
    m_lpCurwavefile = m_arrWavefiles.empty() ? nullptr : m_arrWavefiles.front();
    // Current and next begin as the same row; CoNextWave later moves both together.
    m_lpNextwavefile = m_lpCurwavefile;
    m_iEventindex = 1;
    m_iTotalwavecount = rowcount;
    const csTablerow* first = table.begin()->second.get();
    const int32_t bossindex = first ? IntCell(*first, "BOSSINDEX") : 0;
    const int32_t element = first ? IntCell(*first, "ELEMENT") : 0;
    // 5.
    if (eng::Camera* cam = eng::Camera::main()) cam->SetOrthographicSize(9.f);
    // 6.
    m_iBattletype = 7;
    // The battle type set to 7 just before is what the overridden methods test: with any other
    // value they hand the call to csPvp3on3Manager.
    gm->SetMissionInfo(1, element, m_iTotalwavecount, 7, bossindex, &rows, 0, false);
    // 7. The three ships.
    csAbyssUi* hud = gm->m_AybssIngameui.get();
    for (size_t m = 0; m < m_Myheroes.size(); ++m) {
        eng::Slider* bar = hud && m < hud->m_sldMyenergy.size() ? hud->m_sldMyenergy[m].get() : nullptr;
        // Hidden first and shown again only once a ship was built, so an empty team slot leaves no
        // bar on screen.
        if (bar) bar->gameObject()->SetActive(false);
        m_Myheroes[m] = MakeAbyssShip(m);
        if (m_Myheroes[m] && bar) bar->gameObject()->SetActive(true);
    }
    // 8.
    csUserManager* user = csUserManager::INSTANCE.get();
    gm->HERO(m_Myheroes[0].get());
    gm->SetAbyssinfo(user ? &user->m_Pvp3on3team[0] : nullptr, m_iWaveindex, rowcount, element);
    const csLobbylead lead = user ? LobbyLead(*user) : csLobbylead{};
    gm->SetOperatorSpine(lead.uniqindex, lead.operatorindex, lead.skin, 0);
    gm->StartAbyssgame();
    gm->ISAUTOPILOT(false);
    gm->ISWAVING(true);
    StartCoroutine(CoStartAbyss(), "CoStartAbyss");
}

// Returns null when the slot has no ship or no first operator, or when the build fails; callers
// have to accept gaps in m_Myheroes. `slot` also indexes kShipx, so it must stay below 3.
csHero* csAbyssManager::MakeAbyssShip(size_t slot) {
    csGameManager* gm = GM();
    csUserManager* user = csUserManager::INSTANCE.get();
    if (!gm || !user || slot >= user->m_Pvp3on3team.size()) return nullptr;
    const csTeamloadout& team = user->m_Pvp3on3team[slot];
    if (team.m_Spaceship.m_iUniqindex <= 0 || team.m_Operators[0].m_iUniqindex <= 0) return nullptr;
    const float range = csGameManager::OperatorWeaponRange(team.m_Operators[0].m_iOperatorindex,
                                                           team.m_Operators[0].m_iAwaken);
    // Made before the ship because CreateHero takes it as an argument, and attached to the ship
    // only after the build succeeds.
    eng::GameObject* sensor = eng::GameObject::Create("GameManager");
    sensor->AddComponent<eng::Rigidbody2D>();
    auto* circle = sensor->AddComponent<eng::CircleCollider2D>();
    circle->SetIsTrigger(true);
    // Both circles scale with the first operator's weapon range. At range 10 the sensor gets
    // radius 7, and the ship's body circle gets 3.5 for a non-zero range type or 6 for type 0.
    circle->SetRadius(range * 0.7f);
    auto* collision = sensor->AddComponent<csCollisionManager>();
    const float x = kShipx[slot];
    csHero* ship = gm->CreateHero(
        sensor, x, 0.f, 0.f, team.m_Spaceship.m_iSpaceshipindex, team.m_Spaceship.m_iLevel, team.m_Operators,
        &user->m_hashMyoperators, &team, false, &user->m_hashMyoperatorequips, &user->m_hashMyspaceshipquips,
        1, user->m_iAddhp, user->m_iAddpower, false, false, nullptr, false, "", 0, false);
    if (!ship) {
        eng::Debug::LogError("abyss team {} cannot fly: no ship built", slot);
        // No ship will ever parent this sensor, so it has to be destroyed here or it would stay in
        // the scene.
        eng::Destroy(sensor);
        return nullptr;
    }
    ship->AddPvphpbar(7, static_cast<int32_t>(slot));
    if (slot != 0) ship->ISCOPY(true);
    if (eng::Transform* body = ship->ROTPARENT())
        if (auto* bodycircle = body->gameObject()->GetComponent<eng::CircleCollider2D>())
            bodycircle->SetRadius(range * (ship->m_iRangetype != 0 ? 0.35f : 0.6f));
    sensor->SetParent(ship->gameObject(), false);
    // Centres the sensor on the ship, whatever position it was created at.
    sensor->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    collision->m_lpOne = ship;
    return ship;
}

// Runs the opening: wait for the tables, show the start screen, let 5.5 seconds pass, then open
// the game clock and the first event. The manager and the battle type are checked again after each
// wait, since the battle can be left meanwhile.
eng::Task csAbyssManager::CoStartAbyss() {
    co_await eng::WaitUntil([] {
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        return data && data->m_bLoadComplete;
    });
    csGameManager* gm = GM();
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!gm || !data || m_iBattletype != 7) co_return;
    // `first` points into the table and is read again after the long wait, so the table must not
    // be rebuilt while this coroutine runs.
    const csTablerow* first =
        AbyssRow(data->m_hashAybssmissionCsvs,
                 data->m_hashAybssmissionCsvs.empty() ? 0 : data->m_hashAybssmissionCsvs.begin()->first);
    const csWaverow wave = m_lpCurwavefile;
    const jsWave* file = wave && wave->FILENAME ? ReadWavefile(*wave->FILENAME) : nullptr;
    int32_t monsters = 0;
    std::vector<jsTimeline> bossrows;
    if (file && file->TIMELINES)
        for (const jsTimeline& row : *file->TIMELINES) {
            // A row with SHOWCOUNT 2 and DANGLECOUNT 3 counts as 6 monsters; with DANGLECOUNT 0 it
            // still counts as 2.
            monsters += row.SHOWCOUNT * std::max(1, row.DANGLECOUNT);
            if (row.ISBOSS == 1) bossrows.push_back(row);
        }
    if (eng::GameObject* back = gm->m_uiGameback.get()) back->SetActive(false);
    const std::string title = first ? TextCell(*first, "NAME") : std::string();
    const std::string cut = first ? TextCell(*first, "CUTTYPE") : std::string();
    gm->ShowBattleStart(title, 1, 1, monsters, m_iTotalwavecount, true,
                        first ? IntCell(*first, "BOSSINDEX") : 0, wave ? wave->BASICMONSTERLEVEL : 0,
                        file ? file->MAPSIZE : 0.f, 7, &bossrows, 0.f, false, 0, cut);
    co_await eng::WaitSeconds(5.5f);
    gm = GM();
    if (!gm || m_iBattletype != 7) co_return;
    // Has to come before the first event, because CoShowTimeline drops its spawn when the game
    // clock is off.
    gm->ISGAMETIMING(true);
    // Counted at once, as every later event is: the first wave's boss kill must be seen.
    ShowAbyssEvent(m_iEventindex);
    if (!first) co_return;
    // The two lists are read in pairs: times "10,20,30" with starts "0,5" make two healers, (10,
    // 0) and (20, 5). Times are cut to whole numbers.
    const std::vector<float> times = ListCell(*first, "SAVESHIPTIME");
    const std::vector<float> starts = ListCell(*first, "SAVESHIPSTART");
    const int32_t level = m_lpCurwavefile ? m_lpCurwavefile->BASICMONSTERLEVEL : 0;
    // The lists should be of one length; a shorter start list ends the rescue ships.
    for (size_t i = 0; i < times.size() && i < starts.size(); ++i)
        gm->MakeHealer(static_cast<int32_t>(times[i]), level, starts[i]);
}

// Starts one spawn coroutine for each row of the event and returns how many were started. Both
// tables are emptied first, so they describe only this event, even when the wave file cannot be
// read and 0 is returned.
int32_t csAbyssManager::ShowAbyssEvent(int32_t event) {
    const csWaverow wave = m_lpCurwavefile;
    if (!wave) return 0;
    const jsWave* file = wave->FILENAME ? ReadWavefile(*wave->FILENAME) : nullptr;
    m_arrCurtimelines.clear();
    m_hashAlivemonsters.clear();
    if (!file || !file->TIMELINES) return 0;
    int32_t count = 0;
    for (const jsTimeline& row : *file->TIMELINES) {
        if (row.EVENTINDEX != event) continue;
        // The higher level wins: a row level of 5 in a wave with base level 12 spawns at 12. The
        // wave goes along so the delayed spawn can tell whether it is still wanted.
        StartCoroutine(CoShowTimeline(row, std::max(row.MONSTERLEVEL, wave->BASICMONSTERLEVEL), wave),
                       "CoShowTimeline");
        // Entered now and not at the spawn, so a row still waiting out its delay keeps the event
        // from looking finished.
        m_hashAlivemonsters.add(row.MONSTERINDEX, row.SHOWCOUNT);
        m_arrCurtimelines.push_back(row);
        ++count;
    }
    return count;
}

// The arguments are taken by value because the coroutine goes on after its caller's loop has
// ended.
eng::Task csAbyssManager::CoShowTimeline(jsTimeline row, int32_t level, csWaverow wave) {
    if (m_iBattletype != 7) {
        co_await csPvp3on3Manager::CoShowTimeline(row, level, std::move(wave));
        co_return;
    }
    Answering("csAbyssManager", "CoShowTimeline");
    co_await eng::WaitSeconds(row.SHOWWAITTIME);
    csGameManager* gm = GM();
    // The comparison is by row identity: if the wave changed during SHOWWAITTIME, this spawn
    // belongs to a finished wave and is dropped.
    if (!gm || wave != m_lpCurwavefile || !gm->ISGAMETIMING()) co_return;
    eng::GameObject* monster = gm->CreateMonster(row, level, false, 0.f);
    if (!monster) co_return;
    const auto* unit = monster->GetComponent<csCharacter>();
    // A boss takes over the place and angles of the boss killed before it: one that fell at (4, 7)
    // is followed by the next at (4, 7). Other monsters keep the position CreateMonster gave them.
    if (row.ISBOSS == 1 || (unit && unit->ISBOSS())) {
        monster->transform()->SetPosition(m_vecBosspos);
        monster->transform()->SetEulerAngles(m_vecBossangles);
    }
}

// Books one kill and decides what follows: nothing, the next event once the table is empty, or the
// next wave after a boss. In an abyss battle the result is false on every path.
bool csAbyssManager::CheckNextTimelineManager(const csKillrecord& kill) {
    if (m_iBattletype != 7) return csPvp3on3Manager::CheckNextTimelineManager(kill);
    Answering("csAbyssManager", "CheckNextTimelineManager");
    int32_t* alive = m_hashAlivemonsters.find(kill.m_iMonsterindex);
    // Kills of monsters that are not in the current event, such as ones already counted out,
    // change nothing.
    if (!alive) return false;
    // With SHOWCOUNT 3 the entry goes 2, 1, 0 and is then removed, so an empty table means the
    // event is cleared. `alive` must not be used after the erase.
    if (--*alive <= 0) m_hashAlivemonsters.erase(kill.m_iMonsterindex);
    const auto row =
        std::find_if(m_arrCurtimelines.begin(), m_arrCurtimelines.end(),
                     [&](const jsTimeline& r) { return r.MONSTERINDEX == kill.m_iMonsterindex; });
    const bool boss = row != m_arrCurtimelines.end() && row->ISBOSS == 1;
    csGameManager* gm = GM();
    const bool waving = gm && gm->ISWAVING();
    if (m_hashAlivemonsters.empty() && !boss && waving) {
        // Through the abyss's own event start: its spawns count nothing, so the event's monsters
        // must be counted when it starts, or the next kill would find no entry and the wave stall.
        ++m_iEventindex;
        ShowAbyssEvent(m_iEventindex);
    }
    if (boss && waving) {
        // Turned off at once, so another boss kill before the hand-over cannot start a second
        // CoNextWave. A boss kill ends the wave even when other monsters are left, which is why
        // the table is cleared too.
        gm->ISWAVING(false);
        m_vecBosspos = kill.m_vecPosition;
        m_vecBossangles = kill.m_vecAngles;
        m_hashAlivemonsters.clear();
        StartCoroutine(CoNextWave(0, kill.m_iMonsterindex, true, kill), "CoNextWave");
    }
    return false;
}

eng::Task csAbyssManager::CoNextWave(int32_t star, int32_t monsterindex, bool bosskill, csKillrecord kill) {
    if (m_iBattletype != 7) {
        co_await csPvp3on3Manager::CoNextWave(star, monsterindex, bosskill, kill);
        co_return;
    }
    Answering("csAbyssManager", "CoNextWave");
    // Clears what is left of the finished wave before the short pause, so the new event starts
    // without it.
    if (csGameManager* gm = GM(); gm && bosskill) gm->DestroyMonsters(true, false, true);
    co_await eng::WaitSeconds(0.1f);
    csGameManager* gm = GM();
    if (!gm || m_iBattletype != 7) co_return;
    // 2. No row after the finished one: the run is through.
    if (m_arrWavefiles.size() <= 1) {
        StartCoroutine(CoEndAbyss(true, 0.f), "CoEndAbyss");
        co_return;
    }
    // 3.
    m_lpCurwavefile = m_lpNextwavefile = NextWavefile(m_lpCurwavefile);
    m_iEventindex = 1;
    const csWaverow wave = m_lpCurwavefile;
    const jsWave* file = wave && wave->FILENAME ? ReadWavefile(*wave->FILENAME) : nullptr;
    gm->ISWAVING(true);
    // 4.
    if (eng::GameObject* mask = gm->m_objRedmask.get()) {
        const float size = file ? file->MAPSIZE : 0.f;
        mask->transform()->SetLocalScale({size, size, 1.f});
        if (const csHero* hero = gm->HERO()) mask->transform()->SetPosition(hero->transform()->position());
    }
    // 5. The new boss's gauge.
    if (file && file->TIMELINES && wave) {
        const auto boss = std::find_if(file->TIMELINES->begin(), file->TIMELINES->end(),
                                       [](const jsTimeline& r) { return r.ISBOSS == 1; });
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        if (boss != file->TIMELINES->end() && data) {
            // Stays 0 when the lookup throws; the error is logged and the wave still starts.
            double hp = 0;
            try {
                hp = data->GetMonsterHp(boss->MONSTERINDEX,
                                        std::max(boss->MONSTERLEVEL, wave->BASICMONSTERLEVEL),
                                        gm->MISSIONMODE(), gm->WAVEMONSTERHP());
            } catch (const std::exception& e) {
                eng::Debug::LogError("abyss boss of row {}: {}", boss->UNIQINDEX, e.what());
            }
            if (csAbyssUi* hud = gm->m_AybssIngameui.get())
                if (csBossgauge* gauge = hud->m_uiBossgauge.get())
                    gauge->InitBossguage(boss->UNIQINDEX, hp * std::max(1, boss->DANGLECOUNT));
        }
    }
    // 6.
    ShowAbyssEvent(m_iEventindex);
}

csWaverow csAbyssManager::NextWavefile(csWaverow /*finished*/) {
    Answering("csAbyssManager", "NextWavefile");
    // The finished row is taken to be the front of the queue, which is why the argument is not
    // looked at. The wave number rises only when there is a wave to go to; after row 3 it becomes
    // 4, and the manager is told.
    if (!m_arrWavefiles.empty()) m_arrWavefiles.erase(m_arrWavefiles.begin());
    if (m_arrWavefiles.empty() && !m_lpBosswavefile) return nullptr;
    csWaverow next = m_arrWavefiles.empty() ? m_lpBosswavefile : m_arrWavefiles.front();
    ++m_iWaveindex;
    if (csGameManager* gm = GM()) gm->NextWave(m_iWaveindex, m_iTotalwavecount, false);
    return next;
}

void csAbyssManager::Timeoutdamage() {
    if (m_iBattletype != 7) return csPvp3on3Manager::Timeoutdamage();
    Answering("csAbyssManager", "Timeoutdamage");
    // Once the run is decided, the clock must not strike the ships again.
    if (m_bDecided) return;
    for (const eng::Ref<csHero>& ref : m_Myheroes)
        if (csHero* ship = ref.get(); ship && !ship->DEAD())
            ship->Damage(0, nullptr, nullptr, static_cast<float>(ship->TOTALHP()), false, 0.f, 0.f, 0.f,
                         false, false);
}

// Moves control to the first living ship in slot order or, when none is left, ends the run as
// lost. With slot 0 fallen and slots 1 and 2 alive, slot 1 takes over. A null hero is treated as
// one of the player's own.
bool csAbyssManager::DeadHero(csHero* hero, csCharacter* killer, float wavetime) {
    if (m_iBattletype != 7) return csPvp3on3Manager::DeadHero(hero, killer, wavetime);
    Answering("csAbyssManager", "DeadHero");
    csGameManager* gm = GM();
    const auto away = [hero] {
        if (hero) hero->transform()->SetPosition({kAway, kAway, 0.f});
    };
    if (!hero || hero->TEAMNUMBER() == 1) {
        for (size_t m = 0; m < m_Myheroes.size(); ++m) {
            csHero* ship = m_Myheroes[m].get();
            // The fallen ship is skipped by pointer as well as by DEAD(), so it cannot be chosen
            // as its own successor.
            if (!ship || ship == hero || ship->DEAD()) continue;
            if (gm) {
                gm->HERO(ship);
                if (m != 0)
                    if (eng::GameObject* panel = gm->m_objRightui.get()) panel->SetActive(false);
            }
            away();
            return true;
        }
    }
    if (m_bDecided) {
        away();
        return true;
    }
    // Set before the end coroutine starts, so a further death or the timeout cannot start it
    // twice.
    m_bDecided = true;
    if (gm) gm->DropHealerway(nullptr);
    StartCoroutine(CoEndAbyss(false, wavetime), "CoEndAbyss");
    return true;
}

void csAbyssManager::ShowStriker() {
    if (m_iBattletype != 7) return csPvp3on3Manager::ShowStriker();
    Answering("csAbyssManager", "ShowStriker");
    for (const eng::Ref<csHero>& ref : m_Myheroes) {
        csHero* ship = ref.get();
        if (!ship) continue;
        // At most one striker is shown for each ship: slot 0 if it is filled, otherwise slot 1.
        if (ship->m_objStrikers[0])
            ship->ShowStriker(0, false, GM(), false);
        else if (ship->m_objStrikers[1])
            ship->ShowStriker(1, false, GM(), false);
    }
}

csAbyssManager::csAbyssScore csAbyssManager::Score(const csIntTable<csRow>& rows, int32_t wave,
                                                   const double* bosshp, float t) {
    // Sums BOSSHP over the waves before `wave` and adds the part shot off the current boss. With
    // BOSSHP 100, 200 and 300, wave 3, *bosshp 60 and t 0.5, shotaway is 300 - 30 = 270 and the
    // total is 570. A missing row adds nothing, and a null bosshp skips the subtraction.
    csAbyssScore score;
    if (const csTablerow* row = AbyssRow(rows, wave)) score.bossscore = DoubleCell(*row, "BOSSHP");
    for (int32_t w = 1; w < wave; ++w)
        if (const csTablerow* row = AbyssRow(rows, w)) score.total += DoubleCell(*row, "BOSSHP");
    if (bosshp) score.shotaway = score.bossscore - *bosshp * static_cast<double>(t);
    score.total += score.shotaway;
    return score;
}
