// The AP engine gauge and the buff boxes it and the goblins produce.
#include <array>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/util/Random.h"
#include "game/battle/csBuffIcon.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/state/csUserManager.h"

namespace {
// Clips 0 to 2 show how far the gauge has filled and are picked in LoopEngineClip. Clip 3 is the
// one-off for a gauge that has just filled: ApUp starts it, and CoEngineGauge hands back to the
// other three.
constexpr std::string_view kEngine0 = "Ani_battle_timegauge_engine0";
constexpr std::string_view kEngine1 = "Ani_battle_timegauge_engine1";
constexpr std::string_view kEngine2 = "Ani_battle_timegauge_engine2";
constexpr std::string_view kEngine3 = "Ani_battle_timegauge_engine3";

// The first tutorial battle's team: only its first slot, operator 1 of grade "C" at level 1.
const csOwnedoperators& TutorialTeam() {
    // Built once on the first call and kept for the rest of the run, so callers may hold the
    // returned reference. The remaining slots stay value-initialised.
    static const csOwnedoperators team = [] {
        csOwnedoperators t{};
        t[0].m_iOperatorindex = 1;
        t[0].m_strRank.push_back(u'C');
        t[0].m_iLevel = 1;
        return t;
    }();
    return team;
}

// Draws from the values in order without repetition until one passes.
template <class Pass>
int32_t DrawUntil(std::span<int32_t> values, size_t count, Pass pass) {
    // A rejected value is overwritten by the last live one and the range shrinks, so it can't be
    // drawn again: if the first of {a, b, c} fails, {c, b} is left. This reorders the caller's
    // array and needs a Range that leaves out its upper bound. The result 0 means that nothing
    // passed, so 0 can't be a candidate.
    while (count > 0) {
        const auto pick = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(count)));
        const int32_t value = values[pick];
        if (pass(value)) return value;
        values[pick] = values[count - 1];
        --count;
    }
    return 0;
}

// A kind of 0 leaves the tag as its template made it, with no clip and no stars. Stars beyond the
// children of the "Star" row are ignored, and the tag goes after 1.5 seconds.
void ShowTag(std::string_view path, eng::Vector3 at, eng::Transform* parent, int32_t kind, int32_t stars) {
    eng::GameObject* obj = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(std::string(path)),
                                            parent ? parent->gameObject() : nullptr, at);
    if (!obj) return;
    if (eng::GameObject* first = obj->GetChild(0); first && kind > 0) {
        if (auto* anim = first->GetComponent<eng::Animation>())
            anim->Play(kind == 12   ? "Ani_Buffbox_main"
                       : kind == 13 ? "Ani_Buffbox_passive"
                                    : "Ani_Buffbox_active");
        if (eng::GameObject* row = first->FindChild("Star"))
            for (int i = 0; i < stars && i < row->childCount(); ++i)
                if (eng::GameObject* lit = row->GetChild(i)->GetChild(0)) lit->SetActive(true);
    }
    eng::Destroy(obj, 1.5f);
}
}  // namespace

void csGameManager::LoopEngineClip() {
    eng::Animation* engine = m_aniEngine.get();
    const eng::Slider* gauge = m_sldTimegauge[0].get();
    if (!engine) return;
    const float max = gauge ? gauge->maxValue() : 0.f;
    // A gauge without a maximum reads as empty rather than dividing by zero.
    const float q = max > 0.f ? static_cast<float>(m_iTotalap) / max : 0.f;
    // Both limits are exclusive: 17 of 20 is 0.85 and plays engine2, 10 of 20 is 0.5 and plays
    // engine1.
    engine->Play(q > 0.8f ? kEngine2 : q > 0.3f ? kEngine1 : kEngine0);
}

// The slider runs downwards: it starts at its maximum and loses 0.3 per AP, so it counts as full
// at 70% of the maximum, which is when m_iTotalap reaches that maximum. With a maximum of 10, 4 AP
// show 8.8 and 10 AP show 7. Without a gauge the AP only add up and no box comes.
void csGameManager::ApUp(int32_t amount) {
    m_iTotalap += amount;
    eng::Slider* gauge = m_sldTimegauge[0].get();
    if (gauge) {
        const float max = gauge->maxValue();
        gauge->SetValue(max - 0.3f * static_cast<float>(m_iTotalap));
        if (eng::GameObject* back = SINGLEBACK())
            if (auto* anim = back->GetComponent<eng::Animation>()) anim->Play("Ani_Gauge_glow");
        if (gauge->value() <= 0.7f * max) {
            // Only the cost of one gauge is taken, so a call makes one box at most and the surplus
            // counts towards the next: 25 AP on a maximum of 20 leave 5 on a maximum of 25.
            m_iTotalap -= static_cast<int32_t>(max);
            const float next = max + 5.f;
            // The maximum goes up first because the new value can lie above the old one, for
            // example 15 against 10.
            gauge->SetMaxValue(next);
            gauge->SetValue(next - 0.3f * static_cast<float>(m_iTotalap));
            if (eng::Animation* engine = m_aniEngine.get()) engine->Play(kEngine3);
            StartCoroutine(CoEngineGauge(), "CoEngineGauge");
            GenerateBuffIcon({0.05f, 0.95f, 0.f}, false);
            return;
        }
    }
    // While the clip for the full gauge runs it isn't cut short; CoEngineGauge picks the next
    // loop.
    if (eng::Animation* engine = m_aniEngine.get(); engine && !engine->IsPlaying(kEngine3)) LoopEngineClip();
}

