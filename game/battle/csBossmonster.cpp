/*
 * Adds to the monster a rage that grows with the battle clock, a figure that acts out what
 * happens, and an end of its own. InitMonsterHead finds the anchor and the gauge, and EndAppear
 * puts the figure on that anchor; the figure code does nothing before that. Each physics step
 * advances the rage and turns the figure, while attacks and hits play one-shots that return to
 * idle. When a head dies, DeadMonster hands figure, gauge and rage to the next segment or, with
 * none left, ends the boss.
 */
#include "game/battle/csBossmonster.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/render/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBossgauge.h"
#include "game/battle/csGameManager.h"

namespace {

// Null when there is no gauge or the gauge has no rage slider; callers then skip the display while
// the rage itself goes on.
eng::Slider* RageSlider(const csBossgauge* gauge) { return gauge ? gauge->m_sldRage.get() : nullptr; }

}  // namespace

// Without a game manager this is false, so a lone boss then ends through EndBoss.
bool csBossmonster::LASTWAVE() const {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    return gm && gm->ISLASTWAVE();
}

// ---- set-up and the figure ----

bool csBossmonster::InitMonsterHead(int32_t bossnumber, int32_t uniqindex, int32_t grade,
                                    std::shared_ptr<const jsMonsterdata> monster,
                                    std::shared_ptr<const jsAidataArray> aidata, eng::GameObject* target,
                                    eng::Vector3 facing, float showdist, float playtime, float regendist,
                                    int32_t ap, int32_t level, bool summoned, bool boss, bool dangle,
                                    bool avoidmonster, int32_t strikermodel, bool bosswave, float extrahp) {
    // The base runs first because ISBOSS and UNIQINDEX are read below. The two shared pointers are
    // moved into the call and must not be used after it.
    if (!csMonster::InitMonsterHead(bossnumber, uniqindex, grade, std::move(monster), std::move(aidata),
                                    target, facing, showdist, playtime, regendist, ap, level, summoned, boss,
                                    dangle, avoidmonster, strikermodel, bosswave, extrahp))
        return false;
    if (eng::GameObject* anchor = gameObject()->FindChild("Axis/Axis_SD")) m_tfOperator = anchor->transform();
    m_iOperatorindex = bossnumber;
    if (ISBOSS()) {
        if (const csGameManager* gm = csGameManager::INSTANCE.get())
            m_lpBossgauge = gm->BOSSGAUGE(UNIQINDEX());
        if (eng::Slider* rage = RageSlider(m_lpBossgauge.get())) {
            // The first range, 0 to 20, ends at kRagetimes[0]; RageUp moves it on from there.
            rage->SetMaxValue(20.f);
            rage->SetMinValue(0.f);
            rage->SetValue(0.f);
        }
    }
    return true;
}

void csBossmonster::EndAppear() {
    csMonster::EndAppear();
    eng::Transform* anchor = m_tfOperator.get();
    // An existing figure is kept, so a second call does not add another one.
    if (!anchor || m_objOperator) return;
    const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(std::string(kEnemyoperatorTemplate));
    eng::GameObject* figure =
        tmpl ? eng::Instantiate(tmpl, anchor->gameObject(), anchor->position()) : nullptr;
    if (!figure) {
        eng::Debug::LogError("boss {} has no operator figure ({})", UNIQINDEX(), kEnemyoperatorTemplate);
        return;
    }
    figure->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    m_objOperator = figure;
    // The skeleton sits on the first child of the figure's first child. If it is missing, the
    // figure still stands there but plays nothing.
    const eng::GameObject* body = figure->GetChild(0);
    const eng::GameObject* skeleton = body ? body->GetChild(0) : nullptr;
    m_lpOperatorani = skeleton ? skeleton->GetComponent<eng::SkeletonAnimation>() : nullptr;
    LoadOperatorskeleton();
    PlayOperator("wavestart_enemy", true);
}

void csBossmonster::LoadOperatorskeleton() {
    eng::SkeletonAnimation* figure = m_lpOperatorani.get();
    if (!figure) return;
    // The index is padded to three digits: 7 gives "Operator_SD_007_SkeletonData". Path and skin
    // are set before Initialize, which builds the skeleton from them.
    figure->SetSkeletonDataPath(fmt::format("Spine/Plane/Operator_SD_{:03}_SkeletonData", m_iOperatorindex));
    figure->initialSkinName = "default";
    figure->Initialize(true);
}

