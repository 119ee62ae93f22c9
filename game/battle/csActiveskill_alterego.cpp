// The ALTEREGO task: a fighting copy of the hero ship for a while.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csCollisionManager.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/skills/csSkillvalues.h"
#include "game/data/csJsondatas.h"
#include "game/state/csTeamloadout.h"
#include "game/state/csUserManager.h"

namespace {

// The copy fights with the team's lead weapon and ship, as the hero's own set-up gives them.
void EquipCopy(csHero& copy, eng::CircleCollider2D& sensor, const csTeamloadout* team, float factor,
               std::array<float, 6>& extra, float hp) {
    // Without the data tables or a team the copy gets an energy bar with the given hit points, 0
    // bullets and no reload time, and is left without weapon and ship set-up.
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (!data || !team) {
        copy.InitEnergyUI(hp, 0, 0.f);
        return;
    }
    csShipequips shipequips;
    // Equipment numbers below 1, or not found among the user's own, are skipped, so a place
    // holding 0 adds nothing.
    if (user)
        for (const int32_t number : team->m_Spaceship.m_arrEquipuniqindexes)
            if (const auto it = user->m_hashMyspaceshipquips.find(number);
                number >= 1 && it != user->m_hashMyspaceshipquips.end())
                shipequips.push_back(it->second);
    const csOwnedoperators& operators = team->m_Operators;
    const std::span<const ZGS_MYPART> parts(team->m_Parts);
    // The user adds two things to the power: his operators and m_iAddpower. Without a user the
    // same sum runs with a null map and 0.
    const float power =
        user ? data->GetTeamBasicPower(0, parts, std::span<const ZGS_MYOPERATOR>(operators),
                                       std::span<const ZGS_MYSPACESHIPEQUIP>(shipequips),
                                       &user->m_hashMyoperators, user->m_iAddpower)
             : data->GetTeamBasicPower(0, parts, std::span<const ZGS_MYOPERATOR>(operators),
                                       std::span<const ZGS_MYSPACESHIPEQUIP>(shipequips), nullptr, 0);

    // The first operator leads. Index 0 means there is none: the copy then gets no weapon, but
    // still its ship and energy bar.
    const ZGS_MYOPERATOR& lead = operators[0];
    std::shared_ptr<const jsWeapondata> weapon;
    if (lead.m_iOperatorindex != 0) {
        const auto opit = data->m_hashOperators.find(lead.m_iOperatorindex);
        const std::shared_ptr<const jsOperatordata> op =
            opit != data->m_hashOperators.end() ? opit->second : nullptr;
        // Three lookups lead to the skill: the operator, its lists for the lead's awaken level,
        // and the first entry under "WEAPON". A miss in any of them leaves skill null. The pointer
        // reaches into *op, so op has to outlive it.
        const jsOperatorskill* skill = nullptr;
        if (op)
            if (const auto lists = op->AWAKENDATA.find(lead.m_iAwaken); lists != op->AWAKENDATA.end())
                if (const auto w = lists->second.find("WEAPON");
                    w != lists->second.end() && !w->second.empty())
                    skill = &w->second.front();
        // The weapon's key is stored as a float, so it is cut to a whole number first: 12.0 looks
        // up weapon 12.
        if (skill)
            if (const auto w = data->m_hashWeapons.find(static_cast<int32_t>(std::trunc(skill->ATTACKDATA1)));
                w != data->m_hashWeapons.end())
                weapon = w->second;
        if (weapon) {
            sensor.SetRadius(weapon->DIST);
            sensor.SetIsTrigger(true);
            // The shared pointer built here points at the skill but shares ownership with op, so
            // the operator's data stays alive for as long as the copy holds the skill.
            copy.InitWeapon(power, std::shared_ptr<const jsOperatorskill>(op, skill), weapon, op, lead, {},
                            {}, shipequips, factor, 0);
        } else {
            eng::Debug::LogWarning(
                fmt::format("the copy of operator {} has no weapon", lead.m_iOperatorindex));
        }
    }
    copy.InitSpaceship(team->m_Spaceship.m_iSpaceshipindex, team->m_Spaceship.m_iLevel,
                       team->m_Spaceship.m_strRank, operators, {}, shipequips, {}, &extra, false, 0, false);
    // The bar comes last because its bullet count and reload time are those of the weapon found
    // above, or 0 when there is none.
    copy.InitEnergyUI(hp, weapon ? weapon->TOTALBULLET : 0, weapon ? weapon->RELOADTIME : 0.f);
}

}  // namespace

