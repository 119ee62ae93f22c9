/*
 * Runs the circle's endless spin, stopping an earlier run first so that two never add their
 * degrees.
 */
#include "game/ui/csLoadingView.h"

#include "engine/core/Transform.h"

void csLoadingView::InitLoadingView() {
    StopCoroutine("CoSpin");
    StartCoroutine(CoSpin(), "CoSpin");
}

eng::Task csLoadingView::CoSpin() {
    for (;;) {
        if (eng::Transform* t = m_tfCircle.get()) t->Rotate(0.f, 0.f, 1.f);
        co_await eng::NextFrame();
    }
}
