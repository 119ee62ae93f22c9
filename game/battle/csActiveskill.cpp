/*
 * Maps a skill record's attack keyword to a row of one static table, which decides how power,
 * coefficient and duration are worked out and which coroutine runs. InitActiveskill comes first:
 * it copies the equipment effects, then fills the numbers that AddPower and ACTIVEPOWER read.
 * ActiveSkill stops the keyword's earlier run, takes back its changes to the hero and starts a new
 * one. ChangeHero and RestoreHero share m_Herochange as the ledger of those changes, so a run cut
 * short by a restart or by DeleteActiveskill can be undone. The rest keeps the queue of
 * body-attack targets and the spawned objects that go with the battle or the slot.
 */
#include "game/battle/csActiveskill.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csSkillStandins.h"
#include "game/battle/skills/csGuidedmissile.h"
#include "game/battle/skills/csHomeground.h"
#include "game/battle/skills/csSkillvalues.h"
#include "game/ui/csSoundManager.h"

namespace {

// Keep leaves the power given at set-up; Ceil and Plain multiply it by the first missile's power,
// with and without rounding up; Shield ignores it and works from the first missile's record and
// the level.
enum class PowerRule { Keep, Ceil, Plain, Shield };
// None leaves the coefficient at the 0 that InitActiveskill sets before the rules apply.
enum class CoefficientRule { None, Table, Function };

}  // namespace

struct csActiveskill::Rule {
    const char* keyword;
    PowerRule power;
    CoefficientRule coefficient;
    const char* duration;  // the stat function of the duration, none for "-"
    TaskFn task;           // none: the keyword has no task of its own
    // The name the task is started and stopped under, so both sides must use this same text;
    // DeleteActiveskill also compares it with "CoBodyattack".
    const char* taskname;
};

std::span<const csActiveskill::Rule> csActiveskill::Rules() {
    using P = PowerRule;
    using C = CoefficientRule;
    using A = csActiveskill;
    static constexpr const char* kDuration = "SF_SKILL_DURATION";
    // The size must match the number of rows: a larger one would leave rows with a null keyword,
    // which FindRule would then compare as a string. Keywords are matched letter for letter
    // against the record's ATTACKTYPE, so a spelling such as ACTIVESHILED cannot change here
    // alone.
    static const std::array<Rule, 32> kRules{{
        {"HPMISSILE", P::Ceil, C::Table, nullptr, &A::CoHpmissile, "CoHpmissile"},
        {"BODYATTACK", P::Plain, C::Function, nullptr, &A::CoBodyattack, "CoBodyattack"},
        {"HOMEGROUND", P::Ceil, C::Table, kDuration, &A::CoHomeground, "CoHomeground"},
        {"TENGENTOPPA", P::Ceil, C::Table, nullptr, &A::CoTengentoppa, "CoTengentoppa"},
        {"BEAMPANNEL", P::Plain, C::Function, "SF_TIME", &A::CoBeampannel, "CoBeampannel"},
        {"KNOCKBACK", P::Ceil, C::Table, nullptr, &A::CoKnockback, "CoKnockback"},
        {"ROCKETPUNCH", P::Ceil, C::Table, nullptr, &A::CoRocketpunch, "CoRocketpunch"},
        {"KNOCKBACKSTRIKE", P::Ceil, C::Table, nullptr, &A::CoKnockbackstrike, "CoKnockbackstrike"},
        {"LASER", P::Plain, C::Table, nullptr, &A::CoLaser, "CoLaser"},
        {"PYRAMIDLASER", P::Plain, C::Table, nullptr, &A::CoLaser, "CoLaser"},
        {"REVERSEWARRIOR", P::Ceil, C::Function, kDuration, &A::CoReversewarrior, "CoReversewarrior"},
        {"NUCLEAR", P::Ceil, C::Table, nullptr, &A::CoNuclear, "CoNuclear"},
        {"BOMB", P::Plain, C::Function, nullptr, &A::CoBomb, "CoBomb"},
        {"ALTEREGO", P::Keep, C::None, nullptr, &A::CoAlterego, "CoAlterego"},
        {"CIRCLEMAGNET", P::Ceil, C::Function, kDuration, &A::CoCirclemagnet, "CoCirclemagnet"},
        {"PULLMISSILE", P::Ceil, C::Table, nullptr, &A::CoPullmissile, "CoPullmissile"},
        {"COLLISIONMAGNET", P::Ceil, C::Function, kDuration, &A::CoCollisionmagnet, "CoCollisionmagnet"},
        {"CIRCLEKNIFE", P::Ceil, C::Table, nullptr, &A::CoCircleknife, "CoCircleknife"},
        {"INSECTPILE", P::Ceil, C::Table, nullptr, &A::CoInsectpile, "CoInsectpile"},
        {"BLOXENBLOCK", P::Ceil, C::Table, nullptr, &A::CoBloxenblock, "CoBloxenblock"},
        {"PELLOMUSHROOM", P::Ceil, C::Table, kDuration, &A::CoPellomushroom, "CoPellomushroom"},
        {"ACTIVESHILED", P::Ceil, C::Table, nullptr, &A::CoActiveshield, "CoActiveshield"},
        {"SHIELD", P::Shield, C::None, nullptr, &A::CoShield, "CoShield"},
        {"3RANDOMMISSILE", P::Keep, C::None, nullptr, &A::CoRandommissile, "CoRandommissile"},
        {"SIEGETANK", P::Ceil, C::Table, nullptr, &A::CoSiegetank, "CoSiegetank"},
        {"GUIDEDMISSILE", P::Ceil, C::Table, nullptr, nullptr, nullptr},
        {"TURRET", P::Ceil, C::Table, nullptr, &A::CoTurret, "CoTurret"},
        {"BOOMERANG", P::Ceil, C::Table, nullptr, &A::CoBoomerang, "CoBoomerang"},
        {"UPDOWNLASER", P::Ceil, C::Table, nullptr, &A::CoUpdownlaser, "CoUpdownlaser"},
        {"MAGICFIRE", P::Ceil, C::Table, nullptr, &A::CoMagicfire, "CoMagicfire"},
        {"SKYVIGILARROW", P::Ceil, C::Table, nullptr, &A::CoSkyvigilarrow, "CoSkyvigilarrow"},
        {"HEALHP", P::Keep, C::None, nullptr, &A::CoHealhp, "CoHealhp"},
    }};
    return kRules;
}

