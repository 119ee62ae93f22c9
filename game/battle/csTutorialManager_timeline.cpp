// Wave files and the spawn timeline shared by the modes: reading (once per
// battle), event starts, the spawn task, the tutorial's kill step and warming.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csTutorialManager.h"
#include "game/data/csAESCrypto.h"
#include "game/data/csJsondatas.h"

namespace {
// The first row of this monster met in a mission battle below mission 8 is remembered and brought
// back at later wave starts.
constexpr int32_t kHeldmonster = 999996;
// Non-boss rows of this monster hold back while 30 or more monsters are on the field.
constexpr int32_t kThrottledmonster = 101;
}  // namespace

bool csTutorialManager::ReadWavetext(std::string_view name, std::string& text, std::string& error) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) {
        error = "no data store";
        return false;
    }
    // An empty WAVE name falls back to the bundle called "wave". The load and the decryption each
    // receive `error`, so the caller can log the reason.
    eng::Ref<eng::TextAsset> asset =
        data->LoadTextAsset(data->WAVE.empty() ? "wave" : data->WAVE, name, &error);
    if (!asset) return false;
    return csAESCrypto::TryAESDecrypt128(asset->text(), text, &error, name);
}

namespace {
// A wave-bundle text as a record; none, with the reason in `error`, when it is none.
template <class T>
std::shared_ptr<T> ParseWavetext(const std::string& text, std::string& error) {
    // The false argument turns off parse exceptions, so bad text comes back as a discarded value.
    // The try block below is for well-formed JSON whose fields have the wrong type, where
    // from_json throws.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    try {
        auto parsed = std::make_shared<T>();
        from_json(j, *parsed);
        return parsed;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}
}  // namespace

// The returned pointer belongs to the cache and is valid only until ResetWavecache; callers must
// not keep it past the battle. Null means the file failed, now or on an earlier call.
const jsWave* csTutorialManager::ReadWavefile(std::string_view name) {
    if (auto it = m_hashWavecache.find(name); it != m_hashWavecache.end()) return it->second.get();
    std::string text, error;
    std::shared_ptr<jsWave> wave;
    if (ReadWavetext(name, text, error)) wave = ParseWavetext<jsWave>(text, error);
    // A failure is kept too: the file is not read again in this battle.
    if (!wave) eng::Debug::LogError("wave file {} cannot be read: {}", name, error);
    m_hashWavecache.emplace(std::string(name), wave);
    return wave.get();
}

// Returns a copy the caller owns, so unlike ReadWavefile's result it does not depend on the cache.
std::optional<jsSubWave> csTutorialManager::ReadSubwavefile(std::string_view name) {
    std::string text, error;
    std::shared_ptr<jsSubWave> sub;
    if (ReadWavetext(name, text, error)) sub = ParseWavetext<jsSubWave>(text, error);
    if (sub) return *sub;
    eng::Debug::LogWarning("sub-wave file {} cannot be read: {}", name, error);
    return std::nullopt;
}

// Walks the whole file for rows of this event and starts one task per row. The result counts
// tasks, not monsters: a row with SHOWCOUNT 3 adds one. Zero tells the kill step that the timeline
// has run out.
int32_t csTutorialManager::ShowTimelineEvent(int32_t event) {
    // Each task gets this same pointer and later compares it with the current row to see whether
    // its wave is still running.
    const csWaverow wave = m_lpCurwavefile;
    if (!wave) return 0;
    const jsWave* file = wave->FILENAME ? ReadWavefile(*wave->FILENAME) : nullptr;
    if (!file) return 0;
    m_arrCurtimelines.clear();
    // Later laps of a looping wave keep the counts, since monsters of earlier laps may still live:
    // 2 alive plus a row of 3 makes 5.
    if (!(m_iLapcount > 0 && m_bFeverwave)) m_hashAlivemonsters.clear();
    int32_t count = 0;
    bool heldrow = false, bossrow = false;
    if (file->TIMELINES) {
        for (const jsTimeline& row : *file->TIMELINES) {
            if (row.EVENTINDEX != event) continue;
            if (m_iMission < 8 && row.MONSTERINDEX == kHeldmonster && m_iBattletype == 1) {
                heldrow = true;
                if (!m_lpHeldtimeline) m_lpHeldtimeline = row;
            }
            // Boss and elite rows spawn on the first lap only, yet they are still listed in
            // m_arrCurtimelines. With a plain, a boss and an elite row, lap 0 starts three tasks
            // and lap 1 starts one, while the list holds three both times.
            const bool later = m_bFeverwave && m_iLapcount >= 1;
            if (!(later && (row.ISELITE == 1 || row.ISBOSS == 1))) {
                // The larger level wins: a row of level 5 in a wave of basic level 12 spawns at
                // 12. The task runs up to its first wait inside this call, so m_iPendingspawns
                // already counts every started row when the loop ends.
                StartCoroutine(CoShowTimeline(row, std::max(row.MONSTERLEVEL, wave->BASICMONSTERLEVEL), wave),
                               "CoShowTimeline");
                ++count;
            }
            if (row.ISBOSS == 1) bossrow = true;
            m_arrCurtimelines.push_back(row);
        }
    }
    // The remembered row joins only the first event of a wave's first lap, and only if that event
    // has neither a boss nor a held row of its own. A wave with one plain row then starts two
    // tasks.
    if (m_iLapcount == 0 && event == 1 && !heldrow && !bossrow && m_lpHeldtimeline) {
        const jsTimeline held = *m_lpHeldtimeline;
        StartCoroutine(CoShowTimeline(held, std::max(held.MONSTERLEVEL, wave->BASICMONSTERLEVEL), wave),
                       "CoShowTimeline");
        ++count;
    }
    return count;
}

