// The library shortcut: the auto-repeat keys go off, then the picker opens over the lobby once the
// lobby is shown.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/flow/MainSceneTest.h"
#include "game/flow/csMainManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLibraryLinks.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "testkit/EngineTest.h"

namespace {

// Keeps the arguments of each call in a list, so a second initialisation would show up as an extra
// entry and not overwrite the first.
class PickerProbe : public csOperatorSelectViewBase {
public:
    void InitOperatorSelectView(bool editormode, csLobbyOperatoreditBase* editor) override {
        modes.push_back(editormode);
        editors.push_back(editor);
    }
    std::vector<bool> modes;
    std::vector<csLobbyOperatoreditBase*> editors;
};

class GotoLibrary : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The picker starts inactive and asks to hide what it covers. That flag gives the test's
        // last check its point: the lobby must stay shown in spite of it.
        csUITemplates::Register(csOperatorSelectViewBase::kTemplatePath, [](eng::GameObject* parent) {
            csTreeBuilder b = csTreeBuilder::Root(parent, "Picker");
            b.Add<PickerProbe>()->m_bHideback = true;
            b->SetActive(false);
            return b.obj();
        });
        // The user index is the prefix of the preference keys the test sets: 31 gives
        // "31_ISAUTOMODE".
        eng::GameObject::Create("user")->AddComponent<csUserManager>()->m_iUserindex = 31;
        scene.Build(true);
        lobbyScene = scene.lobbyScene;
        canvas = scene.canvas;
        main = scene.main;
    }
    flowtest::MainScene scene;
    eng::GameObject* lobbyScene = nullptr;
    eng::GameObject* canvas = nullptr;
    csMainManager* main = nullptr;
};

TEST_F(GotoLibrary, TheShortcutWaitsForTheLobbyAndOpensThePicker) {
    for (const char* key : {"31_ISAUTOMODE", "31_ISLOOPPLAY", "31_ISSPEEDUP"})
        eng::PlayerPrefs::SetInt(key, 1);
    // With the lobby hidden before the call, the coroutine is forced into its wait.
    lobbyScene->SetActive(false);
    main->GotoLibrary();
    // Read before any frame is stepped, so the keys must have been cleared by the call itself.
    for (const char* key : {"31_ISAUTOMODE", "31_ISLOOPPLAY", "31_ISSPEEDUP"})
        EXPECT_EQ(eng::PlayerPrefs::GetInt(key), 0) << key;
    stepper.Step(3);
    // The true argument includes inactive objects. Without it, a picker opened too early but still
    // switched off would go unnoticed.
    EXPECT_EQ(canvas->GetComponentInChildren<PickerProbe>(true), nullptr);
    lobbyScene->SetActive(true);
    stepper.Step(2);
    auto* picker = canvas->GetComponentInChildren<PickerProbe>();
    ASSERT_NE(picker, nullptr);
    // The one-element lists check two things at once: a single call was made, and it carried false
    // and a null editor.
    EXPECT_EQ(picker->modes, std::vector<bool>{false});
    EXPECT_EQ(picker->editors, std::vector<csLobbyOperatoreditBase*>{nullptr});
    EXPECT_TRUE(lobbyScene->activeSelf());  // the lobby holds the canvas: it stays shown
}

}  // namespace
