/*
 * Fires a salvo from the weapon's named children. Init keeps the row, the weapon and the flash
 * template; each ShootMissile call then rebuilds the ailment tags from the owner's present power
 * and runs SHOOTCOUNT rounds, asking for a missile at each matching child in every round.
 */
#include "game/battle/skills/csRoloadignite.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMissile.h"
#include "game/ui/csResourceManager.h"

void csRoloadignite::InitReloadignite(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner,
                                      eng::Transform* weapon) {
    Keep(std::move(row), owner, nullptr, nullptr);
    m_tfWeapon = weapon;
    const std::string path = "Prefabs/Missile/" + std::string(Data3());
    // An empty Data3 means a salvo without flashes.
    m_pfEffect = Data3().empty() ? nullptr : eng::Resources::Load<eng::ObjectTemplate>(path);
    if (const jsAttackMissile* m = MT0(); m && m->WEIRD) m_arrWeirdtags.reserve(m->WEIRD->size());
}

csMissile* csRoloadignite::ShootMissile() {
    const jsAttackMissile* m = MT0();
    csCharacter* owner = m_lpOwner.get();
    if (!m || !owner) return nullptr;
    const jsStrikerskill& row = *m_lpStrikerskill;
    m_arrWeirdtags.clear();
    if (m->WEIRD)
        for (const jsWeirdtag& record : *m->WEIRD) {
            csWeirdtag& tag = m_arrWeirdtags.emplace_back(record);
            tag.m_lpAttacker = owner;
            // The tag gets power and rate apart, while the missiles get their product below.
            tag.m_fPower = owner->WEAPONPOWER();
            tag.m_fRate = m->POWER;
            tag.m_iRangetype = row.RANGETYPE;
        }
    if (m->SHOOTCOUNT <= 0) return nullptr;
    csGameManager* gm = csGameManager::INSTANCE.get();
    const eng::Transform* weapon = m_tfWeapon.get();
    const jsDeadMissile* dead = m->DEADMISSILE ? &*m->DEADMISSILE : nullptr;
    // Without AXISNAME the list is one empty name, which matches just a child whose name is empty.
    const std::string_view names = m->AXISNAME ? std::string_view(*m->AXISNAME) : std::string_view();
    const float power = owner->WEAPONPOWER() * m->POWER;

    csMissile* last = nullptr;
    for (int32_t shot = 0; shot < m->SHOOTCOUNT; ++shot) {
        if (eng::GameObject* fx = m_pfEffect ? eng::Instantiate(m_pfEffect, gameObject()) : nullptr) {
            fx->transform()->SetLocalPosition({});
            fx->transform()->SetRotation(transform()->rotation());
            fx->transform()->SetLocalScale(eng::Vector3::one());
            csResourceManager::DestroyEffect2(fx, kFlashLife);
        }
        // Skips the missiles but not the loop, so the remaining rounds still show their flash.
        if (!gm || !weapon) continue;
        std::string_view rest = names;
        for (;;) {
            // Cuts the list in place: "A,B" gives A, then B. Spaces are not trimmed, so "A, B"
            // looks for a child named " B".
            const size_t comma = rest.find(',');
            const std::string_view name = rest.substr(0, comma);
            // Goes through the direct children without stopping at a match, so two of the same
            // name both fire.
            for (int i = 0; i < weapon->childCount(); ++i) {
                eng::Transform* c = weapon->GetChild(i);
                if (c->gameObject()->name() != name) continue;
                if (csMissile* made = gm->CreateMissile(
                        false, owner, *m, 1.f, power, m->TIME, c, c->position(), c->eulerAngles(), dead,
                        row.RANGETYPE, row.GLOVEIGNORE, row.LONGARMORIGNORE, row.CRASHARMORIGNORE,
                        csSkillvalues::ATTACK_SKILL, 0.f, false, false, &m_arrWeirdtags))
                    last = made;
            }
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return last;
}