// The parameters are taken by value because the task outlives the loop that started it, and the
// cached file behind the row may be dropped meanwhile.
eng::Task csTutorialManager::CoShowTimeline(jsTimeline row, int32_t level, csWaverow wave) {
    Answering("csTutorialManager", "CoShowTimeline");
    ++m_iPendingspawns;
    const auto timing = [this] {
        const csGameManager* gm = GM();
        return gm && gm->ISGAMETIMING();
    };
    if (row.ISBOSS != 1) {
        while (row.MONSTERINDEX == kThrottledmonster) {
            const csGameManager* gm = GM();
            if (!gm || gm->GetCurrentMonstercount() <= 29) break;
            // Real time, so the check goes on even while game time is stopped.
            co_await eng::WaitRealtime(0.1f);
        }
    }
    // Clock time only runs in frames where the battle clock does; always at least one frame.
    float waited = 0;
    // Only 0.7 of the listed time is waited: a SHOWWAITTIME of 1 spawns once more than 0.7 seconds
    // of battle clock have passed.
    const float delay = 0.7f * row.SHOWWAITTIME;
    while (!(waited > delay)) {
        co_await eng::NextFrame();
        if (timing()) waited += eng::Time::deltaTime;
    }
    if (m_iLapcount >= 1) {
        waited = 0;
        while (waited < 0.5f) {
            co_await eng::NextFrame();
            if (timing()) waited += eng::Time::deltaTime;
        }
    }
    while (!timing()) co_await eng::NextFrame();
    if (wave != m_lpCurwavefile) co_return;  // the wave it belonged to is over

    // Only a boss wave in battle type 3 passes a rate other than zero: a BOSSHPPER of 25 becomes
    // -0.25.
    const bool bosswave = wave && wave->BOSSWAVECHECK >= 1;
    const float hprate =
        bosswave && m_iBattletype == 3 && m_lpCurwavefile ? m_lpCurwavefile->BOSSHPPER * -0.01f : 0.f;
    // Monsters count as alive only once they are really created; a refused spawn must not leave a
    // count that no kill could bring down.
    if (csGameManager* gm = GM(); gm && gm->CreateMonster(row, level, bosswave, hprate))
        m_hashAlivemonsters.add(row.MONSTERINDEX, row.SHOWCOUNT);
    // The last outstanding spawn of a looping wave starts the next lap. The lap count has to rise
    // before ShowTimelineEvent, which reads it to keep the living counts and to skip boss and
    // elite rows.
    if (--m_iPendingspawns == 0 && m_bFeverwave) {
        m_iEventindex = 1;
        ++m_iLapcount;
        ShowTimelineEvent(1);
    }
}

