#pragma once
// The hero's skill keywords: each passive keyword names the factory that adds
// its component to the passive object and runs its set-up call; an active
// keyword names the factory of its slot component (a plain csActiveskill when
// the keyword has none). Filled with stand-ins; the skills register over them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/jsUnitrecords.h"

namespace eng {
class Component;
class GameObject;
class Transform;
}  // namespace eng
class csHero;
class csActiveskill;

// The values one passive set-up hands its component.
struct csPassivesetup {
    std::shared_ptr<const jsOperatorskill> skill;  // k
    csHero* hero = nullptr;                        // h
    eng::Transform* passive = nullptr;             // t, the passive object
    float upgraded = 0;                            // u: the power after the upgrade steps
    float bonused = 0;                             // g: u with the element and ability bonus
    float f1 = 0, f2 = 0;                          // POWER of the first and second projectile type
    float power = 0;                               // the ceiling of g x f1
    float factor = 1;                              // B
    float hpfactor = 0;                            // C
    float criticalfactor = 0;                      // D
    float speedfactor = 0;                         // E
    float factor2 = 1;                             // B2
    int32_t level = 0;                             // the operator's level
    bool preview = false;
};

struct csPassiveresult {
    eng::Component* component = nullptr;  // none when the factory added nothing
    float power = 0;                      // what the set-up call returned, if anything
};

using csPassivefactory = std::function<csPassiveresult(const csPassivesetup&)>;
using csActivefactory = std::function<csActiveskill*(eng::GameObject* active)>;

class csSkillRegistry {
public:
    // Replaces what the keyword had.
    static void RegisterPassive(std::string keyword, csPassivefactory factory);
    static void RegisterActive(std::string keyword, csActivefactory factory);
    // None for a keyword without a factory.
    static const csPassivefactory* FindPassive(std::string_view keyword);
    // Adds the slot component of the keyword to the object.
    static csActiveskill* AddActive(std::string_view keyword, eng::GameObject* active);
    // Back to the stand-ins (tests).
    static void Reset();

private:
    struct Tables {
        std::map<std::string, csPassivefactory, std::less<>> passives;
        std::map<std::string, csActivefactory, std::less<>> actives;
    };
    static Tables& Get();
    static void FillStandins(Tables& t);
};
