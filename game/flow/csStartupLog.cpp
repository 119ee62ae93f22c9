#include "game/flow/csStartupLog.h"

#include "engine/debug/Debug.h"

namespace {
csStartupLog::Sink& TheSink() {
    static csStartupLog::Sink sink;
    return sink;
}
}  // namespace

void csStartupLog::SetSink(Sink sink) { TheSink() = std::move(sink); }

void csStartupLog::Step(std::string_view step) {
    eng::Debug::Log("start-up: " + std::string(step));
    if (TheSink()) TheSink()(step);
}
