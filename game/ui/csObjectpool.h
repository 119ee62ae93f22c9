#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng

// Inactive copies of one template waiting under a holder object. Grows by
// m_iBatch copies when empty; with trimming, a return that leaves more than
// m_iBatch idle copies destroys the oldest ones. Objects handed out belong to
// the caller until returned; the pool never destroys them.
class csObjectpool {
public:
    csObjectpool(std::string name, const eng::ObjectTemplate* tmpl, eng::GameObject* parent,
                 int32_t batch = 1, bool trim = true);
    // The same with a live model object: copies come from the template it
    // was made from (none when it was not made from one).
    csObjectpool(std::string name, const eng::GameObject* model, eng::GameObject* parent, int32_t batch = 1,
                 bool trim = true);

    // m_iBatch fresh copies, each under the holder, inactive and queued.
    void Grow();
    // The oldest idle copy (growing first when none is idle), still inactive
    // and under the holder: the caller places and activates it. nullptr only
    // when the template builds nothing.
    eng::GameObject* Take();
    // Back under the holder, inactive and queued; none is ignored, and so is
    // an object already idle here.
    void PutBack(eng::GameObject* obj);
    // PutBack, then with trimming destroys the oldest idle copies beyond m_iBatch.
    void Release(eng::GameObject* obj);
    // Destroys the oldest min(n, idle count) idle copies.
    void Shrink(int32_t n);

    int32_t FreeCount() const { return static_cast<int32_t>(m_queFree.size()); }

    std::string m_strName = "Default";
    eng::Ref<const eng::ObjectTemplate> m_objTemplate;
    eng::Ref<eng::GameObject> m_objParent;
    int32_t m_iBatch = 1;
    bool m_bTrim = true;
    std::deque<eng::Ref<eng::GameObject>> m_queFree;

private:
    void DropDead();
};
