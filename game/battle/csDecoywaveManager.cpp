// Decoy-defense layer: the start request and reply, the wave rows of the decoy table and the
// decoy ship.
#include "game/battle/csDecoywaveManager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/text/Format.h"
#include "engine/util/Clock.h"
#include "engine/util/Random.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csStrikermoveIncircle.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsDecoy.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"

namespace {

// Starts a decoy battle: it asks the server, then builds the waves, the fleet and the guarded ship
// from the reply and the decoy table. StartMission stores the ids and launches CoStartMission,
// which hands the outcome to ApplyDecoyStart or RefuseDecoyStart. ApplyDecoyStart first wipes the
// tallies of the last battle, then reads the table through the cell helpers and refuses before
// anything is built if a row or level is missing. After that it creates the decoy ship, sets up
// the game manager and leaves the first wave to CoStartWhenLoaded.
constexpr const char* kRestartText = "시스템 오류입니다.\n같은 증상이 계속 나타난다면 앱을 재시작 해 주세요.";
constexpr const char* kMapchangedText = "모성이 갱신되었습니다. 처음부터 다시 시도하세요.";
constexpr const char* kNoshipText =
    "전투에는 배틀쉽이 필요합니다.\n배틀쉽 슬롯에 보유한 배틀쉽을 배치해주세요.";

// Folds a missing column and an empty cell into one null, so callers need a single test. The
// pointer leads into the row and holds only while the row does.
const csTablecell* Cell(const csTablerow& row, std::string_view column) {
    const auto it = row.find(std::string(column));
    return it == row.end() || it->second.empty() ? nullptr : &it->second;
}

// Accepts a whole number with blanks around it and a carriage return behind it, as a CSV line end
// leaves one: " 12" with such an ending reads as 12. v counts only when the result is true.
bool ParseInt(std::string_view s, int32_t& v) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    // from_chars stops at the first character that does not fit, so "12x" would pass as 12 without
    // the comparison of end below. It takes no leading plus sign.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc{} && end == s.data() + s.size();
}

// A broken cell reads as 0.
int32_t IntCell(const csTablerow& row, std::string_view column) {
    const csTablecell* text = Cell(row, column);
    int32_t v = 0;
    if (text && !ParseInt(*text, v))
        eng::Debug::LogWarning("decoy row: {} '{}' is not a number", column, *text);
    // An absent cell gives 0 silently, a broken one gives 0 after the warning above.
    return text && ParseInt(*text, v) ? v : 0;
}

// Cuts a comma list into trimmed items. Empty items are dropped, so in "10,,20" the 20 has index
// 1, not 2. The views point into the cell's own text, which must outlive them.
std::vector<std::string_view> Split(const csTablecell* text) {
    std::vector<std::string_view> out;
    if (!text) return out;
    std::string_view s = *text;
    for (;;) {
        const size_t comma = s.find(',');
        // When no comma is left, comma is npos and substr takes the whole rest, so the last item
        // is handled before the loop breaks.
        std::string_view item = s.substr(0, comma);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\r')) item.remove_suffix(1);
        if (!item.empty()) out.push_back(item);
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return out;
}

// Entry `index` of a comma list of ints; false when the list is shorter or the entry broken.
bool ListEntry(const csTablerow& row, std::string_view column, int32_t index, int32_t& v) {
    const std::vector<std::string_view> items = Split(Cell(row, column));
    // The index is counted from 0 and callers pass level - 1, so a level of 0 arrives as -1 and is
    // turned down here before the cast.
    return index >= 0 && static_cast<size_t>(index) < items.size() && ParseInt(items[index], v);
}

}  // namespace

// ---- the start ----

void csDecoywaveManager::StartMission(int32_t uniqindex, int32_t tilecenterindex, int32_t missionindex,
                                      int32_t mosungkey) {
    // A warp still marked as running from an earlier battle is ended first.
    if (csGameManager* gm = GM(); gm && gm->ISWARPMOVE()) gm->ISWARPMOVE(false);
    m_iBattletype = 3;
    ResetWavecache();
    // Kept for the wave reports, which name the decoy by this index.
    m_iDecoyuniqindex = uniqindex;
    m_iMission = missionindex;
    // The decoy battle always flies team 1 (the start's reply sets it).
    StartCoroutine(CoStartMission(uniqindex, tilecenterindex, 0, mosungkey), "CoStartMission");
}

