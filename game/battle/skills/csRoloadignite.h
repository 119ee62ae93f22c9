#pragma once
// The first shot after a reload is replaced by a salvo of MT0 from the named
// children of the weapon object, each shot with its flash effect.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/battle/csWeirdtag.h"
#include "game/battle/skills/csStrikerskill.h"

namespace eng {
class ObjectTemplate;
class Transform;
}  // namespace eng
class csMissile;

class csRoloadignite : public csStrikerskill {
public:
    static constexpr float kFlashLife = 2.f;

    eng::Ref<eng::Transform> m_tfWeapon;

    void InitReloadignite(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner,
                          eng::Transform* weapon);
    // Fires the salvo; the last missile fired, or none.
    csMissile* ShootMissile();

private:
    const eng::ObjectTemplate* m_pfEffect = nullptr;
    std::vector<csWeirdtag> m_arrWeirdtags;  // rebuilt per salvo, its room kept
};
