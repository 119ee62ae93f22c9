/*
 * Looks up handlers by name and runs them on one object, its subtree or its ancestors; the
 * broadcast and upward sends both deliver through SendMessage.
 */
#include "engine/core/Messages.h"

#include "engine/core/GameObject.h"

namespace eng {

namespace detail {
const MessageEntry* FindMessage(const MessageTable* table, std::string_view name) noexcept {
    for (const MessageTable* t = table; t; t = t->parent)
        for (std::size_t i = 0; i < t->count; ++i)
            if (t->entries[i].name == name) return &t->entries[i];
    return nullptr;
}
}  // namespace detail

void SendMessage(GameObject* obj, std::string_view name, const MessageArg& arg) {
    if (!obj || !obj->activeInHierarchy()) return;
    // A handler may destroy obj; guard then reads as none and ends the loop before obj is touched
    // again.
    Ref<GameObject> guard(obj);
    for (int i = 0; guard && i < obj->componentCount(); ++i) {
        Component* c = obj->GetComponentAt(i);
        if (const detail::MessageEntry* e = detail::FindMessage(c->eng_messages(), name)) e->invoke(c, arg);
    }
}

void BroadcastMessage(GameObject* obj, std::string_view name, const MessageArg& arg) {
    if (!obj || !obj->activeInHierarchy()) return;
    Ref<GameObject> guard(obj);
    SendMessage(obj, name, arg);
    for (int i = 0; guard && i < obj->childCount(); ++i) BroadcastMessage(obj->GetChild(i), name, arg);
}

void SendMessageUpwards(GameObject* obj, std::string_view name, const MessageArg& arg) {
    Ref<GameObject> cur(obj);
    while (GameObject* g = cur.get()) {
        // Taken before sending, as a handler may destroy g. An inactive g gets nothing, but the
        // climb goes on.
        Ref<GameObject> up(g->parent());
        SendMessage(g, name, arg);
        cur = up;
    }
}

}  // namespace eng
