/*
 * Parks an idle object in the pool slot named by its csPrefabinfo; the checks all come before the
 * first change, so a refused object stays untouched.
 */
#include "game/ui/csPrefabManager.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "game/ui/csPrefabinfo.h"

void csPrefabManager::Start() { m_bLoadComplete = true; }

bool csPrefabManager::DestroyObject(eng::GameObject* obj) {
    if (!obj) return false;
    const csPrefabinfo* info = obj->GetComponent<csPrefabinfo>();
    if (!info) {
        eng::Debug::LogWarning("csPrefabManager: " + obj->name() + " carries no prefab info");
        return false;
    }
    if (info->m_iPrefabtype < 0 || info->m_iPrefabtype >= kTypes) {
        eng::Debug::LogWarning("csPrefabManager: " + obj->name() + " has kind " +
                               std::to_string(info->m_iPrefabtype));
        return false;
    }
    // The kind indexes a fixed array and must be checked first; a new index simply gets an empty
    // list.
    auto& list = m_hashPools[static_cast<size_t>(info->m_iPrefabtype)][info->m_iObjectindex];
    // Filed once only, so one object can never be handed out twice.
    bool filed = false;
    for (const auto& held : list) filed = filed || held.get() == obj;
    // An object already filed is still moved and deactivated again, and the call returns true.
    if (!filed) list.emplace_back(obj);
    obj->SetParent(m_objStorage.get());
    obj->SetActive(false);
    return true;
}
