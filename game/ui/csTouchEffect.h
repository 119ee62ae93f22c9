#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

// The touch-feedback mark: stays up for its duration after each activation,
// then tells its owner, which returns it to its pool.
class csTouchEffect : public eng::Component {
public:
    using Finished = std::function<void(csTouchEffect*)>;

    // The mark the lobby shows where a touch begins. Without art it draws nothing and takes no
    // touch, so it never covers what is pressed after it.
    static constexpr const char* kTemplatePath = "Prefabs/Effect/Touch";
    static void RegisterTemplate();

    // Stored for the next activation; shows nothing by itself.
    void Activate(float seconds, Finished onFinished);

    // Each activation restarts the timer from the full duration.
    void OnEnable() override;

    float m_fDuration = 0.f;
    Finished m_OnFinished;

private:
    eng::Task CoFinish();
};
