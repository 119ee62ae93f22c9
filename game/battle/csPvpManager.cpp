// PvP-solo layer: the battle statistics, the general start task and kill step.
#include "game/battle/csPvpManager.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "game/battle/csFriendstory.h"
#include "game/battle/csFriendstorytable.h"
#include "game/battle/csGameManager.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csNavigator.h"

void csPvpManager::PlusBossdamagecount() { ++m_iBossdamagecount; }

// Outside battle type 1 the call leaves the count as it was.
void csPvpManager::PlusActivecount() {
    if (m_iBattletype == 1) ++m_iActivecount;
}

// Zero and negative amounts are dropped, so the total can't shrink through this call.
void csPvpManager::HeroDamage(float amount) {
    if (amount > 0.f) m_fMydamage += amount;
}

// Types 6 and 8 run the base layer's start to its end and skip the general one, so neither the
// banner nor the friend's talk below is reached for them.
eng::Task csPvpManager::CoStartWhenLoaded() {
    if (m_iBattletype == 6 || m_iBattletype == 8) {
        co_await csDebriManager::CoStartWhenLoaded();
        co_return;
    }
    Answering("csPvpManager", "CoStartWhenLoaded");
    co_await CoStartWhenLoadedGeneral();
}

// The general kill step: count the kill off, move the timeline on, find the
// final boss, end the wave.
bool csPvpManager::CheckNextTimelineManager(const csKillrecord& kill) {
    if (m_iBattletype == 6) return csDebriManager::CheckNextTimelineManager(kill);
    Answering("csPvpManager", "CheckNextTimelineManager");
    // A kill of a monster that isn't counted as alive ends here, which also covers stragglers
    // reported after the wave's end has emptied the table.
    int32_t* alive = m_hashAlivemonsters.find(kill.m_iMonsterindex);
    if (!alive) return false;
    // An entry is erased at zero rather than kept, because the checks below read an empty table as
    // a cleared field.
    if (--*alive <= 0) m_hashAlivemonsters.erase(kill.m_iMonsterindex);

    bool bosskill = false;
    if (m_lpCurwavefile && m_lpCurwavefile->BOSSWAVECHECK >= 1) {
        // The first row with the killed monster's index decides; later rows with the same index
        // aren't looked at.
        for (const jsTimeline& row : m_arrCurtimelines)
            if (row.MONSTERINDEX == kill.m_iMonsterindex) {
                bosskill = row.ISBOSS == 1;
                break;
            }
    }
    csGameManager* gm = GM();
    int32_t started = 0;
    // A boss kill doesn't move the timeline on, even when it clears the field.
    if (m_hashAlivemonsters.empty() && !bosskill && gm && gm->ISWAVING()) {
        ++m_iEventindex;
        started = ShowTimelineEvent(m_iEventindex);
    }
    bool finalboss = bosskill;
    if (bosskill) {
        // Another boss row whose monster still lives keeps the wave going. With boss rows 1 and 2
        // of different monsters, killing 1 while 2 has a count of 1 gives false; killing 2
        // afterwards gives true.
        for (const jsTimeline& row : m_arrCurtimelines)
            if (row.ISBOSS == 1 && row.UNIQINDEX != kill.m_iTimelineindex &&
                m_hashAlivemonsters.at(row.MONSTERINDEX) > 0) {
                finalboss = false;
                break;
            }
    }
    if (!(gm && gm->ISWAVING())) return finalboss;
    // A final boss ends the wave even with escorts alive or in a fever wave. Otherwise the field
    // must be empty and the next event must have returned 0 from ShowTimelineEvent.
    if (finalboss || (started == 0 && m_hashAlivemonsters.empty() && !m_bFeverwave)) {
        // The flag drops before WaveCleared runs, so a further kill can't end the same wave twice.
        gm->ISWAVING(false);
        m_hashAlivemonsters.clear();
        WaveCleared(gm->GetStarCount(), true, kill);
    }
    return finalboss;
}

void csPvpManager::WaveCleared(int32_t /*star*/, bool /*bosskill*/, csKillrecord /*kill*/) {
    Answering("csPvpManager", "WaveCleared");
}

