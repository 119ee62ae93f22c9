#include "game/screens/lobby/csUpdatealimView.h"

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/SystemInfo.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/csUserManager.h"

void csUpdatealimView::OnClickedOK() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr || user->m_strMarketurl.empty()) return;
    eng::Device::SystemInfo().OpenURL(user->m_strMarketurl);
}

void csUpdatealimView::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplatePath, [](eng::GameObject* parent) {
        eng::GameObject* root = eng::GameObject::CreateUI("Updatealimview", parent);
        csUpdatealimView* view = root->AddComponent<csUpdatealimView>();
        eng::GameObject* frame = eng::GameObject::CreateUI("frame", root);
        frame->AddComponent<eng::Image>();
        eng::GameObject::CreateUI("label", frame)->AddComponent<eng::Text>();
        eng::GameObject* ok = eng::GameObject::CreateUI("btnOK", frame);
        eng::Ref<csUpdatealimView> self(view);
        ok->AddComponent<eng::Button>()->onClick.AddListener([self] {
            if (csUpdatealimView* v = self.get()) v->OnClickedOK();
        });
        return root;
    });
}
