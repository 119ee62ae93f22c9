// Wave bookkeeping of the battle: the wave clock's length, the wave number, kills, stars and combos.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csCombopan.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/csWorm.h"
#include "game/battle/results/csSingleui.h"
#include "game/data/csJsondatas.h"
#include "game/state/csResumeSnapshot.h"

namespace {
// Seconds given to a wave for which the mode reports no time.
constexpr float kUntimedwave = 20.f;

// Each wave takes up ten units of the slider: wave 1 starts at 4, wave 3 at 24. Numbers below 1
// are treated as wave 1.
float SliderStart(int32_t wave) { return 4.f + static_cast<float>(std::max(wave - 1, 0)) * 10.f; }
}  // namespace

// Takes the length from the service data for type 7, else from the mode, else from the default. It
// reads m_iWave for the slider, so NextWave has to set the number first.
void csGameManager::ResetWaveTime() {
    csWaveManager* mode = MODEMANAGER();
    if (BATTLETYPE() == 7) {
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        const jsServiceArray* services = data ? data->m_Services.get() : nullptr;
        m_fWavetime =
            services && services->ABYSSEVENT ? static_cast<float>(services->ABYSSEVENT->GAMETIME) : 0.f;
    } else {
        // Zero stands for an untimed wave, and a missing mode is treated the same way.
        const int32_t w = mode ? mode->WAVETIME() : 0;
        if (w != 0) {
            if (mode) mode->ISFEVERWAVE(true);
            m_fWavetime = static_cast<float>(w);
            if (eng::Slider* s = m_sldWaving.get()) s->SetValue(SliderStart(m_iWave));
        } else {
            m_fWavetime = kUntimedwave;
            if (mode) mode->ISFEVERWAVE(false);
        }
    }
    // Speed at which the slider covers its ten units in the wave's time: 5 a second for a 2 s
    // wave. A length of zero keeps the former speed and avoids dividing by zero.
    if (m_fWavetime > 0.f) m_fWavesliderspeed = 10.f / m_fWavetime;
    m_fWavetimetotal = m_fWavetime;
    // Shows the new time straight away, without waiting for a step.
    ShowWavetime();
}

// Sets the wave number but leaves the clock alone. showonhud covers the label and slider; the type
// 3 HUD is told in either case.
void csGameManager::NextWave(int32_t wave, int32_t decoyvalue, bool showonhud) {
    m_iWave = wave;
    if (showonhud) {
        if (eng::Text* label = m_textWaveinfo.get()) label->SetText(std::to_string(wave));
        if (eng::Slider* s = m_sldWaving.get()) s->SetValue(4.f + static_cast<float>(wave - 1) * 10.f);
    }
    if (BATTLETYPE() == 3)
        if (eng::GameObject* back = SINGLEBACK())
            if (auto* hud = back->GetComponent<csSingleui>()) hud->NextWave(m_iWave, decoyvalue);
}

void csGameManager::CheckNextTimeline(int32_t uniqindex, int32_t monsterindex, eng::Vector3 position,
                                      eng::Quaternion rotation, bool flagged, csCharacter* unit) {
    if (flagged) ++m_iSpecialkillcount;
    // Kills are counted before the mode is asked, so they count even when there is no mode or it
    // answers false.
    ++m_iKillcount;
    if (BATTLETYPE() == 3)
        if (eng::GameObject* back = SINGLEBACK())
            if (auto* hud = back->GetComponent<csSingleui>()) hud->DestroyMonster(m_iKillcount);
    csWaveManager* mode = MODEMANAGER();
    const csKillrecord kill{uniqindex, monsterindex, position, rotation.eulerAngles()};
    // Everything below happens just when the mode accepts the kill by returning true.
    if (!mode || !mode->CheckNextTimelineManager(kill)) return;
    // In the abyss the boss gauge and the rage display stay up.
    if (!ISABYSSGAME()) {
        if (auto it = m_dicBossgauge.find(uniqindex); it != m_dicBossgauge.end()) {
            if (csBossgauge* gauge = it->second.get()) eng::Destroy(gauge->gameObject());
            m_dicBossgauge.erase(it);
        }
        if (eng::GameObject* rage = m_objRageui.get()) rage->SetActive(false);
        if (eng::GameObject* bg = m_objRageuiBg.get()) bg->SetActive(false);
    }
    m_lpLastboss = unit;
}

