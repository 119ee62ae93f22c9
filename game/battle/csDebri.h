#pragma once
// A debris obstacle: hurts the hero ship that touches it.
#include <string_view>

#include "engine/core/Component.h"

// The six pieces' templates: this path followed by 1 to 6.
inline constexpr std::string_view kDebriTemplate = "Prefabs/debris/debri";
inline constexpr int kDebriTemplates = 6;

class csDebri : public eng::Component {
public:
    void OnTriggerEnter2D(eng::Collider2D* other) override;
};
