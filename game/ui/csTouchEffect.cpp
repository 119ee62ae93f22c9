#include "game/ui/csTouchEffect.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Look.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

void csTouchEffect::Activate(float seconds, Finished onFinished) {
    m_fDuration = seconds;
    m_OnFinished = std::move(onFinished);
}

void csTouchEffect::OnEnable() {
    StopCoroutine("CoFinish");
    StartCoroutine(CoFinish(), "CoFinish");
}

eng::Task csTouchEffect::CoFinish() {
    co_await eng::WaitSeconds(m_fDuration);
    // The callback usually puts this object back in its pool, which ends
    // this task; it is the last thing done.
    // A copy runs, so a callback that re-arms this effect cannot free itself.
    if (m_OnFinished) {
        const Finished onFinished = m_OnFinished;
        onFinished(this);
    }
}

void csTouchEffect::RegisterTemplate() {
    csUITemplates::Register(kTemplatePath, [](eng::GameObject* parent) {
        csTreeBuilder root = csTreeBuilder::Root(parent, "Touch");
        root.As(eng::LookRole::Skip);
        root.Add<csTouchEffect>();
        return root.obj();
    });
}