const csActiveskill::Rule* csActiveskill::FindRule(std::string_view keyword) {
    if (keyword.empty()) return nullptr;
    for (const Rule& r : Rules())
        if (keyword == r.keyword) return &r;
    return nullptr;
}

// The views point at the table's string literals, so they stay valid after the call; the order is
// that of the table.
std::vector<std::string_view> csActiveskill::Keywords() {
    std::vector<std::string_view> out;
    for (const Rule& r : Rules()) out.emplace_back(r.keyword);
    return out;
}

// Null has two causes: an unknown keyword, or a row without a task such as GUIDEDMISSILE.
const char* csActiveskill::TaskName(std::string_view keyword) {
    const Rule* r = FindRule(keyword);
    return r ? r->taskname : nullptr;
}

// Null when there is no record, no missile list or no entry i. The pointer leads into the record,
// so it holds as long as m_Activeskill keeps that record.
const jsAttackMissile* csActiveskill::MT(size_t i) const {
    const jsOperatorskill* k = m_Activeskill.get();
    return k && k->MISSILETYPE && k->MISSILETYPE->size() > i ? &(*k->MISSILETYPE)[i] : nullptr;
}

float csActiveskill::Act(std::string_view key, float value) const {
    return csSkillvalues::ApplyActs(ActList(), key, value);
}

