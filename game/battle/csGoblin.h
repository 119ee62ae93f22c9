#pragma once
// The gold-carrying bonus boss of goblin waves: a boss with a wanted-poster
// figure that pays out gold as it loses HP and leaves bonus pickups when it dies.
#include <cstdint>
#include <memory>

#include "game/battle/csBossmonster.h"

class csGoblin : public csBossmonster {
public:
    static constexpr int32_t kGoldtotal = 2000;  // what one goblin pays out at most

    int32_t m_iGold = 0;    // gold the goblin carries
    float m_fGoldstep = 0;  // percent of HP lost per 100 gold paid; 0 pays nothing

    void FixedUpdate() override;
    bool ISGOBLIN() const override { return true; }
    bool Damage(int32_t kind, eng::Transform* source, csCharacter* attacker, float power, bool body,
                float gloveIgnore, float longIgnore, float crashIgnore, bool critical, int32_t flag,
                bool altNumber) override;
    // The seventeenth argument is the gold the goblin carries; its figure is its own model.
    bool InitMonsterHead(int32_t bossnumber, int32_t uniqindex, int32_t grade,
                         std::shared_ptr<const jsMonsterdata> monster,
                         std::shared_ptr<const jsAidataArray> aidata, eng::GameObject* target,
                         eng::Vector3 facing, float showdist, float playtime, float regendist, int32_t ap,
                         int32_t level, bool summoned, bool boss, bool dangle, bool avoidmonster,
                         int32_t gold, bool bosswave, float extrahp) override;
    void LoadOperatorskeleton() override;
};
