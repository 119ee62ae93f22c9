#pragma once
// Base of every enemy unit (a chain of segments). A skeleton until the
// monster classes are built.
#include "game/battle/csCharacter.h"

class csWorm : public csCharacter {
public:
    // Holds the unit still for some seconds; the monster class does it.
    virtual void Stun(float /*seconds*/) {}
    // What the battle manager's target queries ask of a monster; neutral
    // until the monster classes are built.
    virtual bool ISNOCOLLISION() const { return false; }
    virtual bool ISAVOIDMONSTER() const { return false; }
    virtual void ChangeTarget(eng::GameObject* /*target*/) {}
    // Of this segment and those behind it, the nearest that is neither dead nor
    // out and strictly nearer than `maximum`; a tie keeps the one nearer the head.
    virtual csWorm* GetCloseEnemy(const eng::Transform* seeker, float maximum) {
        if (!seeker) return nullptr;
        const eng::Vector3 from = seeker->position();
        csWorm* best = nullptr;
        float bestDist = maximum;
        for (csWorm* seg = this; seg; seg = seg->TAIL()) {
            if (seg->DEAD() || seg->OUT()) continue;
            const float d = eng::Vector3::Distance(seg->transform()->position(), from);
            if (d < bestDist) {
                bestDist = d;
                best = seg;
            }
        }
        return best;
    }
};
