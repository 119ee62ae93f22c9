/*
 * Keeps idle copies in one queue of refs: they join at the back and leave from the front, so the
 * front copy has been queued longest. Construction fills the queue with one batch, Take refills it
 * only when no live copy is left, and Release trims after the return. Dead refs are purged before
 * both Take and the trim count, so neither decision rests on copies that are gone.
 */
#include "game/ui/csObjectpool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

csObjectpool::csObjectpool(std::string name, const eng::ObjectTemplate* tmpl, eng::GameObject* parent,
                           int32_t batch, bool trim)
    : m_strName(std::move(name)),
      m_objTemplate(tmpl),
      m_objParent(parent),
      // A step of no objects would leave Take with nothing to give.
      m_iBatch(std::max(batch, 1)),
      m_bTrim(trim) {
    Grow();
}

csObjectpool::csObjectpool(std::string name, const eng::GameObject* model, eng::GameObject* parent,
                           int32_t batch, bool trim)
    : csObjectpool(std::move(name), model ? model->sourceTemplate() : nullptr, parent, batch, trim) {}

void csObjectpool::Grow() {
    const eng::ObjectTemplate* tmpl = m_objTemplate.get();
    if (!tmpl) return;
    for (int32_t i = 0; i < m_iBatch; ++i) {
        eng::GameObject* obj = eng::Instantiate(tmpl, m_objParent.get());
        if (!obj) return;
        obj->SetActive(false);
        m_queFree.emplace_back(obj);
    }
}

// Idle copies destroyed behind the pool's back (their holder went, say) are
// forgotten rather than handed out as none.
void csObjectpool::DropDead() {
    std::erase_if(m_queFree, [](const eng::Ref<eng::GameObject>& r) { return !r; });
}

eng::GameObject* csObjectpool::Take() {
    DropDead();
    if (m_queFree.empty()) Grow();
    // Still empty after growing when there is no template or nothing could be instantiated.
    if (m_queFree.empty()) return nullptr;
    eng::GameObject* obj = m_queFree.front().get();
    m_queFree.pop_front();
    return obj;
}

void csObjectpool::PutBack(eng::GameObject* obj) {
    if (!obj) return;
    obj->SetParent(m_objParent.get());
    obj->SetActive(false);
    for (const auto& idle : m_queFree)
        if (idle.get() == obj) return;  // queued twice, it would be handed out twice
    m_queFree.emplace_back(obj);
}

void csObjectpool::Release(eng::GameObject* obj) {
    PutBack(obj);
    if (!m_bTrim) return;
    DropDead();
    // With a batch of 5 and 5 idle, a return makes 6, so one copy goes from the front; the copy
    // just returned is at the back and stays.
    const int32_t excess = FreeCount() - m_iBatch;
    if (excess > 0) Shrink(excess);
}

void csObjectpool::Shrink(int32_t n) {
    // The clamp keeps front() off an empty deque.
    const int32_t count = std::min(n, FreeCount());
    for (int32_t i = 0; i < count; ++i) {
        eng::Destroy(m_queFree.front());
        m_queFree.pop_front();
    }
}