eng::Task csDecoywaveManager::CoStartMission(int32_t uniqindex, int32_t tilecenterindex, int32_t myteamindex,
                                             int32_t mosungkey) {
    ShowLoadingOnCanvas();
    // Gives the overlay one frame before the request goes out.
    co_await eng::NextFrame();
    // The lambda copies the four ids, so the request does not depend on variables of a caller that
    // has already returned.
    eng::TaskOf<csOutcome<ZGS_DECOY_START_SUCC_U>> sent = CoBattleCall<ZGS_DECOY_START_SUCC_U>(
        [=](csNetworkManager& net) {
            return net.SendDecoyStart(uniqindex, tilecenterindex, myteamindex, mosungkey);
        },
        0);
    const csOutcome<ZGS_DECOY_START_SUCC_U> outcome = co_await sent;
    // Done before the outcome is looked at, so the overlay goes in every case, also when the call
    // was given up.
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
    if (outcome.givenUp()) co_return;
    if (outcome.ok()) {
        ApplyDecoyStart(outcome.value());
    } else if (outcome.refused()) {
        RefuseDecoyStart(outcome.result());
    } else {
        // A reply that cannot be read is treated as a refusal with the general text, which 0
        // selects.
        eng::Debug::LogWarning("decoy start: no reply that can be read");
        RefuseDecoyStart(0);
    }
}

// Puts the lobby back in place of the battle and then explains why. Without a navigator the views
// stay as they are, but the popup is still asked for.
void csDecoywaveManager::RefuseDecoyStart(int32_t result) {
    if (csNavigator* nav = csNavigator::CURRENT) {
        if (eng::GameObject* ingame = nav->IngameRoot()) ingame->SetActive(false);
        if (eng::GameObject* lobby = nav->LobbyRoot()) lobby->SetActive(true);
        nav->GotoHomeland();
    }
    // 2 means that the map has changed and 1 that no ship is placed; any other number gets the
    // restart text. The client's own failures pass 0.
    csMessagePopup::ShowPopup(result == 2 ? kMapchangedText : result == 1 ? kNoshipText : kRestartText);
}

// Scales the player's lead over this table by the distance to the next one. With g = 10, h = 20
// and a last mission of 15, d is 10 and e is 5, so 5 / 10 * 10 * 0.8 gives 4. The bonus is not
// capped at h: a last mission of 30 gives 16.
int32_t csDecoywaveManager::DecoyLevelBonus(int32_t g, int32_t h, int32_t lastmission) {
    const int32_t d = h - g;
    const int32_t e = lastmission - g;
    // Equal levels would divide by zero below, and a player who is not past the table gets no
    // bonus.
    if (d <= 0 || e <= 0) return 0;
    // The cast to double comes before the division; in integers 5 / 10 would be 0 and the bonus
    // would be lost.
    return static_cast<int32_t>(static_cast<double>(e) / d * g * 0.8);
}

int32_t csDecoywaveManager::DecoyVariant(int32_t year, int32_t month, int32_t day) {
    // Reads the date as the number yyyymmdd: 20240102 leaves 2 when divided by 3 and gives variant
    // 3, and 20240103 leaves 0 and gives variant 1.
    return (year * 10000 + month * 100 + day) % 3 + 1;
}

bool csDecoywaveManager::BuildDecoyWaverows(const csRowlist& rows, int32_t decoylevel, int32_t bonus,
                                            csDecoywaves& out) {
    // Old contents go first. When false comes back, out may hold the rows built before the bad
    // one, so callers must not use it.
    out = {};
    for (const csRow& ptr : rows) {
        if (!ptr) continue;
        const csTablerow& row = *ptr;
        auto w = std::make_shared<jsWavefile>();
        int32_t level = 0;
        // The server's decoy level indexes the row's list: a level the list lacks refuses the start.
        if (!ListEntry(row, "BASICMONSTERLEVEL", decoylevel - 1, level)) {
            eng::Debug::LogError("decoy row: no monster level for decoy level {}", decoylevel);
            return false;
        }
        w->BASICMONSTERLEVEL = level + bonus;
        // One entry of the list is drawn at random and gets the prefix, so "501" becomes
        // "wave501". Without entries the name stays unset.
        const std::vector<std::string_view> files = Split(Cell(row, "FILENAME"));
        if (!files.empty())
            w->FILENAME =
                "wave" +
                std::string(
                    files[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(files.size())))]);
        w->ISSAVESHIP = IntCell(row, "ISSAVESHIP") == 1;
        // Set only when the cell has text, so an empty cell keeps the field's own default instead
        // of becoming 0. WAVETIME and BOSSHP below work the same way.
        if (Cell(row, "SAVESHIPTIME")) w->SAVESHIPTIME = IntCell(row, "SAVESHIPTIME");
        const std::vector<std::string_view> bosses = Split(Cell(row, "BOSSINDEX"));
        if (!bosses.empty()) {
            int32_t boss = 0;
            ParseInt(bosses[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(bosses.size())))],
                     boss);
            w->BOSSINDEX = boss;
            // Each row with bosses overwrites this, so the last such row in the table decides,
            // whether it is a regular or a boss row.
            out.bossindex = boss;
        }
        if (Cell(row, "WAVETIME")) w->WAVETIME = IntCell(row, "WAVETIME");
        w->BOSSWAVECHECK = IntCell(row, "WAVECHECK");
        if (const csTablecell* hp = Cell(row, "BOSSHP")) w->BOSSHPPER = std::strtof(hp->c_str(), nullptr);
        // A check value of 2 takes the row out of the ring and keeps it as the boss wave; a later
        // row with 2 replaces an earlier one. The others queue up in table order.
        if (w->BOSSWAVECHECK == 2)
            out.boss = std::move(w);
        else
            out.queue.push_back(std::move(w));
    }
    return true;
}

