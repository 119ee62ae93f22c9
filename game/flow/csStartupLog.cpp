/*
 * Keeps the text of the latest start-up step, logs it and passes it to a sink if one is installed.
 * The status component polls that text each frame until the scene manager reports the load
 * complete, then switches its own object off.
 */
#include "game/flow/csStartupLog.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/ui/Text.h"
#include "game/ui/csSceneManager.h"

namespace {
csStartupLog::Sink& TheSink() {
    static csStartupLog::Sink sink;
    return sink;
}
std::string& TheLast() {
    static std::string last;
    return last;
}
}  // namespace

void csStartupLog::SetSink(Sink sink) { TheSink() = std::move(sink); }

const std::string& csStartupLog::Last() { return TheLast(); }

void csStartupLog::Step(std::string_view step) {
    // Stored before the sink runs, so a sink that calls Last() reads this step.
    TheLast().assign(step);
    eng::Debug::Log("start-up: " + std::string(step));
    if (TheSink()) TheSink()(step);
}

void csStartupStatus::Update() {
    if (csSceneManager::m_bCompleteLoad) {
        gameObject()->SetActive(false);
        return;
    }
    if (eng::Text* t = m_strStatus.get()) t->SetText(csStartupLog::Last());
}
