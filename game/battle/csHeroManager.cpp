#include "game/battle/csHeroManager.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/util/Random.h"
#include "game/battle/csActiveskill.h"
#include "game/battle/csBossmonster.h"
#include "game/battle/csKnockbackStrike.h"
#include "game/battle/csMissile.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csResourceManager.h"
#include "game/ui/csSoundManager.h"

namespace {
constexpr int32_t kPullKnockback = 4;
constexpr int32_t kPullZone = 1;

eng::ObjectTemplate* MissileTemplate(std::string_view name) {
    std::string path = "Prefabs/Missile/";
    path += name;
    return eng::Resources::Load<eng::ObjectTemplate>(path);
}
}  // namespace

csMissile* csHeroManager::CreateMissile(bool isme, csCharacter* shootcharacter, int32_t index,
                                        const jsMissile& missile, float weaponpower, float basicpower,
                                        float time, eng::Transform* parent, eng::Vector3 position,
                                        eng::Vector3 angles, const jsDeadMissile* deadmissile,
                                        int32_t rangetype, float gloveign, float longarmorign,
                                        float crasharmorign, int32_t heroattacktype, float addpower,
                                        bool ismainmissile, bool secondary,
                                        const std::vector<csWeirdtag>* arrWeirdtags) {
    csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return nullptr;
    auto it = data->m_hashMissiles.find(index);
    if (it == data->m_hashMissiles.end() || !it->second || !it->second->PREFAB) return nullptr;
    const csShared<jsMissiledata>& md = it->second;
    eng::ObjectTemplate* tmpl = MissileTemplate(*md->PREFAB);
    if (!tmpl) return nullptr;

    eng::GameObject* o = eng::Instantiate(tmpl, nullptr);
    if (!o) return nullptr;
    if (eng::GameObject* holder = MISSILEMANAGER()) o->SetParent(holder, true);
    o->transform()->SetPosition(position);
    o->transform()->SetEulerAngles(angles);
    csMissile* m = o->AddComponent<csMissile>();

    // An enraged boss shoots faster and harder, one step per rage step.
    float rage = 1.f;
    if (!isme && shootcharacter && shootcharacter->ISBOSS())
        if (auto* boss = dynamic_cast<csBossmonster*>(shootcharacter); boss && boss->RAGESTEP() >= 1)
            rage = static_cast<float>(boss->RAGESTEP() + 1);

    m->InitMissile(isme, shootcharacter, md, rage * missile.SPEED, missile.DIST, time, weaponpower,
                   rage * basicpower, missile.ISNDAMAGE, missile.NDAMAGETIME, parent, deadmissile, rangetype,
                   gloveign, longarmorign, crasharmorign, heroattacktype, addpower, ismainmissile,
                   missile.ISPULL, missile.PULLDATA, secondary, arrWeirdtags);

    if (missile.ISPULL == kPullKnockback) {
        if (csHero* hero = m_lpHero.get()) {
            for (const eng::Ref<csActiveskill>& slot : hero->ACTIVESKILL()) {
                const csActiveskill* skill = slot.get();
                if (!skill || !skill->m_Activeskill || skill->m_Activeskill->ATTACKTYPE != "KNOCKBACKSTRIKE")
                    continue;
                auto* strike = o->AddComponent<csKnockbackStrike>();
                strike->InitSpeeddown(skill->m_Activeskill->ATTACKDATA2, skill->m_Activeskill->ATTACKDATA1);
                strike->InitRotatedown(skill->m_Activeskill->ATTACKDATA2, skill->m_Activeskill->ATTACKDATA1);
            }
        }
    } else if (missile.ISPULL == kPullZone) {
        if (eng::ObjectTemplate* pull = m_pfPullmissile.get()) {
            if (eng::GameObject* zone = eng::Instantiate(pull, o)) {
                zone->transform()->SetLocalPosition({0.f, 0.f, 0.f});
                if (auto* circle = zone->GetComponent<eng::CircleCollider2D>())
                    circle->SetRadius(missile.DIST);
            }
        }
    }
    return m;
}

csMissile* csHeroManager::CreateMissile(bool isme, csCharacter* shootcharacter, const jsMissile& missile,
                                        float weaponpower, float basicpower, float time,
                                        eng::Transform* parent, eng::Vector3 position, eng::Vector3 angles,
                                        const jsDeadMissile* deadmissile, int32_t rangetype, float gloveign,
                                        float longarmorign, float crasharmorign, int32_t heroattacktype,
                                        float addpower, bool ismainmissile, bool secondary,
                                        const std::vector<csWeirdtag>* arrWeirdtags) {
    return CreateMissile(isme, shootcharacter, missile.UNIQINDEX, missile, weaponpower, basicpower, time,
                         parent, position, angles, deadmissile, rangetype, gloveign, longarmorign,
                         crasharmorign, heroattacktype, addpower, ismainmissile, secondary, arrWeirdtags);
}