bool csDecoywaveManager::ApplyDecoyStart(const ZGS_DECOY_START_SUCC_U& rec) {
    csUserManager* user = csUserManager::INSTANCE.get();
    csJsondatas* data = csJsondatas::INSTANCE.get();
    csGameManager* gm = GM();
    if (!user || !data || !gm) return false;
    const DecoyBlock& decoy = rec.DECOY[0];
    // 1.
    eng::Device::Analytics().LogEvent(eng::Format("DECOYSTART_{0}", decoy.HOMEWORLDINDEX),
                                      {{"item_id", std::to_string(user->m_iUserindex)},
                                       {"item_name", user->m_strNickname},
                                       {"HOMEWORLDINDEX", std::to_string(decoy.HOMEWORLDINDEX)}});
    // 2.
    m_hashAlivemonsters.clear();
    m_hashDroprewards.clear();
    m_hashWaverewards.clear();
    m_hashBossrewards.clear();
    m_hashSurvivalrewards.clear();
    // Together with the tables above, this drops what the last battle left behind, before any of
    // the refusals further down can return.
    m_lpBosswavefile = nullptr;
    m_iEventindex = 1;
    m_iBattlekey = rec.BATTLEKEY;
    m_iLapcount = 0;
    m_iPendingspawns = 0;
    // From here on the server's home-world index is the table key, in place of the one
    // StartMission was given.
    m_iMission = decoy.HOMEWORLDINDEX;
    ResetWavecache();
    // 3.-5. Quests, operators and team 1, which the state has taken.
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    // 6.-8.
    m_arrWavefiles.clear();
    const auto table = data->m_hashDecoyCsvs.find(m_iMission);
    // A missing table, an empty one and one whose first row is null all end in the same refusal.
    // The first row matters most because FATIGUE, LEVEL and DECOYLEVEL are read from it alone.
    const csRow first =
        table != data->m_hashDecoyCsvs.end() && !table->second.empty() ? table->second.front() : nullptr;
    if (!first) {
        eng::Debug::LogError("decoy table {} is missing: the battle does not start", m_iMission);
        RefuseDecoyStart(0);
        return false;
    }
    const int32_t fatigue = IntCell(*first, "FATIGUE");
    int32_t bonus = 0;
    // The bonus needs the level of the table with the next key. The last table has no successor,
    // so its bonus stays 0.
    if (const auto next = data->m_hashDecoyCsvs.find(m_iMission + 1);
        next != data->m_hashDecoyCsvs.end() && !next->second.empty() && next->second.front())
        bonus = DecoyLevelBonus(IntCell(*first, "LEVEL"), IntCell(*next->second.front(), "LEVEL"),
                                user->NORMALLASTMISSION());
    // Built in locals and moved into the members only after both level lists have proved long
    // enough, so a refusal leaves the queue empty.
    csDecoywaves waves;
    int32_t shiplevel = 0;
    if (!BuildDecoyWaverows(table->second, decoy.LEVEL, bonus, waves) ||
        !ListEntry(*first, "DECOYLEVEL", decoy.LEVEL - 1, shiplevel)) {
        RefuseDecoyStart(0);
        return false;
    }
    m_arrWavefiles = std::move(waves.queue);
    m_lpBosswavefile = waves.boss;
    // 9.
    m_iGoldgain = 0;
    m_iWaveindex = 1;
    // The first wave becomes current but also stays at the front of the queue, from where
    // NextWavefile later moves it to the back.
    m_lpCurwavefile = m_arrWavefiles.empty() ? nullptr : m_arrWavefiles.front();
    m_lpNextwavefile = nullptr;
    // Counts every row of the table, the boss row included: two regular rows and a boss make 3.
    m_iTotalwavecount = static_cast<int32_t>(table->second.size());
    // 10.-12.
    const eng::DateTime today = eng::Clock::UtcNow();
    const int32_t variant = DecoyVariant(today.Year(), today.Month(), today.Day());
    csTeamloadout& team = user->MYTEAM();
    csHero* decoyship = MakeDecoy(variant, shiplevel, team, 1);
    // 13.-14.
    gm->InitGameManager(false, 1, 0, 1, team.m_Spaceship.m_iSpaceshipindex, team.m_Spaceship.m_iLevel,
                        team.m_Operators, &team, false, fatigue, 0, 3, false, nullptr, 0);
    csHero* hero = gm->HERO();
    if (hero) hero->InitDecoyautoActive();
    // Team 0 flies as the main ship; the other two teams come along as strikers.
    gm->InitStriker(hero, {&user->m_Myteams[1], &user->m_Myteams[2]}, 0, &user->m_hashMyoperatorequips,
                    &user->m_hashMyspaceshipquips, user->m_iAddpower);
    // 15.
    if (decoyship && hero)
        decoyship->gameObject()->AddComponent<csStrikermoveIncircle>()->InitMove(hero->gameObject(), nullptr);
    // 16.
    csGameManager::csMissionrows rows;
    // Copies the rows column by column into the row type that SetMissionInfo takes, leaving out
    // null rows.
    for (const csRow& row : table->second) {
        if (!row) continue;
        auto& out = rows.emplace_back();
        for (const auto& [column, text] : *row) out.emplace(column, text);
    }
    gm->SetMissionInfo(m_iMission, 0, m_iTotalwavecount, 3, waves.bossindex, &rows, 0, false);
    gm->ISWAVING(true);
    // The wave itself starts from this coroutine, so true means that the battle is set up, not
    // that it is already running.
    StartCoroutine(CoStartWhenLoaded(), "CoStartWhenLoaded");
    return true;
}

