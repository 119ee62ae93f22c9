// The battle's rhythm as the hero hears it (battle start, banner over, wave
// start and end, kills, another hero's death) passed on to its passives,
// strikers, AI and figure; and the AP and gold pickups' numbers.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csMissile.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/skills/csPassiveskills.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSoundManager.h"

namespace {

constexpr int32_t kMissionBattle = 1;
constexpr int32_t kDebrisBattle = 8;

// Null for an empty slot and for a slot whose object has no such component, so callers can try one
// type after another.
template <class T>
T* SlotComponent(const eng::Ref<eng::Transform>& slot) {
    const eng::Transform* t = slot.get();
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// The item sounds share one source, so its clip is replaced on each pickup. Without a sound
// manager or source it does nothing.
void PlayItemsound(const char* path) {
    csSoundManager* sm = csSoundManager::INSTANCE.get();
    eng::AudioSource* source = sm ? sm->m_ItemSource.get() : nullptr;
    if (!source) return;
    source->SetClip(eng::Resources::Load<eng::AudioClip>(path));
    source->loop = false;
    source->Play();
}

// The unit a collision zone belongs to: on its grandparent, else on its parent.
csCharacter* UnitOfZone(const eng::Transform* zone) {
    // A missing zone or parent leads to null rather than a failure, so callers have to expect a
    // zone without a unit.
    const eng::Transform* parent = zone ? zone->parent() : nullptr;
    const eng::Transform* grand = parent ? parent->parent() : nullptr;
    csCharacter* unit = grand ? grand->gameObject()->GetComponent<csCharacter>() : nullptr;
    return unit ? unit : (parent ? parent->gameObject()->GetComponent<csCharacter>() : nullptr);
}

// Looks for the part anywhere in the name of the animation on track 0. No figure or no running
// animation counts as not playing.
bool Playing(const eng::SkeletonAnimation* figure, std::string_view part) {
    const eng::TrackEntry* current = figure ? figure->GetCurrent(0) : nullptr;
    return current && current->animationName().find(part) != std::string::npos;
}

}  // namespace

void csHero::GameStart() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    if (gm && gm->BATTLETYPE() == kDebrisBattle)
        if (eng::Transform* figure = m_tfFigure.get()) {
            eng::Vector3 scale = figure->localScale();
            // Taking the absolute value first makes the mirroring repeatable: 1.2 becomes -1.2,
            // and a second call leaves it at -1.2. A plain change of sign would turn the figure
            // back.
            scale.x = -std::abs(scale.x);
            figure->SetLocalScale(scale);
        }
    StartStartanimation();
}

void csHero::StartMission() { RestartStrikerCooltime(); }

void csHero::StartWave() {
    if (eng::Component* ghost = m_Ghost.get()) ghost->SetEnabled(false);
    // Only the first m_iPassivecount slots are in use. Each slot's object is told through the
    // first of the four types it has; other passives do not hear of the wave start.
    for (int32_t j = 0; j < m_iPassivecount; ++j) {
        const eng::Ref<eng::Transform>& slot = m_arrPassives[static_cast<size_t>(j)];
        if (auto* guided = SlotComponent<csGuidedmissile>(slot))
            guided->StartWave();
        else if (auto* add = SlotComponent<csAddweapon>(slot))
            add->StartWave();
        else if (auto* gatling = SlotComponent<csGatlinggun>(slot))
            gatling->StartWave();
        else if (auto* turret = SlotComponent<csMoveTurret>(slot))
            turret->StartWave();
    }
    // The start animation is allowed to finish: the wave animation is skipped while one with
    // "gamestart" in its name is on the figure.
    if (ISCHARACTERTYPE() && !Playing(m_lpSkeletonAnimation.get(), "gamestart")) PlayOnce("wavestart", true);
    csUserAI3::StartWave();
    // A hero under AI control stops here, so its strikers are not shown and their cooldown is not
    // restarted.
    if (m_bAicontrol) return;
    for (const eng::Ref<csNewstriker>& ref : m_objStrikers)
        if (csNewstriker* s = ref.get()) s->ShowStriker();
    RestartStrikerCooltime();
}

void csHero::EndWave() {
    csUserAI3::StartWave();
    if (ISCHARACTERTYPE()) {
        if (eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get())
            figure->SetAnimation(0, "attack", true);
        if (eng::SkeletonAnimation* hull = m_lpPlaneSkeleton.get()) hull->SetAnimation(0, "attack", true);
    }
    // Counterpart of the restart in StartWave: the strikers' cooldown does not run between waves.
    StopStrikerCooltime();
    for (const eng::Ref<csNewstriker>& ref : m_objStrikers)
        if (csNewstriker* s = ref.get()) s->EndWave();
}