// Adds up what each worm's COUNT() reports, not the number of children. It reads INSTANCE rather
// than this object, and gives 0 when there is none.
int32_t csGameManager::GetCurrentMonstercount() const {
    const csGameManager* gm = INSTANCE.get();
    const eng::GameObject* enemies = gm ? gm->m_EnemyManager.get() : nullptr;
    if (!enemies) return 0;
    int32_t count = 0;
    for (int i = 0; i < enemies->childCount(); ++i)
        if (const auto* worm = enemies->GetChild(i)->GetComponent<csWorm>()) count += worm->COUNT();
    return count;
}

int32_t csGameManager::GetStarCount() const {
    if (BATTLETYPE() != 1) return 0;
    // Nothing spawned means nothing escaped: the full grade rather than a division by zero.
    if (m_iTotalmonstercount <= 0) return 3;
    // Cast first, as integer division would give 0 for any partial result. The limits are strict:
    // 8 of 10 kills earn 3 stars, 7 of 10 earn 2 and 4 of 10 earn 1.
    const float r = static_cast<float>(m_iKillcount) / static_cast<float>(m_iTotalmonstercount);
    if (r > 0.7f) return 3;
    if (r > 0.4f) return 2;
    return 1;
}

void csGameManager::SaveWaveClear(bool /*flag*/, int32_t /*wave*/, int32_t score, int32_t gold) {
    // The score is added to a running total in memory, while gold is added to the saved amount: 50
    // stored plus 30 leaves 80.
    m_lBattlescore += score;
    const std::string key = csResumeSnapshot::Key("GAMING.GOLD");
    eng::PlayerPrefs::SetInt(key, eng::PlayerPrefs::GetInt(key, 0) + gold);
}

void csGameManager::CheckCombo(eng::Vector3 /*position*/) {
    // Combos count in type 1 and for mission indexes ending in 1, such as 1, 11 or 21.
    if (BATTLETYPE() != 1 || m_iMissionindex % 10 != 1) return;
    csCombopan* pan = m_objCombopan ? m_objCombopan->GetComponent<csCombopan>() : nullptr;
    if (!pan) return;
    const int32_t n = pan->COMBOCOUNT();
    int32_t ap = 0;
    // Tested from the highest limit down, so the first match is the right band: 11 to 20 gives 3,
    // 21 to 50 gives 5, 51 to 100 gives 10, and more gives 20.
    if (n > 100)
        ap = 20;
    else if (n > 50)
        ap = 10;
    else if (n > 20)
        ap = 5;
    else if (n >= 11)
        ap = 3;
    if (ap > 0) CreateAP(ap, transform()->position());
    // The emblem shows at 10, 20 and so on up to 100, because the count becomes part of the clip's
    // name. A combo of 10 shows it without giving AP.
    if (n >= 10 && n <= 100 && n % 10 == 0)
        if (eng::GameObject* emblem = m_objComboemblem.get()) {
            emblem->SetActive(true);
            if (auto* anim = emblem->GetComponent<eng::Animation>())
                anim->Play("Ani_Emblem_Combo" + std::to_string(n));
            // Cancels a hide still waiting from an earlier emblem, which would otherwise cut the
            // new one short.
            StopCoroutine("CoHideComboemblem");
            StartCoroutine(CoHideComboemblem(), "CoHideComboemblem");
        }
}

eng::Task csGameManager::CoHideComboemblem() {
    co_await eng::WaitSeconds(1.f);
    // Looked up again after the wait, since the emblem may have gone during that second.
    if (eng::GameObject* emblem = m_objComboemblem.get()) emblem->SetActive(false);
}