csHero* csDecoywaveManager::MakeDecoy(int32_t variant, int32_t level, const csTeamloadout& team,
                                      int32_t side) {
    csGameManager* gm = GM();
    if (!gm) return nullptr;
    const ZGS_MYOPERATOR& lead = team.m_Operators[0];
    csOwnedoperators operators{};
    // Only the first slot is filled; the other slots stay at their defaults, so the ship flies
    // with the team's lead operator alone.
    operators[0] = lead;
    // Static because its address is handed to CreateHero and must stay valid after this function
    // returns.
    static const csTeamloadout kEmpty{};
    // The sensor has to exist before the ship because CreateHero takes it as an argument. It
    // stands on its own until it is hung below the ship at the end.
    eng::GameObject* sensor = eng::GameObject::Create("GameManager");
    sensor->AddComponent<eng::Rigidbody2D>();
    auto* circle = sensor->AddComponent<eng::CircleCollider2D>();
    auto* collision = sensor->AddComponent<csCollisionManager>();
    // No owned-operator table: the ship's power is its one operator's, not the player's roster's.
    csHero* ship = gm->CreateHero(sensor, 0.f, 40.f, 0.f, variant, level, operators, nullptr, &kEmpty, false,
                                  nullptr, nullptr, side, 0, 0, false, true, nullptr, false, "", 0, false);
    if (!ship) {
        eng::Debug::LogError("the decoy ship of variant {} cannot be built", variant);
        // The sensor has no parent yet, so nothing else would remove it.
        eng::Destroy(sensor);
        return nullptr;
    }
    ship->ISCOPY(true);
    // The hull's HP is the table's figure alone: the player's own HP bonuses belong to the fleet.
    if (ship->m_arrShipstats && ship->m_lpWeapondata)
        ship->InitEnergyUI((*ship->m_arrShipstats)[2], ship->m_lpWeapondata->TOTALBULLET,
                           ship->m_lpWeapondata->RELOADTIME);
    gm->m_Decoyhero = ship;
    gm->MakeArrow(ship->gameObject());
    // Both circles are scaled from the lead operator's weapon range. With a range of 10 the sensor
    // gets a radius of 9 and the ship's body 6, or 3.5 when its range type is not 0.
    const float range = csGameManager::OperatorWeaponRange(lead.m_iOperatorindex, lead.m_iAwaken);
    circle->SetIsTrigger(true);
    circle->SetRadius(range * 0.9f);
    if (eng::Transform* body = ship->ROTPARENT())
        if (auto* bodycircle = body->gameObject()->GetComponent<eng::CircleCollider2D>())
            bodycircle->SetRadius(range * (ship->m_iRangetype != 0 ? 0.35f : 0.6f));
    sensor->SetParent(ship->gameObject(), false);
    // Centres the sensor on the ship, so that it moves along with it.
    sensor->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    collision->m_lpOne = ship;
    return ship;
}
