// The lobby's home-world map: a fresh map screen over the lobby, the notice box, and the location
// shortcut's reload and reserve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csLocation.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"
#include "testkit/UiTest.h"

namespace {

// What each map made so far was told, in the order the maps were made: kept apart from the maps,
// which a later opening destroys.
std::vector<std::vector<std::string>> g_told;

// Stands in for the map screen: what it is told by name.
class csMapStandin : public csUIView {
    ENG_MESSAGES(csMapStandin, ENG_MSG(SetRELOADMAP), ENG_MSG(ReserveBatch))

public:
    size_t made = 0;
    std::vector<std::string>& calls() const { return g_told[made]; }
    void SetRELOADMAP(bool value) { calls().push_back(value ? "reload" : "noreload"); }
    void ReserveBatch(int value) { calls().push_back("reserve " + std::to_string(value)); }
};

eng::GameObject* BuildMap(eng::GameObject* parent) {
    csTreeBuilder b = csTreeBuilder::Root(parent, "Mosungview");
    b.Add<csMapStandin>()->made = g_told.size();
    g_told.emplace_back();
    return b;
}

class LobbyMosung : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_told.clear();
        csUITemplates::Register(csMainLobby::kMosungviewTemplate, BuildMap);
        eng::GameObject* hubobj = eng::GameObject::CreateUI("MainLobby", canvas);
        hub = hubobj->AddComponent<csMainLobby>();
        for (int32_t i = 0; i < csMainLobby::kLobbyviews; ++i)
            hub->m_uiLobbyviews[static_cast<size_t>(i)] =
                csTreeBuilder::Root(canvas, "Window" + std::to_string(i)).obj();
        hub->m_uiChatView = csTreeBuilder::Root(canvas, "Chat").obj();
        hub->m_Mosungbox = csTreeBuilder::Root(canvas, "Mosungbox").obj();
    }
    csMapStandin* Map() const {
        eng::GameObject* map = hub->m_MosungView.get();
        return map ? map->GetComponent<csMapStandin>() : nullptr;
    }
    csMainLobby* hub = nullptr;
};

TEST_F(LobbyMosung, EachOpeningIsAFreshMapOverTheLobby) {
    hub->m_uiLobbyviews[2]->SetActive(true);
    hub->ShowMosungView();
    csMapStandin* first = Map();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->m_objHideBack.get(), hub->gameObject());
    EXPECT_FALSE(hub->m_uiLobbyviews[2]->activeSelf());
    EXPECT_FALSE(hub->m_uiChatView->activeSelf());

    const eng::Ref<csMapStandin> old(first);
    hub->ShowMosungView();
    stepper.Step();
    EXPECT_EQ(old.get(), nullptr);
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(hub->m_iMosungopened, 2);

    hub->RefreshMosungbox();
    EXPECT_FALSE(hub->m_Mosungbox->activeSelf());
}

TEST_F(LobbyMosung, LocationShortcutReloadsTheOldMapAndReservesOnTheNew) {
    auto* location = eng::GameObject::Create("Location")->AddComponent<csLocation>();
    location->InitLocationitem(6, csLocation::kHomeworld, nullptr);
    location->OnClickedLocation();  // no map yet: nothing to reload
    stepper.Step();
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(g_told, (std::vector<std::vector<std::string>>{{"reserve 6"}}));
    location->OnClickedLocation();
    stepper.Step();
    // The old map was told to reload before it went; the new one took the reservation.
    EXPECT_EQ(g_told, (std::vector<std::vector<std::string>>{{"reserve 6", "reload"}, {"reserve 6"}}));
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(Map()->made, 1u);
}

}  // namespace
