// The options screen's door to the lobby's arrangement editor.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/screens/settings/csSettingView.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "game/ui/csLobbyHub.h"
#include "testkit/ScreenTest.h"

namespace {

class EditorHub : public csLobbyHub {
public:
    // Registering as CURRENT is what lets OnClickedLobbyedit find this hub, since the handler
    // looks nowhere else.
    EditorHub() { CURRENT = this; }
    ~EditorHub() override {
        // The static pointer is cleared only while it still names this hub, so destroying an old
        // hub cannot unregister a newer one.
        if (CURRENT == this) CURRENT = nullptr;
    }
    eng::GameObject* HubObject() override { return object.get(); }
    void ShowLobbyeditView(eng::GameObject* opener) override { openers.push_back(opener); }
    eng::Ref<eng::GameObject> object;
    std::vector<eng::GameObject*> openers;
};

class SettingViewLobbyedit : public testkit::ScreenTest {};

TEST_F(SettingViewLobbyedit, TheButtonOpensTheEditorOverTheHubAndCloses) {
    RegisterSettingsTemplates();
    EditorHub hub;
    hub.object = eng::GameObject::Create("Hub");
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csSettingView::kTemplatePath);
    eng::GameObject* obj = eng::Instantiate(tmpl, canvas);
    obj->SetActive(true);
    ASSERT_TRUE(Press(obj, "Lobbyedit"));
    // Comparing the whole list proves two things at once: the editor was asked for exactly once,
    // and with the hub's object as opener, not the settings screen.
    EXPECT_EQ(hub.openers, std::vector<eng::GameObject*>{hub.object.get()});
    EXPECT_FALSE(obj->activeSelf());
}

}  // namespace
