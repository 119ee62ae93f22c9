/*
 * Fills menu labels from a table, briefly shows the battle root, and removes effect objects after
 * a delay. Start launches a preload task that spreads its steps over frames and raises
 * m_bResourceload last. Objects used after a wait are held by Ref, because they may be destroyed
 * in between.
 */
#include "game/ui/csResourceManager.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csNavigator.h"

void csResourceManager::Awake() { INSTANCE = this; }

void csResourceManager::Start() {
    if (!m_bResourceload) StartCoroutine(CoPreload(), "CoPreload");
}

eng::Task csResourceManager::CoPreload() {
    if (csJsondatas* store = csJsondatas::INSTANCE.get()) {
        for (const auto& [name, text] : store->m_hashEngmenus) {
            eng::GameObject* obj = eng::GameObject::Find(name);
            if (!obj) {
                eng::Debug::Log("engmenu: " + name);
                continue;
            }
            // An object without a Text is passed over silently; a missing object is logged.
            if (eng::Text* label = obj->GetComponent<eng::Text>()) label->SetText(text);
        }
        // Emptied after the loop, since clearing inside it would invalidate the iteration. A later
        // preload on the same store then writes nothing.
        store->m_hashEngmenus.clear();
    }
    co_await eng::NextFrame();

    // A round of the battle root being shown runs the creation steps of
    // everything under it before the first battle needs them.
    eng::Ref<eng::GameObject> ingame;
    if (const csNavigator* nav = csNavigator::CURRENT) ingame = nav->IngameRoot();
    if (eng::GameObject* root = ingame.get()) root->SetActive(true);
    co_await eng::NextFrame();
    // The frame between showing and hiding is what lets the creation steps run.
    if (eng::GameObject* root = ingame.get()) root->SetActive(false);
    co_await eng::NextFrame();

    m_bResourceload = true;
}

eng::Task csResourceManager::DestroyEffect(eng::GameObject* obj, float seconds) {
    eng::Ref<eng::GameObject> objEffect(obj);
    const float time = seconds;
    co_await eng::WaitSeconds(time);
    if (eng::GameObject* live = objEffect.get()) eng::Destroy(live);
}

void csResourceManager::DestroyEffect2(eng::GameObject* obj, float seconds) {
    if (!obj) return;
    csResourceManager* self = INSTANCE.get();
    if (self && self->gameObject()->activeInHierarchy()) {
        if (self->StartCoroutine(DestroyEffect(obj, seconds))) return;
    }
    // Also reached when the manager is inactive or refuses the task. Negative delays become 0, so
    // -2 removes without delay.
    eng::Destroy(obj, seconds > 0.f ? seconds : 0.f);
}