void csHeroManager::CreateDeadMissile(bool isme, csCharacter* shootcharacter,
                                      const jsDeadMissile& deadmissile, float weaponpower, float basicpower,
                                      eng::Transform* parentmissile, int32_t rangetype, float gloveign,
                                      float longarmorign, float crasharmorign, int32_t heroattacktype,
                                      float addpower, bool ismainmissile, bool iscritical,
                                      const std::vector<csWeirdtag>* arrWeirdtags) {
    if (!parentmissile) return;
    StartCoroutine(CoDeadmissile(isme, eng::Ref<csCharacter>(shootcharacter), deadmissile, weaponpower,
                                 basicpower, eng::Ref<eng::Transform>(parentmissile),
                                 parentmissile->position(), parentmissile->eulerAngles(), rangetype, gloveign,
                                 longarmorign, crasharmorign, heroattacktype, addpower, ismainmissile,
                                 iscritical, arrWeirdtags ? *arrWeirdtags : std::vector<csWeirdtag>{}));
}

eng::Task csHeroManager::CoDeadmissile(bool isme, eng::Ref<csCharacter> shootcharacter,
                                       jsDeadMissile deadmissile, float weaponpower, float basicpower,
                                       eng::Ref<eng::Transform> parentmissile, eng::Vector3 position,
                                       eng::Vector3 angles, int32_t rangetype, float gloveign,
                                       float longarmorign, float crasharmorign, int32_t heroattacktype,
                                       float addpower, bool ismainmissile, bool iscritical,
                                       std::vector<csWeirdtag> arrWeirdtags) {
    const int side = eng::Random::Range(0, 2);
    float extra = 0.f;
    if (deadmissile.ANGLEMODE == 2) {
        const float v = eng::Random::Range(0.f, deadmissile.ANGLE);
        extra = side == 1 ? v : -v;
    } else if (deadmissile.ANGLEMODE == 1) {
        extra = side == 1 ? deadmissile.ANGLE : -deadmissile.ANGLE;
    }
    const jsDeadMissile* next = deadmissile.DEADMISSILE ? &*deadmissile.DEADMISSILE : nullptr;
    auto fire = [&](eng::Vector3 pos, eng::Vector3 rot) {
        csMissile* m =
            CreateMissile(isme, shootcharacter.get(), deadmissile, weaponpower, basicpower, deadmissile.TIME,
                          nullptr, pos, rot, next, rangetype, gloveign, longarmorign, crasharmorign,
                          heroattacktype, addpower, ismainmissile, true, &arrWeirdtags);
        if (m) m->ISCRITICALMISSILE(iscritical);
    };

    // The turret poses are read once: the burst fires every volley from them even after the
    // projectile that started it is gone.
    struct Pose {
        eng::Vector3 position, angles;
    };
    std::vector<Pose> turrets;
    eng::Transform* start = parentmissile.get();
    eng::Transform* axis = start ? start->Find("Axis") : nullptr;
    if (axis) {
        for (int c = 0; c < axis->childCount(); ++c) {
            eng::Transform* turret = axis->GetChild(c);
            if (!turret || turret->gameObject()->name() != "Axis_Turret") continue;
            eng::Vector3 rot = turret->eulerAngles();
            rot.z += extra;
            turrets.push_back({turret->position(), rot});
        }
        for (int32_t i = 0; i < deadmissile.SHOOTCOUNT; ++i) {
            for (const Pose& pose : turrets) fire(pose.position, pose.angles);
            co_await eng::WaitSeconds(deadmissile.SHOOTDELTATIME);
        }
    } else {
        angles.z += extra;
        for (int32_t i = 0; i < deadmissile.SHOOTCOUNT; ++i) {
            fire(position, angles);
            co_await eng::WaitSeconds(deadmissile.SHOOTDELTATIME);
        }
    }
}

eng::GameObject* csHeroManager::CreateEffect(std::string_view name, eng::Vector3 position, float seconds) {
    eng::GameObject* holder = m_EffectManager.get();
    if (!holder) return nullptr;
    eng::ObjectTemplate* tmpl = MissileTemplate(name);
    if (!tmpl) return nullptr;
    eng::GameObject* o = eng::Instantiate(tmpl, nullptr);
    if (!o) return nullptr;
    o->transform()->SetPosition(position);
    o->SetParent(holder, true);
    StartCoroutine(csResourceManager::DestroyEffect(o, seconds));
    return o;
}

eng::GameObject* csHeroManager::CreateEffect(std::string_view name, std::string_view sound,
                                             eng::Vector3 position, float seconds) {
    if (!m_EffectManager.get()) return nullptr;
    if (csSoundManager* sm = csSoundManager::INSTANCE.get()) {
        std::string path = "Sound/";
        path += sound;
        sm->Explosionsound(eng::Resources::Load<eng::AudioClip>(path));
    }
    if (name.empty()) return nullptr;
    return CreateEffect(name, position, seconds);
}
