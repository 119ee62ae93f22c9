/*
 * Builds the update notice and wires its OK button to open the store address held by the user
 * manager.
 */
#include "game/screens/lobby/csUpdatealimView.h"

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/SystemInfo.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/state/csUserManager.h"
#include "game/ui/csTreeBuilder.h"

void csUpdatealimView::OnClickedOK() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    // With no user manager or an empty address the click does nothing, and the notice stays up
    // either way.
    if (user == nullptr || user->m_strMarketurl.empty()) return;
    eng::Device::SystemInfo().OpenURL(user->m_strMarketurl);
}

// Has to run before the notice is loaded by its template path.
void csUpdatealimView::RegisterTemplate() {
    eng::Resources::RegisterTemplate(kTemplatePath, [](eng::GameObject* parent) -> eng::GameObject* {
        csTreeBuilder b = csTreeBuilder::Root(parent, "Updatealimview");
        b.Target<csUpdatealimView>();
        csTreeBuilder frame = b.Node("frame");
        frame.Add<eng::Image>();
        frame.Label("label");
        frame.Button("btnOK", &csUpdatealimView::OnClickedOK);
        return b;
    });
}
