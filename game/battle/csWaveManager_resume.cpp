// Resume of an interrupted mission from the snapshot in the preference store.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"
#include "engine/util/Random.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/data/csTablereader.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsMission.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserCollection.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOverlayHold.h"
#include "game/ui/csRequestTask.h"

namespace {
// Shown by CoRestartMission for a refused request, for a continue that was not taken and for a
// mission without usable rows.
constexpr const char* kRestartfailText =
    "시스템 오류입니다.\n같은 증상이 계속 나타난다면 앱을 재시작 해 주세요.";

// An absent column and an empty cell both come back as an empty view. The view points into the
// row's own string, so it must not outlive the row.
std::string_view Cell(const csTablerow& row, std::string_view name) {
    const auto it = row.find(std::string(name));
    return it == row.end() ? std::string_view{} : std::string_view(it->second);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The cell as a number; `fallback` when it is empty or not a number.
int32_t IntCell(const csTablerow& row, std::string_view name, int32_t fallback = 0) {
    const std::string_view s = Trim(Cell(row, name));
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole cell must be used up: "12x" gives the fallback, and so does a number too large for
    // int32_t.
    return ec == std::errc{} && end == s.data() + s.size() && !s.empty() ? v : fallback;
}

float FloatCell(const csTablerow& row, std::string_view name, float fallback = 0.f) {
    // strtof needs a terminated string, which a view into a cell does not promise, hence the copy.
    const std::string s(Trim(Cell(row, name)));
    if (s.empty()) return fallback;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    return end == s.c_str() + s.size() ? v : fallback;
}

// Tells a blank cell from a zero: "0" counts as present, and so does text that is no number.
bool Present(const csTablerow& row, std::string_view name) { return !Trim(Cell(row, name)).empty(); }

}  // namespace

// Two calls on the same row can name different files, since the file is drawn per call. Keep the
// result where one steady choice is needed.
jsWavefile csWaveManager::MakeWavefile(const csTablerow& row) {
    jsWavefile w;
    w.BASICMONSTERLEVEL = IntCell(row, "BASICMONSTERLEVEL");
    w.EXP = IntCell(row, "EXP");
    w.GOLD = IntCell(row, "GOLD");
    // One of the row's file numbers, drawn at random; empty entries are no files.
    std::vector<std::string_view> files;
    std::string_view list = Cell(row, "FILENAME");
    // The second condition lets an empty list in once; it then leaves through the break. "7, 9,"
    // gives 7 and 9: after the last comma the list is empty and files is not, so the loop ends.
    while (!list.empty() || files.empty()) {
        const size_t comma = list.find(',');
        const std::string_view entry = Trim(list.substr(0, comma));
        if (!entry.empty()) files.push_back(entry);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    if (files.empty()) {
        eng::Debug::LogWarning("mission row without a wave file");
        w.FILENAME = "wave";
    } else {
        const int n = static_cast<int>(files.size());
        // The draw indexes files directly, so it relies on Range leaving out its upper bound n.
        w.FILENAME = "wave" + std::string(files[static_cast<size_t>(eng::Random::Range(0, n))]);
    }
    w.ISSAVESHIP = IntCell(row, "ISSAVESHIP") == 1;
    w.BOSSWAVECHECK = IntCell(row, "WAVECHECK");
    // The columns from here on are written only when filled, so a blank cell keeps the default of
    // jsWavefile. A filled cell that is no number still writes 0.
    if (Present(row, "SAVESHIPTIME")) w.SAVESHIPTIME = IntCell(row, "SAVESHIPTIME");
    if (Present(row, "BOSSINDEX")) w.BOSSINDEX = IntCell(row, "BOSSINDEX");
    if (Present(row, "CUTTYPE")) w.CUTTYPE = IntCell(row, "CUTTYPE");
    if (Present(row, "WAVETIME")) w.WAVETIME = IntCell(row, "WAVETIME");
    if (Present(row, "MONSTERGROW")) w.MONSTERGROW = FloatCell(row, "MONSTERGROW");
    if (Present(row, "MONSTERHP")) w.MONSTERHP = FloatCell(row, "MONSTERHP");
    return w;
}

// Splits the waves still to fly into a queue and at most one boss. waveindex counts from 1 and
// plays no part for missions that leave remainder 3 by 5. Where no row fits, the queue and the
// boss both stay empty.
csWaveManager::csResumewaves csWaveManager::BuildResumeWavefiles(const csJsondatas& data,
                                                                 int32_t missionindex, int32_t waveindex) {
    csResumewaves out;
    const auto note = [&](const csTablerow& row) {
        // A later filled cell overwrites an earlier one. Skipped rows are not noted, so a resume
        // behind the row that holds the cell does not pick it up.
        if (Present(row, "BOSSINDEX")) out.bossindex = IntCell(row, "BOSSINDEX");
    };
    // Mission 13 takes the last rows of 10, 11, 12 and 13: three queued waves, then its own row as
    // the boss, whatever its WAVECHECK says.
    if (missionindex % 5 == 3) {
        // The last rows of the three missions before and of this one; a mission the table does
        // not hold (those before the first) gives no wave.
        for (int32_t k = missionindex - 3; k <= missionindex; ++k) {
            const auto it = data.m_hashMissionCsvs.find(k);
            if (it == data.m_hashMissionCsvs.end() || it->second.empty() || !it->second.back()) continue;
            const csTablerow& row = *it->second.back();
            note(row);
            if (k == missionindex)
                out.boss = MakeWavefile(row);
            else
                out.queue.push_back(MakeWavefile(row));
        }
        return out;
    }
    const auto it = data.m_hashMissionCsvs.find(missionindex);
    if (it == data.m_hashMissionCsvs.end()) return out;
    int32_t n = 0;
    for (const csRow& row : it->second) {
        // Empty rows are counted before they are skipped, so that n stays the row's position in
        // the table, which waveindex refers to.
        ++n;
        if (!row || n < waveindex) continue;
        note(*row);
        jsWavefile w = MakeWavefile(*row);
        if (w.BOSSWAVECHECK == 2)
            out.boss = std::move(w);
        else
            out.queue.push_back(std::move(w));
    }
    return out;
}

void csWaveManager::SaveReward(const std::string& prefix, int32_t index, int32_t amount, int32_t group) {
    // FileReward takes the group before the index, the other way round from this method's
    // parameters.
    csUserCollection::FileReward(prefix.c_str(), group, index, amount);
}

// Reads back what SaveReward filed, under keys such as prefix.COUNT1, prefix.INDEX1_2 and
// prefix.VALUE1_2, and merges both groups per index: 3 of index 20 in group 1 and 5 in group 0
// give 8.
std::map<int32_t, int32_t> csWaveManager::LoadSavedRewards(const std::string& prefix) {
    std::map<int32_t, int32_t> out;
    for (int g = 0; g < 2; ++g) {
        const std::string bucket = std::to_string(g);
        // The cap bounds the loop whatever the store holds; a count of zero or below reads
        // nothing.
        const int32_t count =
            std::min(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key(prefix + ".COUNT" + bucket), 0),
                     csResumeSnapshot::kMaxBuffcards);
        for (int32_t n = 1; n <= count; ++n) {
            const std::string entry = bucket + "_" + std::to_string(n);
            const int32_t index =
                eng::PlayerPrefs::GetInt(csResumeSnapshot::Key(prefix + ".INDEX" + entry), 0);
            const int32_t amount =
                eng::PlayerPrefs::GetInt(csResumeSnapshot::Key(prefix + ".VALUE" + entry), 0);
            out[index] = GoldwayAdd(out[index], amount);
        }
    }
    return out;
}

void csWaveManager::RestartMission() { StartCoroutine(CoRestartMission(), "CoRestartMission"); }

// The battle is built only after the request has succeeded, a pending continue is settled and the
// tables are checked; until then this body sets only m_iMission on the component. From there the
// order matters: waves and upgrades, then the game manager, then the wave start and last the
// clock.
eng::Task csWaveManager::CoRestartMission() {
    csUserManager* user = csUserManager::INSTANCE.get();
    const int32_t userindex = user ? user->m_iUserindex : 0;
    const std::string missionkey = std::to_string(userindex) + ".GAMING.MISSIONINDEX";
    const int32_t saved = eng::PlayerPrefs::HasKey(missionkey) ? eng::PlayerPrefs::GetInt(missionkey, 0) : 0;
    const std::u16string wavefile =
        eng::Utf8ToUtf16(eng::PlayerPrefs::GetString(csResumeSnapshot::Key("GAMING.WAVEFILE"), ""));
    csOverlayHold overlay;
    co_await eng::NextFrame();

    // Asked as the battle's own requests are: without a connection, the first failure is sent
    // again at once and later ones after the countdown; an answer lost on its way (cut short,
    // garbled, of another kind, the connection lost in it) is named and asked again, and an empty
    // batch goes again a frame later. The server holds the mission open meanwhile.
    m_iMission = saved;
    // The lambda keeps copies of both values, so each repeat asks for the same mission and wave
    // file.
    eng::TaskOf<csOutcome<ZGS_WAVE_RESTART_SUCC_U>> call = CoBattleCall<ZGS_WAVE_RESTART_SUCC_U>(
        [saved, wavefile](csNetworkManager& net) { return net.SendWaveRestart(saved, wavefile); }, 1);
    const csOutcome<ZGS_WAVE_RESTART_SUCC_U> outcome = co_await call;
    if (outcome.givenUp()) co_return;  // no request client
    overlay.Release();
    if (!outcome.ok()) {
        // Nothing was built: the popup leads back to the lobby instead of an empty battle.
        eng::Ref<csWaveManager> self(this);
        csMessagePopup::ShowPopup(kRestartfailText, [self] {
            // The popup may be answered after the component is gone, so the pointer is fetched and
            // checked at that moment.
            if (csWaveManager* mode = self.get()) mode->OnFailrestart();
        });
        co_return;
    }
    const ZGS_WAVE_RESTART_SUCC_U& rec = outcome.value();
    if (csResumeSnapshot::ContinueAsked()) {
        // The client stopped while a continue's answer was on its way: the server says whether it
        // took the continue. Taken, the fleet flies on revived; not, it is still down.
        const bool revived = rec.m_iRevived == 1;
        // Called for both answers and ahead of the early return: it closes the pending question,
        // which would otherwise come up again at the next resume.
        csResumeSnapshot::ContinueAnswered(revived);
        if (!revived) {
            eng::Debug::LogWarning(
                "resume: the continue asked before the client stopped was not taken; "
                "the fleet of mission {} is down",
                saved);
            eng::Ref<csWaveManager> self(this);
            csMessagePopup::ShowPopup(kRestartfailText, [self] {
                if (csWaveManager* mode = self.get()) mode->OnFailrestart();
            });
            co_return;
        }
    }
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // The default iterator only fills in for a null data; the check below tests data first, so it
    // is never compared.
    const auto rowsit =
        data ? data->m_hashMissionCsvs.find(saved) : decltype(data->m_hashMissionCsvs.end()){};
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!data || !gm || !user || rowsit == data->m_hashMissionCsvs.end() || rowsit->second.empty() ||
        !rowsit->second.front()) {
        eng::Debug::LogError("resume: mission {} is not in the tables", saved);
        eng::Ref<csWaveManager> self(this);
        csMessagePopup::ShowPopup(kRestartfailText, [self] {
            if (csWaveManager* mode = self.get()) mode->OnFailrestart();
        });
        co_return;
    }
    const csRowlist& rows = rowsit->second;
    // Mission-wide cells are read from the first row, whichever wave the resume starts at.
    const csTablerow& head = *rows.front();

