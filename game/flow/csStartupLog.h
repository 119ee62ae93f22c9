#pragma once

#include <functional>
#include <string>
#include <string_view>

// One line per start-up step ("device check", "access list", "bundles 1/5", ...), for the
// client's console and for tests. Without a sink installed the steps go to the debug log only.
class csStartupLog {
public:
    using Sink = std::function<void(std::string_view step)>;
    static void SetSink(Sink sink);
    static void Step(std::string_view step);
};