void csBossmonster::PlayOperator(std::string_view name, bool busy) {
    eng::SkeletonAnimation* figure = m_lpOperatorani.get();
    if (!figure) return;
    eng::TrackEntry* entry = figure->SetAnimation(0, name, false);
    if (!entry) return;
    // A call without busy leaves the flag as it is, so it never clears one that another animation
    // has set.
    if (busy) m_bOperatorbusy = true;
    // The figure may have passed to the next segment by the time it ends: its
    // owner then is whoever carries it.
    entry->Complete.AddListener([obj = eng::Ref<eng::GameObject>(m_objOperator)](eng::TrackEntry&) {
        // Looks the owner up at the end of the animation instead of capturing this, and accepts it
        // only if it still holds this very figure.
        if (eng::GameObject* o = obj.get())
            if (auto* owner = o->GetComponentInParent<csBossmonster>();
                owner && owner->m_objOperator.get() == o)
                owner->OnOperatorDone();
    });
}

void csBossmonster::OnOperatorDone() {
    // Cleared before the state checks, so the flag does not stay set on a boss that is dead or off
    // the field; only the return to idle is skipped.
    m_bOperatorbusy = false;
    if (DEAD() || APPEAR() || REGEN() || OUT()) return;
    if (eng::SkeletonAnimation* figure = m_lpOperatorani.get()) figure->SetAnimation(0, "idle_enemy", true);
}

// ---- each physics step ----

void csBossmonster::FixedUpdate() {
    // The rage goes first, so a step gained now is already in m_fSpeeddown when the base step
    // runs. FaceOperator goes last and corrects the figure after whatever the base did to the
    // body.
    UpdateRage();
    csMonster::FixedUpdate();
    FaceOperator();
}

void csBossmonster::UpdateRage() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    // Only the living head of a boss ages, and only while the battle clock runs; the other
    // segments take over the time in HandOver.
    if (DEAD() || !ISBOSS() || !ISHEAD() || !gm || !gm->ISGAMETIMING()) return;
    m_fRagetime += eng::Time::deltaTime;
    if (eng::Slider* rage = RageSlider(m_lpBossgauge.get())) rage->SetValue(m_fRagetime);
    // One step a call: with the time at 45 and step 0, three calls lead to steps 1, 2 and 3, and
    // the fourth stays because 50 is not reached. The upper bound keeps the index inside the
    // table.
    if (m_iRagestep >= 0 && m_iRagestep < kMaxRagestep &&
        m_fRagetime >= kRagetimes[static_cast<size_t>(m_iRagestep)])
        RageUp();
}

void csBossmonster::RageUp() {
    const int32_t from = m_iRagestep++;
    // Applied as a change, so that a stun or slow running meanwhile gives back
    // exactly its own share when it ends.
    m_fSpeeddown += RAGESPEED(m_iRagestep) - RAGESPEED(from);
    const csGameManager* gm = csGameManager::INSTANCE.get();
    // The panel and its background are switched on at the first step only.
    if (gm && from == 0) {
        if (eng::GameObject* ui = gm->m_objRageui.get()) ui->SetActive(true);
        if (eng::GameObject* bg = gm->m_objRageuiBg.get()) bg->SetActive(true);
    }
    if (eng::GameObject* ui = gm ? gm->m_objRageui.get() : nullptr)
        if (eng::GameObject* skull = ui->FindChild("Axis_skull")) {
            // Indexed by the step just left, so rising from 0 to 1 shows scale 2 and from 4 to 5
            // scale 6.
            const float s = kSkullscales[static_cast<size_t>(from)];
            skull->transform()->SetLocalScale({s, s, 1.f});
            if (auto* anim = skull->GetComponent<eng::Animation>()) anim->Play("Ani_ui_rage_skull");
        }
    eng::Slider* rage = RageSlider(m_lpBossgauge.get());
    if (!rage) return;
    // Reaching step 1 gives the range 20 to 30. Step 5 has no further threshold in the table, so
    // the slider's holder is hidden instead.
    if (m_iRagestep < kMaxRagestep) {
        rage->SetMinValue(kRagetimes[static_cast<size_t>(from)]);
        rage->SetMaxValue(kRagetimes[static_cast<size_t>(m_iRagestep)]);
    } else if (eng::GameObject* holder = rage->gameObject()->parent()) {
        holder->SetActive(false);
    }
    rage->SetValue(0.f);
}

void csBossmonster::FaceOperator() {
    eng::GameObject* figure = m_objOperator.get();
    const eng::GameObject* target = m_objAitarget.get();
    if (!figure || !target) return;
    eng::Transform* tf = figure->transform();
    // Takes the body's turn out again, so the figure stays upright.
    tf->SetRotation(eng::Quaternion::identity());
    const float dx = (target->transform()->position() - tf->position()).normalized().x;
    // The x scale may still be negative from an earlier step; the absolute value keeps the size
    // and lets the sign be chosen anew. At 1.2, a target to the right or straight above gives
    // -1.2, one to the left 1.2.
    const float s = std::fabs(tf->localScale().x);
    tf->SetLocalScale({dx >= 0.f ? -s : s, s, 1.f});
}

// ---- attacks, hits and the end ----