    m_iBattletype = 1;
    ResetWavecache();
    m_hashAlivemonsters.clear();
    m_lpBosswavefile = nullptr;
    m_iBattlekey = rec.m_iBattleserial;
    m_bQuickstart = true;
    m_iEventindex = 1;
    m_bResurrected = rec.m_iRevived == 1;
    m_bGoblinwave = false;

    const auto type = data->m_dicMissiontypes.find(saved);
    const int32_t missiontype = type == data->m_dicMissiontypes.end() ? 0 : type->second;
    const int32_t fatigue = IntCell(head, "FATIGUE");
    const int32_t element = IntCell(head, "ELEMENT");
    // Waves count from 1, so an absent, zero or negative entry becomes 1.
    m_iWaveindex = std::max(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.WAVE"), 1), 1);
    m_bElitemission = IntCell(head, "FEVERCHECK") == 1;
    eng::Debug::Log("m_bElitemission = {}", m_bElitemission ? "True" : "False");
    const csTeamloadout& team = user->MYTEAM();  // the first team, which the resume flies

    csResumewaves waves = BuildResumeWavefiles(*data, saved, m_iWaveindex);
    const int32_t bossindex = waves.bossindex;
    SetWavefiles(std::move(waves));
    for (const csWaverow& w : m_arrWavefiles)
        if (w && w->FILENAME) PreloadWaveMonsters(*w->FILENAME);
    // Counts the waves already flown too: a resume at wave 3 of 5 still has 5 here, though fewer
    // are queued.
    m_iTotalwavecount = static_cast<int32_t>(rows.size());
    m_iFlownwavecount = static_cast<int32_t>(MissionWaverows(*data, m_iMission).size());

    // The upgrades picked up before the interruption; the grid starts from nothing, as a
    // battle before this one on the component may have left its own.
    m_arrOperatorbuffs = {};
    // Must run before InitGameManager, which is handed the grid.
    AddSavedUpgrades(team.MYOPERATORS());

    const int32_t background = IntCell(head, "BGIMAGE");
    gm->InitGameManager(m_bElitemission, m_iWaveindex, missiontype, background,
                        team.MYSPACESHIP().m_iSpaceshipindex, team.MYSPACESHIP().m_iLevel, team.MYOPERATORS(),
                        &team, false, fatigue, element, 1, true, &m_arrOperatorbuffs, 0);
    // The hero is looked up again for each slot, because the frame between two slots lets other
    // code run.
    for (size_t slot : {size_t{1}, size_t{2}, size_t{3}, size_t{0}}) {
        if (csHero* hero = gm->HERO())
            hero->ChangeOperatorSkin(team.MYOPERATORS()[slot].m_iOperatorindex, true);
        co_await eng::NextFrame();
    }
    gm->InitStriker(gm->HERO(), {&user->m_Myteams[1], &user->m_Myteams[2]}, 1, &user->m_hashMyoperatorequips,
                    &user->m_hashMyspaceshipquips, user->m_iAddpower);
    csGameManager::csMissionrows info;
    info.reserve(rows.size());
    for (const csRow& row : rows) {
        // A null row still gets its empty entry, which keeps positions in info equal to those in
        // rows.
        auto& cells = info.emplace_back();
        if (row)
            for (const auto& [k, v] : *row) cells.emplace(k, v);
    }
    gm->SetMissionInfo(m_iMission, element, m_iTotalwavecount, 1, bossindex, &info, 0, true);
    co_await eng::NextFrame();

    gm->NextWave(m_iWaveindex, m_iTotalwavecount, true);
    m_lpNextwavefile = m_lpCurwavefile;
    m_bWavecompletedisplay = true;
    if (eng::GameObject* back = gm->m_uiGameback.get()) back->SetActive(false);
    co_await eng::WaitSeconds(1.5f);

    gm->ISWARPMOVE(true);
    m_bWavecompletedisplay = false;
    // Mission 32 ends in 2 and gives (32 / 10) % 3 + 1 = 1; mission 12 gives variant 2 and mission
    // 22 variant 3.
    if (m_iMission % 10 == 2) MakeEscort((m_iMission / 10) % 3 + 1, user->MYTEAM());
    // The clock starts after the escort is made, so code that waits for ISGAMETIMING on a resume
    // need not wait for the escort too.
    gm->ISGAMETIMING(true);
    StartPickupEvent(m_iMission);
}

void csWaveManager::SetWavefiles(csResumewaves waves) {
    m_arrWavefiles.clear();
    for (jsWavefile& w : waves.queue) m_arrWavefiles.push_back(std::make_shared<jsWavefile>(std::move(w)));
    m_lpBosswavefile = waves.boss ? std::make_shared<jsWavefile>(std::move(*waves.boss)) : nullptr;
    // With an empty queue the boss wave is flown at once; with neither, the current wave is null.
    // The pointer shares the list's object and is no copy of it.
    m_lpCurwavefile = m_arrWavefiles.empty() ? m_lpBosswavefile : m_arrWavefiles.front();
}
