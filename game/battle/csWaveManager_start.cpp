// The start of a campaign mission: the request with the fleet team, the reconnect countdown, and
// the battle built from the mission's rows once the server agreed.

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/csBattlerows.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csStrikermoveIncircle.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csAutomodeclock.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

namespace {

using battlerows::Cell;

// The start test expects 0 from an empty cell and from text that is no number, so a caller that
// must tell a missing cell from a real 0 asks Cell first, as the BOSSINDEX, FEVERCHECK and
// BUFFALIM readers below do.
int32_t IntCell(const csTablerow& row, std::string_view column) {
    return battlerows::Int(row, column, "mission row");
}

// A missing cell gives 0 without a word, while text that is not wholly a number gives 0 with a
// warning: "1.5" reads as 1.5, "1.5x" as 0. from_chars skips no leading space and takes no plus
// sign, so " 1.5" is also refused.
float FloatCell(const csTablerow& row, std::string_view column) {
    const csTablecell* text = Cell(row, column);
    if (!text) return 0;
    float v = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
    // from_chars reports success as soon as a leading part is a number, so the end pointer has to
    // be compared too; otherwise "1.5x" would pass as 1.5.
    if (ec != std::errc{} || end != text->data() + text->size()) {
        eng::Debug::LogWarning("mission row: {} '{}' is not a number", column, *text);
        return 0;
    }
    return v;
}

// The lowest-numbered owned operator of that kind (a fixed choice whatever the table's order).
const ZGS_MYOPERATOR* OwnedOfKind(const csUserCollection& owned, int32_t operatorindex) {
    // The result points into the caller's map and is null when no operator of the kind is owned;
    // it holds only until that record is erased.
    const ZGS_MYOPERATOR* best = nullptr;
    // The map's key is compared with the best record's own m_iUniqindex, so this relies on each
    // record being stored under its own number. With kind 1 owned as 40 and 31, the result is 31
    // in either order of iteration.
    for (const auto& [id, rec] : owned.m_hashMyoperators)
        if (rec.m_iOperatorindex == operatorindex && (!best || id < best->m_iUniqindex)) best = &rec;
    return best;
}

// Puts one kind of operator into a slot and keeps the team's three parallel arrays (record,
// operator data, id) in step. If the kind is not owned, the record is zeroed and the id becomes 0,
// which marks the slot empty.
void ForceSlot(csTeamloadout& team, size_t slot, int32_t operatorindex, const csUserCollection& owned,
               const csJsondatas& data) {
    const ZGS_MYOPERATOR* rec = OwnedOfKind(owned, operatorindex);
    // The whole record is replaced, so no level or other field of the slot's former operator stays
    // behind.
    team.m_Operators[slot] = rec ? *rec : ZGS_MYOPERATOR{};
    if (rec) team.m_Operators[slot].m_iOperatorindex = operatorindex;
    const auto row = data.m_hashOperators.find(operatorindex);
    // A kind without a usable table row gets the shared empty data, so the slot's pointer is not
    // left on the former operator's row.
    team.m_Operatordatas[slot] =
        row != data.m_hashOperators.end() && row->second ? row->second : csTeamloadout::EmptyOperatordata();
    // Taken from the record just written, so the id and the record's number cannot differ; this
    // line has to stay after the assignment above.
    team.m_iOperatorids[slot] = team.m_Operators[slot].m_iUniqindex;
}

// Sets both places that hold the operator's number to 0. The record's other fields and the
// operator data stay as they were, so whether a slot is filled must be read from the number and
// not from the kind.
void ClearSlot(csTeamloadout& team, size_t slot) {
    team.m_iOperatorids[slot] = 0;
    team.m_Operators[slot].m_iUniqindex = 0;
}

}  // namespace