void csActiveskill::InitActiveskill(int32_t slot, csHero* owner, const csTeamloadout* team,
                                    std::shared_ptr<const jsOperatorskill> skill, float power,
                                    const Acts* effects, int32_t level) {
    m_iSlot = slot;
    m_lpOwner = owner;
    m_lpTeam = team;
    m_Activeskill = std::move(skill);
    m_iLevel = level;
    // The effects are copied before the first Act call below, because Act and ActList read the
    // member and not the argument.
    if (effects)
        m_arrEquipacts = *effects;
    else
        m_arrEquipacts.clear();
    m_fAddpower = 0;
    m_fBasepower = m_fPower = power;
    m_fCoefficient = 0;
    m_fDuration = 0;
    m_fMissile0power = 0;
    const jsOperatorskill* k = m_Activeskill.get();
    if (!k) return;
    const jsAttackMissile* mt0 = MT(0);
    if (mt0) m_fMissile0power = mt0->POWER;
    // The effects change the missile power before the power rule multiplies by it. Without a first
    // missile the starting value is 0.
    m_fMissile0power = Act("MISSILETYPE[0].POWER", m_fMissile0power);

    const Rule* rule = FindRule(k->ATTACKTYPE.value_or(""));
    if (!rule) return;
    const csSkillvalues::Stats stats = csSkillvalues::OperatorStats(*k, m_lpTeam);
    switch (rule->power) {
        case PowerRule::Ceil:
            // With a set-up power of 1.5 and a missile power of 33 the product is 49.5, stored as
            // 50; the Plain rule would keep 49.5.
            m_fPower = std::ceil(m_fBasepower * m_fMissile0power);
            break;
        case PowerRule::Plain:
            m_fPower = m_fBasepower * m_fMissile0power;
            break;
        case PowerRule::Shield:
            // Each level takes DIST off the record's own POWER: 10.5 with DIST 0.5 at level 4
            // gives 8.5, rounded up to 9. The effects on m_fMissile0power play no part here.
            m_fPower = mt0 ? std::ceil(mt0->POWER - mt0->DIST * static_cast<float>(level)) : 0.f;
            break;
        case PowerRule::Keep:
            break;
    }
    switch (rule->coefficient) {
        case CoefficientRule::Table:
            m_fCoefficient = csSkillvalues::CoefficientByTable(*k, stats);
            break;
        case CoefficientRule::Function:
            m_fCoefficient = csSkillvalues::CoefficientByFunction(ActList(), *k, stats);
            break;
        case CoefficientRule::None:
            break;
    }
    // A row without a duration function, or a function that yields no value, leaves the duration
    // at 0.
    if (rule->duration)
        m_fDuration = csSkillvalues::StatFunction(ActList(), *k, stats, rule->duration).value_or(0.f);

    // A share of the owner's total HP, capped by ATTACKDATA2: 2000 HP at a share of 0.1 is 200,
    // but a cap of 150 adds 150.
    if (k->ATTACKTYPE == "HPMISSILE" && owner)
        m_fAddpower += std::min(k->ATTACKDATA2, static_cast<float>(owner->TOTALHP()) * k->ATTACKDATA1);
    // This follows the rules above because the component is handed the finished power and
    // coefficient. An existing component is reused, so a second set-up does not stack another one
    // on the object.
    if (k->ATTACKTYPE == "GUIDEDMISSILE") {
        auto* guided = gameObject()->GetComponent<csGuidedmissile>();
        if (!guided) guided = gameObject()->AddComponent<csGuidedmissile>();
        guided->InitGuidedmissile(m_Activeskill, owner, transform(), m_fPower, m_fCoefficient, false, false,
                                  0, ActList());  // the added power is 0 at set-up
    }
}

void csActiveskill::AddPower(float rate) { m_fAddpower += std::ceil(m_fPower * m_fCoefficient) * rate; }

float csActiveskill::ACTIVEPOWER() const {
    return csSkillvalues::Power(m_fAddpower, m_fPower, m_fCoefficient);
}

void csActiveskill::ActiveSkill(std::shared_ptr<const jsOperatorskill> record) {
    m_lpLastactive = record;
    ++m_iActivecount;
    // A null record falls back to the one from set-up. The call is counted even when neither
    // exists.
    const jsOperatorskill* k = record ? record.get() : m_Activeskill.get();
    if (!k) return;
    if (k->ACTIVESOUND && !k->ACTIVESOUND->empty())
        if (csSoundManager* sm = csSoundManager::INSTANCE.get())
            if (auto* clip = eng::Resources::Load<eng::AudioClip>("Sound/" + *k->ACTIVESOUND))
                m_lpActivesound = sm->Activesound(clip, k->ISLOOP == 1);
    const std::string_view keyword = k->ATTACKTYPE ? std::string_view(*k->ATTACKTYPE) : std::string_view();
    // The guided missile component does the shooting, so this path returns before any coroutine is
    // stopped or started.
    if (keyword == "GUIDEDMISSILE") {
        if (auto* guided = gameObject()->GetComponent<csGuidedmissile>())
            guided->ShootMissile(transform(), m_iSlot);
        return;
    }
    // While the copy hero exists, firing again plays the sound but starts no second copy.
    if (keyword == "ALTEREGO" && m_lpCopyhero) return;
    const Rule* rule = FindRule(keyword);
    if (!rule || !rule->task) return;
    // Stopping by name keeps two runs of one task from overlapping. LASER and PYRAMIDLASER share a
    // name, so either one replaces the other.
    StopCoroutine(rule->taskname);
    // A run cut short would keep its changes to the hero for good.
    RestoreHero();
    // The start comes after RestoreHero, which could otherwise take back changes the new run had
    // just made.
    StartCoroutine((this->*(rule->task))(), rule->taskname);
}

