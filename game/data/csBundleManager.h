#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
struct Sprite;
}

// Loads sprites from the application's packed resources by path; screens
// reach it through INSTANCE.
class csBundleManager : public eng::Component {
public:
    inline static eng::Ref<csBundleManager> INSTANCE;

    void Awake() override;

    // The sprite registered at `path`, or nullptr when there is none (a
    // refused path included).
    eng::Sprite* Resourceload(std::string_view path) const;
};