// The start of every battle type but the tutorial and the debris war: banner,
// the friend's talk before story missions from the sixth on, then the clock and
// the first timeline event.
eng::Task csPvpManager::CoStartWhenLoadedGeneral() {
    // A missing data instance counts as not loaded, so the wait covers both its creation and its
    // filling.
    co_await eng::WaitUntil([] {
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        return data && data->m_bLoadComplete;
    });
    ShowWaveBanner(0.f);
    // The talk is awaited before the clock is switched on, so reading it costs no battle time.
    if (m_iBattletype == 1 && m_iMission >= 6) co_await CoFriendstory();
    if (csGameManager* gm = GM()) gm->ISGAMETIMING(true);
    ShowTimelineEvent(m_iEventindex);
}

// Each early return just lets the awaiting start task carry on without a talk.
eng::Task csPvpManager::CoFriendstory() {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const std::optional<int32_t> event =
        data ? csFriendstorytable::MissionEvent(*data, m_iMission) : std::nullopt;
    if (!event) co_return;
    const csFriendstorytable::Rows rows = csFriendstorytable::Table();
    csFriendstorytable::csTalk talk = csFriendstorytable::Talk(*rows, *event);
    if (talk.m_lstLines.empty()) co_return;
    eng::GameObject* root = csNavigator::CURRENT ? csNavigator::CURRENT->IngameRoot() : nullptr;
    eng::GameObject* canvas = root ? root->FindChild("Canvas") : nullptr;
    if (!m_pfFrindstory || !canvas) {
        eng::Debug::LogWarning("friend story of mission {}: no dialog or canvas", m_iMission);
        co_return;
    }
    eng::Ref<eng::GameObject> dialog = eng::Instantiate(m_pfFrindstory.get(), canvas);
    if (!dialog) co_return;
    eng::Transform* t = dialog->transform();
    t->SetLocalPosition({});
    t->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rect = dialog->rectTransform(); rect && canvas->rectTransform())
        rect->SetSizeDelta(canvas->rectTransform()->sizeDelta());
    dialog->SetActive(true);
    if (auto* story = dialog->GetComponent<csFriendstory>())
        story->InitFriendstory(std::move(talk.m_lstLines), talk.m_iOperatorindex);
    while (dialog) co_await eng::NextFrame();
}

// Returns false without a game manager or a current wave. An unreadable wave file still gives a
// banner, with 0 monsters and map size 0.
bool csPvpManager::ShowWaveBanner(float extrahp) {
    csGameManager* gm = GM();
    const csWaverow wave = m_lpCurwavefile;
    if (!gm || !wave) return false;
    const jsWave* file = wave->FILENAME ? ReadWavefile(*wave->FILENAME) : nullptr;
    int32_t monsters = 0;
    m_arrBannerbossrows.clear();
    if (file && file->TIMELINES) {
        for (const jsTimeline& row : *file->TIMELINES) {
            // A DANGLECOUNT below 1 counts as 1: SHOWCOUNT 3 gives 12 monsters with DANGLECOUNT 4,
            // and 3 with 0.
            monsters += row.SHOWCOUNT * std::max(1, row.DANGLECOUNT);
            if (wave->BOSSWAVECHECK > 0 && row.ISBOSS == 1) m_arrBannerbossrows.push_back(row);
        }
    }
    return gm->ShowBattleStart(BannerName(), m_iMission, m_iWaveindex, monsters, BANNERWAVECOUNT(),
                               wave->BOSSWAVECHECK > 0, wave->BOSSINDEX, wave->BASICMONSTERLEVEL,
                               file ? file->MAPSIZE : 0.f, m_iBattletype, &m_arrBannerbossrows, extrahp,
                               wave->ISSAVESHIP, wave->SAVESHIPTIME, "");
}

// Takes NAME from the mission's first row, or gives an empty string when the data, mission, row or
// column is absent. Both prefixes are cut wherever they occur, so "MISSION 12" becomes "12".
std::string csPvpManager::BannerName() const {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return {};
    const auto it = data->m_hashMissionCsvs.find(m_iMission);
    if (it == data->m_hashMissionCsvs.end() || it->second.empty() || !it->second.front()) return {};
    const auto name = it->second.front()->find("NAME");
    if (name == it->second.front()->end()) return {};
    std::string text = name->second;
    for (const std::string_view cut : {std::string_view("MISSION "), std::string_view("TUTORIAL ")})
        for (size_t at = text.find(cut); at != std::string::npos; at = text.find(cut, at))
            text.erase(at, cut.size());
    return text;
}
