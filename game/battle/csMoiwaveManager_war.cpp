// Moi-war layer's own battle (type 2): the stage's waves from the moi-war table, started with
// MOIWAR_START and completed with COMPLETE_MOIWAR.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMoiwaveManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

constexpr const char* kSystemError = "시스템 오류입니다.";
// The start is sent again until a connection takes it: no time-out ends a battle's exchange. A
// refusal shows the system error; a reply that cannot be read ends the exchange without one.
csRequestTask::CallOptions UntilSent() {
    return {.overlayFrame = true,
            .timeout = std::numeric_limits<float>::max(),
            .showRefusal = false,
            .showUnreadable = false};
}

const csTablecell* Cell(const csRow& row, const char* key) {
    if (!row) return nullptr;
    const auto it = row->find(key);
    return it == row->end() ? nullptr : &it->second;
}

// A cell as a number; 0 when it is missing or not one.
int32_t IntCell(const csRow& row, const char* key) {
    const csTablecell* text = Cell(row, key);
    if (!text || text->empty()) return 0;
    try {
        return static_cast<int32_t>(std::stol(*text));
    } catch (...) {
        return 0;
    }
}

const csRowlist* MoiwarRows(int32_t missionindex) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return nullptr;
    const auto it = data->m_hashMoiwarCsvs.find(missionindex);
    return it == data->m_hashMoiwarCsvs.end() ? nullptr : &it->second;
}

}  // namespace

void csMoiwaveManager::StartMoiwar(int32_t /*unused*/) {
    StartCoroutine(StartMoiwar(m_iMission, 0), "StartMoiwar");
}

int32_t csMoiwaveManager::BuildMoiwarWaves(int32_t missionindex) {
    m_arrWavefiles.clear();
    m_lpBosswavefile = nullptr;
    int32_t bossindex = 0;
    const csRowlist* rows = MoiwarRows(missionindex);
    if (!rows) eng::Debug::LogError("moi war {}: no rows in the moi-war table", missionindex);
    const size_t count = rows ? rows->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const csRow& row = (*rows)[i];
        auto wave = std::make_shared<jsWavefile>();
        wave->BASICMONSTERLEVEL = IntCell(row, "BASICMONSTERLEVEL");
        const csTablecell* file = Cell(row, "FILENAME");
        wave->FILENAME = "wave" + (file ? *file : std::string());
        wave->BOSSWAVECHECK = IntCell(row, "WAVECHECK");
        if (const csTablecell* boss = Cell(row, "BOSSINDEX"); boss && !boss->empty()) {
            wave->BOSSINDEX = IntCell(row, "BOSSINDEX");
            bossindex = wave->BOSSINDEX;
        }
        if (wave->BOSSWAVECHECK == 2)
            m_lpBosswavefile = wave;
        else
            m_arrWavefiles.push_back(wave);
    }
    m_iTotalwavecount = static_cast<int32_t>(count);
    m_iWaveindex = 1;
    m_lpCurwavefile = m_arrWavefiles.empty() ? nullptr : m_arrWavefiles.front();
    m_lpNextwavefile = m_lpCurwavefile;
    return bossindex;
}

eng::Task csMoiwaveManager::StartMoiwar(int32_t missionindex, int32_t /*unused*/) {
    eng::TaskOf<csOutcome<ZGS_MOIWAR_START_SUCC_U>> call = csRequestTask::Call<ZGS_MOIWAR_START_SUCC_U>(
        [missionindex](csNetworkManager& net) { return net.SendMoiwarStart(missionindex); }, UntilSent());
    const csOutcome<ZGS_MOIWAR_START_SUCC_U> outcome = co_await call;
    if (!outcome.ok()) {
        if (outcome.refused()) csMessagePopup::ShowPopup(kSystemError);
        co_return;
    }
    const ZGS_MOIWAR_START_SUCC_U& rec = outcome.value();
    m_iBattletype = 2;
    ResetWavecache();
    m_hashAlivemonsters.clear();
    m_bWavecompletedisplay = false;
    m_iMission = missionindex;
    m_iEventindex = 1;
    m_iBattlekey = rec.m_iBattleserial;
    const int32_t bossindex = BuildMoiwarWaves(missionindex);
    // The state has taken the quest counts; the stage flies the first team.
    csUserManager* user = csUserManager::INSTANCE.get();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    csGameManager* gm = GM();
    if (!gm || !user) co_return;
    csGameManager::csMissionrows rows;
    if (const csRowlist* table = MoiwarRows(missionindex))
        for (const csRow& row : *table) {
            auto& out = rows.emplace_back();
            if (row)
                for (const auto& [column, text] : *row) out.emplace(column, text);
        }
    gm->SetMissionInfo(m_iMission, 0, m_iTotalwavecount, 2, bossindex, &rows, 0, false);
    const csTeamloadout& team = user->MYTEAM();
    gm->InitGameManager(false, 1, 0, 1, team.m_Spaceship.m_iSpaceshipindex, team.m_Spaceship.m_iLevel,
                        team.m_Operators, &team, false, 0, 0, 2, false, nullptr, 0);
    gm->ISWAVING(true);
    StartCoroutine(CoStartWhenLoaded(), "CoStartWhenLoaded");
}

eng::Task csMoiwaveManager::CoCompleteMoiwar() {
    const int32_t mission = m_iMission, key = m_iBattlekey;
    // Sent until its answer came: a lost one is asked again, and the server pays it once.
    eng::TaskOf<csOutcome<ZGS_COMPLETE_MOIWAR_SUCC_U>> call = CoReportEnd<ZGS_COMPLETE_MOIWAR_SUCC_U>(
        [mission, key](csNetworkManager& net) { return net.SendCompleteMoiwar(mission, key); });
    const csOutcome<ZGS_COMPLETE_MOIWAR_SUCC_U> outcome = co_await call;
    if (!outcome.ok()) {
        // No result to show: the popup's OK leaves the battle.
        ShowEndRefused(outcome.refused() ? kSystemError : csRequestTask::kFailText);
        co_return;
    }
    // The state has taken the stage's items and the last stage cleared.
    const ZGS_COMPLETE_MOIWAR_SUCC_U& rec = outcome.value();
    m_bMissioncomplete = true;
    co_await eng::WaitSeconds(2.f);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    csGameManager* gm = GM();
    if (!gm) co_return;
    csMissionresult result;
    result.firstclear = true;
    result.battletype = 2;
    result.cleared = true;
    result.items = rec.m_arrItems;
    result.wavefile = m_lpCurwavefile ? m_lpCurwavefile->FILENAME.value_or("") : std::string();
    gm->ShowMissionResult(dynamic_cast<csWaveManager*>(this), result);
}
