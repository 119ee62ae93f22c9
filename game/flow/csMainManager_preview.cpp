// The team battle preview's stage, made for the team screens, which know no battle.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/battle/csPreviewmanager.h"
#include "game/flow/csMainManager.h"

csPreview* csMainManager::CreatePreview(eng::GameObject* parent) {
    eng::GameObject* obj = eng::GameObject::Create("Preview", parent);
    eng::GameObject* camera = eng::GameObject::Create("Subcamera", obj);
    auto* stage = obj->AddComponent<csPreviewmanager>();
    stage->m_SpeceshipManager = obj->transform();
    stage->m_Subcamera = camera->AddComponent<eng::Camera>();
    stage->m_MissileManager = eng::GameObject::Create("MissileManager", obj);
    return stage->m_Preview.get();
}
