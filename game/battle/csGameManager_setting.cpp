// The battle manager's door to the in-battle settings panel.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csIngameSetting.h"
#include "game/battle/csSceneTemplates.h"
#include "game/ui/csUIView.h"

// Opens the settings panel and stops the battle's time, but only while the game is being timed and
// the option button is active. The template comes from the manager's own field or, failing that,
// from the resources, and the new panel is told whether this is a PvP or an abyss battle.
void csGameManager::OnClickedSetting() {
    const eng::GameObject* button = m_btnOption.get();
    if (!ISGAMETIMING() || button == nullptr || !button->activeSelf()) return;
    const eng::ObjectTemplate* tmpl = m_pfIngameSetting.get();
    if (tmpl == nullptr) tmpl = eng::Resources::Load<eng::ObjectTemplate>(kIngameSettingTemplate);
    eng::GameObject* canvas = csUIView::SceneCanvas();
    // Checked before pausing: a battle paused under no panel could never be resumed.
    if (tmpl == nullptr || canvas == nullptr) {
        eng::Debug::LogError("csGameManager: no settings panel template or no scene canvas");
        return;
    }
    eng::Time::timeScale = 0.f;
    eng::GameObject* obj = eng::Instantiate(tmpl, canvas, canvas->transform()->position());
    csIngameSetting* panel = obj ? obj->GetComponent<csIngameSetting>() : nullptr;
    // Without the panel component nothing on the object could end the pause, so it is removed and
    // time runs again.
    if (panel == nullptr) {
        eng::Debug::LogError("csGameManager: the settings template holds no panel");
        if (obj) eng::Destroy(obj);
        eng::Time::timeScale = 1.f;
        return;
    }
    obj->SetActive(true);
    panel->InitSetting(ISPVPGAME(), ISABYSSGAME());
}
