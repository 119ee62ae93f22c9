// The hero's use of its four active-skill slots: gating by wave, AP and the
// skill buttons, paying the AP, the operator cut-in and handing the record to
// the slot's component.
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/resources/Resources.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/state/csUserManager.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csVibration.h"

namespace {

constexpr int32_t kMissionBattle = 1;
constexpr const char* kSummonEffect = "Prefabs/Missile/Missile_Striker_Summon";

// Slots are signed, so a negative one cast to size_t would become a huge index; the slot methods
// test this before they cast.
bool ValidSlot(int32_t slot) { return slot >= 0 && slot < csHero::kActiveslots; }

// The skill button of that slot is locked or cooling down.
bool ButtonBusy(const csGameManager* gm, int32_t slot) {
    // Child 2 is the cover whose visibility means busy. Without a manager, a button or a cover the
    // answer is "not busy", and the slot must already be valid because the array is indexed
    // unchecked.
    const eng::GameObject* button = gm ? gm->m_btnSkill[static_cast<size_t>(slot)].get() : nullptr;
    const eng::GameObject* cover = button ? button->GetChild(2) : nullptr;
    return cover && cover->activeSelf();
}

}  // namespace

void csHero::SetActivateSkill(int32_t slot, bool on) {
    if (!ValidSlot(slot)) return;
    if (csActiveskill* s = m_arrActiveskill[static_cast<size_t>(slot)].get()) s->ISACTIVATE(on);
}

bool csHero::GetActivateSkill(int32_t slot) const {
    if (!ValidSlot(slot)) return false;
    const csActiveskill* s = m_arrActiveskill[static_cast<size_t>(slot)].get();
    return s && s->ISACTIVATE();
}

bool csHero::ISACTIVESKILL() const {
    for (int32_t slot = 0; slot < kActiveslots; ++slot)
        if (GetActivateSkill(slot)) return true;
    return false;
}

// Writes only the slot in m_iActiveindex, while the getter looks at all four: after
// ISACTIVESKILL(false) the getter still says true if another slot is activated.
void csHero::ISACTIVESKILL(bool value) { SetActivateSkill(m_iActiveindex, value); }

void csHero::OnDropShield() {
    for (const eng::Ref<csActiveskill>& ref : m_arrActiveskill)
        if (csActiveskill* s = ref.get()) s->OnDropShildbar();
}

// Returns the accepted skill's record, which the hero's own array keeps alive, or null when
// refused. The refusals all come before the payment, so a refused call costs no AP and activates
// nothing. Automatic use skips the wave, button and AP checks.
const jsOperatorskill* csHero::ActiveSkill(bool isauto, int32_t slot) {
    if (m_bShowactive) return nullptr;
    if (slot == -1) {
        // Takes the lowest slot that has a component and is not activated: with 0 and 1 activated
        // and 2 empty it picks 3. AP is not looked at, so the chosen slot can still be refused
        // below.
        for (int32_t i = 0; i < kActiveslots && slot == -1; ++i)
            if (m_arrActiveskill[static_cast<size_t>(i)] && !GetActivateSkill(i)) slot = i;
        if (slot == -1) return nullptr;
    }
    if (!ValidSlot(slot)) return nullptr;
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!isauto && !(gm && gm->ISWAVING())) return nullptr;
    const auto s = static_cast<size_t>(slot);
    csActiveskill* component = m_arrActiveskill[s].get();
    if (DEAD() || !component || component->ISACTIVATE()) return nullptr;
    if (!isauto && !m_bAicontrol && ButtonBusy(gm, slot)) return nullptr;

    if (!isauto) csVibration::Vibrate(500);
    // A shared copy, so the record stays alive through the frame a player's skill waits, even if
    // the hero's array changes.
    const std::shared_ptr<const jsOperatorskill> record = m_arrActiveskills[s];
    if (!record) return nullptr;  // a slot component without its record: nothing to fire
    csEnergyUI* bar = m_lpEnergyUI.get();
    // Without a gauge AP counts as 0, so a press then passes only for a skill that costs nothing.
    const int32_t ap = bar ? bar->AP() : 0;
    if (!isauto && ap < record->AP) return nullptr;
    // An automatic skill pays too, and may leave the gauge below 0.
    if (bar) bar->AP(ap - record->AP);

    m_iActiveindex = slot;
    // Set before the component starts: a player's skill starts a frame later, and a second call in
    // that gap is refused because the slot already reads as activated.
    SetActivateSkill(slot, true);

    csUserManager* user = csUserManager::INSTANCE.get();
    // Skill slot and team slot share the index; an operator index of 0 means nobody sits there and
    // no cut-in is shown.
    const int32_t op = user ? user->MYTEAM().m_Operators[s].m_iOperatorindex : 0;
    if (!m_bAicontrol && !isauto && op > 0) {
        if (const auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kSummonEffect))
            if (eng::GameObject* fx =
                    eng::Instantiate(tmpl, gameObject(), transform()->position(), transform()->rotation()))
                StartCoroutine(csResourceManager::DestroyEffect(fx, 1.f));
        eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get();
        eng::GameObject* first = figure ? figure->gameObject()->GetChild(0) : nullptr;
        // Must be found before PlayOnce, which plays the clip on this skeleton as well as on the
        // figure.
        m_lpPlaneSkeleton = first ? first->GetComponent<eng::SkeletonAnimation>() : nullptr;
        ChangeOperatorSkin(op, false);
        PlayOnce("gamestart", true);
    }

    if (isauto || m_bAicontrol) {
        if (eng::Image* gauge = m_sldActiveskill.get()) gauge->SetFillAmount(0);
        component->ActiveSkill(record);
    } else {
        StartCoroutine(CoActiveskill(slot, record));
    }

    // Reached only by accepted uses, so refused presses do not count.
    if (gm && gm->BATTLETYPE() == kMissionBattle)
        if (csWaveManager* mode = gm->MODEMANAGER()) mode->PlusActivecount();
    return record.get();
}

eng::Task csHero::CoActiveskill(int32_t slot, std::shared_ptr<const jsOperatorskill> record) {
    // A press in the last frame of the hero's life is dropped.
    if (HP() <= static_cast<double>(0.001f)) co_return;
    co_await eng::NextFrame();
    // The hero may have died in the frame the skill waited.
    if (HP() <= static_cast<double>(0.001f)) co_return;
    if (eng::Image* gauge = m_sldActiveskill.get()) gauge->SetFillAmount(0);
    if (!ValidSlot(slot)) co_return;
    // Looked up again after the wait, since the component may have been destroyed in between.
    if (csActiveskill* component = m_arrActiveskill[static_cast<size_t>(slot)].get())
        component->ActiveSkill(std::move(record));
}

void csHero::PlayOnce(std::string_view animation, bool backtoidle) {
    if (eng::SkeletonAnimation* hull = m_lpPlaneSkeleton.get()) hull->SetAnimation(0, animation, false);
    eng::SkeletonAnimation* figure = m_lpSkeletonAnimation.get();
    // Only the figure's track reports completion; without a figure the hull plays the clip but
    // nothing calls OnCompleteAnimation.
    eng::TrackEntry* entry = figure ? figure->SetAnimation(0, animation, false) : nullptr;
    if (!entry || !backtoidle) return;
    // The figure may outlive the hero; the handle keeps the callback safe.
    entry->Complete.AddListener([self = eng::Ref<csHero>(this)](eng::TrackEntry& e) {
        if (csHero* hero = self.get()) hero->OnCompleteAnimation(e);
    });
}
