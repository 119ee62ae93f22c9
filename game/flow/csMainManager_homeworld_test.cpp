// From the lobby's tab 3 every button of the mothership hub opens its screen on the lobby canvas,
// through the hub's own templates or the navigator.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/flow/MainSceneTest.h"
#include "game/screens/arena/csArenaTemplates.h"
#include "game/screens/arena/csArenastoreview.h"
#include "game/screens/homeworld/csEssenceResearch.h"
#include "game/screens/homeworld/csExtrastore.h"
#include "game/screens/homeworld/csHomeworldTemplates.h"
#include "game/screens/homeworld/csMothership.h"
#include "game/screens/homeworld/csResearchroom.h"
#include "game/screens/market/csGachyagate.h"
#include "game/screens/market/csMarketTemplates.h"
#include "game/screens/market/csPickupgate.h"
#include "game/screens/parts/csLibraryLogView.h"
#include "game/screens/parts/csLibrarySelectView.h"
#include "game/screens/parts/csPartsTemplates.h"
#include "game/state/csUserManager.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"
#include "testkit/EngineTest.h"

namespace {

// Builds the lobby scene with the mothership hub as window 3 and empty windows in the other slots.
// Press then works the hub's buttons by object name.
class HomeworldHub : public testkit::EngineTest {
protected:
    void SetUp() override {
        // The templates are registered before anything is loaded, because the hub itself is
        // instantiated further down from its registered path.
        EngineTest::SetUp();
        RegisterUiTemplates();
        RegisterMarketTemplates();
        RegisterArenaTemplates();
        RegisterPartsTemplates();
        RegisterHomeworldTemplates();
        // This screen is only a root with a bare csUIView, so it has no component of its own to
        // look for. The test finds it by object name instead, with the "(Clone)" suffix that
        // instantiation adds.
        csUITemplates::Register("Prefabs/UI/FleetenergyView", [](eng::GameObject* parent) {
            csTreeBuilder b = csTreeBuilder::Root(parent, "FleetenergyView");
            b.Add<csUIView>();
            return b.obj();
        });
        auto* db = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
        db->m_Services = std::make_shared<jsServiceArray>();
        eng::GameObject::Create("user")->AddComponent<csUserManager>()->m_iUserindex = 31;
        // Build creates the canvas and the lobbyHub that the rest of the setup hangs its windows
        // on, so it has to come first.
        scene.Build(true);
        // Each slot first gets a real object, Window0, Window1 and so on, so that changing tabs
        // has something to show and hide. Slot 3 is then pointed at the hub; Window3 stays on the
        // canvas but is no longer listed.
        for (int32_t i = 0; i < csMainLobby::kLobbyviews; ++i)
            scene.lobbyHub->m_uiLobbyviews[static_cast<size_t>(i)] =
                eng::GameObject::CreateUI("Window" + std::to_string(i), scene.canvas);
        eng::GameObject* hub = eng::Instantiate(
            eng::Resources::Load<eng::ObjectTemplate>(csMothership::kTemplatePath), scene.canvas);
        // The hub starts hidden, so finding it active after the tab press proves that the tab
        // showed it.
        hub->SetActive(false);
        scene.lobbyHub->m_uiLobbyviews[3] = hub;
        mothership = hub->GetComponent<csMothership>();
    }
    // False covers a missing object, an object without a Button and a click the button did not
    // accept, so a renamed button fails the test instead of crashing it.
    bool Press(const char* button) const {
        eng::GameObject* obj = mothership->gameObject()->FindChild(button);
        eng::Button* b = obj != nullptr ? obj->GetComponent<eng::Button>() : nullptr;
        return b != nullptr && b->Click();
    }
    flowtest::MainScene scene;
    csMothership* mothership = nullptr;
};

TEST_F(HomeworldHub, FromTabThreeEveryHubButtonOpensItsScreen) {
    scene.lobbyHub->OnClickedBottommenu(3);
    ASSERT_TRUE(mothership->gameObject()->activeSelf());
    EXPECT_FALSE(scene.lobbyHub->m_uiLobbyviews[0]->activeSelf());
    struct Case {
        const char* button;
        // The lambdas capture nothing and so convert to a plain function pointer; the canvas is
        // passed in for that reason.
        bool (*open)(eng::GameObject* canvas);
    } const cases[] = {
        {"Gachya", [](eng::GameObject* c) { return c->GetComponentInChildren<csGachyagate>() != nullptr; }},
        {"Pickupgate",
         [](eng::GameObject* c) { return c->GetComponentInChildren<csPickupgate>() != nullptr; }},
        {"Arenastore",
         [](eng::GameObject* c) { return c->GetComponentInChildren<csArenastoreview>() != nullptr; }},
        {"Library",
         [](eng::GameObject* c) { return c->GetComponentInChildren<csLibraryLogView>() != nullptr; }},
        {"Relation",
         [](eng::GameObject* c) { return c->GetComponentInChildren<csLibrarySelectView>() != nullptr; }},
        {"Extrastore",
         [](eng::GameObject* c) { return c->GetComponentInChildren<csExtrastore>() != nullptr; }},
        {"Study", [](eng::GameObject* c) { return c->GetComponentInChildren<csResearchroom>() != nullptr; }},
        {"Essence",
         [](eng::GameObject* c) { return c->GetComponentInChildren<csEssenceResearch>() != nullptr; }},
        {"Fleetenergy", [](eng::GameObject* c) { return c->FindChild("FleetenergyView(Clone)") != nullptr; }},
    };
    for (const Case& c : cases) {
        // The probe has to fail before the press. Screens opened by earlier cases are not closed
        // by the loop, so without this check a screen left by another button could pass for this
        // one's.
        EXPECT_FALSE(c.open(scene.canvas)) << c.button;
        ASSERT_TRUE(Press(c.button)) << c.button;
        EXPECT_TRUE(c.open(scene.canvas)) << c.button;
    }
    // The gate the hub opened is the one the lobby hands to the pickup gate.
    ASSERT_NE(scene.lobbyHub->Gachyagate(), nullptr);
    EXPECT_NE(scene.lobbyHub->Gachyagate()->GetComponent<csGachyagate>(), nullptr);
    // The hub's own exit is tried last, after nine screens have been opened from it. It hides the
    // hub and does not destroy it, since the same pointer is read afterwards.
    ASSERT_TRUE(Press("Exit"));
    EXPECT_FALSE(mothership->gameObject()->activeSelf());
}

}  // namespace