void csBossmonster::ExcuteAttack(const jsAttacktype* attacktype) {
    csMonster::ExcuteAttack(attacktype);
    if (m_lpOperatorani && !m_bOperatorbusy) PlayOperator("attack_enemy", true);
}

bool csBossmonster::Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power,
                           bool body, float gloveIgnore, float longIgnore, float crashIgnore, bool critical,
                           int32_t flag, bool altNumber) {
    const bool killed = csMonster::Damage(kind, source, attacker, power, body, gloveIgnore, longIgnore,
                                          crashIgnore, critical, flag, altNumber);
    // Empty before the figure has come, and also when the base call has killed this segment and
    // DeadMonster has handed the figure on; either way nothing is left to play here.
    if (!m_lpOperatorani) return killed;
    if (!killed) {
        // A hurt does not mark the figure busy, so an attack may cut it short but not the other
        // way round.
        if (!m_bOperatorbusy && !DEAD()) PlayOperator("hurt_enemy", false);
        return false;
    }
    // DeadMonster may already have ended the boss during the base call; EndBoss then returns at
    // once.
    if (!m_lpPrevsegment && !m_lpNextsegment && !LASTWAVE()) EndBoss();
    return true;
}

bool csBossmonster::DeadMonster(bool animate, csCharacter* killer) {
    // A death already reported is not handled again, so figure and rage pass on only once.
    if (m_bDeadreported) return true;
    csMonster::DeadMonster(animate, killer);
    bool ended = false;
    if (ISHEAD() && m_objOperator) {
        // A following segment of another class gets no figure, and the boss does not end here
        // either.
        if (auto* next = dynamic_cast<csBossmonster*>(TAIL())) {
            HandOver(next);
        } else if (!TAIL() && !LASTWAVE()) {
            EndBoss();
            ended = true;
        }
    }
    // The monster leaves the end of a boss segment to the boss; one that does not
    // end through Bossdead still has to go, or its body would stay on the field.
    // The last one in the last wave waits for the battle end.
    const bool alone = !m_lpPrevsegment && !m_lpNextsegment;
    if (animate && !ended && ISBOSS() && !(alone && LASTWAVE()) &&
        !PlayOnce("die", &csMonster::OnDieComplete))
        eng::Destroy(gameObject());
    return true;
}

void csBossmonster::HandOver(csBossmonster* next) {
    eng::GameObject* figure = m_objOperator.get();
    eng::GameObject* anchor = next->gameObject()->FindChild("Axis/Axis_SD");
    next->m_tfOperator = anchor ? anchor->transform() : nullptr;
    // Without an anchor the figure hangs on the segment itself.
    figure->SetParent(anchor ? anchor : next->gameObject(), true);
    figure->transform()->SetLocalPosition(eng::Vector3::zero());
    next->m_objOperator = figure;
    next->m_lpOperatorani = m_lpOperatorani;
    next->m_bOperatorbusy = m_bOperatorbusy;
    next->m_iOperatorindex = m_iOperatorindex;
    next->m_lpBossgauge = m_lpBossgauge;
    // The rage goes on, its speed-up with it.
    next->m_fSpeeddown += RAGESPEED(m_iRagestep) - RAGESPEED(next->m_iRagestep);
    next->m_iRagestep = m_iRagestep;
    next->m_fRagetime = m_fRagetime;
    // From here on this segment neither moves nor animates the figure, which now belongs to the
    // next one.
    m_objOperator = nullptr;
    m_lpOperatorani = nullptr;
}

void csBossmonster::EndBoss() {
    if (m_bBossended) return;
    m_bBossended = true;
    Bossdead();
    StartCoroutine(CoBossremove());
}

// Marks the figure busy first, so that no attack or hurt replaces the destruction animation.
// Without a figure or that animation the object goes right away.
void csBossmonster::Bossdead() {
    m_bOperatorbusy = true;
    eng::SkeletonAnimation* figure = m_lpOperatorani.get();
    eng::TrackEntry* entry = figure ? figure->SetAnimation(0, "destroy_enemy", false) : nullptr;
    if (!entry) {
        eng::Destroy(gameObject());
        return;
    }
    entry->Complete.AddListener([obj = eng::Ref<eng::GameObject>(gameObject())](eng::TrackEntry&) {
        if (eng::GameObject* o = obj.get()) eng::Destroy(o);
    });
}

eng::Task csBossmonster::CoBossremove() {
    co_await eng::WaitSeconds(1.f);
    // Read before the object is destroyed, since the effect is created at this place afterwards.
    // If the animation's end removes the object within the second, this part does not run.
    const eng::Vector3 pos = transform()->position();
    eng::Destroy(gameObject());
    const jsMonsterdata* row = m_lpMonsterdata.get();
    if (csGameManager* gm = csGameManager::INSTANCE.get(); gm && row && row->EFFECT && !row->EFFECT->empty())
        gm->CreateEffect(*row->EFFECT, pos, 2.f);
}