// Adds differences instead of setting values, so changes from other sources survive, and books the
// same amounts in m_Herochange for RestoreHero. Without an owner nothing is applied and nothing is
// booked.
void csActiveskill::ChangeHero(float speeddown, float rotatedown, float armorup, float armorupvalue,
                               float reduceup, float speed) {
    csHero* hero = m_lpOwner.get();
    if (!hero) return;
    hero->SPEEDDOWN(hero->SPEEDDOWN() + speeddown);
    hero->ROTATEDOWN(hero->ROTATEDOWN() + rotatedown);
    hero->ARMORUP(hero->ARMORUP() + armorup);
    hero->ARMORUPVALUE(hero->ARMORUPVALUE() + armorupvalue);
    hero->DAMAGEREDUCEUP(hero->DAMAGEREDUCEUP() + reduceup);
    hero->SPEED(hero->SPEED() + speed);
    Herochange& c = m_Herochange;
    c.speeddown += speeddown;
    c.rotatedown += rotatedown;
    c.armorup += armorup;
    c.armorupvalue += armorupvalue;
    c.reduceup += reduceup;
    c.speed += speed;
}

void csActiveskill::RestoreHero() {
    // Works on a copy with the ledger already cleared, because ChangeHero below writes to the
    // ledger too. Calling this with nothing booked subtracts zeros, so a repeated call does no
    // harm to the hero's values.
    Herochange c = m_Herochange;
    m_Herochange = {};
    // Scales are put back as saved values, unlike the stats, which are undone by subtraction.
    if (eng::Transform* b = c.body.get()) b->SetLocalScale(c.bodyscale);
    if (eng::Transform* b = c.bar.get()) b->SetLocalScale(c.barscale);
    m_bReversewarrior = false;
    m_bPellomushroom = false;
    // The battle outlives the ship: a flight home cut short must not leave the stick blocked.
    if (c.homing)
        if (csGameManager* gm = csGameManager::INSTANCE.get()) {
            gm->NOUINPUTKEY(false);
            gm->m_bAutopilot = c.autopilot;
        }
    // The scales and the battle manager's flags above are given back even when the owner is gone;
    // only the stats need the hero.
    if (!m_lpOwner) return;
    ChangeHero(-c.speeddown, -c.rotatedown, -c.armorup, -c.armorupvalue, -c.reduceup, -c.speed);
    // ChangeHero has just booked the negative amounts: after undoing a speed of +3 the ledger
    // holds -3, which the next restore would add back to the hero.
    m_Herochange = {};
}

void csActiveskill::DeleteActiveskill() {
    ++m_iDeletecount;
    const jsOperatorskill* k = m_Activeskill.get();
    if (!k) return;
    // A looping sound would go on after the death; a one-shot is left to play out.
    if (eng::AudioSource* s = m_lpActivesound.get(); s && s->loop) s->Stop();
    m_lpActivesound = nullptr;
    if (const char* name = TaskName(k->ATTACKTYPE.value_or(""))) {
        StopCoroutine(name);
        // The flight home runs as a coroutine of its own, so stopping CoBodyattack does not end
        // it.
        if (std::string_view(name) == "CoBodyattack") StopCoroutine("CoBodyattackReturn");
    }
    // A hero brought back to life would otherwise keep the skill's changes.
    RestoreHero();
}

void csActiveskill::OnDamaged(float damage) {
    m_fDamaged += damage;
    // m_fDamaged grows with every report, while m_fAbsorbed grows only when the slot is activated
    // and its record is TENGENTOPPA.
    if (m_Activeskill && m_Activeskill->ATTACKTYPE == "TENGENTOPPA" && m_bActivate) m_fAbsorbed += damage;
}