// Clears a dead unit out of all that may still aim at it or touch it, then feeds the kill
// passives. The result is true only if one of this hero's own csSplash passives took the kill;
// what copies and strikers do does not change it.
bool csHero::DeadMonsterforCheckcollision(eng::Transform* zone, bool selfdestruct, csCharacter* killer) {
    if (!zone) return false;
    csCharacter* unit = UnitOfZone(zone);
    ForgetTarget(unit);
    // Contacts are keyed by zone, so the entry can be removed even when no unit was found for it.
    std::erase_if(m_hashContacts, [zone](const auto& contact) { return contact.first.get() == zone; });

    // Heroes copied by active skills keep targets and contacts of their own, so each goes through
    // the same steps. Their results are dropped.
    for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill)
        if (const csActiveskill* s = ref.get())
            if (csHero* copy = s->COPYHERO()) copy->DeadMonsterforCheckcollision(zone, selfdestruct, killer);

    for (const eng::Ref<eng::Transform>& ref : m_arrActiveobjects) {
        eng::Transform* object = ref.get();
        if (!object) continue;
        // Missiles are looked for among the direct children only, and they are told the zone,
        // while a guided missile object is told the unit and is skipped without one.
        for (int i = 0; i < object->childCount(); ++i)
            if (auto* missile = object->GetChild(i)->gameObject()->GetComponent<csMissile>())
                missile->DeadMonster(zone);
        if (auto* guided = object->gameObject()->GetComponent<csGuidedmissile>(); guided && unit)
            guided->DeadMonster(unit);
    }

    bool result = false;
    if (unit)
        for (int32_t j = 0; j < m_iPassivecount; ++j) {
            const eng::Ref<eng::Transform>& slot = m_arrPassives[static_cast<size_t>(j)];
            // The first match wins; a monster that ended itself feeds no kill passive.
            if (auto* guided = SlotComponent<csGuidedmissile>(slot)) {
                // Guided missiles hear of each death, self-destruction included, because they have
                // to let go of the target. The three kill passives below are held back in that
                // case.
                guided->DeadMonster(unit);
            } else if (auto* splash = SlotComponent<csSplash>(slot); splash && !selfdestruct) {
                splash->DeadMonster(unit, killer);
                result = true;
            } else if (auto* plus = SlotComponent<csKillplusattack>(slot); plus && !selfdestruct) {
                plus->DeadMonster(unit);
            } else if (auto* tohp = SlotComponent<csKilltoHp>(slot); tohp && !selfdestruct) {
                tohp->DeadMonster(unit);
            }
        }

    for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill)
        if (const csActiveskill* s = ref.get())
            if (csHero* copy = s->COPYHERO())
                if (csCollisionManager* sensor = copy->MYGAMEMANAGER())
                    sensor->DeadMonsterforCheckcollision(zone);

    for (const eng::Ref<csNewstriker>& ref : m_objStrikers)
        if (csNewstriker* s = ref.get()) s->DeadMonsterforCheckcollision(zone, selfdestruct, killer);
    return result;
}

// Another hero's death counts as a kill for two of the kill passives, with no killer given to the
// splash. csKilltoHp gets nothing from it, unlike after a monster's death.
void csHero::OnDeadAnotherHero(csHero* hero) {
    for (const eng::Ref<csNewstriker>& ref : m_objStrikers)
        if (csNewstriker* s = ref.get()) s->OnDeadAnotherHero(hero);
    for (int32_t j = 0; j < m_iPassivecount; ++j) {
        const eng::Ref<eng::Transform>& slot = m_arrPassives[static_cast<size_t>(j)];
        if (auto* splash = SlotComponent<csSplash>(slot))
            splash->DeadMonster(hero, nullptr);
        else if (auto* plus = SlotComponent<csKillplusattack>(slot))
            plus->DeadMonster(hero);
    }
}

void csHero::ApUp(int32_t amount) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    // True only for the hero the battle manager holds as its own. Copies and other heroes still
    // show the number and fill their own bar, but make no sound and do not report to the manager.
    const bool mine = gm && gm->HERO() == this;
    if (mine) {
        PlayItemsound("Sound/QELM_SE_00_GAIN_AP");
        gm->ApUp(amount);
    }
    if (gm) PlaceNumber(gm->MakeApup(amount), true, true);
    csEnergyUI* bar = m_lpEnergyUI.get();
    // Must come before the snapshot and the gauge below, since both read the AP after the pickup.
    if (bar) bar->ApUp(amount);
    // The resume snapshot's AP is the player's own hero's, not a striker's or a copy's.
    if (mine && TEAMNUMBER() == 1 && gm->BATTLETYPE() != kMissionBattle && !ISPREVIEW())
        eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.AP"), AP());
    if (eng::Image* gauge = m_sldActiveskill.get()) {
        // Whole numbers: the gauge reads full only once the AP reaches the total. A bar without
        // an AP total shows an empty gauge.
        const int32_t total = bar ? bar->TOTALAP() : 0;
        const int32_t ap = bar ? bar->AP() : 0;
        // Integer division gives the full-or-empty gauge: 49 of 50 is 0, 50 of 50 is 1, and 70 of
        // 50 is 1 as well. Casting to float before dividing would make it fill gradually.
        gauge->SetFillAmount(total > 0 ? static_cast<float>(std::clamp(ap / total, 0, 1)) : 0.f);
    }
}

void csHero::GoldUp(int32_t amount) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!gm) return;
    // The number appears over whichever hero picked the gold up, while the sound is kept for the
    // battle manager's own hero.
    PlaceNumber(gm->MakeGoldup(amount), true, true);
    if (gm->HERO() == this) PlayItemsound("Sound/QELM_SE_00_GAIN_GOLD");
}
