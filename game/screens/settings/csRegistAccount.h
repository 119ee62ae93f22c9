#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
class Toggle;
}  // namespace eng

// The terms-agreement popup: two required agreements and the optional push
// consent on a first start; opened again from the settings screen it shows
// every box ticked and only closes.
class csRegistAccount : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/RegistAccount";

    eng::Ref<eng::Toggle> m_tgAgree0, m_tgAgree1, m_tgAgree2, m_tgAgree3;
    eng::Ref<eng::GameObject> m_PrivacyConfirm, m_PrivacyConfirm_arab, m_btnEnglish, m_btnArabi,
        m_objLanguagebtns;
    eng::Ref<eng::GameObject> m_objOpener;

    void Start() override;

    void SetParent(eng::GameObject* parent, bool tickAll);
    void AgreeToggle0();
    void AgreeToggle1() { SingleToggle(m_tgAgree1.get(), m_tgAgree2.get(), m_tgAgree3.get()); }
    void AgreeToggle2() { SingleToggle(m_tgAgree2.get(), m_tgAgree1.get(), m_tgAgree3.get()); }
    void AgreeToggle3();
    void OnClickedConfirm();
    void OnClickedEnglish();
    void OnClickedArabi();

private:
    static bool FirstApp();
    static void ShowTick(eng::Toggle* t);
    void TickAll();
    void SingleToggle(eng::Toggle* t, eng::Toggle* a, eng::Toggle* b);
    eng::Task CoDestroyNotice(eng::Ref<eng::GameObject> notice);
};
