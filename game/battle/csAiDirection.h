#pragma once
// One direction sensor of a player unit's steering ring: a trigger zone that
// keeps what is inside it by kind, and scores how dangerous that direction is.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class Collider2D;
class Transform;
}  // namespace eng
class csCharacter;
class csMissile;

class csAiDirection : public eng::Component {
public:
    // Contact kinds, by list index.
    static constexpr int kHeroes = 0;
    static constexpr int kEnemies = 1;
    static constexpr int kMissiles = 2;
    static constexpr int kAreaMissiles = 3;  // missile kind 3
    static constexpr int kBeamMissiles = 4;  // missile kinds 1 and 2
    static constexpr int kWarnings = 5;
    // The sensors' pair group: a sensor reads only tagged contacts, and no
    // sensor is tagged, so sensors never pair with one another.
    static constexpr std::uint32_t kPairGroup = 1;

    eng::Ref<eng::Transform> CHECKPOS;  // the point the unit moves toward: first child
    std::array<std::vector<eng::Ref<eng::Component>>, 6> m_arrContacts;
    eng::Ref<csCharacter> m_lpOwner;

    void Awake() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

    void InitAiDirection(csCharacter* owner);
    bool IsContain(const csCharacter* unit) const;
    int32_t GetScore(const csCharacter* skipunit, const csMissile* skipmissile) const;

    // The check point's world position; the sensor's own when it has no child.
    eng::Vector3 CheckPosition() const;

    // The list a missile of this kind is kept in.
    static int MissileList(int32_t missiletype);

private:
    static void Add(std::vector<eng::Ref<eng::Component>>& list, eng::Component* c);
    static void Remove(std::vector<eng::Ref<eng::Component>>& list, const eng::Component* c);
};