void csActiveskill::OnDropShildbar() { Inactive(); }

// With an owner the change goes through the hero's SetActivateSkill; the flag is cleared directly
// only when there is no hero to ask.
void csActiveskill::Inactive() {
    if (csHero* hero = m_lpOwner.get())
        hero->SetActivateSkill(m_iSlot, false);
    else
        m_bActivate = false;
}

// Not a plain getter: dropping dead or vanished targets shortens the list and can give the hero a
// new target. The loop ends because each NextBodyAttack call removes at least the front entry.
csCharacter* csActiveskill::BODYATTACKTARGET() {
    while (!m_arrBodytargets.empty()) {
        csCharacter* first = m_arrBodytargets.front().get();
        if (first && !first->DEAD()) return first;
        NextBodyAttack(false);
    }
    return nullptr;
}

// The hit effect is placed before the front entry is erased, since it needs that target's position
// and rotation.
void csActiveskill::NextBodyAttack(bool effect) {
    if (effect && !m_arrBodytargets.empty())
        if (csCharacter* first = m_arrBodytargets.front().get())
            if (const jsAttackMissile* mt0 = MT(0); mt0 && mt0->ATTACKANINAME)
                if (eng::ObjectTemplate* t = Template(*mt0->ATTACKANINAME))
                    if (eng::GameObject* fx = eng::Instantiate(t, nullptr, first->transform()->position(),
                                                               first->transform()->rotation())) {
                        fx->transform()->SetLocalScale({1.f, 1.f, 1.f});
                        eng::Destroy(fx, 1.f);
                    }
    // The front target goes even if it is still alive; the loop below then skips dead ones until
    // it finds the next to hand to the hero. If none is left, the hero's target is not touched.
    if (!m_arrBodytargets.empty()) m_arrBodytargets.erase(m_arrBodytargets.begin());
    while (!m_arrBodytargets.empty()) {
        csCharacter* first = m_arrBodytargets.front().get();
        if (first && !first->DEAD()) {
            if (csHero* hero = m_lpOwner.get()) hero->TARGETMONSTER(first);
            return;
        }
        m_arrBodytargets.erase(m_arrBodytargets.begin());
    }
}

bool csActiveskill::ISHOMEGROUND() const {
    const csHomeground* field = m_lpHomeground.get();
    return field && field->ISACTIVE();
}

// Gives the field's power whether or not the field is active, so a caller that cares must ask
// ISHOMEGROUND as well.
float csActiveskill::HOMEGROUNDPOWER() const {
    const csHomeground* field = m_lpHomeground.get();
    return field ? field->m_fPower : 0.f;
}

void csActiveskill::Destroyspawned() {
    if (eng::GameObject* o = m_objSpawned.get()) eng::Destroy(o);
    // Clearing the reference at once makes a second call do nothing.
    m_objSpawned = nullptr;
}

void csActiveskill::Summon(eng::GameObject* unit) {
    if (!unit) return;
    // Entries whose object is already gone are dropped on each summon, so the list does not keep
    // growing with dead references.
    std::erase_if(m_arrSpawned, [](const eng::Ref<eng::GameObject>& r) { return !r; });
    m_arrSpawned.emplace_back(unit);
}

// Summoned units and the copy hero are not touched here; they go in OnDestroy.
void csActiveskill::DestroyGame() {
    Destroyspawned();
    if (csHomeground* field = m_lpHomeground.get()) eng::Destroy(field->gameObject());
}

// The copy hero and the summoned units are objects of their own, so they are destroyed explicitly
// when the slot goes.
void csActiveskill::OnDestroy() {
    if (csHero* copy = m_lpCopyhero.get()) eng::Destroy(copy->gameObject());
    for (eng::Ref<eng::GameObject>& r : m_arrSpawned)
        if (eng::GameObject* o = r.get()) eng::Destroy(o);
    m_arrSpawned.clear();
}

eng::ObjectTemplate* csActiveskill::Template(std::string_view name) {
    if (name.empty()) return nullptr;
    std::string path = "Prefabs/Missile/";
    path += name;
    // The result can be null, which is why NextBodyAttack tests it before instantiating.
    return eng::Resources::Load<eng::ObjectTemplate>(path);
}