// The fill is read after the wait, so AP gained in the meantime count towards the chosen loop.
eng::Task csGameManager::CoEngineGauge() {
    co_await eng::WaitSeconds(0.633f);
    LoopEngineClip();
}

// With worldpoint false, the point is a viewport position that needs the main camera, and the
// result is put on the z = 0 plane. ApUp uses that form for its fixed corner of the view.
void csGameManager::GenerateBuffIcon(eng::Vector3 point, bool worldpoint) {
    if (!ISGAMETIMING()) return;
    eng::ObjectTemplate* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Item/Buffbox");
    if (!tmpl) return;
    eng::Vector3 at = point;
    if (!worldpoint) {
        const eng::Camera* cam = eng::Camera::main();
        if (!cam) return;
        at = cam->ViewportToWorldPoint(point);
        at.z = 0.f;
    }
    eng::GameObject* obj = eng::Instantiate(tmpl, m_WormManager.get(), at);
    auto* box = obj ? obj->GetComponent<csBuffIcon>() : nullptr;
    if (!box) return;
    csUserManager* user = csUserManager::INSTANCE.get();
    // Battle type 6 takes the tutorial loadout if there is one. Without it, or without a user
    // manager in other battles, the fixed tutorial team steps in. EatBuffIcon makes the same
    // choice, and the two must stay alike so that a box is opened with the team it was made for.
    const csOwnedoperators& team = BATTLETYPE() == 6 && m_Tutorialloadout ? m_Tutorialloadout->MYOPERATORS()
                                   : BATTLETYPE() == 6 || !user           ? TutorialTeam()
                                                                          : user->MYTEAM().MYOPERATORS();
    box->InitBufficon(team, worldpoint);
}

// Settles what a box gives. A heal box stays a heal, a card box has its kind and draws an
// operator, and any other box has its operator and draws a kind. If no draw passes, the pickup
// turns into a heal.
void csGameManager::EatBuffIcon(csHero* hero, csBuffIcon* box) {
    if (!hero || !box) return;
    csUserManager* user = csUserManager::INSTANCE.get();
    const bool tutorial = BATTLETYPE() == 6;
    const csOwnedoperators& team = tutorial && m_Tutorialloadout ? m_Tutorialloadout->MYOPERATORS()
                                   : tutorial || !user           ? TutorialTeam()
                                                                 : user->MYTEAM().MYOPERATORS();
    const int32_t boxkind = box->BUFFTYPE();
    // The box's own kind is kept apart because kind may still turn into a heal, while the tags
    // below depend on what the box was.
    int32_t kind = boxkind;
    int32_t op = 0, cardtype = 0;
    if (kind == csBuffIcon::kHeal) {
        // no card
    } else if (kind >= csBuffIcon::kWeaponcard && kind <= csBuffIcon::kActivecard) {
        // There is room for four candidates, so no more than four team slots may match.
        std::array<int32_t, 4> candidates{};
        size_t n = 0;
        for (const ZGS_MYOPERATOR& slot : team)
            if (slot.m_iOperatorindex > 0 && box->CheckOperator(slot.m_iOperatorindex))
                candidates[n++] = slot.m_iOperatorindex;
        // An operator qualifies while its level for this kind is below 4, the same limit as the <=
        // 3 further down.
        op = DrawUntil(candidates, n, [&](int32_t o) { return csBuffIcon::CheckOperatorSkill(o, kind) < 4; });
        if (op > 0)
            cardtype = hero->GetBuffcardtype(kind, op) ? 1 : 0;
        else
            kind = csBuffIcon::kHeal;
    } else {
        op = box->OPERATORINDEX();
        // The tutorial skips the draw and its level check and gives a weapon card.
        if (tutorial) {
            kind = csBuffIcon::kWeaponcard;
            cardtype = hero->GetBuffcardtype(kind, op) ? 1 : 0;
        } else {
            std::array<int32_t, 3> kinds{csBuffIcon::kWeaponcard, csBuffIcon::kPassivecard,
                                         csBuffIcon::kActivecard};
            kind = DrawUntil(kinds, kinds.size(),
                             [&](int32_t k) { return csBuffIcon::CheckOperatorSkill(op, k) <= 3; });
            if (kind > 0) {
                cardtype = hero->GetBuffcardtype(kind, op) ? 1 : 0;
            } else {
                kind = csBuffIcon::kHeal;
                cardtype = 0;
            }
        }
    }
    // The mode receives the box itself, so this has to come before the Destroy at the end. The
    // stars are also read after it.
    if (csWaveManager* mode = MODEMANAGER()) mode->EatBuffIcon(op, cardtype, kind, hero, box, team);
    // A card box that ended as a heal still shows its tags, only without clip and stars.
    if (boxkind != csBuffIcon::kHeal) {
        const eng::Vector3 at = hero->transform()->position();
        eng::Transform* parent = hero->m_tfParentUI.get();
        const int32_t stars = kind == csBuffIcon::kHeal ? 0 : csBuffIcon::CheckOperatorSkill(op, kind);
        ShowTag("Prefabs/Item/Buffbox_tag", at, parent, kind == csBuffIcon::kHeal ? 0 : kind, stars);
        ShowTag("Prefabs/Item/Buffbox_change", at, parent, 0, 0);
    }
    eng::Destroy(box->gameObject());
}