eng::Task csActiveskill::CoAlterego() {
    // Taken once, so that every step reads the same row even if m_Activeskill changes during a
    // wait.
    const auto k = m_Activeskill;
    const jsAttackMissile* mt0 = MT(0);
    eng::Ref<csHero> hero = m_lpOwner;
    if (!mt0 || !hero) co_return Inactive();
    const float range = Act("MISSILETYPE[0].DIST", mt0->DIST);
    const float use = Act("ONGOINGTIME1.CHANGE", k->ATTACKDATA1);
    const float hprate = Act("SKILLHP2.CHANGE", k->ATTACKDATA2);
    const csSkillvalues::Stats stats = csSkillvalues::OperatorStats(*k, m_lpTeam);
    float judge = 0.f;
    // The second name in PT_JUDGE picks the stat function. With fewer than two names judge stays
    // 0, and the copy's hit points come from the hero's share alone.
    if (const auto& meta = k->STATUSCOEFFICIENT_META; meta && meta->PT_JUDGE && meta->PT_JUDGE->size() > 1)
        judge = csSkillvalues::StatFunction(ActList(), *k, stats, (*meta->PT_JUDGE)[1]).value_or(0.f);
    // Both parts of the copy's hit points are rounded up on their own before they are added. With
    // judge 0.5, power 101 and missile power 1, p is 51; with 1001 total hit points and a rate of
    // 0.3, q is 301; the copy starts with 352.
    const float p = std::ceil(judge * m_fPower * m_fMissile0power);
    const float q = std::ceil(static_cast<float>(hero->TOTALHP()) * hprate);

    // One copy at a time: the one from an earlier use goes before the new one is made.
    if (csHero* old = m_lpCopyhero.get()) eng::Destroy(old->gameObject());
    m_lpCopyhero = nullptr;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // An unknown ship, or one without a PREFAB, leaves tmpl null. No copy is made then, the
    // waiting loop is not entered, and the task ends at once.
    const jsSpaceship* ship = nullptr;
    if (data && m_lpTeam)
        if (const auto it = data->m_hashSpaceships.find(m_lpTeam->m_Spaceship.m_iSpaceshipindex);
            it != data->m_hashSpaceships.end())
            ship = it->second.get();
    const auto* tmpl = ship && ship->PREFAB
                           ? eng::Resources::Load<eng::ObjectTemplate>("Prefabs/Char/" + *ship->PREFAB)
                           : nullptr;
    if (eng::GameObject* o =
            tmpl ? eng::Instantiate(tmpl, nullptr, hero->transform()->position()) : nullptr) {
        o->transform()->SetPosition(o->transform()->position() +
                                    eng::Vector3{0.f, hero->ISPREVIEW() ? 1.5f : 5.f, 0.f});
        // The hero component comes first, because the sensor's collision manager is pointed at it
        // and InitHero takes the sensor.
        csHero* copy = o->AddComponent<csHero>();
        eng::GameObject* sensor = eng::GameObject::Create("GameManager", o);
        sensor->AddComponent<eng::Rigidbody2D>();  // bodies here feel no gravity
        auto* circle = sensor->AddComponent<eng::CircleCollider2D>();
        circle->SetIsTrigger(true);
        sensor->AddComponent<csCollisionManager>()->m_lpOne = copy;
        std::array<float, 6> extra{};
        copy->InitHero(m_lpTeam, sensor, false, hero->TEAMNUMBER(), {}, extra, "", true);
        EquipCopy(*copy, *circle, m_lpTeam, range + m_fAddpower, extra, q + p);
        m_lpCopyhero = copy;
        Effect(Text(k->ATTACKDATA3), transform(), 1.f);
        Effect(Text(k->ATTACKDATA3), copy->transform(), 1.f);
        if (csGameManager* gm = csGameManager::INSTANCE.get()) gm->ChangeMonsterTarget(o);
    }
    float time = 0.f;
    // Ends when the time is used up, or earlier when the ship or the copy is gone. Frames in which
    // ISGAMETIMING() is false do not count towards the time.
    while (time < use && hero && m_lpCopyhero) {
        // If the owner is a csNewstriker, its copy also leaves as soon as the owner is inactive in
        // the scene.
        if (const auto* striker = dynamic_cast<const csNewstriker*>(hero.get());
            striker && !striker->gameObject()->activeInHierarchy())
            break;
        const csGameManager* gm = csGameManager::INSTANCE.get();
        if (!gm || gm->ISGAMETIMING()) time += eng::Time::deltaTime;
        co_await eng::NextFrame();
    }
    // The parting effect takes its place and rotation from the copy, so it is made before the copy
    // is destroyed. A copy that is already gone leaves none.
    if (csHero* copy = m_lpCopyhero.get()) {
        if (eng::ObjectTemplate* t = Template(mt0->ATTACKANINAME.value_or("")))
            if (eng::GameObject* fx = eng::Instantiate(t, nullptr, copy->transform()->position(),
                                                       copy->transform()->rotation()))
                eng::Destroy(fx, 2.f);
        eng::Destroy(copy->gameObject());
    }
    m_lpCopyhero = nullptr;
    Inactive();
}
