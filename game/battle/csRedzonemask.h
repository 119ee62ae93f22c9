#pragma once
// The red zone's safe circle: units whose zones are inside it are safe, a
// zone that leaves it while the battle clock runs puts its unit in the red zone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class csCharacter;

class csRedzonemask : public eng::Component {
public:
    // One entry per zone inside, so a unit with two zones is listed twice.
    std::vector<eng::Ref<csCharacter>> m_lstUnits;

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
};
