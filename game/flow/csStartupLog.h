#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

// One line per start-up step ("device check", "access list", "bundles 1/5", ...), for the
// client's console and for tests. Without a sink installed the steps go to the debug log only.
class csStartupLog {
public:
    using Sink = std::function<void(std::string_view step)>;
    static void SetSink(Sink sink);
    static void Step(std::string_view step);
    // The last step taken (the title shows it while the boot runs).
    static const std::string& Last();
};

// The title's status line: the last start-up step, written into its label when it changes. It
// sits on the title's canvas, which stays with the managers across loads: once the lobby has
// loaded it puts that canvas away, so that it covers neither the lobby nor the battle's world.
class csStartupStatus : public eng::Component {
public:
    eng::Ref<eng::Text> m_strStatus;
    void Update() override;
};
