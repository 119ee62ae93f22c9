#include "game/battle/skills/csClearmissile.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csMissile.h"

void csClearmissile::ShowStriker() {
    const csGameManager* gm = csGameManager::INSTANCE.get();
    const eng::GameObject* holder = gm ? gm->m_MissileManager.get() : nullptr;
    if (!holder) return;
    // Held by handle: an ending missile may take others with it or add its dead missile.
    std::vector<eng::Ref<csMissile>> missiles;
    for (csMissile* m : holder->GetComponentsInChildren<csMissile>(true)) missiles.emplace_back(m);
    for (const eng::Ref<csMissile>& r : missiles)
        if (csMissile* m = r.get()) m->DestroyMissile(false, false);
}