// Takes one kill off the table and, once it is empty, moves to the next event or ends the wave.
// This layer answers false on every path.
bool csTutorialManager::CheckNextTimelineManager(const csKillrecord& kill) {
    Answering("csTutorialManager", "CheckNextTimelineManager");
    // A monster the timeline did not count changes nothing.
    int32_t* alive = m_hashAlivemonsters.find(kill.m_iMonsterindex);
    if (!alive) return false;
    // Entries go at zero, so an empty table means the event is cleared. `alive` must not be used
    // after the erase.
    if (--*alive <= 0) m_hashAlivemonsters.erase(kill.m_iMonsterindex);
    csGameManager* gm = GM();
    const bool waving = gm && gm->ISWAVING();
    int32_t started = 0;
    if (m_hashAlivemonsters.empty() && waving) {
        // With two monsters in event 1 and one in event 2, the second kill moves the index to 2
        // and the third to 3, which has no rows, so the wave ends in that same call.
        ++m_iEventindex;
        // A tutorial step may take the wave over here.
        if (m_iBattletype == 6 && TutorialKillBranch()) return false;
        started = ShowTimelineEvent(m_iEventindex);
    }
    // The striker lesson's wave does not end by its kills; its task ends it.
    if (waving && started == 0 && m_hashAlivemonsters.empty() && TutorialStep() <= 1099999) {
        // Lowered before the next-wave task starts, so a further kill cannot end the same wave
        // twice.
        gm->ISWAVING(false);
        m_hashAlivemonsters.clear();
        StartCoroutine(CoNextWave(0, kill.m_iMonsterindex, false, kill), "CoNextWave");
    }
    return false;
}

void csTutorialManager::PreloadWaveMonsters(std::string_view filename) {
    const jsWave* file = ReadWavefile(filename);
    if (!file || !file->TIMELINES) return;
    // One list serves all rows: a file naming 50, 51 and 50 again warms two monsters.
    std::vector<int32_t> visited;
    for (const jsTimeline& row : *file->TIMELINES) PreloadMonster(row.MONSTERINDEX, visited);
}

void csTutorialManager::PreloadMonster(int32_t monsterindex) {
    std::vector<int32_t> visited;
    PreloadMonster(monsterindex, visited);
}

namespace {
// Building one copy and destroying it goes further than loading, so the template's first
// instantiation happens here and not in battle.
void WarmTemplate(const std::string& path) {
    if (auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(path))
        if (eng::GameObject* copy = eng::Instantiate(tmpl)) eng::Destroy(copy);
}

// An index without a missile record is passed over, as is every missile when there is no game
// manager.
void WarmMissile(const csJsondatas& data, int32_t uniqindex) {
    auto it = data.m_hashMissiles.find(uniqindex);
    if (it == data.m_hashMissiles.end() || !it->second) return;
    if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->PreloadMissile(*it->second);
}
}  // namespace

// Summons may name each other (or themselves): each monster is warmed once.
void csTutorialManager::PreloadMonster(int32_t monsterindex, std::vector<int32_t>& visited) {
    if (std::find(visited.begin(), visited.end(), monsterindex) != visited.end()) return;
    // Marked before its summons are followed. If 50 summons 51 and 51 summons 50, the second visit
    // to 50 returns at once and the recursion ends.
    visited.push_back(monsterindex);
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return;
    auto mit = data->m_hashMonsters.find(monsterindex);
    if (mit == data->m_hashMonsters.end() || !mit->second) return;
    const jsMonsterdata& monster = *mit->second;
    if (monster.PREFAB) WarmTemplate("Prefabs/Char/" + *monster.PREFAB);
    if (monster.EFFECT) WarmTemplate("Prefabs/Missile/" + *monster.EFFECT);
    // A monster without AI has no missiles or summons to follow, but its own templates are already
    // warm by now.
    if (!monster.AI) return;
    auto ait = data->m_hashAidatas.find(*monster.AI);
    if (ait == data->m_hashAidatas.end() || !ait->second || !ait->second->AI) return;
    const jsAidata& ai = *ait->second->AI;
    if (ai.DEADMISSILE) WarmMissile(*data, ai.DEADMISSILE->UNIQINDEX);
    if (!ai.ATTACKTYPE) return;
    for (const jsAttacktype& attack : *ai.ATTACKTYPE) {
        // Type 10 attacks carry missiles, each perhaps with a second one for its end; for type 9
        // the attack's UNIQINDEX is a monster, warmed through the same visited list.
        if (attack.ACTIONTYPEINDEX == 10 && attack.MISSILETYPE) {
            for (const jsAttackMissile& m : *attack.MISSILETYPE) {
                WarmMissile(*data, m.UNIQINDEX);
                if (m.DEADMISSILE) WarmMissile(*data, m.DEADMISSILE->UNIQINDEX);
            }
        } else if (attack.ACTIONTYPEINDEX == 9) {
            PreloadMonster(attack.UNIQINDEX, visited);
        }
    }
}