// Turns one table row into a wave. A row may name several files, and one is drawn here, so two
// reads of the same row can give different waves; callers that need one fixed choice must keep the
// result.
jsWavefile csWaveManager::ReadWaveRow(const csTablerow& row, eng::RandomSource& random) {
    jsWavefile w;
    w.BASICMONSTERLEVEL = IntCell(row, "BASICMONSTERLEVEL");
    w.EXP = IntCell(row, "EXP");
    w.GOLD = IntCell(row, "GOLD");
    std::vector<std::string> files;
    if (const csTablecell* names = Cell(row, "FILENAME")) {
        size_t start = 0;
        // Splits at the commas: "1001,1002,1003" has them at 4 and 9, so the names start at 0, 5
        // and 10. Text without a comma is one name, and an empty part between two commas is kept
        // as an empty name that can be drawn.
        for (;;) {
            const size_t comma = names->find(',', start);
            files.push_back(
                names->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    // The drawn index must stay below the number of names, so three names allow 0, 1 or 2. Without
    // a FILENAME cell nothing is drawn and the file name becomes just "wave".
    const std::string pick =
        files.empty() ? std::string()
                      : files[static_cast<size_t>(random.Range(0, static_cast<int>(files.size())))];
    w.FILENAME = "wave" + pick;
    w.ISSAVESHIP = IntCell(row, "ISSAVESHIP") == 1;
    w.SAVESHIPTIME = IntCell(row, "SAVESHIPTIME");
    w.CUTTYPE = IntCell(row, "CUTTYPE");
    w.BOSSINDEX = IntCell(row, "BOSSINDEX");
    w.WAVETIME = IntCell(row, "WAVETIME");
    w.MONSTERGROW = FloatCell(row, "MONSTERGROW");
    w.MONSTERHP = FloatCell(row, "MONSTERHP");
    // The column is called WAVECHECK, not BOSSWAVECHECK. The value 2 is what BuildMissionWaves
    // takes as the mark of a boss wave.
    w.BOSSWAVECHECK = IntCell(row, "WAVECHECK");
    return w;
}

// Decides which table rows make up a mission. Missions with index % 5 == 3 gather the last row of
// the three missions before them and of their own: 13 takes the last rows of 10, 11, 12 and 13.
// Other missions use their own rows. The returned pointers belong to the tables, so the list must
// not outlive the rows.
std::vector<csWaveManager::csMissionwaverow> csWaveManager::MissionWaverows(const csJsondatas& data,
                                                                            int32_t missionindex) {
    std::vector<csMissionwaverow> out;
    if (missionindex % 5 == 3) {
        // Runs upward so that the earlier missions' waves are queued in ascending order and the
        // mission's own row, the one flagged as boss, comes last.
        for (int32_t k = missionindex - 3; k <= missionindex; ++k) {
            const auto rows = data.m_hashMissionCsvs.find(k);
            // Mission 3 would read missions 0 to 2, which no table holds.
            if (rows == data.m_hashMissionCsvs.end() || rows->second.empty() || !rows->second.back()) {
                eng::Debug::LogWarning("mission {} reads mission {}, which the table lacks; skipped",
                                       missionindex, k);
                continue;
            }
            out.push_back({rows->second.back().get(), k == missionindex});
        }
        return out;
    }
    const auto rows = data.m_hashMissionCsvs.find(missionindex);
    if (rows == data.m_hashMissionCsvs.end()) return out;
    // Null rows are dropped and no row is flagged as boss here, since for these missions
    // BuildMissionWaves goes by the row's WAVECHECK.
    for (const csRow& row : rows->second)
        if (row) out.push_back({row.get(), false});
    return out;
}

// Splits the mission's rows into the queue of ordinary waves and at most one boss wave. Each row
// draws its file in here, so the random source moves on with every call.
csWaveManager::csMissionwaves csWaveManager::BuildMissionWaves(const csJsondatas& data, int32_t missionindex,
                                                               eng::RandomSource& random) {
    csMissionwaves out;
    const bool lastrows = missionindex % 5 == 3;
    for (const csMissionwaverow& row : MissionWaverows(data, missionindex)) {
        jsWavefile w = ReadWaveRow(*row.row, random);
        // The cell is tested because a missing one would read as 0 and wipe the index an earlier
        // row gave. The last row that has the cell decides, boss row or not. It is read before w
        // is moved from below.
        if (Cell(*row.row, "BOSSINDEX")) out.bossindex = w.BOSSINDEX;
        // In the missions built from last rows the flag alone decides and WAVECHECK is ignored.
        // Elsewhere a later boss row replaces an earlier one: rows h, i (2), j, k (2) give the
        // queue h, j and the boss k.
        if (lastrows ? row.boss : w.BOSSWAVECHECK == 2)
            out.boss = std::move(w);
        else
            out.queued.push_back(std::move(w));
    }
    return out;
}

// Returns the first file that cannot be read, or an empty string if there is none. It tries every
// name a row lists, because the draw comes only after the server has agreed: for "a,b" both wavea
// and waveb must be readable. Going through MissionWaverows makes it check the same rows that
// BuildMissionWaves uses.
std::string csWaveManager::UnreadableWavefile(const csJsondatas& data, int32_t missionindex) {
    for (const csMissionwaverow& row : MissionWaverows(data, missionindex)) {
        const csTablecell* names = Cell(*row.row, "FILENAME");
        // Every file the row may draw, as ReadWaveRow names it; a row that names none has none.
        std::string_view list = names ? std::string_view(*names) : std::string_view();
        for (;;) {
            const size_t comma = list.find(',');
            const std::string_view name = list.substr(0, comma);
            if (!name.empty()) {
                const std::string file = "wave" + std::string(name);
                if (!ReadWavefile(file)) return file;
            }
            if (comma == std::string_view::npos) break;
            // Drops the name just checked and its comma, so "a,b" goes on as "b"; the view moves
            // and the table's text is untouched.
            list.remove_prefix(comma + 1);
        }
    }
    return {};
}

// Called before any request is sent, so the server has not been told of a mission that could not
// be played. It keeps the file's name, drops the cached waves, asks for the bundle again and
// leaves the next step to the popup's action, OnFailrestart.
void csWaveManager::RefuseMissionStart(csJsondatas& data, const std::string& wavefile) {
    m_strUnreadablewave = wavefile;
    eng::Debug::LogError("mission {} not started: wave file {} cannot be read", m_iMission, wavefile);
    // The failure is not kept, so that the next start reads the bundle's new copy.
    ResetWavecache();
    // If the tables give no bundle name in WAVE, the name "wave" is used.
    data.RefetchBundle(data.WAVE.empty() ? std::string_view("wave") : std::string_view(data.WAVE));
    csMessagePopup::ShowPopup(csRequestTask::kFailText,
                              csMessagePopup::csAction([this] { OnFailrestart(); }));
}

// Returns the team a mission really flies. Mission 2 gets kinds 1 and 2 in slots 0 and 1, mission
// 3 gets kinds 1 and 5 in slots 0 and 3, and other missions get the team unchanged. Both the
// request and the battle go through this method, so a change here reaches what is sent as well as
// what is built.
csTeamloadout csWaveManager::ForcedTeam(const csTeamloadout& team, const csUserCollection& owned,
                                        const csJsondatas& data, int32_t missionindex) {
    csTeamloadout copy = team;
    if (missionindex == 2) {
        ForceSlot(copy, 0, 1, owned, data);
        ForceSlot(copy, 1, 2, owned, data);
        ClearSlot(copy, 2);
        ClearSlot(copy, 3);
    } else if (missionindex == 3) {
        ForceSlot(copy, 0, 1, owned, data);
        ForceSlot(copy, 3, 5, owned, data);
        ClearSlot(copy, 1);
        ClearSlot(copy, 2);
    }
    return copy;
}

// Turns the four item slots into card numbers, slot m becoming card m + 12, so the cards run from
// 12 to 15. Count 3 with {1, 0, 2, 5} gives 12 and 14: slot 1 is unused and slot 3 lies beyond the
// count.
std::vector<int32_t> csWaveManager::UsedBuffCards(int32_t usebuffcount,
                                                  const std::array<int32_t, 4>& usebuffitem) {
    std::vector<int32_t> list;
    // Keeps the loop inside the array for a negative count or one above four.
    const int32_t n = std::clamp(usebuffcount, 0, static_cast<int32_t>(usebuffitem.size()));
    for (int32_t m = 0; m < n; ++m)
        if (usebuffitem[static_cast<size_t>(m)] > 0) list.push_back(m + 12);
    return list;
}

// The first row that matches type and mission ends the search, even if it may not be played; a
// later match with ISAGAIN 1 is not considered. On a first clear the found row plays whatever
// ISAGAIN says. Callers must look at play, not just at index.
csWaveManager::csMissionevent csWaveManager::FindMissionEvent(const csJsondatas& data,
                                                              std::string_view eventtype,
                                                              int32_t missionindex, bool firstclear) {
    for (const auto& [index, row] : data.m_hashEvents) {
        if (!row) continue;
        const csTablecell* type = Cell(*row, "EVENTTYPE");
        if (!type || *type != eventtype) continue;
        // A row without DATA1 is passed over first, so that it is not read as belonging to mission
        // 0.
        if (!Cell(*row, "DATA1") || IntCell(*row, "DATA1") != missionindex) continue;
        const csTablecell* again = Cell(*row, "ISAGAIN");
        return {index, (again && *again == "1") || firstclear};
    }
    return {};
}

// ---- the start task ----

std::optional<jsSubWave> csWaveManager::ReadSubwave(const std::string& file) { return ReadSubwavefile(file); }

void csWaveManager::MakeEscort(int32_t variant, const csTeamloadout& team) {
    // On the fleet's side and circling the hero, as the decoy battle's ship: built for the other
    // side it stayed where it was made, far up the field, aimed at the hero and drew the raiders
    // after it out of the fleet's reach, so no wave could be won.
    csGameManager* gm = csGameManager::INSTANCE.get();
    csHero* hero = gm ? gm->HERO() : nullptr;
    // Without a hero to take the side from, the ship is made for side 1, and it gets no circling
    // movement below because there is nothing to circle.
    csHero* ship = MakeDecoy(variant, team.m_Spaceship.m_iLevel, team, hero ? hero->TEAMNUMBER() : 1);
    if (!ship) return;
    ship->ISDECOY(true);
    if (hero)
        ship->gameObject()->AddComponent<csStrikermoveIncircle>()->InitMove(hero->gameObject(), nullptr);
}

// Runs the start from the file check through story, overlay and request to the replies. The buff
// array is passed by value because the task is suspended several times before it is used, and a
// reference to the caller's array might not last that long.
eng::Task csWaveManager::CoStartMission(int32_t myteamindex, bool islobby, bool iseconomy,
                                        int32_t usebuffcount, std::array<int32_t, 4> usebuffitem) {
    csJsondatas* data = csJsondatas::INSTANCE.get();
    csUserManager* user = csUserManager::INSTANCE.get();
    if (!data || !user) {
        eng::Debug::LogError("mission start without the data tables or the user state");
        co_return;
    }
    // A wave file that cannot be read would play the mission without monsters and report it lost.
    if (const std::string unreadable = UnreadableWavefile(*data, m_iMission); !unreadable.empty()) {
        RefuseMissionStart(*data, unreadable);
        co_return;
    }
    // 1. First clear and the pre-battle story.
    const auto modeit = data->m_dicMissiontypes.find(m_iMission);
    // A mission that the type table does not list counts as mode 0.
    const int32_t missionmode = modeit != data->m_dicMissiontypes.end() ? modeit->second : 0;
    // The range test comes first because missionmode indexes m_iMylastmission. A mission is a
    // first clear when its number is above the last one recorded for its mode: with 101 recorded,
    // 102 is one and 101 is not.
    const bool isfirstclearmission = missionmode >= 0 && missionmode < 3 &&
                                     user->m_iMylastmission[static_cast<size_t>(missionmode)] < m_iMission;
    if (const csMissionevent story = FindMissionEvent(*data, "3", m_iMission, isfirstclearmission);
        story.play && csNavigator::CURRENT) {
        // The request waits until the story's view is gone, checked once a frame; if StartEvent
        // gives no view, the start goes on at once.
        eng::Ref<eng::GameObject> eventview = csNavigator::CURRENT->StartEvent(story.index, nullptr);
        while (eventview) co_await eng::NextFrame();
    }
    // 2. Busy overlay.
    if (islobby) m_bUserlevelup = false;
    const eng::Ref<eng::GameObject> loadingview(ShowLoadingOnCanvas());
    co_await eng::NextFrame();

    // 3-5. The fleet team and the request, sent until a batch came back; the reply table applies it.
    const int32_t buffs = std::clamp(usebuffcount, 0, 4);
    const std::vector<int32_t> bufflist(usebuffitem.begin(), usebuffitem.begin() + buffs);
    // A local copy, so that a repeated request names the same mission even if m_iMission has
    // changed since.
    const int32_t mission = m_iMission;
    // The lambda can run once per sending, so it looks up the user state and tables anew and
    // builds the team afresh instead of holding pointers across the wait. It returns an empty
    // reference if either is gone.
    eng::TaskOf<csOutcome<ZGS_MISSION_START_SUCC_U>> call = CoBattleCall<ZGS_MISSION_START_SUCC_U>(
        [mission, myteamindex, buffs, bufflist](csNetworkManager& net) {
            csUserManager* um = csUserManager::INSTANCE.get();
            const csJsondatas* tables = csJsondatas::INSTANCE.get();
            if (!um || !tables) return eng::Ref<csWexnet>();
            // The team the request names, which its success makes current; the lobby's selection
            // may be another team.
            const size_t index = static_cast<size_t>(std::clamp(myteamindex, 0, 2));
            const csTeamloadout team = ForcedTeam(um->m_Myteams[index], *um, *tables, mission);
            ZGS_MYTEAM sent = team.Team();
            sent.m_iStrikertype = {};  // the mission's strikers come from teams 2 and 3, not from this record
            return net.SendMissionStart(mission, myteamindex, {sent}, buffs, bufflist);
        },
        2);
    const csOutcome<ZGS_MISSION_START_SUCC_U> outcome = co_await call;
    // When the call was given up there is no answer to read, so the replies are skipped and just
    // the overlay is removed.
    if (!outcome.givenUp()) {
        co_await eng::NextFrame();
        // 6. The replies in order.
        for (const csReplyAnswer::Record& reply : outcome.answer().Records()) {
            // Records that are neither the failure nor the success of a start are passed over
            // here.
            if (const auto* fail = reply.As<ZGS_MISSION_START_FAIL_U>()) {
                RefusedStart(fail->m_iResult);
            } else if (const auto* rec = reply.As<ZGS_MISSION_START_SUCC_U>()) {
                eng::TaskOf<bool> built =
                    CoBuildMission(*rec, missionmode, isfirstclearmission, iseconomy, buffs, usebuffitem);
                // Awaited, so the overlay stays up until the battle is built and its bonus cards
                // are done.
                co_await built;
            }
        }
    }
    // The overlay goes whatever the replies were.
    if (loadingview)
        if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
}

// Results 2 (not enough fleet energy) and 3 (a recovering operator in the team) are for the player
// to settle, so their popups lead to OnFailmission. Any other result goes to the reconnect popup.
void csWaveManager::RefusedStart(int32_t result) {
    if (result == 2) {
        csMessagePopup::ShowPopup("함대에너지가 부족합니다.",
                                  csMessagePopup::csAction([this] { OnFailmission(); }));
    } else if (result == 3) {
        csMessagePopup::ShowPopup("팀에 회복중인 오퍼레이터가 포함되어 있어 시작할 수 없습니다.",
                                  csMessagePopup::csAction([this] { OnFailmission(); }));
    } else {
        ShowReconnectPopup();
    }
}

// Builds the battle in a fixed order: mission state, waves, game manager, hero, strikers, mission
// info, bonus cards, and only then the waving flag. It returns false without touching anything
// when the tables or the user state are missing. A missing game manager skips just the steps that
// need it.
eng::TaskOf<bool> csWaveManager::CoBuildMission(ZGS_MISSION_START_SUCC_U rec, int32_t missionmode,
                                                bool isfirstclearmission, bool iseconomy,
                                                int32_t usebuffcount, std::array<int32_t, 4> usebuffitem) {
    csJsondatas* data = csJsondatas::INSTANCE.get();
    csUserManager* user = csUserManager::INSTANCE.get();
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!data || !user) co_return false;
    // 7. The success reply, which the state has taken (its hearts and items, the first team flown).
    eng::Device::Analytics().LogEvent(eng::Format("MISSIONSTART_{0}", m_iMission),
                                      {{"item_id", std::to_string(int64_t{user->m_iUserindex})},
                                       {"item_name", user->m_strNickname},
                                       {"MISSIONINDEX", std::to_string(int64_t{m_iMission})},
                                       {"ISFIRSTCLEAR", isfirstclearmission ? "True" : "False"},
                                       {"ISGOBLIN", m_bGoblinpending ? "True" : "False"}});
    // Must run before the waves are stored below, because it clears m_lpBosswavefile and would
    // throw away the boss wave.
    ResetMissionState(rec);
    // The file follows the mode: mode 0 reads wave40000, mode 2 reads wave40002.
    m_lpSubwave = ReadSubwave(eng::Format("wave{0}", 40000 + missionmode));
    m_iLapcount = 0;
    m_iPendingspawns = 0;
    // The introductory missions fly their forced team; the stored team stays as it is.
    csTeamloadout myteam = ForcedTeam(user->MYTEAM(), *user, *data, m_iMission);
    csMissionwaves waves = BuildMissionWaves(*data, m_iMission, eng::Random::Default());
    const auto rowsit = data->m_hashMissionCsvs.find(m_iMission);
    // Static, so the reference bound to it stays valid across the awaits. A mission absent from
    // the table then behaves as one with no rows, and its head cells are read from the empty row
    // below.
    static const csRowlist kNone;
    const csRowlist& missioncsvs = rowsit != data->m_hashMissionCsvs.end() ? rowsit->second : kNone;
    const csTablerow* first =
        !missioncsvs.empty() && missioncsvs.front() ? missioncsvs.front().get() : nullptr;
    static const csTablerow kEmpty;
    const csTablerow& head = first ? *first : kEmpty;
    const int32_t fatigue = IntCell(head, "FATIGUE");
    const int32_t element = IntCell(head, "ELEMENT");
    m_arrWavefiles.clear();
    for (jsWavefile& w : waves.queued) m_arrWavefiles.push_back(std::make_shared<jsWavefile>(std::move(w)));
    // The boss wave is held apart from the queue, so code that walks m_arrWavefiles does not meet
    // it.
    m_lpBosswavefile = waves.boss ? std::make_shared<jsWavefile>(*waves.boss) : nullptr;
    const int32_t bossindex = waves.bossindex;
    eng::PlayerPrefs::SetInt("MISSIONPLAYCOUNT", eng::PlayerPrefs::GetInt("MISSIONPLAYCOUNT", 0) + 1);
    // The wave index counts from 1, while m_arrWavefiles counts from 0: wave 1 is the front of the
    // queue.
    m_iWaveindex = 1;
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.WAVE"), 1);
    // The queue can be empty although the mission has a boss, as for mission 3, whose own last row
    // is the boss; the current wave is then null.
    m_lpCurwavefile = m_arrWavefiles.empty() ? nullptr : m_arrWavefiles.front();
    for (const csWaverow& w : m_arrWavefiles) PreloadWaveMonsters(w->FILENAME.value_or(""));
    m_lpNextwavefile = m_lpCurwavefile;
    m_bElitemission = Cell(head, "FEVERCHECK") && IntCell(head, "FEVERCHECK") == 1;
    eng::Debug::Log("m_bElitemission = {}", m_bElitemission ? "True" : "False");
    co_await eng::NextFrame();

    // 8. Building the battle.
    m_iTotalwavecount = static_cast<int32_t>(missioncsvs.size());
    m_iFlownwavecount = static_cast<int32_t>(m_arrWavefiles.size()) + (m_lpBosswavefile ? 1 : 0);
    const int32_t background = IntCell(head, "BGIMAGE");
    for (auto& slot : m_arrOperatorbuffs) slot.fill(0);
    if (gm) {
        const int32_t shiplevel = myteam.m_Spaceship.m_iLevel;
        gm->InitGameManager(m_bElitemission, m_iWaveindex, missionmode, background,
                            myteam.m_Spaceship.m_iSpaceshipindex, shiplevel, myteam.m_Operators, &myteam,
                            false, fatigue, element, 1, false, nullptr, 0);
    }
    int32_t operatorindex = 0;
    // Slot 0 goes last so that the hero ends up in its operator's skin and operatorindex keeps
    // that operator for ApplySavedBuffs below. The other slots are each shown for a frame first.
    for (size_t slot : {size_t{1}, size_t{2}, size_t{3}, size_t{0}}) {
        operatorindex = myteam.m_Operators[slot].m_iOperatorindex;
        if (csHero* hero = gm ? gm->HERO() : nullptr) hero->ChangeOperatorSkin(operatorindex, true);
        if (slot != 0) co_await eng::NextFrame();
    }
    // Missions ending in 2 get an escort, its variant going round 1 to 3 by tens: 12 gives 2, 22
    // gives 3, 32 gives 1. This has to follow InitGameManager, as MakeEscort asks the game manager
    // for the hero to circle.
    if (m_iMission % 10 == 2) MakeEscort((m_iMission / 10) % 3 + 1, myteam);
    if (gm) {
        // The strikers come from the stored second and third teams, not from the forced copy in
        // myteam.
        gm->InitStriker(gm->HERO(), {&user->m_Myteams[1], &user->m_Myteams[2]}, 0,
                        &user->m_hashMyoperatorequips, &user->m_hashMyspaceshipquips, user->m_iAddpower);
        csGameManager::csMissionrows rows;
        // Copies the table's cells into the form SetMissionInfo takes, leaving out null rows, so
        // rows can hold fewer entries than m_iTotalwavecount.
        for (const csRow& row : missioncsvs) {
            if (!row) continue;
            auto& out = rows.emplace_back();
            for (const auto& [column, text] : *row) out.emplace(column, text);
        }
        gm->SetMissionInfo(m_iMission, element, m_iTotalwavecount, 1, bossindex, &rows, iseconomy ? 1 : 0,
                           false);
        FeedAutomodeStart(iseconomy);
    }
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshQuest();
        hub->RefreshFleetenergy();
    }
    eng::PlayerPrefs::SetInt(std::string(csPrefkeys::TOTALAP.text), 0);

    // 9. Pre-battle bonus cards and the first wave.
    if (Cell(head, "BUFFALIM") && IntCell(head, "BUFFALIM") == 2 && gm) {
        eng::Ref<eng::GameObject> bonus = gm->ShowBonuseffect2(2, 1, {});
        while (bonus) co_await eng::NextFrame();
        ApplySavedBuffs(operatorindex);
        co_await eng::NextFrame();
    }
    if (const std::vector<int32_t> cards = UsedBuffCards(usebuffcount, usebuffitem); !cards.empty() && gm) {
        eng::Ref<eng::GameObject> bonus = gm->ShowBonuseffect2(3, static_cast<int32_t>(cards.size()), cards);
        while (bonus) co_await eng::NextFrame();
        ApplySavedBuffs(operatorindex);
        co_await eng::NextFrame();
    }
    if (gm) gm->ISWAVING(true);
    // Started as a coroutine of its own, so this task ends without waiting for it.
    StartCoroutine(CoStartWhenLoaded(), "CoStartWhenLoaded");
    StartPickupEvent(m_iMission);  // the gold rush (index divisible by 5) or the coin shower (ending in 7)
    // The pending mark from the server's reply is used up here: it becomes the running wave's mark
    // and is cleared, so it starts that wave once.
    if (m_bGoblinpending) {
        m_bGoblinwave = true;
        m_bGoblinpending = false;
        m_iGoldway = 0;
        StartCoroutine(CoStartWave(), "CoStartWave");
    }
    co_return true;
}

// Brings the auto mode panel in line with the new mission: with autopilot off its clock is
// stopped, with it on it is started with this mission's captions. Without a panel nothing happens.
void csWaveManager::FeedAutomodeStart(bool iseconomy) {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    csAutomodeclock* panel = gm != nullptr ? gm->m_Automodeinfo.get() : nullptr;
    if (panel == nullptr) return;
    if (!gm->ISAUTOPILOT()) {
        panel->StopAutomode();
        return;
    }
    // The captions the battle's header shows: the mission's name and its count of waves.
    const eng::Text* name = gm->m_strMissionname.get();
    const std::string mission = name != nullptr ? name->text() : std::to_string(m_iMission);
    // Relies on m_iFlownwavecount, which CoBuildMission sets before it calls this method.
    const std::string waves = std::to_string(BANNERWAVECOUNT());
    panel->StartAutomode(0, iseconomy ? 1 : 0, 0, mission, waves);
    // A later mission of the run shows its own captions.
    panel->ChangeMissioninfo(mission, waves);
}

// Clears what the last battle left and takes two values from the reply: the battle's key and
// whether a goblin wave is due, which is so for exactly 1. Per-mission state added to the class
// belongs here too, or it carries over into the next mission.
void csWaveManager::ResetMissionState(const ZGS_MISSION_START_SUCC_U& rec) {
    m_hashAlivemonsters.clear();
    m_iActivecount = 0;
    m_fMydamage = 0;
    m_iBossdamagecount = 0;
    m_bOneshot = true;
    m_lpHeldtimeline.reset();
    m_lpBosswavefile = nullptr;
    m_bResurrected = false;
    m_bQuickstart = false;
    m_iEventindex = 1;
    m_iBattlekey = rec.m_iBattleserial;
    m_bGoblinpending = rec.m_iGoblin == 1;
    m_bGoblinwave = false;
    m_iGoldway = 0;
    m_bSubwave = false;
}

// For battle type 1 the banner shows the waves flown, not the rows of the table, so the mission
// that borrows three rows shows 4. While no flown waves are counted, and for other battle types,
// the base class decides.
int32_t csWaveManager::BANNERWAVECOUNT() const {
    return m_iBattletype == 1 && m_iFlownwavecount > 0 ? m_iFlownwavecount
                                                       : csDecoywaveManager::BANNERWAVECOUNT();
}
