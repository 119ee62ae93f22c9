#pragma once
// A collision relay on a unit's or projectile's child object: it passes that
// child's trigger contacts with the tags below on to the two handlers its owner
// registered, and drops every other contact.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider2D;
class Transform;
}  // namespace eng

class csHeroCollision : public eng::Component {
public:
    // Takes the other collision zone.
    using TriggerHandler = std::function<void(eng::Collider2D*)>;

    eng::Ref<eng::Transform> m_tfOwner;  // kept for the owner
    TriggerHandler m_fnEnter;
    TriggerHandler m_fnExit;

    void InitCollision(eng::Transform* owner, TriggerHandler onEnter, TriggerHandler onExit);

    // A handler bound to an owner's method; once the owner is gone it does nothing.
    template <class T>
    static TriggerHandler Bind(T* owner, void (T::*method)(eng::Collider2D*)) {
        return [ref = eng::Ref<T>(owner), method](eng::Collider2D* other) {
            if (T* o = ref.get()) (o->*method)(other);
        };
    }

    static bool IsEnterTag(std::string_view tag);
    static bool IsExitTag(std::string_view tag);

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
};
